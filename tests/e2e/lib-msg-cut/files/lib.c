/* A small library of our own: a struct, a function of it, a variable. */
struct point
{
  int x;
  int y;
};

extern /*@null@*/ struct point *origin;
extern int distance (struct point *a, struct point *b);
