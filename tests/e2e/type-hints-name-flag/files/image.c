/* A small image buffer: its helpers mix the numeric types the way quick
** code does, and each mismatch is one the type-equivalence flags accept. */
#include <stddef.h>
#include <stdio.h>

typedef /*@abstract@*/ int pixel_id;

struct image
{
  unsigned char *data;
  size_t width;
  float gamma;
  pixel_id first;
};

int image_gamma (struct image *im)
{
  float g = im->gamma;
  return g;
}

int image_is_wide (struct image *im)
{
  int wide = (im->width > 640);
  return wide;
}

int image_first_byte (const char *raw)
{
  char c = raw[0];
  return c;
}

int image_marker (void)
{
  int m = 'P';
  return m;
}

unsigned int image_rows (int n)
{
  unsigned int rows = n;
  return rows;
}

int image_stride (long bytes)
{
  int stride = bytes;
  return stride;
}

void image_clear_header (struct image *im)
{
  unsigned char *d = im->data;
  d[0] = 0;
  d[1] = 5;
}

float image_scale (double f)
{
  float g = f;
  return g;
}

int image_first (struct image *im)
{
  return im->first;
}

void image_print (struct image *im, long size)
{
  printf ("%d bytes in %d\n", size, im->first);
}
