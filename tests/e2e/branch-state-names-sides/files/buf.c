#include <stdlib.h>
#include <string.h>

extern void use (char *s);
extern /*@only@*/ char *make (void);

/* Released in the else branch. */
void drop_else (/*@only@*/ char *h, int k)
{
  if (k > 0) { use (h); } else { free (h); }
}

/* Released in the true branch. */
void drop_then (/*@only@*/ char *h, int k)
{
  if (k > 0) { free (h); } else { use (h); }
}

/* Released before the if; only the else branch makes it live again. */
void refill_else (/*@only@*/ char *h, int k)
{
  free (h);
  if (k > 0) { k++; } else { h = make (); }
}

/* Released before an if without else whose branch makes it live. */
void refill_then (/*@only@*/ char *h, int k)
{
  free (h);
  if (k > 0) { h = make (); }
}

/* Released in the second operand of &&. */
void drop_and (/*@only@*/ char *h, int k)
{
  if (k > 0 && (free (h), k > 1)) { k++; }
}

/* Fresh storage only in the else branch, the parameter's storage in the
** other. */
char *copy_else (char *s, int k)
{
  char *p = s;
  if (k > 0) { k++; } else { p = malloc (4); if (p == NULL) exit (EXIT_FAILURE); strcpy (p, "ab"); }
  return p;
}

/* Released on both paths: nothing to report. */
void drop_both (/*@only@*/ char *h, int k)
{
  if (k > 0) { free (h); } else { free (h); }
}
