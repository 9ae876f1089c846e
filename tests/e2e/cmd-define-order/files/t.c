/*
 * Compiles without errors only when A is defined, B is not and C equals 3; nothing here sets them,
 * so they must come from outside. An undefined C counts as 0 in #if and so also stops at the
 * #error.
 */
#ifndef A
#error A is not defined
#endif
#ifdef B
#error B is defined
#endif
#if C != 3
#error C is not 3
#endif
#include "inc.h"
int x;
