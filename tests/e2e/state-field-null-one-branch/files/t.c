typedef struct {
  int state;
  /*@null@*/ /*@dependent@*/ char *p;
} scan;

/* Null on one path, as the caller gave it on the other: possibly null. */
char peek (scan *s)
{
  if (s->state == 1) { s->p = NULL; }
  return *s->p;
}

char peekElse (scan *s)
{
  if (s->state == 1) { s->state = 2; } else { s->p = NULL; }
  return *s->p;
}

/* Null on every path. */
char both (scan *s)
{
  if (s->state == 1) { s->p = NULL; } else { s->p = NULL; }
  return *s->p;
}
