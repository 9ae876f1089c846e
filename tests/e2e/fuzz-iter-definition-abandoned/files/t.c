/* An iterator's definition that cannot be parsed is closed on its own
** line: the definition on the next line is read after it, outside it. */
/*@iter each (int n)@*/
#define each (
#define LIMIT 10
int limit (void) { return LIMIT; }
