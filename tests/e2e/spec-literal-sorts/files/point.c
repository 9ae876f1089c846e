/*
 * Limits x to -999 through 999 on a copy, so the caller's point and its y stay as they were.
 */
#include "point.h"

int point_count = -5;

point point_clamp (point p)
{
  if (p.x < POINT_MIN + 1) p.x = POINT_MIN + 1;
  if (p.x > 999) p.x = 999;
  return p;
}

int point_scaled (int k)
{
  return k * 2;
}

int point_border (void)
{
  return POINT_BORDER;
}
