/* Adds 2 to b, with parentheses that keep the sum whole inside larger expressions. */
#define Q(b) ((b) + 2)
