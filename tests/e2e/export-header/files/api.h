/* Declares a counter, two functions, an enum, a typedef and a constant for a source file, which
   includes it once, as enum color may not be defined twice in a unit. */
extern int counter;
int next(void);
/* With internal linkage, a file that calls hidden must define it itself. */
static int hidden(void);
enum color { RED, GREEN };
typedef int handle;
#define MAXN 10
