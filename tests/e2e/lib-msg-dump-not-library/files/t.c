/* Defines one int with external linkage, zero at start. */
int x;
