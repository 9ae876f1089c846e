/* Counted suppression: a count names the messages the line would report;
** those whose flag is off there (by the mode or by a comment) are not
** reported, so they are not counted. */
int pick (char *p, /*@null@*/ int *q, int n)
{
  int r = 0;
  /*@i1@*/ if (p) return *q;
  /*@i2@*/ if (p) return 1;
  /*@-nullderef@*/
  /*@i1@*/ r = *q;
  /*@=nullderef@*/
  /*@+predboolptr@*/
  /*@i1@*/ if (p) return 2;
  /*@=predboolptr@*/
  /*@i1@*/ if (n) r = *q;
  return r;
}
