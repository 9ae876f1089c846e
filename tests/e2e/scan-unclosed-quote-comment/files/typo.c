/* A quote closed nowhere on its line: the constant is its quote alone,
** and a comment after it on the line is a comment. */
#define IS_NUL(c) ((c) == '\0 /* nul */)
#define SAY(s) puts ("said: /* what */ s)

int is_end (char c)
{
  return c == '\0 /* nul */;
}

int is_space (char c)
{
  if (IS_NUL (c)) return 0; /* never a space */
  return c == ' ' || c == '\t';
}

char first (void)
{
  return 'a';
}
