void f(int *q) /*@modifies *q@*/ { *q = 1; }
void g(int *q) /*@modifies nothing@*/ { *q = 1; }
void h(int *q, int *p) /*@modifies *p@*/ { q = p; *q = 2; }
void k(int *q, int *p) /*@modifies *p, *q@*/ { *p = 3; }
