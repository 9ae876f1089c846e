/*
** kvh.cpp: generated headers (written with the specification front end;
** until then no specification is checked and no header is written).
*/
#include "basic.h"
#include "kvh.h"

void kvh_start(const char *name) {
  (void)name;
}

void kvh_finish(void) {}
