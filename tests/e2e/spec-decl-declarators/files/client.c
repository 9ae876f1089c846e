/* Fetches values through a table of functions, a returned function and a nested array, then sums
   them. */
static void quiet (int sig) { if (sig > 0) { return; } }
int client (void)
{
  int *p = table[1] ();
  void (*old) (int) = signal2 (1, quiet);
  int r = getf (2) (3);
  int x = rows[0][1];
  int bad = getf (1);
  int worse = signal2 (2);
  int *wrong = names;
  old (r);
  return r + x + *p + bad + worse + *wrong;
}
