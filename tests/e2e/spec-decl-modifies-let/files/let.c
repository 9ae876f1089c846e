/* Three setters store 1, 2 and 3 through the caller's pointer, which must not be null. */
void f (int *p)
{
  *p = 1;
}

void g (int *p)
{
  *p = 2;
}

void h (int *p)
{
  *p = 3;
}
