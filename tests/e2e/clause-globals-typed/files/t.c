int g;
int *gp;
struct s { int a; } sv;

void f1 (void) /*@globals out int g; @*/ ;
void f2 (void) /*@globals char g; @*/ ;
void f3 (void) /*@globals only int *gp; @*/ ;
void f4 (void) /*@globals out int *gp; partial struct s sv; @*/ ;
void f5 (void) /*@globals undef gp, killed g@*/ ;
void f6 (void) /*@globals gp@*/ /*@modifies g@*/ ;

int f7 (void) /*@globals gp@*/
{
  return g;
}

void f8 (void) /*@globals out g, in gp, partial sv, out nosuch@*/ ;
