/* Old-style headers with globals lists: one whose body follows at once
** and declares a function with a list of its own, one whose parameter is
** declared as a pointer to a function with a list of its own (it belongs
** to no entry; the header keeps its list). */
int g;
int h;

void direct(v) /*@globals g@*/
{
  int inner(void) /*@globals h@*/;
  (void) v;
}

void declared(v) /*@globals h@*/
  int (*v)(void) /*@globals g@*/;
{
  (void) v();
}
