/* Defines the global x, zero at program start. */
int x;
