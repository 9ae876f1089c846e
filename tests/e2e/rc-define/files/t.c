/*
 * Compiles only with A defined and B not defined, then takes y from inc.h and adds x.
 */
#ifndef A
#error A is not defined
#endif
#ifdef B
#error B is defined
#endif
#include "inc.h"
int x;
