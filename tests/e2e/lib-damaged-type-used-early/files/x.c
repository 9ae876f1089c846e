/* Defines one global int, which starts at zero. */
int x;
