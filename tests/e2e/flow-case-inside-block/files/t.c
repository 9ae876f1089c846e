/* Case and default labels that stand inside a loop, a branch or a block
** of their switch's body: each is a place the switch jumps to, with the
** state of the switch's test. */
#include <stdlib.h>

/* A decoder's resumable loop: the label inside the for is reached with i
** never set. */
int resume (int state, int n, int *a)
{
  int i;
  switch (state) {
  case 0:
    if (n > 0)
      for (i = 0; i < n; i++) {
      case 1:
        a[i] = 2;
      }
    n = 0;
    break;
  }
  return n;
}

/* The same with i set before the switch: nothing to report. */
int resumeSet (int state, int n, int *a)
{
  int i = 0;
  switch (state) {
  case 0:
    for (i = 0; i < n; i++) {
    case 1:
      a[i] = 2;
    }
    break;
  default:
    break;
  }
  return i;
}

/* Duff's device. */
void copy (char *to, char *from, int count)
{
  int n = (count + 7) / 8;
  if (count <= 0) return;
  switch (count % 8) {
  case 0: do { *to++ = *from++;
  case 7:      *to++ = *from++;
  case 6:      *to++ = *from++;
  case 5:      *to++ = *from++;
  case 4:      *to++ = *from++;
  case 3:      *to++ = *from++;
  case 2:      *to++ = *from++;
  case 1:      *to++ = *from++;
          } while (--n > 0);
  }
}

/* A coroutine-style generator: each call goes on where the last one
** returned. */
static int genState = 0;
static int genIndex = 0;

int generate (void)
{
  switch (genState) {
  case 0:
    for (genIndex = 0; genIndex < 10; genIndex++) {
      genState = 1;
      return genIndex;
    case 1:
      ;
    }
  }
  genState = 0;
  return -1;
}

/* A label reached by the switch where p is still null, inside the loop
** that moved p on. */
int scan (int state, char *buf)
{
  char *p = NULL;
  int count = 0;
  switch (state) {
  case 0:
    p = buf;
    while (*p != '\0') {
    default:
      if (*p == ' ') count++;
      p++;
    }
    break;
  }
  return count;
}

/* Labels in both branches of an if, and after a return inside a block. */
int branches (int state, int k)
{
  int r = 0;
  switch (state) {
  case 0:
    if (k > 0) {
      r = 1;
    case 1:
      r++;
    } else {
    case 2:
      r--;
    }
    break;
  case 3:
    {
      r = 5;
      return r;
    case 4:
      r = 6;
    }
    break;
  }
  return r;
}

/* A switch inside the loop between labels of the outer switch. */
int nested (int state, int c)
{
  int r = 0;
  switch (state) {
  case 0:
    while (c > 0) {
      switch (c) {
      case 1: r++; break;
      default: r--; break;
      }
    case 1:
      c--;
    }
    break;
  }
  return r;
}

/* Labels in a while, a do and a plain block of the body, as before. */
int others (int state, int n)
{
  int r = 0;
  switch (state) {
  case 0:
    while (n > 0) {
    case 1:
      n--;
      r++;
    }
    break;
  case 2:
    do {
    case 3:
      n--;
    } while (n > 0);
    break;
  case 4:
    {
    case 5:
      r = 2;
    }
    break;
  }
  return r + n;
}

/* A block of the body before its first case, as before. */
int first (int state)
{
  int y;
  switch (state) {
    {
    case 0:
      y = 1;
    }
  case 1:
    return y;
  }
  return 0;
}
