/* Scratch buffers taken and given back on one path only. */
#include <stdlib.h>
#include <string.h>

int cond (void);

/* Null on the path that skips the block: nothing is live there. */
void scratch (void)
{
  char *data = NULL;
  if (cond () != 0) {
    data = malloc (100);
    if (data == NULL) return;
    memset (data, 0, 100);
    free (data);
  }
}

/* The same with an else that leaves it null. */
void scratch_else (void)
{
  char *data = NULL;
  if (cond () != 0) {
    data = malloc (100);
    if (data == NULL) return;
    data[0] = '\0';
    free (data);
  } else {
    data = NULL;
  }
}

/* Still reported: live storage on the other path. */
void half_release (void)
{
  char *data = malloc (100);
  if (data == NULL) return;
  data[0] = '\0';
  if (cond () != 0) {
    free (data);
  }
}

/* Still reported: a field released on one path, live on the other. */
struct rec {
  /*@only@*/ char *name;
  int n;
};

void drop_name (struct rec *r)
{
  if (cond () != 0) {
    free (r->name);
  }
}

/* Still reported: released twice. */
void twice (void)
{
  char *data = malloc (100);
  if (data == NULL) return;
  data[0] = '\0';
  free (data);
  if (cond () != 0) {
    free (data);
  }
}
