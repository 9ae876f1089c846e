/* Declares an array whose bound is written with a typedef name. */
typedef int rec;
int s[rec (rec *r)];
