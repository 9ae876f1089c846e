/* A valid file: nothing but its preprocessed copy can fail. */
int main(void)
{
  int n = 0;
  return n;
}
