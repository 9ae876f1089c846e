/* Named as ./f1.c and as f1.c: one file, checked once. */
static int counter = 0;

int main(void)
{
  return ++counter;
}
