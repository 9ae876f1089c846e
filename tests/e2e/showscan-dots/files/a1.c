/* Defines the global int x1, which starts at zero. */
int x1;
