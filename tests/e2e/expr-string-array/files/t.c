/* Appends single letters with strcat, then returns the first characters of buf and gbuf summed,
   'a' plus 'x'. */
extern char *strcat(/*@returned@*/ char *s1, const char *s2) /*@modifies *s1@*/;
static char gbuf[8] = "x";
int main(void)
{
  char buf[10] = "ab";
  char *p = "lit";
  (void) strcat(buf, "d");
  (void) strcat(gbuf, "e");
  (void) strcat(p, "f");
  return (int) buf[0] + (int) gbuf[0];
}
