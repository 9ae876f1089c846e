/* Defines one global int pointer, initialized to null. */
int *p = 0;
