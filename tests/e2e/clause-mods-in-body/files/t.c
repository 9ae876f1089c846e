void g (int *p) /*@modifies *p@*/ ;

void f (void)
{
  extern void h (int *q) /*@modifies *q@*/ ;
}
