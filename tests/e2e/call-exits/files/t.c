/* Combines pointer reads with calls annotated not to return on a false argument (ensure), on a
   true one (fail) or at all (die). */
typedef int bool;
#define NULL ((void *)0)
/*@falseexit@*/ void ensure(bool test);
/*@trueexit@*/ void fail(bool test);
/*@exits@*/ void die(void);

int first(/*@null@*/ int *p)
{
  ensure(p != NULL);
  return *p;
}

int second(/*@null@*/ int *p)
{
  /* By its annotation fail comes back only when the test is false, so p is not null below. */
  fail(p == NULL);
  return *p;
}

int unguarded(/*@null@*/ int *p)
{
  ensure(p == NULL);
  return *p;
}

int exits(/*@null@*/ int *p)
{
  if (p == NULL) die();
  return *p;
}
