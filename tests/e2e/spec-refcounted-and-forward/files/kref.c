/* kplain_use zeroes the count only when c is not null; kref_hold returns its argument with refs
   unchanged. */
typedef struct { /*@refs@*/ int refs; } *kref;
typedef /*@refcounted@*/ struct { /*@refs@*/ int refs; } *kplain;
struct kfwd;

kref kref_hold (kref a)
{
  return a;
}

void kplain_use (kplain b, struct kfwd *c)
{
  if (c != 0)
    {
      b->refs = 0;
    }
}
