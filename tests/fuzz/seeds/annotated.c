/* Annotated interfaces for the fuzz targets: globals and modifies lists
** that name file statics, program globals, special states and entries of
** other kinds, killed and undefined globals, and state clauses on
** parameters and results (tools/fuzz also dumps it to seed the library
** target). */
#include <stdlib.h>
#include <string.h>

typedef int bool;
typedef struct store_s *store;
typedef /*@refcounted@*/ struct obj_s {
  /*@refs@*/ int refs;
  int value;
} *obj;
enum mode { MODE_A, MODE_B };
/*@constant int LIMIT;@*/
#define LIMIT 8

extern /*@null@*/ store store_create (void) /*@globals internalState@*/ /*@modifies internalState@*/;
extern int store_size (void) /*@globals internalState@*/ /*@modifies nothing@*/;
extern /*@special@*/ /*@null@*/ char *buf_alloc (size_t n) /*@allocates result@*/ /*@*/;
extern void buf_init (/*@special@*/ char **b) /*@defines *b@*/ /*@modifies *b@*/;

int counter;
/*@refs@*/ int stray;
static int store_next = 1;
static int count4;
static /*@only@*/ /*@null@*/ char *saved = NULL;
static /*@only@*/ /*@null@*/ char *pending = NULL;

int helper (void);
int by_fn (void) /*@globals helper, counter@*/;
int by_fn_mods (void) /*@modifies helper, counter@*/;
int by_member (void) /*@modifies MODE_A@*/;
void by_defines (/*@special@*/ int *p) /*@defines MODE_A, LIMIT, helper, *p@*/ /*@modifies *p@*/;
void run_exit (/*@exits@*/ void (*p) (int), /*@truenull@*/ bool (*q) (/*@null@*/ char *));

store store_create (void) /*@globals store_next@*/ /*@modifies store_next@*/
{
  store_next++;
  return NULL;
}

int store_size (void) /*@globals store_next@*/ /*@modifies nothing@*/
{
  return store_next;
}

/*@special@*/ /*@null@*/ char *buf_alloc (size_t n) /*@allocates result@*/ /*@*/
{
  return (char *) malloc (n);
}

void forget (void) /*@globals killed saved@*/ /*@modifies saved@*/
{
  free (saved);
  saved = NULL;
}

void reset (void) /*@globals killed count4, undef counter@*/ /*@modifies count4, counter@*/
{
  count4 = 0;
  counter = 0;
}

void drop (void) /*@globals killed pending@*/ /*@modifies pending@*/
{
  if (pending != NULL) pending[0] = '\0';
}

int store_find (/*@unused@*/ store s) /*@*/
{
  return 0;
}

int use_all (void) /*@globals counter, internalState@*/ /*@modifies counter, internalState@*/
{
  char *b;
  store s = store_create ();
  buf_init (&b);
  counter = by_fn () + by_fn_mods () + by_member () + store_size ();
  free (b);
  return s == NULL ? counter : store_find (s);
}
