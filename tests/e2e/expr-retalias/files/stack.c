/*
 * Returns pointers that alias a field, parameter or global, under differing ownership annotations.
 */
#include "stack.h"
char *glob;
char *stack_name(stack s)
{
  return s->name;
}
/* Reaches the same name pointer as stack_name, through a local copy of the handle. */
char *stack_alias(stack s)
{
  stack t = s;
  return t->name;
}
int stack_top(stack s)
{
  return s->top;
}
char *same(char *p)
{
  return p;
}
char *alias(char *p)
{
  char *q = p;
  return q;
}
char *global(void)
{
  return glob;
}
char *ret(/*@returned@*/ char *p)
{
  return p;
}
/*@observer@*/ char *observed(char *p)
{
  return p;
}
/*@only@*/ char *owned(/*@only@*/ char *p)
{
  return p;
}
