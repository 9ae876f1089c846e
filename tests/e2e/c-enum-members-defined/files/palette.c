/*
 * Chooses RED when palette_size is positive and BLUE otherwise.
 */
#include "palette.h"

enum shade { LIGHT, DARK };

enum color palette_first (void)
{
  enum shade s = DARK;
  if (s == LIGHT)
    {
      return GREEN;
    }
  return palette_size > 0 ? RED : BLUE;
}
