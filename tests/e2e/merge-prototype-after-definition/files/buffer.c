/* A buffer module whose internal header repeats its public prototypes
** and is included after the bodies, as small libraries often do. */
int buffer_clamp (int size)
{
  return size < 0 ? 0 : size;
}

int buffer_clamp (int size);

static int buffer_scale (int size, int factor)
{
  return buffer_clamp (size) * factor;
}

int buffer_grow (int size)
{
  return buffer_scale (size, 2);
}

#include "buffer.h"

long buffer_limit (int size);

long buffer_limit (int size)
{
  return (long) buffer_grow (size);
}

int buffer_limit (int size);
