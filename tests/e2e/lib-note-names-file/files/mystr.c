/* Our own strlen, declared against the standard library's: the notes
** name the library by its file name, wherever it was found. */
#include <string.h>

int strlen (const char *s, int limit);
