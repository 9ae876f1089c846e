/* Defines the global int x7, zero at program start. */
int x7;
