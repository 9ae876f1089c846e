/* The declarations main.c and part.c share. */
extern int count (void);
