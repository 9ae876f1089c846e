#include <stdlib.h>

struct st { unsigned char *in; unsigned char *out; unsigned size; };
extern int init(struct st *s);

/* The buffers freed on the paths that return are live after them. */
int look(struct st *state)
{
  if (init(state) != 0) {
    free(state->out);
    free(state->in);
    return -1;
  }
  if (state->size == 0) {
    free(state->out);
    exit(EXIT_FAILURE);
  }
  free(state->out);
  free(state->in);
  return 0;
}

/* Freed twice on one path. */
void twice(struct st *state)
{
  if (state->size == 0) {
    free(state->in);
  }
  free(state->in);
}
