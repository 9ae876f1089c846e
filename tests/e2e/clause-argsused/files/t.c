/*ARGSUSED*/
int proto (int x);

/*ARGSUSED*/
int defined (int y)
{
  return 0;
}

/*ARGSUSED*/ /*ARGSUSED*/
int twice (int z)
{
  return 0;
}

int unmarked (int w)
{
  return 0;
}

/*ARGSUSED*/
int old (a)
  int a;
{
  return 0;
}
