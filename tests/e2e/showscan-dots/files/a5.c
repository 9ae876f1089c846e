/* Defines the global int x5, which starts at zero. */
int x5;
