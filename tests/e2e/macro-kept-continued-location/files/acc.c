/* Kept definitions continued over several lines: a message about the
   body points at the line the body's text stands on. */
extern int total;
#define ACC_ADD(n) \
  (total += (n), \
   totl)
#define ACC_TWICE(n) /* counted \
   twice */ ((n) + \
   (n))
