/* Both functions take a set, here a plain int, by value and do nothing. */
typedef int set;
void a1 (set s) { }
void a2 (set s) { }
