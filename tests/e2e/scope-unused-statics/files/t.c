/* Keeps f and v private to this source file; f returns 0 and v starts at zero. */
static int f(void) { return 0; }
static int v;
