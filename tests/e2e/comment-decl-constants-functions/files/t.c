/*@constant int N; @*/
/*@constant int M = 3; @*/
/*@constant char *S = 3; @*/
/*@constant null anytype NIL = 0; @*/
/*@function int twice (int x); @*/
/*@function char *name (void); @*/

int use (void) { return N + M + twice (1, 2); }
char *nil (void) { char *p = NIL; return p; }
int bad (void) { return Q + name (); }
