/*
 * Reads member a of the struct s that s.h defines.
 */
#include "s.h"
int fa(struct s *p) { return p->a; }
