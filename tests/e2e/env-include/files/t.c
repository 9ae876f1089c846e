/*
 * Takes s from a header named in angle brackets, so the directory holding sys.h has to be on the
 * include path.
 */
#include <sys.h>
int x;
