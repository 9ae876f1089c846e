int g;
struct s { int a; } sv;

void set (int *p) /*@globals g, nosuch@*/ /*@modifies *p, sv.b, nosuch2@*/ ;
void put (int x) /*@globals undef g@*/ /*@modifies *x@*/ ;
void none (void) /*@globals int zz; @*/ ;
void nomods (void) /*@modifies nothing@*/ ;
