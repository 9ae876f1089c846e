/* Definitions continued over several lines, each reported at its own
   first line. */
#define BUF_GROW(b, n) \
  ((b)->size += (n), \
   (b)->size)
#define BUF_GROW(b, n) \
  ((b)->size += 2 * (n), \
   (b)->size)
#define BUF_NAME"buf" \
  " of bytes"
#undef \
  __LINE__
#define BUF_CHECK(b, b) \
  ((b) != 0)
