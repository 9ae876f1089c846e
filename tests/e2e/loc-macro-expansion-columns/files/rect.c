/* Messages in and after macro expansions point into their own lines. */
#define NULL ((void *) 0)
#define RECT_CONTAINS(r, px, py) ((px) >= (r)->x && (px) < (r)->x + (r)->w && (py) >= (r)->y && (py) < (r)->y + (r)->h)
#define RECT_AREA(r) ((r)->w * (r)->h)
#define RECT_CHECK RECT_CONTAINS

typedef struct { int x, y, w, h; } rect;
extern /*@null@*/ /*@observer@*/ rect *rect_find (int id);

int rect_hit (int id, int px, int py)
{
  rect *r = rect_find (id);
  int area, unset;
  if (RECT_CONTAINS (r, px, py)) return area;
  area = RECT_AREA (r) + __LINE__ + unset;
  return RECT_CHECK (r, px,
                     py) + r->y;
}
