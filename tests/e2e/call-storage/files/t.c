/* Passes pointers to functions whose annotations say who owns the storage, whether it must already
   be defined and whether null is allowed. */
#define NULL ((void *)0)
typedef unsigned long size_t;
/*@only@*/ /*@null@*/ void *malloc(size_t n);
void free(/*@only@*/ /*@out@*/ /*@null@*/ void *p);
void keepit(/*@keep@*/ int *p);
void giveit(/*@only@*/ int *p);
void use(int *p);
void setit(/*@out@*/ int *p);
/*@only@*/ int *mk(void);

void released(/*@only@*/ int *p)
{
  free(p);
  use(p);
}

void leak(void)
{
  int *p = (int *)malloc(sizeof(int));
  if (p == NULL) return;
  *p = 1;
}

void immediate(void)
{
  int x = 1;
  keepit(&x);
  giveit(&x);
}

void temp(void)
{
  use(mk());
}

void undefined(void)
{
  int *p;
  use(p);
}

void nullarg(/*@null@*/ int *p)
{
  use(p);
}

void outarg(void)
{
  int x;
  /* The out annotation lets x go in undefined; setit defines it, so use may read it afterwards. */
  setit(&x);
  use(&x);
}

void both(/*@only@*/ int *p, int c)
{
  /* Each path frees p exactly once, whatever c is. */
  if (c != 0) free(p);
  else free(p);
}
