#include "a.h"
#include <b.h>
#include <c.h>
#ifndef A_SEEN
#error a.h not read
#endif
#if !defined B_SEEN || !defined C_SEEN
#error b.h or c.h not read
#endif
