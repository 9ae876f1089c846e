/* A device whose text never ends: read up to a bound, then refused. */
#include "/dev/zero"
int x;
