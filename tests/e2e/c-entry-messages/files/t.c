/*@out@*/ int counter;
/* The parameter is adjusted to int *, so the bound 10 is not part of its type. */
void take(int a[10]);
int main(void)
{
  return counter;
}
