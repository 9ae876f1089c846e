/* A function that exits when its first argument is true needs that
** argument; declared without parameters, each call of it is a fault in
** the checker's own reasoning, which it reports and goes past. */
/*@trueexit@*/ void stop_if (void) /*@*/ ;
/*@falseexit@*/ void need (void) /*@*/ ;

int run (int *count)
{
  stop_if ();
  need ();
  return *count;
}
