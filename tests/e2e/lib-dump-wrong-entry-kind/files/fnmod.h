/* A module interface whose lists name a function and an enum member. */
enum level { EA, EB };
int counter;
int h (void);
int f (void) /*@modifies h, counter@*/ ;
int fe (void) /*@modifies EA@*/ ;
int fg (void) /*@globals h, counter@*/ ;
