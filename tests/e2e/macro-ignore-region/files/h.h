#define M(a) /*@ignore@*/ ((a) + 1)
