/* Declares two ints at file scope with a macro definition between them. */
int b;
#define X 1
int c;
