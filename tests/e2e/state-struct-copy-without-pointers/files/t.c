/* A structure copied by value from a static one: when its fields hold no
** pointers the copy depends on nothing, and a copy made on one path only
** is no conflict with the path that never gave the variable a value. */
struct tio { int flags; int speed; };
struct entry { char *name; int count; };

static struct tio orig;
static struct entry fallback;

extern int set_mode (struct tio *t);
extern int show (struct entry *e);

/* Raw mode entered on one path only, as a terminal program does. */
int enter_raw (int wanted)
{
  struct tio raw;
  int r = 0;
  if (wanted > 0)
    {
      raw = orig;
      raw.flags = 0;
      r = set_mode (&raw);
    }
  return r;
}

/* The fields hold a pointer, but the other path never set e. */
int show_fallback (int wanted)
{
  struct entry e;
  int r = 0;
  if (wanted > 0)
    {
      e = fallback;
      r = show (&e);
    }
  return r;
}

/* Here the other path holds the caller's entry: the paths disagree. */
int show_either (int wanted, struct entry *mine)
{
  struct entry e = *mine;
  if (wanted > 0)
    {
      e = fallback;
    }
  return show (&e);
}

/* Copied on one path only, read on both. */
int speed_of (int wanted)
{
  struct tio t;
  if (wanted > 0)
    {
      t = orig;
    }
  return t.speed;
}
