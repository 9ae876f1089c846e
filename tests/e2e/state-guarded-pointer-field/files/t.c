/* A settings record reached through a pointer that may be cleared. */
#include <stddef.h>

struct setting {
  int a;
};

void show (int v);

/* Where the test says p is not null, p points to t, whose field is set. */
void show_maybe (int c)
{
  struct setting t;
  struct setting *p;
  t.a = 1;
  p = &t;
  if (c > 0) p = NULL;
  if (p != NULL) show (p->a);
}

/* The same with both branches assigning. */
void show_either (int c)
{
  struct setting t;
  struct setting *p;
  t.a = 1;
  if (c > 0) {
    p = NULL;
  } else {
    p = &t;
  }
  if (p != NULL) show (p->a);
}

/* Still reported: the field was never set. */
void show_unset (int c)
{
  struct setting t;
  struct setting *p;
  p = &t;
  if (c > 0) p = NULL;
  if (p != NULL) show (p->a);
}

/* Still reported: no test before the access. */
void show_untested (int c)
{
  struct setting t;
  struct setting *p;
  t.a = 1;
  p = &t;
  if (c > 0) p = NULL;
  show (p->a);
}
