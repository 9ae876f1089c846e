/*@constant int twice (int x); @*/
int use (void) { return twice (1) + twice (1, 2); }
