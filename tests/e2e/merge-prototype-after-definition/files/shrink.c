/*
 * Halves a clamped buffer size, and doubles a size without clamping.
 */
#include "buffer.h"

int buffer_shrink (int size)
{
  /* buffer_clamp turns a negative size into 0, so -6 gives 0 and 7 gives 3. */
  return buffer_clamp (size) / 2;
}

int buffer_shrink (int size);

int buffer_grow (int size)
{
  return size * 2;
}
