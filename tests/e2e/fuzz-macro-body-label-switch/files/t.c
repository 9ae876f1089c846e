/* Kept macro bodies that start with a label, and bodies that fail to parse
** inside a switch opened within a block: a label gives a body no type, and
** the switch's clauses are left with the block, so the next lines are
** checked as usual. */
int x;
#define RETRY again: x = 1;
#define SCAN again: switch (x) { case 3: x = 2; }
#define PICK { switch (x) case 3
#define TURN { if (x) { switch (x) case 4
int y;
int use (void) { return x + y; }
