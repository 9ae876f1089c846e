/* Declares calc_use so that other source files can call it. */
extern int calc_use (int v) /*@*/;
