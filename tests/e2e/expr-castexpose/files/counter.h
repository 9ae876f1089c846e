/* Declares an integer counter and a pointer-based stack, both marked abstract. */
typedef /*@abstract@*/ int counter;
typedef /*@abstract@*/ /*@mutable@*/ struct _stack { int top; } *stack;
extern counter counter_make(void);
extern stack stack_make(void);
