/* Defines x, a global int set to zero at start. */
int x;
