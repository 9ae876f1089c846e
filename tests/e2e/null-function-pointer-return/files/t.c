typedef void (*handler)(int);

/* A result that points to a function is a pointer like any other: a null
** one returned where none is declared null is reported. */
handler hp(void) { return 0; }
void (*rp(void))(int) { return (handler) 0; }
/*@null@*/ handler np(void) { return 0; }
/*@null@*/ void (*nq(void))(int) { return 0; }
