/* Pointers to functions declared with a modifies clause (a field, a type,
** a variable, a local), each followed by a declaration with a globals
** clause: the pointers take no clauses, and each function its own. */
int count;

struct ops { int (*step) (int *p) /*@modifies *p@*/; };
typedef int (*stepper) (int *p) /*@modifies *p@*/;
int (*current) (int *p) /*@modifies *p@*/;

extern int next (void) /*@globals count@*/ /*@modifies count@*/;

int run (struct ops *o, stepper s) /*@globals count@*/
{
  int (*local) (int *p) /*@modifies *p@*/ = s;
  int v = next ();
  (void) o->step (&v);
  (void) local (&v);
  return v + count;
}
