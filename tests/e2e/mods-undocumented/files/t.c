int g;
int h;
int *gp;

void setg(void) /*@modifies g@*/
{
  g = 3;
  h = 4;
}

void viaCall(void) /*@modifies h@*/
{
  h = 1;
  setg();
}

void viaAlias(int *p) /*@modifies *p@*/
{
  gp = p;
  *p = 5;
}

void fill(int *p) /*@modifies *p@*/
{
  *p = 1;
}

void viaParam(void) /*@modifies h@*/
{
  int local = 0;
  fill(&local);
  fill(&h);
  fill(&g);
}

void noClause(void)
{
  g = 7;
}

void viaCallAlias(int *q) /*@modifies *q@*/
{
  gp = q;
  fill(q);
}
