/*@iter intRange (int lo, int hi, yield int i)@*/
int count(void);
