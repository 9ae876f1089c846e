/* A key-value store whose state lives in its module. */
typedef struct store_s *store;

extern /*@null@*/ store store_create (void)
  /*@globals internalState@*/ /*@modifies internalState@*/;
extern int store_count (void) /*@globals internalState@*/ /*@modifies nothing@*/;
