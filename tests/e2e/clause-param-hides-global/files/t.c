double exp (double x);
int count;

double frexp (double x, int *exp) /*@modifies *exp@*/ ;
void bump (int *count) /*@modifies *count@*/ ;
void set (/*@special@*/ int *count) /*@defines *count@*/ ;

double split (double x, int *exp) /*@modifies *exp@*/
{
  *exp = 1;
  return x;
}

void outside (int *p) /*@modifies *exp, count@*/ ;
