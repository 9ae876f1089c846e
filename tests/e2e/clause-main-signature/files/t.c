/* Defines main with a char and an int pointer, storing 1 through v when c is 'a' and doing nothing
   otherwise. */
int main (char c, int *v);

void main (char c, int *v)
{
  /* v is dereferenced only on this branch, so it must point to a writable int whenever c is 'a'. */
  if (c == 'a') *v = 1;
}
