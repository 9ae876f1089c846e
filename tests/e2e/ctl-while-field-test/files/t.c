struct buf { unsigned insert; unsigned *head; };

/* A loop whose test is a bare field, element or dereference is not
** suspected when its body changes that storage; it still is when the
** body changes something else. */
void drain(struct buf *s, struct buf t, unsigned *p, unsigned a[], int x)
{
  int y = 0;
  while (s->insert) {
    s->head[0] = 0;
    s->insert--;
  }
  while (t.insert) t.insert = 0;
  while (*p) (*p)--;
  while (a[1]) a[1]--;
  while (s->insert) y++;
  while (*p) y++;
  while (x > 0) y++;
}
