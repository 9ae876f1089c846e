/* Read by every file: each prototype is met again in the second and third. */
extern void keep(/*@only@*/ char *p, int n);
extern /*@null@*/ char *find(/*@temp@*/ const char *s, int c);
extern int size(int n);
