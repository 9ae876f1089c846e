/*
** general.cpp: checked allocator, assertions, code points, library-line
** readers, plain strings and file-name helpers.
*/
#include "basic.h"
#include "general.h"
#include "cstring.h"
#include "message.h"
#include "llerror.h"
#include "context.h"
#include "flags.h"
#include "fileloc.h"
#include "osd.h"

#include <bit>
#include <cctype>
#include <new>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

/*
** Checked allocator
*/

namespace {

/* Storage set aside at start-up, released when memory runs out so that the
** fatal report itself can still be formatted and printed. */
const size_t RESERVE_SIZE = 256 * 1024;
void *s_reserve = NULL;
bool s_outOfMemory = false;

/* Out of memory while already reporting it: nothing more can be done
** safely than a fixed text and the exit status. */
[[noreturn]] void mem_lastResort(void) {
  static const char text[] = "Out of memory.\n*** Cannot continue.\n";
  ssize_t ignored = write(STDERR_FILENO, text, sizeof(text) - 1);
  (void)ignored;
  _exit(8);
}

[[noreturn]] void mem_fatal(const char *text) {
  if (s_outOfMemory) mem_lastResort();
  s_outOfMemory = true;
  free(s_reserve);
  s_reserve = NULL;
  llerror_fatalError(cstring_copy(text));
}

[[noreturn]] void mem_outOfMemory(size_t n, const char *file, int line) {
  char text[512];
  snprintf(text, sizeof(text), "Out of memory.  Allocating %zu bytes at %s:%d.", n,
           file == NULL ? "" : file, line);
  mem_fatal(text);
}

void mem_newHandler(void) {
  mem_fatal("Out of memory.  Allocating storage for the C++ library.");
}

/* Installed when the program starts (and in every program linked with the
** driver, the unit tests included). */
[[maybe_unused]] const bool s_handlerInstalled = (mem_installNewHandler(), true);

} // namespace

void mem_installNewHandler(void) {
  if (s_reserve == NULL && !s_outOfMemory) s_reserve = malloc(RESERVE_SIZE);
  std::set_new_handler(mem_newHandler);
}

/*
** Pooled blocks.  Most of what the checker allocates is small records
** (locations, storage references, sets, state records, strings) that live
** briefly and come and go by the hundred thousand.  Blocks of up to 256
** bytes are served from free lists of 16 size classes of 16-byte steps;
** the element arrays of large sets and lists and the tables of their
** indexes (up to 64 KiB) from 8 more classes, one per power of two from
** 512 bytes.  Blocks are carved from 64 KiB pages that each hold one
** class; a table by page address tells whether a block is a pool block
** and of which class.  A freed block goes back to its class's list and is
** handed out again zero-filled (a request of a small size known where it
** is made takes it inline, basic.h); pages are never given back, so a run
** reuses its own storage instead of growing.  The pages come in large
** chunks (below), so the storage of a long function faults in a chunk at a
** time; the C library's heap would fault in every 4 KiB page of it.
** Larger requests, and every request once no page can be had, go to the C
** library, and a block from the C library is released by it.  Builds with
** an address sanitizer use the C library for every block, so that its
** checks see each one.
*/

#if defined(__SANITIZE_ADDRESS__)
#define GARVEK_SMALL_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define GARVEK_SMALL_BLOCKS 0
#endif
#endif
#ifndef GARVEK_SMALL_BLOCKS
#define GARVEK_SMALL_BLOCKS 1
#endif

void *g_memFreeBlocks[MEM_CLASSES + 1] = {};

namespace {

const size_t SMALL_STEP = MEM_SMALL_STEP;
const size_t SMALL_CLASSES = 16;                /* blocks of 16 to 256 bytes */
const size_t SMALL_MAX = SMALL_STEP * SMALL_CLASSES;
static_assert(SMALL_MAX == MEM_SMALL_MAX, "the inline allocation path knows the classes");
const unsigned PAGE_SHIFT = 16;                 /* 64 KiB pages */
const size_t PAGE_SIZE = (size_t)1 << PAGE_SHIFT;
const size_t POOL_CLASSES = MEM_CLASSES;        /* then 512 bytes to 64 KiB */
const size_t POOL_MAX = PAGE_SIZE;
static_assert(((size_t)SMALL_MAX << (POOL_CLASSES - SMALL_CLASSES)) == POOL_MAX,
              "the largest class fills a page");
/* Pages are taken from the C library 2 MiB at a time, on a 2 MiB
** boundary, and the system is asked to back such a chunk with one large
** page where it can: a long function's storage then costs a fault per
** chunk instead of one per 4 KiB, which is most of the system time of a
** large run. */
const size_t PAGES_PER_CHUNK = 32;
const size_t CHUNK_SIZE = PAGE_SIZE * PAGES_PER_CHUNK;
/* Page numbers below 2^32 (addresses below 2^48) are known to the table:
** 2^16 leaves of 2^16 page classes, a leaf made when a page in it is. */
const unsigned LEAF_SHIFT = 16;
const size_t LEAF_SIZE = (size_t)1 << LEAF_SHIFT;
const size_t TOP_SIZE = (size_t)1 << 16;

struct smallPool {
  bool failed = false;                  /* no more pages: the C library serves */
  char *next[POOL_CLASSES + 1] = {};    /* carving point in the class's page */
  char *end[POOL_CLASSES + 1] = {};
  char *spare = NULL;                   /* pages of the last chunk not yet given out */
  size_t spareCount = 0;
  unsigned char *leaves[TOP_SIZE] = {}; /* class of each page; 0: not a pool page */
};

smallPool s_pool;

/* The class of the pool page holding p, 0 when p is not in a pool page. */
inline size_t pool_classOf(const void *p) {
  uintptr_t page = (uintptr_t)p >> PAGE_SHIFT;
  if ((page >> (2 * LEAF_SHIFT)) != 0) return 0;
  const unsigned char *leaf = s_pool.leaves[page >> LEAF_SHIFT];
  return leaf == NULL ? 0 : leaf[page & (LEAF_SIZE - 1)];
}

#if GARVEK_SMALL_BLOCKS
/* Gives class c a fresh page, or answers false when none can be had. */
[[gnu::noinline]] bool pool_newPage(size_t c) {
  if (s_pool.failed) return false;
  if (s_pool.spareCount == 0) {
    void *chunk = aligned_alloc(CHUNK_SIZE, CHUNK_SIZE);
    uintptr_t last = (uintptr_t)chunk + CHUNK_SIZE - 1;
    if (chunk == NULL || ((last >> PAGE_SHIFT) >> (2 * LEAF_SHIFT)) != 0) {
      free(chunk);
      s_pool.failed = true;
      return false;
    }
    osd_adviseLargePages(chunk, CHUNK_SIZE);
    s_pool.spare = (char *)chunk;
    s_pool.spareCount = PAGES_PER_CHUNK;
  }
  char *page = s_pool.spare;
  uintptr_t number = (uintptr_t)page >> PAGE_SHIFT;
  unsigned char *&leaf = s_pool.leaves[number >> LEAF_SHIFT];
  if (leaf == NULL) {
    leaf = (unsigned char *)calloc(LEAF_SIZE, 1);
    if (leaf == NULL) {
      s_pool.failed = true;
      return false;
    }
  }
  leaf[number & (LEAF_SIZE - 1)] = (unsigned char)c;
  s_pool.spare += PAGE_SIZE;
  s_pool.spareCount--;
  s_pool.next[c] = page;
  s_pool.end[c] = page + PAGE_SIZE;
  return true;
}
#endif

/* The size of the blocks of class c. */
inline size_t pool_classSize(size_t c) {
  return c <= SMALL_CLASSES ? c * SMALL_STEP : SMALL_MAX << (c - SMALL_CLASSES);
}

/* Zeroes block p of class c.  A small block is cleared in whole 16-byte
** steps, which beats a general fill for blocks this small: one jump to the
** first step needed, then straight stores down to the block's start. */
static_assert(SMALL_CLASSES == 16, "pool_zero has a step for each small class");
inline void pool_zero(void *p, size_t c) {
  if (c > SMALL_CLASSES) {
    memset(p, 0, pool_classSize(c));
    return;
  }
  uint64_t *w = (uint64_t *)p;
#define GARVEK_ZERO_STEP(i) \
  case i:                   \
    w[2 * (i) - 2] = 0;     \
    w[2 * (i) - 1] = 0;     \
    [[fallthrough]]
  switch (c) {
    GARVEK_ZERO_STEP(16);
    GARVEK_ZERO_STEP(15);
    GARVEK_ZERO_STEP(14);
    GARVEK_ZERO_STEP(13);
    GARVEK_ZERO_STEP(12);
    GARVEK_ZERO_STEP(11);
    GARVEK_ZERO_STEP(10);
    GARVEK_ZERO_STEP(9);
    GARVEK_ZERO_STEP(8);
    GARVEK_ZERO_STEP(7);
    GARVEK_ZERO_STEP(6);
    GARVEK_ZERO_STEP(5);
    GARVEK_ZERO_STEP(4);
    GARVEK_ZERO_STEP(3);
    GARVEK_ZERO_STEP(2);
    GARVEK_ZERO_STEP(1);
  default:
    break;
  }
#undef GARVEK_ZERO_STEP
}

/* The class of a request of n bytes (1 <= n <= POOL_MAX). */
inline size_t pool_classFor(size_t n) {
  if (n <= SMALL_MAX) return (n + SMALL_STEP - 1) / SMALL_STEP;
  /* 257 to 512 bytes: the first class above the small ones. */
  return SMALL_CLASSES - 8 + (size_t)std::bit_width(n - 1);
}

/* A freed block of class c as it was left, or NULL when its list is
** empty. */
inline void *pool_pop(size_t c) {
  void *p = g_memFreeBlocks[c];
  if (p != NULL) g_memFreeBlocks[c] = *(void **)p;
  return p;
}

/* A zero-filled freed block of class c, or NULL when its list is empty. */
inline void *pool_reuse(size_t c) {
  void *p = pool_pop(c);
  if (p != NULL) pool_zero(p, c);
  return p;
}

#if GARVEK_SMALL_BLOCKS
/* A block of class c carved from the class's page as it is (not zeroed),
** or NULL when the pool has none to give. */
inline void *pool_carveRaw(size_t c) {
  size_t size = pool_classSize(c);
  if ((size_t)(s_pool.end[c] - s_pool.next[c]) < size && !pool_newPage(c)) return NULL;
  void *p = s_pool.next[c];
  s_pool.next[c] += size;
  return p;
}
#endif

/* A zero-filled block of class c carved from the class's page, or NULL
** when the pool has none to give. */
void *pool_carve(size_t c) {
#if GARVEK_SMALL_BLOCKS
  void *p = pool_carveRaw(c);
  if (p != NULL) pool_zero(p, c);
  return p;
#else
  (void)c;
  return NULL;
#endif
}

#if GARVEK_SMALL_BLOCKS
/* A block of class c as it is (not zeroed): a freed one, else one carved
** from the class's page; NULL when the pool has none to give. */
inline void *pool_take(size_t c) {
  void *p = pool_pop(c);
  return p != NULL ? p : pool_carveRaw(c);
}
#endif

void pool_free(void *p, size_t c) {
  *(void **)p = g_memFreeBlocks[c];
  g_memFreeBlocks[c] = p;
}

} // namespace

/* A block no freed one serves: carved from a page, else from the C library. */
[[gnu::noinline]] static void *mem_allocFresh(size_t n, const char *file, int line) {
  if (n <= POOL_MAX) {
    void *q = pool_carve(pool_classFor(n == 0 ? 1 : n));
    if (q != NULL) return q;
  }
  void *p = calloc(1, n == 0 ? 1 : n);
  if (p == NULL) {
    if (n == 0) {
      llbug(message("Zero allocation at %q.", fileloc_formatLine(file, line)));
      return NULL;
    }
    mem_outOfMemory(n, file, line);
  }
  return p;
}

void *mem_allocBlock(size_t n, const char *file, int line) {
  /* A zero-byte request gets one byte, so storage always comes back. */
  if (n - 1 < POOL_MAX) {  /* 1 to POOL_MAX bytes */
    void *q = pool_reuse(pool_classFor(n));
    if (q != NULL) return q;
  }
  return mem_allocFresh(n, file, line);
}

void *mem_realloc(void *p, size_t n, const char *file, int line) {
  if (p == NULL) return mem_allocZeroed(n, file, line);
  size_t c = pool_classOf(p);
  if (c > 0) {
    /* A pool block keeps its place while the new size fits its class. */
    size_t size = pool_classSize(c);
    if (n <= size) return p;
    void *q = mem_allocZeroed(n, file, line);
    memcpy(q, p, size);
    pool_free(p, c);
    return q;
  }
  /* realloc to 0 bytes may release p and answer NULL: keep one byte. */
  void *q = realloc(p, n == 0 ? 1 : n);
  if (q == NULL) mem_outOfMemory(n, file, line);
  return q;
}

void mem_release(void *p) {
  size_t c = pool_classOf(p);
  if (c > 0) {
    pool_free(p, c);
  } else {
    free(p);
  }
}

/*
** The C++ library's storage.  Outside sanitizer builds its small requests
** (the nodes and buffers of the standard containers and strings) are
** served from the same size classes as the checker's own blocks, not
** zero-filled, and given back to them; larger ones, and every one once no
** page can be had, come from the C library.  A request the C library
** cannot serve calls the new handler (the fatal "Out of memory" report)
** as the standard operators do.
*/
#if GARVEK_SMALL_BLOCKS
namespace {

void *cxx_alloc(size_t n) {
  if (n - 1 < POOL_MAX) {  /* 1 to POOL_MAX bytes */
    void *q = pool_take(pool_classFor(n));
    if (q != NULL) return q;
  }
  for (;;) {
    void *p = malloc(n == 0 ? 1 : n);
    if (p != NULL) return p;
    std::new_handler handler = std::get_new_handler();
    if (handler == NULL) throw std::bad_alloc();
    handler();
  }
}

void *cxx_allocNoThrow(size_t n) noexcept {
  try {
    return cxx_alloc(n);
  } catch (...) {
    return NULL;
  }
}

} // namespace

void *operator new(size_t n) { return cxx_alloc(n); }
void *operator new[](size_t n) { return cxx_alloc(n); }
void *operator new(size_t n, const std::nothrow_t &) noexcept { return cxx_allocNoThrow(n); }
void *operator new[](size_t n, const std::nothrow_t &) noexcept { return cxx_allocNoThrow(n); }
void operator delete(void *p) noexcept { mem_free(p); }
void operator delete[](void *p) noexcept { mem_free(p); }
void operator delete(void *p, size_t) noexcept { mem_free(p); }
void operator delete[](void *p, size_t) noexcept { mem_free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { mem_free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { mem_free(p); }
#endif

/*
** Assertions
*/

void llassert_fail(const char *condition, const char *file, int line) {
  static int depth = 0;
  if (condition == NULL) condition = "";
  if (file == NULL) file = "";

  if (depth > 0) {
    /* A check failed while another failure was being reported: report
    ** this one plainly (a second one ends the run there). */
    llerror_internalBug(file, line, cstring_concat("llassert failed: ", condition));
    return;
  }

  depth++;
  if (context_getFlag(FLG_TRYTORECOVER)) llerror_checkParseRecovery();
  /* While a library is read, the failure is reported as a damaged
  ** library, which names no point of the checker's own source. */
  if (!fileloc_isLib(g_currentloc)) llerror_diagMessage(message("%s:%d: at source point", file, line));
  llerror_internalBug(file, line, message("llassert failed: %s", condition));
  depth--;
}

/*
** Code points
*/

namespace {

struct codePoint {
  const char *file; /* a literal; NULL while empty */
  int line;
};

codePoint s_current = {NULL, 0};
codePoint s_previous = {NULL, 0};
bool s_printingCodePoints = false;

} // namespace

void codePoint_set(const char *file, int line) {
  s_previous = s_current;
  s_current.file = file;
  s_current.line = line;
}

void codePoint_print(void) {
  if (s_printingCodePoints) {
    /* Printing failed part way: show the records without formatting. */
    fputs("[[[ in code! ]]]\n", stderr);
    if (s_current.file != NULL) fprintf(stderr, "*** Last code point: %s:%d\n", s_current.file, s_current.line);
    if (s_previous.file != NULL) fprintf(stderr, "*** Previous code point: %s:%d\n", s_previous.file, s_previous.line);
    return;
  }
  if (s_current.file == NULL) return;

  s_printingCodePoints = true;
  cstring text = fileloc_formatLine(s_current.file, s_current.line);
  fprintf(stderr, "*** Last code point: %s\n", cstring_toCharsSafe(text));
  cstring_free(text);
  if (s_previous.file != NULL) {
    text = fileloc_formatLine(s_previous.file, s_previous.line);
    fprintf(stderr, "*** Previous code point: %s\n", cstring_toCharsSafe(text));
    cstring_free(text);
  }
  s_printingCodePoints = false;
}

/*
** Library-line readers
*/

namespace {

int s_badChars = 0;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

int getInt(const char **s) {
  if (s == NULL || *s == NULL) return 0;
  const char *p = *s;
  bool gotDigit = false;
  bool negative = false;
  long long val = 0;

  while (*p == ' ') p++;

  if (*p == '-') {
    p++;
    if (!isDigit(*p)) {
      llbug(message("getInt: bad int: %s", p));
      if (*p != '\0') p++;
    } else {
      negative = true;
    }
  }

  while (isDigit(*p)) {
    gotDigit = true;
    if (val <= INT_MAX) val = val * 10 + (*p - '0');
    p++;
  }

  if (!gotDigit) {
    llbug(message("No int to read: %s", p));
    val = 0;
  }

  while (*p == '\n' || *p == ' ' || *p == '\t') p++;
  *s = p;

  /* Numbers beyond the range of an int are held at its limits. */
  if (negative) return val > (long long)INT_MAX + 1 ? INT_MIN : (int)-val;
  return val > INT_MAX ? INT_MAX : (int)val;
}

int getInt(char **s) { return getInt(const_cast<const char **>(s)); }

void checkChar(const char **s, char c, const char *file, int line) {
  if (s == NULL || *s == NULL) return;
  if (**s == c) {
    (*s)++;
    return;
  }
  if (fileloc_isLib(g_currentloc)) {
    /* A damaged library: what it holds, not where the checker looked (the
    ** first one refuses the library, so none are counted). */
    llbug(message("Bad char, expecting %h: %s", (int)c, *s));
    return;
  }
  s_badChars++;
  if (s_badChars <= 5) {
    llbug(message("checkChar: %q: Bad char, expecting %h: %s", fileloc_formatLine(file, line), (int)c, *s));
  } else {
    llerror_fatalBug(cstring_copy("checkChar: Too many errors.  Check library is up to date."));
  }
}

void checkChar(char **s, char c, const char *file, int line) {
  checkChar(const_cast<const char **>(s), c, file, line);
}

cstring reader_word(const char **s) {
  if (s == NULL || *s == NULL) return NULL;
  const char *start = *s;
  const char *p = start;
  while (*p != '\0' && *p != '\t' && *p != '\n' && *p != ' ' && *p != '#' && *p != ',') p++;
  *s = p;
  if (p == start) return NULL;
  return cstring_copyLength(start, (int)(p - start));
}

cstring reader_word(char **s) { return reader_word(const_cast<const char **>(s)); }

double reader_double(const char **s) {
  if (s == NULL || *s == NULL) return 0.0;
  char *end = NULL;
  double d = strtod(*s, &end);
  if (end != NULL) *s = end;
  return d;
}

double reader_double(char **s) { return reader_double(const_cast<const char **>(s)); }

bool reader_skipChar(const char **s, char c) {
  if (s == NULL || *s == NULL) return false;
  if (**s == c) {
    (*s)++;
    return true;
  }
  return false;
}

bool reader_skipChar(char **s, char c) { return reader_skipChar(const_cast<const char **>(s), c); }

char reader_nextNonBlank(const char **s) {
  if (s == NULL || *s == NULL) return '\0';
  while (**s == ' ') (*s)++;
  char c = **s;
  if (c != '\0') (*s)++;
  return c;
}

char reader_nextNonBlank(char **s) { return reader_nextNonBlank(const_cast<const char **>(s)); }

/*
** Plain strings
*/

mstring mstring_create(int n) {
  if (n < 0) n = 0;
  return (mstring)dmalloc((size_t)n + 1);
}

mstring mstring_copy(const char *s) { return cstring_copy(s); }

mstring mstring_spaces(int n) {
  llassert(n >= 0);
  if (n < 0) n = 0;
  mstring r = mstring_create(n);
  memset(r, ' ', (size_t)n);
  return r;
}

mstring mstring_concat(const char *a, const char *b) { return cstring_concat(a, b); }

mstring mstring_concatFreeFirst(mstring a, const char *b) {
  mstring r = mstring_concat(a, b);
  sfree(a);
  return r;
}

mstring mstring_concatFreeBoth(mstring a, mstring b) {
  mstring r = mstring_concat(a, b);
  sfree(a);
  sfree(b);
  return r;
}

mstring mstring_appendChar(mstring s, char c) { return cstring_appendChar(s, c); }

bool mstring_equal(const char *a, const char *b) {
  if (a == NULL || b == NULL) return a == b;
  return strcmp(a, b) == 0;
}

bool mstring_equalPrefix(const char *s, const char *p) {
  const char *c1 = s, *c2 = p;
  llassert(c1 != NULL);
  llassert(c2 != NULL);
  if (s == NULL || p == NULL) return false;
  return strncmp(s, p, strlen(p)) == 0;
}

bool mstring_hasPrefix(const char *s, const char *p) {
  const char *w = p;
  llassert(s != NULL);
  llassert(w != NULL);
  if (s == NULL || p == NULL) return false;
  for (; *p != '\0'; s++, p++) {
    if (*s != *p) return false;
  }
  return true;
}

/*
** Integers and characters
*/

cstring int_toString(int n) {
  char buf[32];
  snprintf(buf, sizeof(buf), "%i", n);
  return cstring_copy(buf);
}

int int_digits(int n) {
  int d = 1;
  while (n > 10) {
    n /= 10;
    d++;
  }
  return d;
}

char char_fromInt(int x) {
  llassert((x >= (int)'\0') && (x <= (int)'~'));
  return (char)x;
}

int int_toNonNegative(int x) {
  llassert(x >= 0);
  return x;
}

void output_char(int c, FILE *stream) {
  llassert(c != EOF);
  if (stream == NULL) return;
  int res = fputc(c, stream);
  /* fputc answers the character as an unsigned char. */
  llassert(res == (int)(unsigned char)c);
}

void output_line(FILE *stream, const char *s) {
  if (stream == NULL) return;
  if (cstring_isNonEmpty(s)) {
    llerror_checkIo(fputs(s, stream) != EOF, "fputs (s, out) != EOF", __FILE__, __LINE__);
  }
  llerror_checkIo(fputc('\n', stream) == (int)'\n', "fputc ('\\n', out) == (int) '\\n'", __FILE__, __LINE__);
}

void general_doNothing(void) {}

/*
** File names ('/' and '\' both separate directories)
*/

namespace {

/* The last separator of name, or NULL. */
const char *lastSeparator(const char *name) {
  const char *last = NULL;
  for (const char *p = name; *p != '\0'; p++) {
    if (osd_isConnectChar(*p)) last = p;
  }
  return last;
}

/* The last '.' of the name's last part (a '.' in a directory name does not
** start an extension), or NULL. */
const char *lastDot(const char *name) {
  const char *sep = lastSeparator(name);
  return strrchr(sep == NULL ? name : sep + 1, '.');
}

bool isSpecExtension(const char *ext) {
  return cstring_equal(ext, ".kvi") || cstring_equal(ext, ".spc") || cstring_equal(ext, ".kq");
}

} // namespace

cstring path_stripCurrentDir(const char *p) {
  if (p == NULL) return NULL;
  bool stripped = false;
  while (p[0] == '.' && osd_isConnectChar(p[1])) {
    p += 2;
    stripped = true;
  }
  /* Separators left after "./" go too; an absolute name stays absolute. */
  if (stripped) {
    while (osd_isConnectChar(*p)) p++;
  }
  return const_cast<cstring>(p);
}

cstring path_addExtension(const char *name, const char *ext) {
  if (strchr(cstring_toCharsSafe(name), '.') == NULL) return cstring_concat(name, ext);
  return cstring_copy(name);
}

cstring path_removeExtension(const char *name) {
  if (name == NULL) return NULL;
  const char *dot = lastDot(name);
  if (dot == NULL) return cstring_copy(name);
  return cstring_copyLength(name, (int)(dot - name));
}

cstring path_removeGivenExtension(const char *name, const char *ext) {
  if (name == NULL) return NULL;
  const char *dot = lastDot(name);
  if (dot == NULL || !cstring_equal(dot, ext)) return cstring_copy(name);
  return cstring_copyLength(name, (int)(dot - name));
}

cstring path_extension(const char *name) {
  const char *s = name;
  llassert(s != NULL);
  if (name == NULL) return NULL;
  return const_cast<cstring>(lastDot(name));
}

cstring path_afterBackslash(const char *path) {
  if (path == NULL) return NULL;
  const char *sep = lastSeparator(path);
  return cstring_copy(sep == NULL ? path : sep + 1);
}

cstring path_stripDirectory(cstring path) {
  if (path == NULL) return NULL;
  const char *sep = lastSeparator(path);
  if (sep == NULL) return path;
  cstring r = cstring_copy(sep + 1);
  cstring_free(path);
  return r;
}

bool path_isHeader(const char *name) {
  if (name == NULL) return false;
  const char *ext = lastDot(name);
  return cstring_equal(ext, ".h") || cstring_equal(ext, ".H") || cstring_equal(ext, ".kvh");
}

bool path_isCExtension(const char *ext) { return !isSpecExtension(ext); }

bool path_isSpecFile(const char *name) {
  if (name == NULL) return false;
  const char *ext = lastDot(name);
  return ext == NULL || isSpecExtension(ext);
}
