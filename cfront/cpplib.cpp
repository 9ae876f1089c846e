/*
** cpplib.cpp: the preprocessor's reading engine.
**
** The buffer stack, the token reader, line bookkeeping and line markers,
** directive recognition and the directives that are not definitions,
** includes or conditionals (#line, #error, #warning, #undef, #pragma,
** #ident).
**
** Line bookkeeping: g_cppState.lineno is the source line that the next
** output line stands for.  It advances with every newline that reaches the
** output; text that is dropped (directive lines, macro arguments) never
** moves it.  After each output newline the line check compares it with
** the line actually reached and writes newlines or a marker.
*/
#include "basic.h"
#include "cpplib.h"
#include "cppcomment.h"
#include "cppcond.h"
#include "cpperror.h"
#include "cppexp.h"
#include "cpphash.h"
#include "cppinclude.h"
#include "cppmacro.h"
#include "context.h"
#include "cstring.h"
#include "fileTable.h"
#include "fileloc.h"
#include "osd.h"
#include "flags.h"
#include "llerror.h"
#include "message.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

ppState g_cppState;

bool is_idchar[256];
bool is_idstart[256];
bool is_hor_space[256];
bool is_space[256];

void cpplib_initCharTables(void) {
  for (int i = 0; i < 256; i++) {
    is_idstart[i] = cpplib_isIdStart(i);
    is_idchar[i] = cpplib_isIdChar(i);
    is_hor_space[i] = i == ' ' || i == '\t' || i == '\v' || i == '\f' || i == '\r';
    is_space[i] = is_hor_space[i] || i == '\n';
  }
}

static inline bool isDigit(int c) { return c >= '0' && c <= '9'; }

/*
** The token buffer
*/

void cpplib_reserve(size_t n) {
  if (g_cppState.written + n + 1 <= g_cppState.token_buffer_size) return;
  size_t nsize = g_cppState.token_buffer_size * 2 + n + 1;
  g_cppState.token_buffer = (char *)drealloc(g_cppState.token_buffer, nsize);
  g_cppState.token_buffer_size = nsize;
}

void cpplib_puts(const char *s, size_t n) {
  if (n == 0) return;
  cpplib_reserve(n);
  memcpy(g_cppState.token_buffer + g_cppState.written, s, n);
  g_cppState.written += n;
  g_cppState.token_buffer[g_cppState.written] = '\0';
}

/* A mark beyond the written text is an internal error (the text stays). */
void cpplib_badWritten(size_t n) {
  llassert(n <= g_cppState.written);
}

void cpplib_beginEscapes(void) {
  g_cppState.output_escapes_depth++;
  g_cppState.output_escapes = true;
}

void cpplib_endEscapes(void) {
  if (g_cppState.output_escapes_depth > 0) g_cppState.output_escapes_depth--;
  g_cppState.output_escapes = g_cppState.output_escapes_depth > 0;
}

/*
** Buffers
*/

static void freeBufferText(ppBuffer *b) {
  sfree(b->buf);
  b->buf = b->cur = b->rlimit = b->alimit = b->prev = b->line_base = NULL;
}

static void fileCleanup(ppBuffer *b) {
  freeBufferText(b);
  cstring_free(b->fname);
  b->fname = NULL;
}

static void macroCleanup(ppBuffer *b) {
  freeBufferText(b);
  cpphash_releaseNode(b->hnode);
  b->hnode = NULL;
}

static void textCleanup(ppBuffer *b) {
  freeBufferText(b);
}

static bool noRefill(ppBuffer *b) {
  (void)b;
  return false;
}

/* Pushes a buffer over text (taken over; allocated with at least len + 1
** bytes). */
static ppBuffer *pushOwned(char *text, size_t len, size_t alloc, ppBufferKind kind) {
  ppBuffer *cur = g_cppState.buffer;
  ppBuffer *nb = cur != NULL ? cur - 1 : cpplib_stackEnd() - 1;
  if (nb < &g_cppState.buffer_stack[0]) {
    /* Reported once, at the innermost file's line: the #include's line,
    ** or where the expansion that filled the stack began. */
    if (!g_cppState.fatal) {
      ppBuffer *fb = cpplib_fileBuffer();
      cstring where;
      if (fb == NULL) {
        where = cstring_copy("<no name>");
      } else {
        int line = 0, col = 0;
        cpplib_lineAndCol(fb, &line, &col);
        if (cur != fb && g_cppState.expansion_line > 0) line = g_cppState.expansion_line;
        where = fileloc_formatLine(fb->nominal_fname != NULL ? fb->nominal_fname : "<no name>", line);
      }
      cppReader_fatalError(message("%q: macro or `#include' recursion too deep", where));
    }
    sfree(text);
    return NULL;
  }
  memset(nb, 0, sizeof *nb);
  nb->buf = text;
  nb->buf[len] = '\0';
  nb->cur = nb->buf;
  nb->rlimit = nb->buf + len;
  nb->alimit = nb->buf + alloc;
  nb->prev = nb->buf;
  nb->line_base = nb->buf;
  nb->lineno = 1;
  nb->colno = 1;
  nb->refill = noRefill;
  nb->cleanup = kind == PPB_FILE ? fileCleanup : kind == PPB_MACRO ? macroCleanup : textCleanup;
  nb->if_stack = g_cppState.if_stack;
  nb->kind = kind;
  g_cppState.buffer = nb;
  return nb;
}

ppBuffer *cpplib_pushBuffer(const char *text, size_t len, ppBufferKind kind) {
  char *copy = (char *)dmalloc(len + 2);
  if (len > 0) memcpy(copy, text, len);
  return pushOwned(copy, len, len + 1, kind);
}

static void expansionEnded(void);

void cpplib_popBuffer(void) {
  ppBuffer *b = g_cppState.buffer;
  if (b == NULL) return;
  if (b->kind == PPB_FILE) {
    g_cppState.input_stack_listing_current = false;
    g_cppState.in_passed_line = false; /* a file's last line ends with it */
  }
  if (b->cleanup != NULL) b->cleanup(b);
  b->marks = NULL;
  b->line_marks = NULL;
  b->n_line_marks = 0;
  g_cppState.buffer = cpplib_prevBuffer(b);
  if (b->kind == PPB_MACRO) expansionEnded();
}

ppBuffer *cpplib_fileBuffer(void) {
  for (ppBuffer *b = g_cppState.buffer; b != NULL; b = cpplib_prevBuffer(b)) {
    if (b->kind == PPB_FILE) return b;
  }
  return NULL;
}

ppBuffer *cpplib_baseFileBuffer(void) {
  ppBuffer *base = NULL;
  for (ppBuffer *b = g_cppState.buffer; b != NULL; b = cpplib_prevBuffer(b)) {
    if (b->kind == PPB_FILE) base = b;
  }
  return base;
}

int cpplib_fileDepth(void) {
  int n = 0;
  for (ppBuffer *b = g_cppState.buffer; b != NULL; b = cpplib_prevBuffer(b)) {
    if (b->kind == PPB_FILE) n++;
  }
  return n;
}

const char *cpplib_currentFileName(void) {
  ppBuffer *fb = cpplib_fileBuffer();
  return fb != NULL ? fb->nominal_fname : NULL;
}

/* Advances the known line of b over [line_base, p) (p must not lie before
** line_base). */
static void advanceLine(ppBuffer *b, const char *p) {
  const char *q = b->line_base;
  int line = b->lineno;
  int col = b->colno;
  while (q < p) {
    const char *nl = (const char *)memchr(q, '\n', (size_t)(p - q));
    if (nl == NULL) {
      col += (int)(p - q);
      break;
    }
    line = fileloc_linePlus(line, 1);
    col = 1;
    q = nl + 1;
  }
  b->line_base = (char *)p;
  b->lineno = line;
  b->colno = col;
}

void cpplib_lineAndCol(ppBuffer *b, int *line, int *col) {
  if (b == NULL || b->buf == NULL) {
    if (line != NULL) *line = 0;
    if (col != NULL) *col = 0;
    return;
  }
  if (b->cur >= b->line_base) {
    advanceLine(b, b->cur);
  } else {
    /* Moved back behind the known line (a parse mark): count afresh from
    ** the start.  Rare, and only after a #line inside the stretch can
    ** this be off. */
    b->line_base = b->buf;
    b->lineno = 1;
    b->colno = 1;
    advanceLine(b, b->cur);
  }
  if (line != NULL) *line = b->lineno;
  if (col != NULL) *col = b->colno;
}

/* Line and column of position p of b (at most its read position). */
static void lineAndColAt(ppBuffer *b, const char *p, int *line, int *col) {
  if (p >= b->line_base && p <= b->cur) {
    /* the known line only ever moves forward to where reading is */
    advanceLine(b, p);
    *line = b->lineno;
    *col = b->colno;
    return;
  }
  ppBuffer tmp = *b;
  if (p < tmp.line_base) {
    tmp.line_base = tmp.buf;
    tmp.lineno = 1;
    tmp.colno = 1;
  }
  advanceLine(&tmp, p);
  *line = tmp.lineno;
  *col = tmp.colno;
}

int cpplib_currentLine(void) {
  ppBuffer *fb = cpplib_fileBuffer();
  if (fb == NULL) return 0;
  int line, col;
  cpplib_lineAndCol(fb, &line, &col);
  return line;
}

int cpplib_tokenLine(ppBuffer *b) {
  if (b == NULL) return cpplib_currentLine();
  if (b->kind == PPB_FILE) {
    int line, col;
    cpplib_lineAndCol(b, &line, &col);
    /* back to the token's start over the newlines it spans */
    if (b->prev != NULL && b->prev >= b->buf && b->prev < b->cur) {
      for (const char *q = b->prev; q < b->cur; q++) {
        if (*q == '\n' && line > 1) line--;
      }
    }
    return line;
  }
  if (b->n_line_marks > 0 && b->prev != NULL && b->prev >= b->buf && b->prev <= b->rlimit) {
    /* the last mark at or before the token's start */
    size_t at = (size_t)(b->prev - b->buf);
    size_t lo = 0, hi = b->n_line_marks;
    while (lo < hi) {
      size_t mid = lo + (hi - lo) / 2;
      if (b->line_marks[mid].offset <= at) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    if (lo > 0) return b->line_marks[lo - 1].line;
  }
  if (b->src_line > 0) return b->src_line;
  return cpplib_currentLine();
}

void cpplib_setLine(ppBuffer *b, int line) {
  if (b == NULL) return;
  advanceLine(b, b->cur >= b->line_base ? b->cur : b->line_base);
  b->line_base = b->cur;
  b->lineno = line;
  b->colno = 1;
}

static void replaceCurrentLoc(fileloc loc) {
  fileloc old = g_currentloc;
  g_currentloc = loc;
  fileloc_free(old);
}

static int fileIdOf(ppBuffer *fb) {
  fileTable ft = context_fileTable();
  if (fb->nominal_fname != NULL) {
    if (fb->fid_name == fb->nominal_fname && fb->fid_table == (void *)ft) return fb->fid;
    int id = fileTable_lookup(ft, fb->nominal_fname);
    if (id != -1) {
      fb->fid_name = fb->nominal_fname;
      fb->fid_table = (void *)ft;
      fb->fid = id;
      return id;
    }
  }
  return fileTable_lookup(ft, fb->fname);
}

static void setLocationAt(ppBuffer *fb, int line, int col) {
  if (fb == NULL) {
    replaceCurrentLoc(fileloc_builtin());
    return;
  }
  replaceCurrentLoc(fileloc_create(fileIdOf(fb), line, col));
}

/*
** Columns of the output where macros are expanded
**
** The checker's scanner counts the columns of the output; once a macro's
** expansion stands in a line, those run past the source line's.  For each
** such line the reader notes where an expansion begins (each of its
** columns is then the column of the macro's use) and where the file's
** own text goes on (its columns run on from the source column there).
** Only the text that reaches the output counts: not a directive line's,
** nor the arguments being collected for a call.
*/

namespace {
/* An expansion whose text is being written to the output. */
struct OpenExpansion {
  bool open = false;
  int fid = -1;
  int line = 0;
};
OpenExpansion s_expansion;

/* A column of the output computed last: pos of the token buffer is at
** column col (reused while the token buffer only grows). */
size_t s_columnPos = 0;
int s_columnAt = 0;
bool s_columnKnown = false;
} // namespace

/* The column of the output that position pos of the token buffer takes. */
static int outputColumnAt(size_t pos) {
  const char *tb = g_cppState.token_buffer;
  if (s_columnKnown && pos >= s_columnPos) {
    const char *nl = (const char *)memrchr(tb + s_columnPos, '\n', pos - s_columnPos);
    if (nl == NULL) {
      s_columnAt += (int)(pos - s_columnPos);
      s_columnPos = pos;
      return s_columnAt;
    }
  }
  size_t i = pos;
  while (i > 0 && tb[i - 1] != '\n') i--;
  s_columnAt = (i > 0 ? 1 : g_cppState.output_column + 1) + (int)(pos - i);
  s_columnPos = pos;
  s_columnKnown = true;
  return s_columnAt;
}

void cpplib_outputWritten(size_t n) {
  const char *tb = g_cppState.token_buffer;
  const char *nl = n > 0 ? (const char *)memrchr(tb, '\n', n) : NULL;
  if (nl != NULL) {
    g_cppState.output_column = (int)(tb + n - nl - 1);
  } else {
    g_cppState.output_column += (int)n;
  }
  s_columnKnown = false;
}

/* Whether text written now reaches the output as a line of the file b. */
static bool writesOutputOf(ppBuffer *b) {
  return b != NULL && b->kind == PPB_FILE && g_cppState.collecting_args == 0 && !g_cppState.in_directive_line;
}

void cpplib_noteExpansion(int useColumn) {
  ppBuffer *below = cpplib_prevBuffer(g_cppState.buffer);
  if (!writesOutputOf(below)) return;
  int fid = fileIdOf(below);
  int line = g_cppState.lineno;
  if (useColumn > 0) {
    fileloc_addColumnStretch(fid, line, below->reading, outputColumnAt(cpplib_written()), line, useColumn, true);
    s_expansion.open = true;
    s_expansion.fid = fid;
    s_expansion.line = line;
  } else if (!s_expansion.open) {
    /* the expansion ended only to let its last name take its arguments
    ** from the file: it goes on */
    if (s_expansion.fid == fid && s_expansion.line == line) fileloc_dropCopiedStretch(fid, line);
    s_expansion.open = true;
  }
}

/* The expansion buffer on top has just been popped. */
static void expansionEnded(void) {
  ppBuffer *fb = g_cppState.buffer;
  if (!s_expansion.open || !writesOutputOf(fb)) return;
  s_expansion.open = false;
  int line, col;
  cpplib_lineAndCol(fb, &line, &col);
  /* After a call whose arguments ran over lines the rest of the output
  ** line stands for another line: its columns stay the macro's. */
  if (line != s_expansion.line || g_cppState.lineno != s_expansion.line || fileIdOf(fb) != s_expansion.fid) return;
  fileloc_addColumnStretch(s_expansion.fid, line, fb->reading, outputColumnAt(cpplib_written()), line, col, false);
}

void cpplib_noteReplacedName(size_t pos, int useColumn, int nextColumn) {
  ppBuffer *fb = g_cppState.buffer;
  if (!writesOutputOf(fb) || useColumn <= 0) return;
  int fid = fileIdOf(fb);
  int line = g_cppState.lineno;
  fileloc_addColumnStretch(fid, line, fb->reading, outputColumnAt(pos), line, useColumn, true);
  fileloc_addColumnStretch(fid, line, fb->reading, outputColumnAt(cpplib_written()), line, nextColumn, false);
  s_expansion.open = false;
  s_expansion.fid = fid;
  s_expansion.line = line;
}

void cpplib_setLocation(void) {
  ppBuffer *fb = cpplib_fileBuffer();
  if (fb == NULL) {
    setLocationAt(NULL, 0, 0);
    return;
  }
  int line, col;
  cpplib_lineAndCol(fb, &line, &col);
  if (g_cppState.directive_read && g_cppState.directive_line > 0) line = g_cppState.directive_line;
  setLocationAt(fb, line, 1);
}

void cpplib_setDirectiveLocation(void) {
  ppBuffer *fb = cpplib_fileBuffer();
  if (fb == NULL || g_cppState.directive_line <= 0) {
    cpplib_setLocation();
    return;
  }
  setLocationAt(fb, g_cppState.directive_line, g_cppState.directive_col);
}

void cpplib_unwind(void) {
  if (g_cppState.buffer != NULL) cppcomment_endFile();
  while (g_cppState.buffer != NULL) {
    ppBuffer *b = g_cppState.buffer;
    if (b->kind == PPB_FILE) cppcond_dropFrames(b);
    cpplib_popBuffer();
  }
}

/*
** Reading files
*/

/* The most text read from a file that is not a regular file. */
static const size_t kMaxStreamText = (size_t)16 << 20;

ppBuffer *cpplib_readFile(int fd, const char *fname, int system_header_p, ppIncludeDir *dir) {
  struct stat st;
  if (fstat(fd, &st) != 0) {
    cppReader_perrorWithName(fname);
    close(fd);
    return NULL;
  }
  if (S_ISDIR(st.st_mode)) {
    cppReader_error(message("directory `%s' specified in #include", fname));
    close(fd);
    return NULL;
  }
  /* A regular file's text, a final newline and the NUL fit with one byte
  ** to spare, so the read that finds its end needs no larger buffer. */
  size_t alloc = S_ISREG(st.st_mode) && st.st_size > 0 ? (size_t)st.st_size + 3 : 2000;
  char *text = (char *)dmalloc(alloc);
  size_t len = 0;
  for (;;) {
    if (len + 2 >= alloc) {
      /* A file that is not a regular file may never end (a device such
      ** as /dev/zero): its text is read up to a bound, past which the
      ** read fails as too large. */
      if (!S_ISREG(st.st_mode) && len >= kMaxStreamText) {
        errno = EFBIG;
        cppReader_perrorWithName(fname);
        close(fd);
        sfree(text);
        return NULL;
      }
      alloc *= 2;
      text = (char *)drealloc(text, alloc);
    }
    ssize_t n = read(fd, text + len, alloc - len - 2);
    if (n < 0) {
      if (errno == EINTR) continue;
      cppReader_perrorWithName(fname);
      close(fd);
      sfree(text);
      return NULL;
    }
    if (n == 0) break;
    len += (size_t)n;
  }
  close(fd);

  /* A carriage return before a newline is dropped (the text before the
  ** first carriage return stays as it is). */
  const char *firstReturn = len > 0 ? (const char *)memchr(text, '\r', len) : NULL;
  if (firstReturn != NULL) {
    size_t w = (size_t)(firstReturn - text);
    for (size_t r = w; r < len; r++) {
      if (text[r] == '\r' && r + 1 < len && text[r + 1] == '\n') continue;
      text[w++] = text[r];
    }
    len = w;
  }
  if (len > 0 && (text[len - 1] != '\n' || (len >= 2 && text[len - 2] == '\\'))) {
    text[len++] = '\n';
  }

  ppBuffer *b = pushOwned(text, len, alloc - 1, PPB_FILE);
  if (b == NULL) return NULL;
  static unsigned long s_readings = 0;
  b->reading = ++s_readings;
  b->fname = cstring_copy(fname);
  b->nominal_fname = cpphash_internFileName(fname, strlen(fname));
  b->dir = dir;
  b->system_header_p = (char)system_header_p;
  g_cppState.input_stack_listing_current = false;
  return b;
}

bool cpplib_startFile(const char *fname) {
  int fd;
  if (fname == NULL || *fname == '\0') {
    fd = dup(0);
    fname = "";
  } else {
    fd = osd_openReadOnly(fname);
  }
  if (fd < 0) cppReader_pfatalWithName(fname);
  ppBuffer *b = cpplib_readFile(fd, fname, 0, NULL);
  if (b == NULL) return false;
  cpplib_outputLineCommand(b, 0);
  return true;
}

/*
** Line markers
*/

void cpplib_quoteString(const char *s) {
  cpplib_putc('"');
  for (const unsigned char *p = (const unsigned char *)cstring_toCharsSafe(s); *p != '\0'; p++) {
    unsigned char c = *p;
    if (c == '"' || c == '\\') {
      cpplib_putc('\\');
      cpplib_putc((char)c);
    } else if (c >= 0x20 && c < 0x7f) {
      cpplib_putc((char)c);
    } else {
      char oct[8];
      snprintf(oct, sizeof oct, "\\%03o", (unsigned int)c);
      cpplib_puts(oct, 4);
    }
  }
  cpplib_putc('"');
}

void cpplib_outputLineCommand(ppBuffer *b, int flag) {
  /* Inside macro arguments no line reaches the output: the check after
  ** the call puts the lines right. */
  if (b == NULL || g_cppState.collecting_args > 0) return;
  int line, col;
  cpplib_lineAndCol(b, &line, &col);
  char num[32];
  int n = snprintf(num, sizeof num, "# %d ", line);
  cpplib_puts(num, (size_t)n);
  cpplib_quoteString(b->nominal_fname);
  if (flag == 1) cpplib_puts(" 1", 2);
  if (flag == 2) cpplib_puts(" 2", 2);
  if (b->system_header_p) cpplib_puts(" 3", 2);
  cpplib_putc('\n');
  g_cppState.lineno = line;
}

void cpplib_addOutputLines(size_t n) { g_cppState.lineno = fileloc_linePlus(g_cppState.lineno, n); }

void cpplib_lineCheck(void) {
  ppBuffer *fb = cpplib_fileBuffer();
  if (fb == NULL || g_cppState.collecting_args > 0) return;
  int line, col;
  cpplib_lineAndCol(fb, &line, &col);
  if (line == g_cppState.lineno) return;
  if (line > g_cppState.lineno && line - g_cppState.lineno < 8) {
    while (g_cppState.lineno < line) {
      cpplib_putc('\n');
      g_cppState.lineno++;
    }
    return;
  }
  cpplib_outputLineCommand(fb, 0);
}

/* Output newlines of a token count as output lines only in ordinary text
** of a file. */
static bool countsLines(ppBuffer *b) {
  return b != NULL && b->kind == PPB_FILE && !g_cppState.in_directive_line && g_cppState.collecting_args == 0;
}

/*
** Token pieces
*/

/* The position after any run of backslash-newline pairs at p. */
static inline const char *skipSplices(const char *p, const char *end) {
  while (p + 1 < end && p[0] == '\\' && p[1] == '\n') p += 2;
  return p;
}

/* The next character of the token being read: cur moved over splices
** first when they are followed by something; -1 at the end. */
static inline int peekJoined(ppBuffer *b, const char **at) {
  const char *q = skipSplices(b->cur, b->rlimit);
  *at = q;
  return q < b->rlimit ? (unsigned char)*q : -1;
}

const char *cpplib_skipQuoted(const char *p, const char *end, bool stopAtNewline) {
  char q = *p++;
  while (p < end) {
    char c = *p;
    if (c == '\\' && p + 1 < end) {
      p += 2;
      continue;
    }
    if (c == q) return p + 1;
    if (c == '\n' && (q == '\'' || stopAtNewline)) return p;
    p++;
  }
  return end;
}

/* Reads an identifier starting at cur into the token buffer; answers the
** hash of what it wrote (cpphash_hashStep's). */
static unsigned int readIdentifier(ppBuffer *b) {
  unsigned int h = 0;
  for (;;) {
    while (b->cur < b->rlimit && is_idchar[(unsigned char)*b->cur]) {
      const char *s = b->cur;
      while (b->cur < b->rlimit && is_idchar[(unsigned char)*b->cur]) {
        h = cpphash_hashStep(h, (unsigned char)*b->cur);
        b->cur++;
      }
      cpplib_puts(s, (size_t)(b->cur - s));
    }
    const char *at;
    int c = peekJoined(b, &at);
    if (at != b->cur && c >= 0 && is_idchar[c]) {
      b->cur = (char *)at;
      continue;
    }
    break;
  }
  return h;
}

static void readNumber(ppBuffer *b) {
  int last = 0;
  for (;;) {
    const char *at;
    int c = peekJoined(b, &at);
    if (c < 0) break;
    bool take = is_idchar[c] || c == '.'
                || ((c == '+' || c == '-') && (last == 'e' || last == 'E' || last == 'p' || last == 'P'));
    if (!take) break;
    b->cur = (char *)at + 1;
    cpplib_putc((char)c);
    last = c;
  }
}

static ppToken readComment(ppBuffer *b);

/* Whether a constant with the given quote that is read in b from p on is
** known to be closed nowhere on its line: one read from an earlier point
** of the line was not, and the escapes it passed over are the ones this
** one meets. */
static bool knownUnclosed(ppBuffer *b, int quoteIx, const char *p) {
  return b->unclosed_to[quoteIx] != NULL && p > b->unclosed_from[quoteIx] && p < b->unclosed_to[quoteIx];
}

/* The rest of a file after a string that is closed nowhere in it: the
** string's text, as read, but for the comments in it, which are comments
** (rewritten as everywhere, so that the scanner, which takes the quote for
** a stray character and the rest for code, meets none).  A character
** constant in it is copied whole when it is closed on its line, so that a
** comment opener in it is no comment.  Answers the newlines written that
** count as output lines. */
static int writeUnclosedRest(ppBuffer *b) {
  int nl = 0;
  while (b->cur < b->rlimit) {
    char c = *b->cur;
    if (c == '\\' && b->cur + 1 < b->rlimit && b->cur[1] == '\n') {
      b->cur += 2; /* the pieces join, as in the string */
      continue;
    }
    if (c == '/' && b->cur + 1 < b->rlimit && (b->cur[1] == '*' || b->cur[1] == '/')) {
      (void)readComment(b);
      continue;
    }
    if (c == '\'') {
      std::string lit(1, '\'');
      const char *q = b->cur + 1;
      bool closed = false;
      for (;;) {
        q = skipSplices(q, b->rlimit);
        if (q >= b->rlimit || *q == '\n') break;
        if (*q == '\'') {
          closed = lit.size() > 1;
          break;
        }
        if (*q == '\\') {
          const char *e = skipSplices(q + 1, b->rlimit);
          if (e >= b->rlimit || *e == '\n') break;
          lit.push_back('\\');
          lit.push_back(*e);
          q = e + 1;
          continue;
        }
        lit.push_back(*q++);
      }
      if (closed) {
        lit.push_back('\'');
        cpplib_puts(lit.data(), lit.size());
        b->cur = (char *)q + 1;
      } else {
        cpplib_putc('\'');
        b->cur++;
      }
      continue;
    }
    if (c == '\n') {
      if (countsLines(b)) {
        cpplib_putc('\n');
        nl++;
      } else {
        cpplib_putc(g_cppState.collecting_args == 0 ? '\n' : ' ');
      }
      b->cur++;
      continue;
    }
    cpplib_putc(c);
    b->cur++;
  }
  return nl;
}

/* Reads a string or character constant; cur at the quote. */
static ppToken readString(ppBuffer *b) {
  ppBuffer *start = b;
  const char *startp = b->cur;
  char quote = *b->cur;
  int quoteIx = quote == '"' ? 1 : 0;
  ppToken kind = quote == '"' ? CPP_STRING : CPP_CHAR;
  int nl = 0;
  int startLine = 0, startCol = 0;
  bool haveStart = false;
  if (b->kind == PPB_FILE) {
    lineAndColAt(b, startp, &startLine, &startCol);
    haveStart = true;
  }
  size_t quoteAt = cpplib_written();
  cpplib_putc(quote);
  b->cur++;
  /* A constant ends at its line when it is a character constant, or a
  ** string on a directive line. */
  auto endsAtLine = [quote]() {
    return quote == '\'' || g_cppState.in_directive_line || g_cppState.in_passed_line;
  };
  if (b->kind == PPB_FILE && endsAtLine() && knownUnclosed(b, quoteIx, b->cur)) return kind;
  /* Where a constant begun in a macro's text went on into a file. */
  ppBuffer *entered = NULL;
  const char *enteredAt = NULL;
  size_t enteredWritten = 0;
  for (;;) {
    if (b->cur >= b->rlimit) {
      if (b->kind == PPB_MACRO && cpplib_prevBuffer(b) != NULL) {
        /* the constant goes on in the outer buffer */
        cpplib_popBuffer();
        b = g_cppState.buffer;
        if (b->kind == PPB_FILE && entered == NULL) {
          entered = b;
          enteredAt = b->cur;
          enteredWritten = cpplib_written();
          if (endsAtLine() && knownUnclosed(b, quoteIx, b->cur)) break;
        }
        continue;
      }
      if (b == start && b->kind == PPB_FILE) {
        setLocationAt(b, startLine, startCol);
        cstring msg = cstring_copy("Unterminated string or character constant");
        int ml = g_cppState.multiline_string_line;
        if (ml != 0 && ml != startLine) {
          fileloc where = fileloc_create(fileIdOf(b), ml, 1);
          cstring extra = message("%q: Possible real start of unterminated constant", fileloc_unparse(where));
          fileloc_free(where);
          llerror_ppError(FLG_PREPROC, msg, extra);
          g_cppState.multiline_string_line = 0;
        } else {
          llerror_ppWarning(msg);
        }
      }
      if (quote == '"' && (b == start || b == entered) && b->kind == PPB_FILE) {
        /* closed nowhere: the rest of the file is its text, with its
        ** comments rewritten */
        cpplib_setWritten(b == start ? quoteAt + 1 : enteredWritten);
        b->cur = (char *)(b == start ? startp + 1 : enteredAt);
        nl = writeUnclosedRest(b);
      }
      break;
    }
    char c = *b->cur;
    if (c == '\\') {
      if (b->cur + 1 < b->rlimit && b->cur[1] == '\n') {
        b->cur += 2; /* the pieces join */
        continue;
      }
      cpplib_putc(c);
      b->cur++;
      if (b->cur < b->rlimit) {
        cpplib_putc(*b->cur);
        b->cur++;
      }
      continue;
    }
    if (c == '\n') {
      /* a directive line ends at its newline */
      if (quote == '\'' || ((g_cppState.in_directive_line || g_cppState.in_passed_line) && b->kind == PPB_FILE)) {
        /* Closed nowhere on its line: the constant is its quote alone
        ** (or the part of it from a macro's text), and what follows is
        ** read again as text, its comments as comments. */
        if (b->kind == PPB_FILE && (b == start || b == entered)) {
          const char *from = b == start ? startp + 1 : enteredAt;
          b->unclosed_from[quoteIx] = from;
          b->unclosed_to[quoteIx] = b->cur;
          cpplib_setWritten(b == start ? quoteAt + 1 : enteredWritten);
          b->cur = (char *)from;
        }
        break;
      }
      if (countsLines(b)) {
        cpplib_putc('\n');
        nl++;
      } else {
        cpplib_putc(b->kind == PPB_FILE && g_cppState.collecting_args == 0 ? '\n' : ' ');
      }
      /* the first string of the file that crosses a line is remembered:
      ** an unclosed one later may really have started there */
      if (haveStart && g_cppState.multiline_string_line == 0) g_cppState.multiline_string_line = startLine;
      b->cur++;
      continue;
    }
    cpplib_putc(c);
    b->cur++;
    if (c == quote) break;
  }
  cpplib_addOutputLines((size_t)nl);
  return kind;
}

/* Reads a comment; cur at its '/'. */
static ppToken readComment(ppBuffer *b) {
  const char *start = b->cur + 1;
  const char *end;
  if (start[0] == '*') {
    const char *q = start + 1;
    end = NULL;
    while (q + 1 < b->rlimit) {
      const char *star = (const char *)memchr(q, '*', (size_t)(b->rlimit - q - 1));
      if (star == NULL) break;
      if (star[1] == '/') {
        end = star + 2;
        break;
      }
      q = star + 1;
    }
    if (end == NULL) {
      int line, col;
      lineAndColAt(b, b->cur, &line, &col);
      if (b->kind == PPB_FILE) {
        cppReader_errorWithLine(line, col, cstring_copy("Unterminated comment"));
      } else {
        cppReader_error(cstring_copy("Unterminated comment"));
      }
      end = b->rlimit;
    }
  } else {
    const char *q = start + 1;
    for (;;) {
      const char *nl = (const char *)memchr(q, '\n', (size_t)(b->rlimit - q));
      if (nl == NULL) {
        end = b->rlimit;
        break;
      }
      if (nl > q && nl[-1] == '\\') {
        q = nl + 1; /* a spliced line goes on */
        continue;
      }
      end = nl;
      break;
    }
  }
  b->cur = (char *)end;
  /* The writer may change buffers' positions but not this text. */
  std::string text(start, (size_t)(end - start));
  cppcomment_write(text.data(), text.size(), countsLines(b));
  return CPP_COMMENT;
}

/* Two- and three-character operators. */
static int operatorLength(const char *p, const char *end) {
  /* The characters may be split by backslash-newline pairs. */
  char buf[3];
  int n = 0;
  if (end - p >= 3 && p[1] != '\\' && p[2] != '\\') {
    buf[0] = p[0];
    buf[1] = p[1];
    buf[2] = p[2];
    n = 3;
  } else {
    const char *q = p;
    while (n < 3 && q < end) {
      buf[n++] = *q++;
      q = skipSplices(q, end);
    }
  }
  if (n < 2) return 1;
  char a = buf[0];
  char c = buf[1];
  /* <<= >>= ... */
  if (n >= 3 && buf[2] == (a == '.' ? '.' : '=') && c == a && (a == '<' || a == '>' || a == '.')) return 3;
  /* -> ++ -- << >> <= >= == != && || *= /= %= += -= &= ^= |= ## */
  switch (a) {
  case '-':
    return c == '>' || c == '-' || c == '=' ? 2 : 1;
  case '+':
  case '<':
  case '>':
  case '&':
  case '|':
    return c == a || c == '=' ? 2 : 1;
  case '=':
  case '!':
  case '*':
  case '/':
  case '%':
  case '^':
    return c == '=' ? 2 : 1;
  case '#':
    return c == '#' ? 2 : 1;
  default:
    return 1;
  }
}

static void readOperator(ppBuffer *b, int n) {
  for (int i = 0; i < n; i++) {
    if (i > 0) b->cur = (char *)skipSplices(b->cur, b->rlimit);
    cpplib_putc(*b->cur);
    b->cur++;
  }
}

/*
** Directives
*/

typedef struct {
  int length;
  void (*func)(int kind, const char *args, size_t len);
  const char *name;
  int type;
  bool command_reads_line;
  bool traditional_comments;
  bool pass_thru;
} ppDirective;

static void do_line(int kind, const char *args, size_t len);
static void do_error(int kind, const char *args, size_t len);
static void do_undef(int kind, const char *args, size_t len);
static void do_pragma(int kind, const char *args, size_t len);
static void do_include(int kind, const char *args, size_t len) { cppinclude_doInclude(); }
static void do_cond(int kind, const char *args, size_t len) { cppcond_directive(kind); }
static void do_define(int kind, const char *args, size_t len) {
  cpphash_define(args, len, false, false, true);
}

static const ppDirective s_directives[] = {
    {6, do_define, "define", T_DEFINE, false, true, false},
    {5, do_cond, "ifdef", T_IFDEF, true, false, false},
    {6, do_cond, "ifndef", T_IFNDEF, true, false, false},
    {7, do_include, "include", T_INCLUDE, true, false, false},
    {5, do_cond, "endif", T_ENDIF, true, false, false},
    {4, do_cond, "else", T_ELSE, true, false, false},
    {2, do_cond, "if", T_IF, true, false, false},
    {4, do_cond, "elif", T_ELIF, true, false, false},
    {5, do_undef, "undef", T_UNDEF, false, false, false},
    {5, do_error, "error", T_ERROR, false, false, false},
    {7, do_error, "warning", T_WARNING, false, false, false},
    {6, do_pragma, "pragma", T_PRAGMA, false, false, true},
    {4, do_line, "line", T_LINE, true, false, false},
    {5, do_pragma, "ident", T_IDENT, true, false, true},
    {-1, NULL, "", 0, false, false, false},
};

int cpplib_directiveKind(const char *name, size_t len) {
  for (const ppDirective *kt = s_directives; kt->length >= 0; kt++) {
    if ((size_t)kt->length == len && memcmp(kt->name, name, len) == 0) return kt->type;
  }
  return 0;
}

static void do_pragma(int kind, const char *args, size_t len) {
  /* Passes through: never run. */
}

static size_t countNewlines(const char *s, size_t n) {
  size_t k = 0;
  for (size_t i = 0; i < n; i++) {
    if (s[i] == '\n') k++;
  }
  return k;
}

static void do_error(int kind, const char *args, size_t len) {
  size_t i = 0;
  while (i < len && is_hor_space[(unsigned char)args[i]]) i++;
  std::string text(args + i, len - i);
  if (kind == T_ERROR) {
    cppReader_error(message("#error %s", text.c_str()));
  } else {
    cppReader_warning(message("#warning %s", text.c_str()));
  }
}

static void do_undef(int kind, const char *args, size_t len) {
  size_t i = 0;
  while (i < len && is_hor_space[(unsigned char)args[i]]) i++;
  std::string name(args + i, len - i);
  int n = cpphash_checkMacroName(name.c_str(), "macro");
  if (n > 0) cpphash_removeAll(name.c_str(), n, true);
}

/* #line N ["name" [flag [flag]]], also written # N ... */
static void do_line(int kind, const char *args, size_t len) {
  ppBuffer *fb = g_cppState.buffer;
  size_t start = cpplib_written();
  ppToken tok = cpplib_getDirectiveToken();
  std::string num(cpplib_textAt(start), cpplib_written() - start);
  cpplib_setWritten(start);
  if (tok != CPP_NUMBER || num.empty() || !isDigit((unsigned char)num[0])) {
    cppReader_error(cstring_copy("invalid format `#line' command"));
    cpplib_skipRestOfLine();
    return;
  }
  long value = 0;
  for (size_t i = 0; i < num.size() && isDigit((unsigned char)num[i]); i++) {
    value = value * 10 + (num[i] - '0');
    if (value > INT_MAX) value = INT_MAX;
  }
  /* Lines are counted from 1: a line 0 would give a marker for line -1. */
  if (value < 1) {
    cppReader_error(cstring_copy("invalid format `#line' command"));
    cpplib_skipRestOfLine();
    return;
  }

  cstring newName = NULL;
  int fileChange = 0;
  int sysHeader = -1;
  bool bad = false;
  tok = cpplib_getDirectiveToken();
  if (tok == CPP_STRING) {
    std::string lit(cpplib_textAt(start), cpplib_written() - start);
    cpplib_setWritten(start);
    /* the characters between the quotes, escapes interpreted */
    std::string name;
    const char *p = lit.data() + 1;
    const char *e = lit.data() + lit.size();
    if (e > p && e[-1] == '"') e--;
    while (p < e) {
      if (*p == '\\') {
        p++;
        name += (char)cppexp_parseEscape(&p, e, 0xff);
      } else {
        name += *p++;
      }
    }
    /* A file name ends at its first NUL: a name holding one (written or
    ** by an escape) would name another file, so the line is refused. */
    if (name.find('\0') != std::string::npos) {
      cppReader_error(cstring_copy("invalid format `#line' command"));
      cpplib_skipRestOfLine();
      return;
    }
    newName = cpphash_internFileName(name.data(), name.size());
    tok = cpplib_getDirectiveToken();
    for (int nflags = 0; tok != CPP_VSPACE && !bad; nflags++) {
      std::string f(cpplib_textAt(start), cpplib_written() - start);
      cpplib_setWritten(start);
      if (tok != CPP_NUMBER || f.size() != 1 || f[0] < '0' || f[0] > '4' || nflags >= 2) {
        bad = true;
        break;
      }
      char d = f[0];
      if (nflags == 0) {
        if (d == '1') fileChange = 1;
        else if (d == '2') fileChange = 2;
        else if (d == '3') sysHeader = 1;
        else sysHeader = 2;
      } else {
        if (d == '3') sysHeader = 1;
        else if (d == '4') sysHeader = 2;
        else bad = true;
      }
      tok = cpplib_getDirectiveToken();
    }
  } else if (tok != CPP_VSPACE) {
    bad = true;
  }
  cpplib_setWritten(start);
  if (bad) {
    cppReader_error(cstring_copy("invalid format `#line' command"));
    cpplib_skipRestOfLine();
    return;
  }
  cpplib_skipRestOfLine();
  fb = cpplib_fileBuffer();
  if (fb == NULL) return;
  cpplib_setLine(fb, (int)value - 1);
  if (newName != NULL) fb->nominal_fname = newName;
  if (sysHeader >= 0) fb->system_header_p = (char)sysHeader;
  g_cppState.input_stack_listing_current = false;
  cpplib_outputLineCommand(fb, fileChange);
}

/* A kept definition reaches the output as one line: its backslash-newline
** pairs are removed, and the newlines of its comments written as blanks.
** From each, the output line goes on with the next source line, from its
** first column; the scanner reads the line with the columns of the source
** up to the first.  text is the directive's source text from its '#', at
** line and column col, to the read position of b. */
static void noteJoinedLines(ppBuffer *b, const char *text, int line, int col) {
  int outCol = col;
  int srcLine = line;
  int fid = fileIdOf(b);
  enum { CODE, BLOCK, LINE, QUOTED } state = CODE;
  char quote = 0;
  const char *end = b->cur;
  auto nextLine = [&]() {
    srcLine++;
    fileloc_addColumnStretch(fid, line, b->reading, outCol, srcLine, 1, false);
  };
  for (const char *p = text; p < end;) {
    if (p[0] == '\\' && p + 1 < end && p[1] == '\n') {
      /* in a comment the backslash is a blank and the newline another */
      if (state == BLOCK || state == LINE) outCol += 2;
      nextLine();
      p += 2;
      continue;
    }
    if (*p == '\n') {
      outCol++;
      nextLine();
      p++;
      continue;
    }
    size_t n = 1;
    switch (state) {
    case CODE:
      if (p[0] == '/' && p + 1 < end && p[1] == '*') {
        state = BLOCK;
        n = 2;
      } else if (p[0] == '/' && p + 1 < end && p[1] == '/') {
        state = LINE;
        n = 2;
      } else if (*p == '"' || *p == '\'') {
        state = QUOTED;
        quote = *p;
      }
      break;
    case BLOCK:
      if (p[0] == '*' && p + 1 < end && p[1] == '/') {
        state = CODE;
        n = 2;
      }
      break;
    case LINE:
      break;
    case QUOTED:
      if (*p == '\\' && p + 1 < end && p[1] != '\n') n = 2;
      else if (*p == quote) state = CODE;
      break;
    }
    outCol += (int)n;
    p += n;
  }
}

/* Handles the directive whose '#' is at cur. */
static ppToken handleDirective(void) {
  ppBuffer *b = g_cppState.buffer;
  const char *hashAt = b->cur;
  size_t start = cpplib_written();
  int line, col;
  cpplib_lineAndCol(b, &line, &col);
  g_cppState.directive_line = line;
  g_cppState.directive_col = col;
  g_cppState.directive_at_start = g_cppState.only_seen_white == 2;
  g_cppState.only_seen_white = 0;
  g_cppState.in_directive_line = true;
  b->cur++;

  /* blanks and tabs (counted), other space, splices and comments */
  int nblanks = 0;
  for (;;) {
    int c = cpplib_peek(b);
    if (c == ' ' || c == '\t') {
      nblanks++;
      b->cur++;
    } else if (c >= 0 && is_hor_space[c]) {
      b->cur++;
    } else if (c == '\\' && b->cur + 1 < b->rlimit && b->cur[1] == '\n') {
      b->cur += 2;
    } else if (c == '/' && b->cur + 1 < b->rlimit && (b->cur[1] == '*' || b->cur[1] == '/')) {
      (void)readComment(b);
      cpplib_setWritten(start);
    } else {
      break;
    }
  }

  ppToken result = CPP_DIRECTIVE;
  int c = cpplib_peek(b);
  if (c >= 0 && isDigit(c)) {
    do_line(T_LINE, NULL, 0);
    g_cppState.in_directive_line = false;
    return CPP_DIRECTIVE;
  }

  cpplib_putc('#');
  size_t identStart = cpplib_written();
  readIdentifier(b);
  size_t identEnd = cpplib_written();
  size_t identLen = identEnd - identStart;
  const ppDirective *kt = NULL;
  if (identLen > 0) {
    for (const ppDirective *d = s_directives; d->length >= 0; d++) {
      if ((size_t)d->length == identLen && memcmp(d->name, cpplib_textAt(identStart), identLen) == 0) {
        kt = d;
        break;
      }
    }
  }
  int next = cpplib_peek(b);
  if (kt == NULL && (identLen > 0 || (next >= 0 && next != '\n'))) {
    /* A word that names no directive, or a '#' followed by something that
    ** is no word: refused where its '#' stands, and the whole line is
    ** dropped, so the checker never reads it as C. */
    std::string word(cpplib_textAt(identStart), identLen);
    if (identLen == 0 && next > ' ' && next < 0x7f) word.assign(1, (char)next);
    cpplib_setWritten(start);
    cpplib_skipRestOfLine();
    cppReader_errorWithLine(line, col, message("invalid preprocessing directive #%s", word.c_str()));
    g_cppState.in_directive_line = false;
    return CPP_DIRECTIVE;
  }
  if (kt == NULL) {
    /* A null directive, or a '#' followed by no word: the '#' stays and
    ** the rest of the line is ordinary text. */
    g_cppState.in_directive_line = false;
    return CPP_OTHER;
  }

  if (!kt->command_reads_line) {
    cpplib_copyRestOfLine();
    g_cppState.directive_read = true;
  }

  if (kt->type == T_DEFINE) {
    std::string line(cpplib_textAt(start), cpplib_written() - start);
    std::string rest = line.substr(identEnd - start);
    bool expandUses = false;
    bool keep = cpphash_keepDefinition(line.data(), line.size(), &expandUses);
    std::string body = rest;
    for (char &ch : body) {
      if (ch == '\n') ch = ' ';
    }
    cpplib_setWritten(start);
    if (keep) {
      cpphash_define(body.data(), body.size(), false, true, true, expandUses);
      cpplib_puts(" @QLMR", 6);
      cpplib_putc((char)('0' + (nblanks > 9 ? 9 : nblanks)));
      /* one line, which a comment's newline does not end */
      for (char &ch : rest) {
        if (ch == '\n') ch = ' ';
      }
      cpplib_puts(rest.data(), rest.size());
      noteJoinedLines(b, hashAt, g_cppState.directive_line, g_cppState.directive_col);
      result = CPP_OTHER;
    } else {
      kt->func(kt->type, body.data(), body.size());
      result = CPP_DIRECTIVE;
    }
  } else if (kt->pass_thru) {
    /* The rest of an #ident line is read as text, but a quote closed
    ** nowhere on it ends at its end, as on any directive line. */
    if (kt->command_reads_line && b->kind == PPB_FILE) g_cppState.in_passed_line = true;
    if (kt->type == T_PRAGMA) {
      cpplib_addOutputLines(countNewlines(cpplib_textAt(identEnd), cpplib_written() - identEnd));
    }
    result = CPP_OTHER;
  } else {
    std::string args;
    if (!kt->command_reads_line) args.assign(cpplib_textAt(identEnd), cpplib_written() - identEnd);
    cpplib_setWritten(start);
    kt->func(kt->type, args.data(), args.size());
    result = CPP_DIRECTIVE;
  }
  g_cppState.in_directive_line = false;
  g_cppState.directive_read = false;
  return result;
}

/*
** The token reader
*/

ppToken cpplib_getToken(void) {
  for (;;) {
    if (g_cppState.fatal) {
      cpplib_unwind();
      return CPP_EOF;
    }
    ppBuffer *b = g_cppState.buffer;
    if (b == NULL) return CPP_EOF;
    if (b->cur >= b->rlimit) {
      if (!b->seen_eof) {
        b->seen_eof = 1;
        if (b->kind == PPB_FILE) {
          cppcond_endOfFile(b);
          ppBuffer *outer = cpplib_prevBuffer(b);
          if (outer != NULL && b->fname != NULL) {
            g_cppState.input_stack_listing_current = false;
            cpplib_outputLineCommand(outer, 2);
          } else if (outer == NULL) {
            cppcomment_endFile();
          }
        }
        return CPP_POP;
      }
      cpplib_popBuffer();
      if (g_cppState.buffer == NULL) return CPP_EOF;
      continue;
    }

    b->prev = b->cur;
    int c = (unsigned char)*b->cur;
    switch (c) {
    case ' ': case '\t': case '\v': case '\f': case '\r': {
      const char *s = b->cur;
      while (b->cur < b->rlimit && is_hor_space[(unsigned char)*b->cur]) b->cur++;
      cpplib_puts(s, (size_t)(b->cur - s));
      return CPP_HSPACE;
    }

    case '\n':
      b->cur++;
      if (b->kind != PPB_FILE || g_cppState.collecting_args > 0) {
        cpplib_putc(' ');
        /* directives may stand among the arguments of a macro call */
        if (b->kind == PPB_FILE && g_cppState.only_seen_white == 0) g_cppState.only_seen_white = 1;
        return CPP_VSPACE;
      }
      cpplib_putc('\n');
      if (b->kind == PPB_FILE) g_cppState.in_passed_line = false;
      if (g_cppState.only_seen_white == 0) g_cppState.only_seen_white = 1;
      if (!g_cppState.in_directive_line) {
        cpplib_addOutputLines(1);
        cpplib_lineCheck();
      }
      return CPP_VSPACE;

    case '\\':
      if (b->cur + 1 < b->rlimit && b->cur[1] == '\n') {
        b->cur += 2;
        if (!g_cppState.in_directive_line && g_cppState.collecting_args == 0 && b->kind == PPB_FILE) {
          cpplib_puts("\\\n", 2);
        }
        return CPP_HSPACE;
      }
      b->cur++;
      cpplib_putc('\\');
      g_cppState.only_seen_white = 0;
      return CPP_OTHER;

    case '#':
      if (g_cppState.only_seen_white != 0 && b->kind == PPB_FILE && !g_cppState.in_directive_line) {
        /* Among macro arguments the directive's own names are expanded
        ** and its text is plain. */
        int noExpand = g_cppState.no_macro_expand;
        int escapes = g_cppState.output_escapes_depth;
        g_cppState.no_macro_expand = 0;
        g_cppState.output_escapes_depth = 0;
        g_cppState.output_escapes = false;
        ppToken t = handleDirective();
        g_cppState.no_macro_expand = noExpand;
        g_cppState.output_escapes_depth = escapes;
        g_cppState.output_escapes = escapes > 0;
        return t;
      }
      g_cppState.only_seen_white = 0;
      readOperator(b, operatorLength(b->cur, b->rlimit));
      return CPP_OTHER;

    case '/':
      if (b->cur + 1 < b->rlimit && (b->cur[1] == '*' || b->cur[1] == '/')) {
        return readComment(b);
      }
      g_cppState.only_seen_white = 0;
      readOperator(b, operatorLength(b->cur, b->rlimit));
      return CPP_OTHER;

    case '"': case '\'':
      g_cppState.only_seen_white = 0;
      return readString(b);

    case '@':
      g_cppState.only_seen_white = 0;
      if (b->has_escapes && b->cur + 1 < b->rlimit) {
        char n = b->cur[1];
        if (n == '-') {
          b->cur += 2;
          if (g_cppState.output_escapes) cpplib_puts("@-", 2);
          readIdentifier(b);
          return CPP_NAME;
        }
        if (n == ' ' || n == '\t') {
          b->cur += 2;
          if (g_cppState.output_escapes) {
            cpplib_putc('@');
            cpplib_putc(n);
          } else {
            cpplib_putc(' ');
          }
          return CPP_HSPACE;
        }
        if (n == '@') {
          b->cur += 2;
          cpplib_puts(g_cppState.output_escapes ? "@@" : "@", g_cppState.output_escapes ? 2 : 1);
          return CPP_OTHER;
        }
      }
      b->cur++;
      cpplib_puts(g_cppState.output_escapes ? "@@" : "@", g_cppState.output_escapes ? 2 : 1);
      return CPP_OTHER;

    case '(':
      g_cppState.only_seen_white = 0;
      b->cur++;
      cpplib_putc('(');
      return CPP_LPAREN;
    case ')':
      g_cppState.only_seen_white = 0;
      b->cur++;
      cpplib_putc(')');
      return CPP_RPAREN;
    case '{':
      g_cppState.only_seen_white = 0;
      b->cur++;
      cpplib_putc('{');
      return CPP_LBRACE;
    case '}':
      g_cppState.only_seen_white = 0;
      b->cur++;
      cpplib_putc('}');
      return CPP_RBRACE;
    case ',':
      g_cppState.only_seen_white = 0;
      b->cur++;
      cpplib_putc(',');
      return CPP_COMMA;
    case ';':
      g_cppState.only_seen_white = 0;
      b->cur++;
      cpplib_putc(';');
      return CPP_SEMICOLON;

    case '<':
      g_cppState.only_seen_white = 0;
      if (g_cppState.parsing_include_directive) {
        const char *s = b->cur;
        const char *q = s + 1;
        while (q < b->rlimit && *q != '>' && *q != '\n') q++;
        if (q >= b->rlimit || *q != '>') {
          cppReader_error(cstring_copy("Missing '>' in \"#include <FILENAME>\""));
          b->cur = (char *)q;
          cpplib_puts(s, (size_t)(q - s));
          return CPP_OTHER;
        }
        b->cur = (char *)q + 1;
        if (!b->has_escapes) {
          cpplib_puts(s, (size_t)(b->cur - s));
        } else {
          /* the escapes of a macro expansion are no part of the name */
          for (const char *p = s; p < b->cur; p++) {
            if (*p == '@' && p + 1 < b->cur && (p[1] == ' ' || p[1] == '\t' || p[1] == '-')) {
              p++;
            } else if (*p == '@' && p + 1 < b->cur && p[1] == '@') {
              cpplib_putc('@');
              p++;
            } else {
              cpplib_putc(*p);
            }
          }
        }
        return CPP_STRING;
      }
      readOperator(b, operatorLength(b->cur, b->rlimit));
      return CPP_OTHER;

    case '.':
      g_cppState.only_seen_white = 0;
      if (b->cur + 1 < b->rlimit && isDigit((unsigned char)b->cur[1])) {
        readNumber(b);
        return CPP_NUMBER;
      }
      {
        int n = operatorLength(b->cur, b->rlimit);
        readOperator(b, n);
        return n == 3 ? CPP_3DOTS : CPP_OTHER;
      }

    default:
      g_cppState.only_seen_white = 0;
      if (isDigit(c)) {
        readNumber(b);
        return CPP_NUMBER;
      }
      if (is_idstart[c]) {
        if (c == 'L' && b->cur + 1 < b->rlimit && (b->cur[1] == '\'' || b->cur[1] == '"')) {
          cpplib_putc('L');
          b->cur++;
          return readString(b);
        }
        size_t nameStart = cpplib_written();
        unsigned int h = readIdentifier(b);
        if (g_cppState.no_macro_expand > 0) return CPP_NAME;
        ppHashNode *hp = cpphash_lookupExpand(cpplib_textAt(nameStart), (int)(cpplib_written() - nameStart),
                                              cpphash_bucketOf(h, PP_HASHSIZE));
        if (hp == NULL) return CPP_NAME;
        int r = cppmacro_expandName(hp, nameStart);
        if (r == CPPMACRO_PUSHED) continue;
        return (ppToken)r;
      }
      if (c != 0 && strchr("+-*%=!&|^>:?~", c) != NULL) {
        readOperator(b, operatorLength(b->cur, b->rlimit));
        return CPP_OTHER;
      }
      b->cur++;
      cpplib_putc((char)c);
      return CPP_OTHER;
    }
  }
}

/*
** Reading directive lines
*/

/* The end of a comment starting at p ("/" then "*" or "/"). */
static const char *commentEnd(const char *p, const char *end) {
  if (p[1] == '*') {
    const char *q = p + 2;
    while (q + 1 < end && !(q[0] == '*' && q[1] == '/')) q++;
    return q + 1 < end ? q + 2 : end;
  }
  const char *q = p + 2;
  while (q < end && !(*q == '\n' && q[-1] != '\\')) q++;
  return q;
}

void cpplib_skipHSpace(void) {
  ppBuffer *b = g_cppState.buffer;
  if (b == NULL) return;
  while (b->cur < b->rlimit) {
    int c = (unsigned char)*b->cur;
    if (is_hor_space[c]) {
      b->cur++;
    } else if (c == '\\' && b->cur + 1 < b->rlimit && b->cur[1] == '\n') {
      b->cur += 2;
    } else if (c == '@' && b->has_escapes && b->cur + 1 < b->rlimit && (b->cur[1] == ' ' || b->cur[1] == '\t')) {
      b->cur += 2;
    } else if (c == '/' && b->cur + 1 < b->rlimit && (b->cur[1] == '*' || b->cur[1] == '/')) {
      b->cur = (char *)commentEnd(b->cur, b->rlimit);
    } else {
      return;
    }
  }
}

ppToken cpplib_getDirectiveToken(void) {
  for (;;) {
    ppBuffer *b = g_cppState.buffer;
    if (b == NULL) return CPP_VSPACE;
    if (g_cppState.fatal) return CPP_VSPACE;
    if (b->cur >= b->rlimit) {
      if (b->kind == PPB_MACRO) {
        cpplib_popBuffer();
        continue;
      }
      return b->kind == PPB_FILE ? CPP_VSPACE : CPP_POP;
    }
    if (*b->cur == '\n' && b->kind == PPB_FILE) return CPP_VSPACE;
    size_t w = cpplib_written();
    ppToken tok = cpplib_getToken();
    switch (tok) {
    case CPP_HSPACE:
    case CPP_COMMENT:
      cpplib_setWritten(w);
      break;
    case CPP_POP:
      if (b->kind != PPB_MACRO) return tok;
      cpplib_setWritten(w);
      break;
    default:
      return tok;
    }
  }
}

void cpplib_copyRestOfLine(void) {
  ppBuffer *b = g_cppState.buffer;
  while (b != NULL && b->kind != PPB_FILE) {
    cpplib_popBuffer();
    b = g_cppState.buffer;
  }
  if (b == NULL) return;
  bool inLine = g_cppState.in_directive_line;
  g_cppState.in_directive_line = true;
  while (b->cur < b->rlimit && *b->cur != '\n') {
    char c = *b->cur;
    if (c == '\\' && b->cur + 1 < b->rlimit && b->cur[1] == '\n') {
      b->cur += 2;
    } else if (c == '"' || c == '\'') {
      (void)readString(b);
    } else if (c == '/' && b->cur + 1 < b->rlimit && (b->cur[1] == '*' || b->cur[1] == '/')) {
      (void)readComment(b);
    } else {
      const char *s = b->cur;
      while (b->cur < b->rlimit && *b->cur != '\n' && *b->cur != '\\' && *b->cur != '"' && *b->cur != '\''
             && *b->cur != '/') {
        b->cur++;
      }
      if (b->cur == s) b->cur++;
      cpplib_puts(s, (size_t)(b->cur - s));
    }
  }
  g_cppState.in_directive_line = inLine;
}

void cpplib_skipRestOfLine(void) {
  size_t w = cpplib_written();
  cpplib_copyRestOfLine();
  cpplib_setWritten(w);
}

void cpplib_readExpandedLine(void) {
  for (;;) {
    ppBuffer *b = g_cppState.buffer;
    if (b == NULL || g_cppState.fatal) return;
    if (b->cur >= b->rlimit) {
      if (b->kind == PPB_MACRO) {
        cpplib_popBuffer();
        continue;
      }
      return;
    }
    if (b->kind == PPB_FILE && *b->cur == '\n') return;
    (void)cpplib_getToken();
  }
}

/*
** Parse marks
*/

void cpplib_setMark(ppParseMark *m) {
  ppBuffer *b = g_cppState.buffer;
  m->buf = b;
  m->position = b != NULL ? (long)(b->cur - b->buf) : 0;
  m->line_base = b != NULL ? (long)(b->line_base - b->buf) : 0;
  m->lineno = b != NULL ? b->lineno : 0;
  m->colno = b != NULL ? b->colno : 0;
  m->next = b != NULL ? b->marks : NULL;
  if (b != NULL) b->marks = m;
}

void cpplib_clearMark(ppParseMark *m) {
  ppBuffer *b = m->buf;
  if (b == NULL) return;
  for (ppParseMark **pp = &b->marks; *pp != NULL; pp = &(*pp)->next) {
    if (*pp == m) {
      *pp = m->next;
      break;
    }
  }
  m->buf = NULL;
}

void cpplib_gotoMark(ppParseMark *m) {
  ppBuffer *b = g_cppState.buffer;
  if (b == NULL || m->buf != b) {
    llerror_fatalBug(cstring_copy("Internal error parseGotoMark"));
  }
  b->cur = b->buf + m->position;
  if (b->line_base > b->cur) {
    b->line_base = b->buf + m->line_base;
    b->lineno = m->lineno;
    b->colno = m->colno;
  }
}

void cpplib_moveMark(ppParseMark *m) {
  ppBuffer *b = g_cppState.buffer;
  if (b == NULL || m->buf != b) {
    llerror_fatalBug(cstring_copy("Internal error parseMoveMark"));
  }
  m->position = (long)(b->cur - b->buf);
  m->line_base = (long)(b->line_base - b->buf);
  m->lineno = b->lineno;
  m->colno = b->colno;
}
