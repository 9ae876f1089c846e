/* Declares record, enum, union and pointer types with small functions over them; paint reads the
   union as an int and gives RED unless it is positive. */
typedef struct pt { int x; char by; } point;
typedef enum { RED, GREEN, BLUE } color;
typedef union u { int i; char *c; } uu;
typedef struct s_tab { int n; } *tab;
point origin;
color paint (color c, uu v) { return v.i > 0 ? c : RED; }
void use (tab t) { t->n = 1; }
int handler (int x) { return x; }
long total;
