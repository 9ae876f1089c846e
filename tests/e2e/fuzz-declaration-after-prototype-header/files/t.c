/* Declarations between a prototype header and its body, the second with
** a clause on its declarator. */
double e(double)
int n;
double s(double) /*@modifies nothing@*/;
{
  return 0.0;
}
