/* Every case label of a switch counts for the missing-case check, also one
** that stands inside a branch or a loop of its body; a switch inside the
** body keeps its labels to itself. */
enum state { st_get, st_store, st_done };
enum rem { rem0, rem1, rem2, rem3 };
enum color { red, green, blue };

/* A resumable reader: st_store is entered in the middle of st_get's work. */
int step (enum state s, int more)
{
  int r = 0;
  switch (s)
    {
    case st_get:
      r = 1;
      if (more != 0)
        {
        case st_store:
          r = 2;
        }
      break;
    case st_done:
      r = 3;
      break;
    }
  return r;
}

/* Duff's device: the labels stand inside the do loop. */
void copy (char *to, const char *from, int count, enum rem start)
{
  switch (start)
    {
    case rem0:
      do
        {
          *to++ = *from++;
        case rem3:
          *to++ = *from++;
        case rem2:
          *to++ = *from++;
        case rem1:
          *to++ = *from++;
        } while ((count -= 4) > 0);
    }
}

/* blue has no case: the inner switch's blue is not one of the outer's. */
int shade (enum color c, enum color d)
{
  switch (c)
    {
    case red:
      return 1;
    case green:
      if (d != red)
        {
          switch (d)
            {
            case blue: return 3;
            default: return 4;
            }
        }
      return 2;
    }
  return 0;
}

/* A default inside a block is the switch's default. */
int level (enum color c, int deep)
{
  int r = 0;
  switch (c)
    {
    case red:
      r = 1;
      if (deep != 0)
        {
        default:
          r = 2;
        }
      break;
    }
  return r;
}
