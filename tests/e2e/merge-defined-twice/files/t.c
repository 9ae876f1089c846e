/* Defines f twice with the same body, which returns zero. */
int f(void) { return 0; }
int f(void) { return 0; }
