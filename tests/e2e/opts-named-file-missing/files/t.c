/* Defines two global int pointers, both initialized to null. */
int *p = 0;
int *q = 0;
