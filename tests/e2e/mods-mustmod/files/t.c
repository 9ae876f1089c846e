int a1;
int a2;
int b1;
int b2;
int c1;
int c2;

void setOne(void) /*@modifies a1, a2@*/
{
  a1 = 1;
}

void setBoth(void) /*@modifies b1, b2@*/
{
  b1 = 1;
  b2 = 2;
}

void setc1(void) /*@modifies c1@*/;

void viaCall(void) /*@modifies c1, c2@*/
{
  setc1();
}

void states(void) /*@modifies internalState@*/
{
}
