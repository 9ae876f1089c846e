/* Makes rec another name for int and sums variables, one declared locally. */
typedef int rec;
int s[rec];
rec y;
int g(void)
{
  rec z = 1;
  return z + y + s[0];
}
