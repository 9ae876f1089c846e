/* A kept definition whose body holds a quote closed nowhere on its line,
** after another kept definition, and then a line that opens a string
** closed nowhere in the file: the definition's quote is a character of its
** own, and the lines after the second quote are that string's text, a
** directive among them. */
#define TWICE(x) ((x) + (x))
#define SAY() "
"
#include <nothing.h>
#define MORE 1
