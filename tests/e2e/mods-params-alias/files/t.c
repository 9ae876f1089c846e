void listed(int *q) /*@modifies *q@*/ { int *r = q; *r = 1; }
void unlisted(int *q) /*@modifies nothing@*/ { int *r = q; *r = 1; }
void other(int *q, int *p) /*@modifies *p@*/ { int *r = q; r = p; *r = 1; }
