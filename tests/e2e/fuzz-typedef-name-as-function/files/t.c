/* Reuses typedef names as the names of functions declared in the same scope. */
typedef int rec;
rec rec(rec *r) { return 0; }

typedef struct { int a; } S;
S S(void);
S s2;
