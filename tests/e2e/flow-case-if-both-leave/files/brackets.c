/* The closing bracket of the bracket at each position, when the text
   goes on with it. */

int match_closing (const char *s)
{
  int i;
  for (i = 0; s[i] != '\0'; i++)
    {
      char cc;
      switch (s[i])
        {
        case '[':
          cc = ']';
          break;
        case '(':
          cc = ')';
          break;
        case '{':
          if (i > 8)
            goto done;
          else
            return -2;
        default:
          if (i > 3)
            return i;
          else
            continue;
        }
      if (s[i + 1] == cc)
        return -1;
    }
done:
  return 0;
}

/* One branch leaves the switch by break, with cc never set. */
int match_broken (const char *s)
{
  int i;
  for (i = 0; s[i] != '\0'; i++)
    {
      char cc;
      switch (s[i])
        {
        case '[':
          cc = ']';
          break;
        default:
          if (i > 3)
            break;
          else
            continue;
        }
      if (s[i + 1] == cc)
        return -1;
    }
  return 0;
}
