/* A small library of our own: two structs, a union and an enum, and the
** functions that take them. */
struct point
{
  int x;
  int y;
};

struct box
{
  struct point corner;
  int width;
  int height;
};

union measure
{
  int whole;
  double part;
};

enum unit { MM, CM, INCH };

extern int area (struct box *b);
extern void scale (union measure *m, enum unit u);
