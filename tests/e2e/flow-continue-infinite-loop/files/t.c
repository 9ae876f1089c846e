/* Loops whose test is always true: only a break of the loop itself (or a
** goto) ends them; a continue goes back to the test. */
extern int next (int *p);

int countDown (int *p)
{
  while (1) {
    if (*p == 0) return 0;
    if (*p == 1) continue;
    (*p)--;
  }
}

int forever (int *p)
{
  for (;;) {
    if (next (p) > 3) continue;
    if (*p < 0) return -1;
  }
}

/* A continue inside a switch of the loop body goes on with the loop. */
int dispatch (int *p)
{
  for (;;) {
    switch (next (p)) {
    case 0:
      continue;
    case 1:
      break;
    default:
      return 1;
    }
    (*p)++;
  }
}

/* A break inside an inner switch, for or do leaves only that one. */
int inner (int *p)
{
  int i;
  while (1) {
    switch (*p) {
    case 0: break;
    default: return *p;
    }
    for (i = 0; i < 3; i++) {
      if (next (p) == i) break;
    }
    do {
      if (next (p) == 0) break;
    } while (*p > 0);
  }
}

/* The code after such a loop is never reached. */
int after (int *p)
{
  for (;;) {
    if (next (p) != 0) continue;
    return 1;
  }
  return 0;
}

/* A break of the loop ends it: the missing return is real. */
int broken (int *p)
{
  while (1) {
    if (*p == 0) break;
    if (*p == 1) continue;
    return 2;
  }
}

int brokenFor (int *p)
{
  for (;;) {
    if (next (p) != 0) continue;
    break;
  }
}
