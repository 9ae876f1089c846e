extern /*@null@*/ /*@only@*/ char *take (int n);
extern void give (/*@only@*/ char *p);

int main (void)
{
  char *p = take (4);
  *p = 'a';
  give (p);
  return 0;
}
