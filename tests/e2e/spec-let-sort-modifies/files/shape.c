/* Changes a caller's point in place: pt_raise adds to y, pt_lift and pt_drop overwrite it, pt_keep
   sets x. */
typedef struct { int x; int y; } pt;
typedef pt *ptp;

void pt_lift (pt *p)
{
  p->y = 1;
}

void pt_drop (pt *p)
{
  p->y = 0;
}

void pt_raise (ptp p, int dy)
{
  p->y += dy;
}

void pt_keep (pt *p)
{
  p->x = 2;
}
