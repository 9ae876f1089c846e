/* Function-like and constant macros whose definitions are kept and checked
** under +fcnmacros +constmacros, with their uses. */
#include <stddef.h>
#define LIMIT 16
#define NAME "table"
#define HALF (LIMIT / 2)
#define SQUARE(x) ((x) * (x))
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define FIRST(p) ((p)->items[0])
#define IS_EMPTY(p) ((p) == NULL || (p)->count == 0)
#define SET(p, v) ((p)->count = (v))

typedef struct { int count; int items[LIMIT]; } table;

static int largest(/*@null@*/ table *t) {
  int i, best = 0;
  if (IS_EMPTY(t)) return HALF;
  for (i = 0; i < t->count && i < LIMIT; i++) best = MAX(best, SQUARE(t->items[i]));
  SET(t, best > LIMIT ? LIMIT : best);
  return best + FIRST(t) + (int) sizeof NAME;
}

int main(void) {
  table t;
  t.count = 1;
  t.items[0] = 3;
  return largest(&t) > SQUARE(HALF) ? 1 : 0;
}
