int gl;

void s1 (/*@special@*/ int *p) /*@defines *p, nosuch@*/ ;
void s2 (/*@special@*/ int *result) /*@defines result@*/ ;
void s3 (void) /*@defines gl@*/ ;
void s4 (/*@special@*/ int *p) /*@releases p@*/ /*@releases *p@*/ ;
/*@special@*/ int *s5 (int *p) /*@post:only result@*/ ;
int *s6 (int *p) /*@pre:notnull result@*/ ;
