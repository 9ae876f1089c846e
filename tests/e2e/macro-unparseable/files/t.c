/* Two globals defined between macros; use adds them, 1 + 2, and returns 3. */
#define bad2(a) ((a) +)
#define bad3(a) ((a) *)
int later = 1;
#define plus(a) (a) +
int after = 2;
int use (void) { return later + after; }
