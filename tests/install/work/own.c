/* own.h is a header only Garvek's own header folder holds (the test puts
** it there). */
#include <own.h>

int own_value (void)
{
  return OWN_VALUE;
}
