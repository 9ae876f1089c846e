/* Names a struct through a typedef first, and declares z once its members are known. */
int f (void)
{
  typedef struct Zio ZIO;
  struct Zio {
    int n;
  };
  ZIO z;
  z.n = 1;
  return z.n;
}
