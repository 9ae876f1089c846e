/*
 * Defines the shared callback pointer, a function that calls a callback, and one that picks it or
 * null.
 */
#include "lib.h"
cb_t *g_handler;
int run (cb_t *fn, int v) { return fn (v); }
/*@null@*/ cb_t *pick (int which) { return which > 0 ? g_handler : NULL; }
