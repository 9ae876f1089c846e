/* One global pointer, null from program start until something assigns it. */
int *p = 0;
