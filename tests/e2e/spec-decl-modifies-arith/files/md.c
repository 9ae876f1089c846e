void f (int *p) { *(p + 1) = 0; }
void h (int *p, int *q) { *p = 1; }
