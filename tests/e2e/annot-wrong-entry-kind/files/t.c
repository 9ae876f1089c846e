/* Annotations that name an entry of the wrong kind, next to right ones. */
#include <stddef.h>

typedef int bool;
enum mode { EA, EB };
/*@constant int KC;@*/
#define KC 3

typedef /*@refcounted@*/ struct obj_s {
  /*@refs@*/ int refs;
  int value;
} *obj;

int counter;
/*@refs@*/ int gi;

int h (void);
int h (void) { return 1; }

/* The lists keep counter: fm is still seen to modify it. */
int f (void) /*@globals h, counter@*/;
int fm (void) /*@modifies h, counter@*/;
int fe (void) /*@modifies EA@*/;

void setgi (int p) /*@modifies gi@*/ { gi = p; }

void run1 (/*@exits@*/ void (*p) (int)) { p (1); }
void run2 (/*@exits@*/ void (*p) (int), /*@truenull@*/ bool (*q) (/*@null@*/ char *))
{
  p (0);
  (void) q (NULL);
}

void init1 (/*@special@*/ int *p) /*@defines EA@*/ /*@modifies *p@*/ { *p = 0; }
void init2 (/*@special@*/ int *p) /*@defines KC@*/ /*@modifies *p@*/ { *p = 0; }
void init3 (/*@special@*/ int *p) /*@defines h, *p@*/ /*@modifies *p@*/ { *p = 0; }

/*@exits@*/ void die (int code);

int g (void) /*@globals counter@*/ /*@modifies counter@*/
{
  counter = fm () + fe ();
  if (counter > KC) die (counter);
  return f ();
}
