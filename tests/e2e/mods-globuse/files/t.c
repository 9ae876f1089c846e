int g;
int h;

int useOne(void) /*@globals g, h@*/
{
  return g;
}

int useBoth(void) /*@globals g, h@*/
{
  return g + h;
}

int useNone(void) /*@globals g@*/
{
  return 0;
}

void writes(void) /*@globals fileSystem@*/;

void fsListed(void) /*@globals fileSystem, internalState@*/
{
}

void fsUsed(void) /*@globals fileSystem@*/
{
  writes();
}
