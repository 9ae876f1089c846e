/* Picks declarations by which macros are defined: BAR is set here, so bar_defined is kept, while
   FOO and SQ must come from outside. */
#define BAR 1
int a = FOO;
#ifdef BAR
int bar_defined;
#endif
#ifndef BAZ
/* SQ has to be a macro taking one argument, since a real function call is not a constant and could
   not initialise a file-scope int. */
int baz_undefined = SQ(2);
#endif
