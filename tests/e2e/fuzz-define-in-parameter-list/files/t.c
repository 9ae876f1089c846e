void f(v
#define JT 0
  s;
