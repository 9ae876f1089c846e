void f(void) {
 int g;
 extern int u(void) /*@globals g@*/;
}
