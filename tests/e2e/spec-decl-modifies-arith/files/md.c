/* Writes through caller pointers; f sets the second int, so p needs room for two. */
void f (int *p) { *(p + 1) = 0; }
void h (int *p, int *q) { *p = 1; }
void g (int a[], int n) { a[0] = n; }
