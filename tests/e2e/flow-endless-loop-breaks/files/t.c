#include <stddef.h>

extern int more (void);

/* A loop with no test that can fail is left only by its breaks. */
int forever (void)
{
  int x;
  for (;;) { x = more (); if (x > 3) break; }
  return x;
}

int always (void)
{
  int x;
  while (1) { x = more (); if (x > 3) break; }
  return x;
}

typedef struct { unsigned char op; unsigned char bits; } code;

unsigned decode (const code *table, unsigned bits)
{
  code here;
  for (;;) {
    here = table[more ()];
    if ((unsigned) (here.bits) <= bits) break;
    bits += 8;
  }
  return (unsigned) here.bits + bits;
}

/* A break of a switch inside the loop does not leave the loop. */
int pick (void)
{
  int x;
  for (;;) {
    switch (more ()) {
    case 0: break;
    default: return 0;
    }
    if (more () > 0) { x = 1; break; }
  }
  return x;
}

/* Still reported: the loop leaves with a null pointer. */
char first (void)
{
  char *data;
  while (1) { data = NULL; break; }
  return *data;
}

/* Still reported: the first break leaves with x undefined. */
int early (void)
{
  int x;
  for (;;) { if (more () > 0) break; x = 1; if (x > 0) break; }
  return x;
}
