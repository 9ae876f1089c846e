/* Assigns sizeof(int) to its own unsigned int size_t and a pointer. */
typedef unsigned int size_t;
size_t second(int *p)
{
  size_t n;
  n = sizeof(int);
  p = sizeof(int);
  return n + (size_t) *p;
}
