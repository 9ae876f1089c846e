/*
 * Stores a char pointer in a stack's name field from a parameter, a global and a local alias. The
 * text itself is not copied, so the field shares its storage with the source.
 */
#include "stack.h"
char *gname;
void stack_setname(stack s, char *n)
{
  s->name = n;
}
void stack_setglob(stack s)
{
  s->name = gname;
}
void stack_setalias(stack s, char *n)
{
  /* m holds the same pointer as n, so the field ends up sharing the caller's string just as in
     stack_setname. */
  char *m = n;
  s->name = m;
}
