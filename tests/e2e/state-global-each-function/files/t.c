#include <stdlib.h>

/*@null@*/ char *gp;
/*@only@*/ char *gq;
int gu;

char f1 (void)
{
  return *gp;
}

/* The note names the declaration, not f1's dereference. */
char f2 (void)
{
  return *gp;
}

/* Released here, the message suppressed: a state of this function only. */
void f3 (void) /*@globals gq@*/
{
  free (gq);
}

char f4 (void) /*@globals gq@*/
{
  return *gq;
}

/* Undefined at the start of this function only. */
void f5 (void) /*@globals undef gu@*/
{
}

int f6 (void) /*@globals gu@*/
{
  return gu;
}
