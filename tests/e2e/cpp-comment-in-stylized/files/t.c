/* A comment opened inside a stylized comment: the first end closes both. */
int before;
/*@iter each (int n, yield int x) /*@modifies nothing@*/; @*/
int after;
