void (*fq)(int) = 0;
int (*cmp)(int, int);

int count (void) /*@globals fq@*/ /*@modifies cmp@*/
{
  cmp = 0;
  return fq != 0 ? 1 : 0;
}
