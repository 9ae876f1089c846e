/*
** kvh.h: generated headers of specifications.
*/
#ifndef GARVEK_KVH_H
#define GARVEK_KVH_H

#include "basic.h"

/* With kvh on, starts the generated header of the specification name. */
void kvh_start(const char *name);
/* Completes a header that was started. */
void kvh_finish(void);

#endif
