/* Defines N four times, first twice with the same body and then with 2 and 3; a comment turns the
   macroredef flag off ahead of the last one. */
#define N 1
/* C accepts a redefinition with an identical body, so this line leaves N at 1. */
#define N 1
/* The body differs from the one in force, unlike the repeat just above. */
#define N 2
/*@-macroredef@*/
#define N 3
