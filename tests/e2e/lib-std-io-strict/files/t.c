/* Under -strict with the standard library every input and output
** function says what it changes, so that no call of one is unconstrained
** and none is a statement without effect: functions whose globals lists
** name the streams and errno they reach check clean, and main, whose
** list leaves out stdout, is told just that about each call that writes
** to it. */
#include <stdio.h>

static int say (void) /*@globals stdout, stderr@*/
{
  (void) printf ("hi\n");
  (void) puts ("x");
  (void) putchar ((int) 'a');
  (void) fputs ("y", stdout);
  perror ("t");
  return 0;
}

static int get (void) /*@globals stdin@*/
{
  int x = 0;
  char word[8];

  (void) scanf ("%7s", word);
  (void) sscanf (word, "%d", &x);
  (void) getchar ();
  return x;
}

static int files (void) /*@globals errno@*/
{
  FILE *f = fopen ("x", "r");
  FILE *t = tmpfile ();

  (void) remove ("y");
  (void) rename ("y", "z");
  if (f != NULL)
    {
      (void) fclose (f);
    }
  if (t != NULL)
    {
      (void) fclose (t);
    }
  return 0;
}

int main (void) /*@globals stdin, stderr, errno@*/
{
  (void) printf ("hi\n");
  (void) puts ("x");
  return say () + files () + get ();
}
