/* Groups two ints in one struct type; no object is created here. */
struct point { int x; int y; };
