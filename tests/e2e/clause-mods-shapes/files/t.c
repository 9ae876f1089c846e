struct s { int a; } sv;
struct s *sp;
int n;
int nothing;

void m1 (int *nothing) /*@modifies nothing@*/ ;
void m2 (int x) /*@modifies x[]@*/ ;
void m3 (struct s *p) /*@modifies p->b, p->a@*/ ;
void m4 (int *p) /*@modifies p->a@*/ ;
void m5 (int x) /*@modifies x->a@*/ ;
void m6 (void) /*@modifies sv.a, sp->a, sv.a.b@*/ ;
void m7 (int x) /*@modifies nosuch, x@*/ ;
void m8 (void) /*@modifies nothing@*/ ;
void m9 (struct s q) /*@modifies sv.b, q.a@*/ ;
