/* Declares f returning int, then defines it returning long. */
int f(void);
long f(void) { return 0; }
