/*
** source.cpp: text sources read line by line.
*/
#include "basic.h"
#include "source.h"
#include "osd.h"
#include "cstring.h"
#include "general.h"
#include "message.h"
#include "llerror.h"

#include <cerrno>
#include <cstring>

// Reads text line by line, from a file or from a string held in memory, through one tsource. A
// source is created with a name, which a path search may replace by the full name found; a file
// must then be opened before lines are asked for. Each line goes into the source's single growing
// buffer, so a returned line holds only until the next one is read or the source is freed. At the
// end the reader answers NULL and leaves a marker text in the buffer. A file cut short by a size
// bound or a read error ends the same way, and the reason can be asked for afterwards.
static const char *const TSOURCE_EOFTEXT = "*** End of File ***";

/* Makes room for at least n bytes in s's line buffer. */
static void tsource_reserve(tsource s, size_t n) {
  if (s->linesize >= n) {
    return;
  }
  size_t size = s->linesize == 0 ? 800 : s->linesize;
  // The size doubles from 800 and never shrinks: a request for 2000 bytes goes through 1600 to
  // 3200. Growing may move the buffer, so pointers into it must be taken again afterwards.
  while (size < n) {
    size *= 2;
  }
  s->line = (char *)drealloc(s->line, size);
  s->linesize = size;
}

static tsource tsource_createPrim(const char *name) {
  tsource s = dnew(struct s_tsource);
  s->name = cstring_copy(name);
  s->file = NULL;
  s->line = NULL;
  s->linesize = 0;
  tsource_reserve(s, 800);
  s->line[0] = '\0';
  s->lineNo = 0;
  s->kind = 0;
  s->fromString = false;
  s->stringSource = NULL;
  s->stringPos = 0;
  s->lineLen = 0;
  return s;
}

/* The last component of name (after its last separator). */
static const char *tsource_lastComponent(const char *name) {
  const char *base = name;
  for (const char *p = name; *p != '\0'; p++) {
    if (osd_isConnectChar(*p)) {
      base = p + 1;
    }
  }
  return base;
}

tsource tsource_create(const char *name, const char *suffix, int kind) {
  tsource s = tsource_createPrim(name);
  s->kind = kind;
  // Only the last component is searched for a dot: with the suffix ".c", "a.b/file" becomes
  // "a.b/file.c" while "a.b/x.h" stays as it is.
  if (s->name != NULL && strchr(tsource_lastComponent(s->name), '.') == NULL) {
    s->name = cstring_concatFreeFirst(s->name, suffix);
  }
  return s;
}

tsource tsource_fromString(const char *name, const char *text) {
  tsource s = tsource_createPrim(name);
  s->fromString = true;
  s->stringSource = cstring_copy(cstring_toCharsSafe(text));
  return s;
}

// The name is replaced only when the search finds a file; every other outcome leaves it as it was,
// so another path can be tried. A NULL path is reported as a bug here, although osd_findOnPath
// would accept it.
bool tsource_getPath(const char *path, tsource s) {
  if (path == NULL || s == NULL || s->name == NULL) {
    llbug(cstring_copy("tsource_getPath: invalid parameter"));
    return false;
  }
  cstring full = NULL;
  int status = osd_findOnPath(path, s->name, &full);
  switch (status) {
    case OSD_FILEFOUND:
      cstring_free(s->name);
      s->name = full;
      return true;
    case OSD_FILENOTFOUND:
      cstring_free(full);
      return false;
    case OSD_PATHTOOLONG:
      cstring_free(full);
      llbug(cstring_copy("soure_getPath: Filename plus directory from search path too long"));
      return false;
    default:
      cstring_free(full);
      llbug(cstring_copy("tsource_getPath: invalid return status"));
      return false;
  }
}

bool tsource_open(tsource s) {
  if (s == NULL) {
    return false;
  }
  if (s->fromString) {
    s->stringPos = 0;
    return true;
  }
  // Opening again starts the file from its beginning, so a stream still open is closed first.
  if (s->file != NULL) {
    (void)fclose(s->file);
    s->file = NULL;
  }
  if (s->name == NULL) {
    return false;
  }
  FILE *f = osd_openForReading(s->name);
  if (f == NULL) {
    return false;
  }
  s->file = f;
  s->bytesRead = 0;
  s->stopped = 0;
  s->stopTold = false;
  return true;
}

cstring tsource_stoppedText(tsource s) {
  if (s == NULL || s->stopTold) {
    return NULL;
  }
  // The reason is told once. The flag is set only when reading has really stopped, so asking too
  // early does not use up the answer.
  s->stopTold = s->stopped != 0;
  switch (tsource_stopped(s)) {
    case TSOURCE_LONGLINE:
      return message("Line longer than %d bytes: the file is read no further", (int)TSOURCE_MAXLINE);
    case TSOURCE_LONGFILE:
      return message("File longer than %d bytes: the file is read no further", (int)TSOURCE_MAXREAD);
    case TSOURCE_READERROR:
      return message("Cannot read the file further (%s)", llerror_systemErrorText(s->readErrno));
    default:
      return NULL;
  }
}

static char *tsource_endOfFile(tsource s) {
  tsource_reserve(s, strlen(TSOURCE_EOFTEXT) + 1);
  strcpy(s->line, TSOURCE_EOFTEXT);
  s->lineLen = 0;
  return NULL;
}

/* Reads the rest of the physical line into the buffer: its length, or -1
** at the end of the file.  The newline, when there is one, is kept. */
static long tsource_readFileLine(tsource s) {
  size_t n = 0;
  int c = EOF;
  if (s->stopped != 0) {
    return -1;
  }
  // Cleared so that a value found after a failed read comes from this loop; if none was set, EIO
  // stands in.
  errno = 0;
  while ((c = getc(s->file)) != EOF) {
    // The bounds are tested before the byte is stored, so a line of exactly TSOURCE_MAXLINE bytes,
    // newline included, still passes. One byte more drops the whole line, and the recorded stop
    // makes every later call answer -1 until the file is reopened.
    if (n >= TSOURCE_MAXLINE || s->bytesRead >= TSOURCE_MAXREAD) {
      s->stopped = n >= TSOURCE_MAXLINE ? TSOURCE_LONGLINE : TSOURCE_LONGFILE;
      return -1;
    }
    s->bytesRead++;
    // Room for this byte and the terminator written after the loop.
    tsource_reserve(s, n + 2);
    s->line[n++] = (char)c;
    if (c == '\n') {
      break;
    }
  }
  /* A read that fails (a device read to its bound, say) ends the file too,
  ** but not silently. */
  if (c == EOF && ferror(s->file)) {
    s->stopped = TSOURCE_READERROR;
    s->readErrno = errno != 0 ? errno : EIO;
  }
  // A last line without a newline is still delivered: "ab" at the end of the file gives 2, and the
  // next call gives -1.
  if (n == 0 && c == EOF) {
    return -1;
  }
  s->line[n] = '\0';
  return (long)n;
}

// For "a\nb" the calls answer 2, then 1, then -1. The text itself is never altered, so
// tsource_open can rewind by resetting the position.
static long tsource_readStringLine(tsource s) {
  const char *text = s->stringSource + s->stringPos;
  if (*text == '\0') {
    return -1;
  }
  const char *nl = strchr(text, '\n');
  size_t n = nl != NULL ? (size_t)(nl - text) + 1 : strlen(text);
  tsource_reserve(s, n + 1);
  memcpy(s->line, text, n);
  s->line[n] = '\0';
  s->stringPos += n;
  return (long)n;
}

// An empty line is an empty string and not NULL, so callers must test the pointer, not the length,
// to find the end.
char *tsource_nextLine(tsource s) {
  if (s == NULL) {
    return NULL;
  }
  long len;
  if (s->fromString) {
    if (s->stringSource == NULL) {
      return tsource_endOfFile(s);
    }
    len = tsource_readStringLine(s);
  } else {
    llassert(s->file != NULL);
    if (s->file == NULL) {
      return tsource_endOfFile(s);
    }
    len = tsource_readFileLine(s);
  }
  if (len < 0) {
    return tsource_endOfFile(s);
  }
  s->lineNo++;
  size_t n = (size_t)len;
  // A carriage return goes only together with a newline: "ab\r\n" shrinks from 4 bytes to 2, but a
  // final "ab\r" keeps its last byte.
  bool hadNewline = n > 0 && s->line[n - 1] == '\n';
  if (hadNewline) {
    s->line[--n] = '\0';
  }
  /* The line is read whole, however long: nothing is cut, so nothing is
  ** reported. */
  if (hadNewline && n > 0 && s->line[n - 1] == '\r') {
    s->line[--n] = '\0';
  }
  s->lineLen = n;
  return s->line;
}

// Answers false when no file is open, as for a string source or a second close.
bool tsource_close(tsource s) {
  if (s == NULL || s->file == NULL) {
    return false;
  }
  int res = fclose(s->file);
  s->file = NULL;
  llerror_checkIo(res == 0, "fclose (s->file) == 0", __FILE__, __LINE__);
  return true;
}

void tsource_free(tsource s) {
  if (s == NULL) {
    return;
  }
  if (s->file != NULL) {
    (void)fclose(s->file);
    s->file = NULL;
  }
  cstring_free(s->name);
  cstring_free(s->stringSource);
  sfree(s->line);
  sfree(s);
}

// The dot is looked for after the last separator only: "src/foo.tar.c" gives "foo.tar", with
// "src/" in *dir. A name such as ".rc" has an empty root.
cstring tsource_fileName(const char *name, cstring *dir) {
  if (name == NULL) {
    if (dir != NULL) {
      *dir = cstring_newEmpty();
    }
    return NULL;
  }
  const char *base = tsource_lastComponent(name);
  if (dir != NULL) {
    *dir = cstring_copyLength(name, (int)(base - name));
  }
  const char *dot = strrchr(base, '.');
  size_t len = dot != NULL ? (size_t)(dot - base) : strlen(base);
  return cstring_copyLength(base, (int)len);
}
