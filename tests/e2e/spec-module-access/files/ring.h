/* Declares an integer slot and a ring handled by pointer, so a call works on the caller's own
   ring. */
typedef /*@abstract@*/ /*@immutable@*/ int slot;
typedef /*@abstract@*/ struct { int head; int tail; } *ring;

extern slot ring_slot (ring r);
extern int ring_empty (ring r);
