/*@printflike@*/ extern void out (const char *fmt, ...);

#define EMPTY
/* Each DEF entry kept in tokens.h adds its spelling and a null character, so names is one array of
   null-separated strings. */
static const char names[] =
#define DEF(id, str) str "\0"
#include "tokens.h"
#undef DEF
;

/* Joins to "Demo 1.0 (c)", since the strings under #if 0 in the header drop out. */
static const char banner[] =
#include "banner.h"
" (c)";

static const char sys[] = "-"
#if 0
"one"
"two"
"three"
"four"
"five"
"six"
"seven"
#endif
"linux";

void show (int n)
{
  out ("%s %s"
#ifdef NEVER
       "one"
       "two"
       "three"
       "four"
       "five"
       "six"
       "seven"
#endif
       " %d\n", names, banner); out ("%s", n);
  out ("%s", sys, n);
}
