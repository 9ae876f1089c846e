/* Defines one global pointer that starts out null. */
int *p = 0;
