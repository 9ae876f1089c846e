/* Defines the global int x8, which starts at zero. */
int x8;
