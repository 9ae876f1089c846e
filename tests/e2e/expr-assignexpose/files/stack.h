/* Models a stack as a pointer to a named struct read through accessors. */
typedef /*@abstract@*/ /*@mutable@*/ struct _stack { char *name; int top; } *stack;
extern char *stack_name(stack s);
extern char *stack_alias(stack s);
extern int stack_top(stack s);
