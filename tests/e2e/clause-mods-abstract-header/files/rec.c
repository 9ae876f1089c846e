#include "rec.h"

void c1 (rec r) /*@modifies *r, r[]@*/ ;
void c2 (pair *q) /*@modifies q->b, (*q).b@*/ ;
void c3 (rec r) /*@modifies r->a@*/ ;
