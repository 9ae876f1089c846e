/* Calls with fewer arguments than their declarations name: each reports
** its count, and a clause that names a missing argument has nothing to
** act on. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

extern int count;

void fill (char *p) /*@modifies *p@*/ ;
void tally (char *p) /*@globals count@*/ /*@modifies *p, count@*/ ;
void define_it (/*@special@*/ int *p) /*@defines *p@*/ ;
void release_it (/*@special@*/ /*@only@*/ int *p) /*@releases p@*/ ;
void set_it (/*@special@*/ int *p) /*@sets *p@*/ ;
void use_it (/*@special@*/ int *p) /*@uses *p@*/ ;
void alloc_it (/*@special@*/ int **p) /*@allocates *p@*/ ;
/*@trueexit@*/ void stop_if (int c) /*@modifies count@*/ ;
/*@falseexit@*/ void need (int c) /*@modifies count@*/ ;
char *keep (/*@returned@*/ char *s) /*@modifies *s@*/ ;
void pair (/*@only@*/ char *a, /*@unique@*/ char *b) /*@modifies *a, *b@*/ ;
void three (int a, int b, int c) /*@modifies count@*/ ;
int sum (int n, ...) /*@modifies count@*/ ;

void library (void) /*@modifies count, fileSystem@*/
{
  free ();
  (void) strcpy ();
  (void) memcpy ();
  (void) memset ();
  (void) realloc ();
  (void) sprintf ();
  (void) fgets ();
  (void) strcat ();
  (void) strncpy ();
  (void) fclose ();
  (void) printf ();
}

void declared (void) /*@modifies count@*/
{
  fill ();
  tally ();
  define_it ();
  release_it ();
  set_it ();
  use_it ();
  alloc_it ();
  stop_if ();
  need ();
  (void) keep ();
  pair ();
  three (1);
  three (1, 2);
  (void) sum ();
}

void neighbours (char *buf, int n) /*@modifies *buf, count@*/
{
  fill (buf);
  three (1, 2, 3, 4);
  (void) sum (1, 2, 3);
  (void) printf ("%d %d\n", n);
  (void) strcpy (buf, "x", n);
  stop_if (n);
}
