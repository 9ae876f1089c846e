/* Defines the global int x4, zero at program start. */
int x4;
