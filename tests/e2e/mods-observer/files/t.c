/*@observer@*/ char *name(void);
/*@observer@*/ char *gs;

void f(void)
{
  char *t = gs;
  *gs = 'a';
  *name() = 'b';
  t = name();
  *t = 'c';
}

void fill(char *p) /*@modifies *p@*/;

void caller(void) /*@modifies nothing@*/
{
  fill(gs);
}

void uncon(void)
{
  fill(gs);
}
