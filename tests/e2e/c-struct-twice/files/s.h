/* Gives the layout of struct s, three ints, to the sources that include it. */
struct s { int a; int b; int c; };
