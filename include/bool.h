/*
** bool.h: the boolean type that Garvek's generated headers name.
**
** A generated header (.kvh) includes "bool.h" for the type bool of its
** specification.  A program with no bool.h of its own finds this one:
** Garvek does by itself, a compiler with -iquote (or -I) on Garvek's
** include folder.  Under Garvek, -booltype bool has bool checked as the
** checker's boolean type.
*/
#ifndef _GARVEK_BOOL_H
#define _GARVEK_BOOL_H

/* Where <stdbool.h> has made bool a macro, that bool serves. */
#ifndef bool
typedef int bool;
#endif

#endif
