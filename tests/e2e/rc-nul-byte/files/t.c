/* Defines a global pointer to int that starts null. */
int *p = 0;
