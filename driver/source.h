/*
** source.h: text sources read line by line (options, specification,
** interface-symbol, init and trait files, or an in-memory string).
**
** A line of any length is read whole; its newline (and a CR before it) is
** removed.  The line returned is owned by the source and valid until the
** next call.
*/
#ifndef GARVEK_SOURCE_H
#define GARVEK_SOURCE_H

#include "basic.h"

struct s_tsource {
  cstring name;     /* file name (full path after tsource_getPath), owned */
  FILE *file;       /* the open file, or NULL */
  char *line;       /* the current line, owned; grows as needed */
  size_t linesize;  /* bytes allocated for line */
  int lineNo;       /* lines read so far */
  int kind;         /* the creator's number (1 for specification files) */
  bool fromString;
  cstring stringSource; /* owned copy of the text of a string source */
  size_t stringPos;     /* cursor into stringSource */
  size_t lineLen;       /* length of the current line (it may hold NULs) */
  size_t bytesRead;     /* of the file so far */
  int stopped;          /* reading stopped: TSOURCE_LONGLINE, TSOURCE_LONGFILE or TSOURCE_READERROR */
  bool stopTold;        /* tsource_stoppedText has told it */
  int readErrno;        /* of a read that failed (TSOURCE_READERROR) */
};

/* A file is read no further than these bounds (a file that does not end,
** such as a device, is read to one of them): a line of TSOURCE_MAXLINE
** bytes or the byte after TSOURCE_MAXREAD ends it, as if the file ended
** there, and tsource_stopped tells which. */
const size_t TSOURCE_MAXLINE = (size_t)16 << 20;
const size_t TSOURCE_MAXREAD = (size_t)256 << 20;
enum { TSOURCE_LONGLINE = 1, TSOURCE_LONGFILE = 2, TSOURCE_READERROR = 3 };
inline int tsource_stopped(tsource s) { return s == NULL ? 0 : s->stopped; }
/* What stopped the reading (new), once; else NULL. */
cstring tsource_stoppedText(tsource s);

#define tsource_undefined ((tsource)NULL)
inline bool tsource_isDefined(tsource s) { return s != NULL; }

/* A source for a file: suffix is appended when the last component of name
** holds no '.'. */
tsource tsource_create(const char *name, const char *suffix, int kind);
/* A source over a copy of text. */
tsource tsource_fromString(const char *name, const char *text);
/* Finds the source's file along the ';'-separated path; when found its
** name becomes the full name. */
bool tsource_getPath(const char *path, tsource s);
bool tsource_open(tsource s);
/* The next line without its newline, or NULL at the end. */
char *tsource_nextLine(tsource s);
/* The length of the line last returned: a NUL byte inside it does not
** end it. */
inline size_t tsource_lineLength(tsource s) { return s == NULL ? 0 : s->lineLen; }
bool tsource_close(tsource s);
void tsource_free(tsource s);

/* The root name of name (after the last separator, before its last '.')
** as a new string; *dir gets a new string with the directory part (up to
** and including the last separator, or empty). */
cstring tsource_fileName(const char *name, cstring *dir);

/* The source's name (borrowed) and the number of lines read. */
inline cstring tsource_getName(tsource s) { return s == NULL ? NULL : s->name; }
inline int tsource_lineNumber(tsource s) { return s == NULL ? 0 : s->lineNo; }
inline int tsource_kind(tsource s) { return s == NULL ? 0 : s->kind; }

#endif
