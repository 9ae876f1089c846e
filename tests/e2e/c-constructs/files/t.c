/*
 * Walks through C declaration, constant and statement forms, from bit-fields and nested
 * initialisers to old-style parameters, and main adds up values drawn from several of them as its
 * result.
 */
#include <stddef.h>
#include <stdarg.h>
typedef unsigned int uint;
struct point { int x, y; };
/* The unnamed zero-width field closes the current allocation unit, so c starts in a new one. */
struct flags { unsigned a : 1; unsigned b : 3; int : 0; signed c : 4; };
struct line { struct point from, to; } lines[2] = { { { 0, 1 }, { 2, 3 } }, { { 4, 5 }, { 6, 7 } } };
int grid[2][3] = { { 1, 2, 3 }, { 4, 5, 6 }, };
/* signal takes an int and a handler, and returns a pointer to a function of the handler's own
   type. */
void (*signal(int sig, void (*handler)(int)))(int);
int (*table[4])(const char *, ...);
char *(*getter)(void);
const volatile int cv = 1;
static unsigned long masks[] = { 0x1, 0X2u, 0x3L, 0x4UL, 0x5lu, 0x6ll, 0x7ULL, 0xffffffffffffffffULL };
static long octals[] = { 0, 017, 017L, 07u, 0777ul, 01LL };
static long decimals[] = { 1, 2u, 3l, 4LL, 5UL, 6lu, 7ull, 8LLU };
static double reals[] = { 1e3, 1.5e-3f, .5, 5., 1.25L, 3.0F, 2E+2l };
static char chars[] = { 'a', '\n', '\t', '\\', '\'', '"', '\0', '\x41', '\101' };
static const char *text = "one" " two"
  " three";
int sum(int n, ...)
{
  va_list ap;
  int total = 0;
  va_start(ap, n);
  /* n falls by one for each argument read, so sum(2, p.x, p.y) reads exactly two ints. */
  while (n-- > 0)
    total += va_arg(ap, int);
  va_end(ap);
  return total;
}
int kr(a, b, c)
  int a;
  char *b;
  /* No type specifier is given, so c is int under the old implicit-int rule. */
  register c;
{
  return a + *b + c;
}
int find(int *v, int n, int k)
{
  int i;
  for (i = 0; i < n; i++) {
    if (v[i] == k)
      goto found;
  }
  return -1;
found:
  return i;
}
int main(void)
{
  struct point p;
  size_t off = offsetof(struct point, y) + offsetof(struct line, to.x);
  uint u = (uint) sizeof(struct flags);
  p.x = 1;
  p.y = (int) off + (int) u;
  /* Among the terms, octals[1] is octal 017 and adds 15, reals[0] adds 1000 and lines[1].to.y adds
     7. */
  return sum(2, p.x, p.y) + kr(1, "x", 2) + find(&grid[0][0], 6, 5) + (int) masks[0] + (int) octals[1]
         + (int) decimals[0] + (int) reals[0] + chars[0] + text[0] + lines[1].to.y + cv;
}
