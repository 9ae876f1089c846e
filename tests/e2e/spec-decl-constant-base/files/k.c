/*@constant int K = 10;@*/
/*@constant int O = 8;@*/
/*@constant int D = 12;@*/
int use(void) { return K + O + D; }
