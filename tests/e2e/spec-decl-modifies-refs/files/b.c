/* Updates points and arrays in place; fill needs at least 17 elements and fill8 at least 11. */
typedef struct pt { int x; int by; } point;
void move (point *p, int dx) { p->x += dx; p->by = 0; }
void move2 (point *p) { p->x = 1; p->by = 0; }
void fill (int a[], int n) { a[2] = n; a[16] = 0; }
void fill8 (int a[], int n) { a[8] = n; a[10] = 0; }
