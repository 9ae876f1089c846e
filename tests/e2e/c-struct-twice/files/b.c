/*
 * Reads member b of the struct s that s.h defines.
 */
#include "s.h"
int fb(struct s *p) { return p->b; }
