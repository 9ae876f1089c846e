/* A character constant closed nowhere leaves a backslash in a kept
** definition, which continues no line: the next definition is its own.
** An #ident line is passed over whatever follows its name, and one whose
** quote is closed nowhere ends at its line: the directive after it is one. */
#define IS_NUL(c) ((c) == '\0)
#define COUNT 1;
#ident "odd"
#ident "unclosed
#define ZERO 0
int zero (void) { return ZERO; }
