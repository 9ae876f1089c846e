/* m is an array of 2 arrays of 3 ints: m[1] is an int [3]. */
int m[2][3];
char *names[4][8];
int (*rows)[3];

void f(void)
{
  double *d;
  int (*r)[2];
  rows = m;
  rows = &m[1];
  d = m[1];
  r = &m[1];
  d = names[1][7];
  d = (int (*)[2][3]) rows;
  d = (char *(*)[8]) names;
}
