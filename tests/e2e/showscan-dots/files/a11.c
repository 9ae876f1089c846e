/* Defines the global int x11, zero at program start. */
int x11;
