/* Defines the global int x2, which starts at zero. */
int x2;
