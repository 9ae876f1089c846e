/* No library was found: the headers it would describe are read instead,
** so the types they declare are known. */
#include <string.h>
#include <unistd.h>

int main(void)
{
  size_t n = strlen("four");
  ssize_t w = write(1, "four\n", n + 1);
  return w == (ssize_t)(n + 1) ? 0 : 1;
}
