/* Points s at literals of different lengths; an escape such as \n counts as one character. */
void lits(void)
{
  char *s;
  s = "abc";
  s = "abcd";
  s = "a\n";
  s = "ab\n";
  s = "";
}
