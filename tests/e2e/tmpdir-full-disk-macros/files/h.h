/* With allmacros on, the macros of a header are checked from a file of
** their own, which does not fit in the one page left on the disk (the
** preprocessed copy of t.c does). */
#define TWICE(x) ((x) * 2)
