/* A character constant closed nowhere leaves a backslash in a kept
** definition, which continues no line: the next definition is its own.
** An #ident line is passed over whatever follows its name. */
#define IS_NUL(c) ((c) == '\0)
#define COUNT 1;
#ident "odd"
int zero (void) { return 0; }
