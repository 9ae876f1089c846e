/* Defines last, at the end of the chain of nested headers. */
int last;
