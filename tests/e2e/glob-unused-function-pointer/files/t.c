/* Declares function pointers, a helper and a function typedef beside a main that returns 0. */
static int (*fp) (int);
static int (*table[2]) (int);
static int helper (int x) { return x; }
typedef int op (int);
static op *opp;

int main (void)
{
  int (*local) (int);
  return 0;
}
