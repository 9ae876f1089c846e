/* Functions over a special parameter, described by their clauses. */
#include <stdlib.h>
#include <string.h>

struct person { /*@only@*/ char *name; int age; };

size_t name_len (/*@special@*/ struct person *p) /*@uses p->name@*/
{
  return strlen (p->name);
}

void person_clear (/*@special@*/ struct person *p) /*@releases p->name@*/
{
  free (p->name);
}

/* Says it releases the name, and does not. */
void person_forget (/*@special@*/ struct person *p) /*@releases p->name@*/
{
  p->age = 0;
}
