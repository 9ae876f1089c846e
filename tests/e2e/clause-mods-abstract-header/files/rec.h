typedef /*@abstract@*/ struct { int a; } *rec;
typedef /*@abstract@*/ struct { int b; } pair;
/*@access rec, pair@*/

void h1 (rec r) /*@modifies *r, r[]@*/ ;
void h2 (pair *q) /*@modifies q->b, (*q).b@*/ ;
void h3 (rec r) /*@modifies r->a@*/ ;
