/*
** cpperror.cpp: the preprocessor's own reports on standard error.
*/
#include "basic.h"
#include "cpperror.h"
#include "cpplib.h"
#include "cstring.h"
#include "fileloc.h"
#include "llerror.h"
#include "llmain.h"
#include "message.h"

#include <cerrno>

/* The includers of the innermost file, once per position. */
static void printContainingFiles(void) {
  // The flag is set once the chain has been dealt with, so while it stays set further reports
  // leave the chain out.
  if (g_cppState.input_stack_listing_current) return;
  ppBuffer *ip = cpplib_fileBuffer();
  if (ip == NULL) return;
  bool first = true;
  // Starts at the buffer before the innermost file, whose own position is printed by
  // printLocation. Buffers without a file name are passed over.
  for (ppBuffer *b = cpplib_prevBuffer(ip); b != NULL; b = cpplib_prevBuffer(b)) {
    if (b->fname == NULL) continue;
    int line, col;
    cpplib_lineAndCol(b, &line, &col);
    if (first) {
      fputs("In file included", stderr);
      first = false;
    } else {
      fputs(",\n                ", stderr);
    }
    cstring where = fileloc_formatLine(b->nominal_fname, line);
    fprintf(stderr, "  from %s", cstring_toCharsSafe(where));
    cstring_free(where);
  }
  // The closing colon is printed only if at least one includer was listed.
  if (!first) fputs(":\n", stderr);
  g_cppState.input_stack_listing_current = true;
}

/* The location prefix: "Command Line: " or "name:line:col: ". */
static void printLocation(bool haveLine, int line, int column) {
  ppBuffer *ip = cpplib_fileBuffer();
  if (ip == NULL) {
    fputs("Command Line: ", stderr);
    return;
  }
  int l, c;
  cpplib_lineAndCol(ip, &l, &c);
  if (haveLine) {
    l = line;
    c = column;
  } else if (g_cppState.directive_read && g_cppState.directive_line > 0 && l != g_cppState.directive_line) {
    /* A directive continued over several lines: its '#' */
    l = g_cppState.directive_line;
    c = g_cppState.directive_col;
  }
  const char *name = ip->nominal_fname != NULL ? ip->nominal_fname : "<no file>";
  cstring where = g_cppState.show_column ? fileloc_formatLineCol(name, l, c)
                                         : fileloc_formatLine(name, l);
  fprintf(stderr, "%s: ", cstring_toCharsSafe(where));
  cstring_free(where);
}

// Common path of the located reports, counted or not. It frees msg, so callers must not use the
// text afterwards.
static void report(bool haveLine, int line, int column, cstring msg) {
  llerror_prepareMessage();
  printContainingFiles();
  printLocation(haveLine, line, column);
  fputs(cstring_toCharsSafe(msg), stderr);
  fputc('\n', stderr);
  cstring_free(msg);
  fflush(stderr);
  llerror_afterMessage();
}

static void countError(void) {
  // The count stops at PP_MAXERRORS, the same value a fatal report sets.
  if (g_cppState.errors < PP_MAXERRORS) g_cppState.errors++;
}

void cppReader_error(cstring msg) {
  report(false, 0, 0, msg);
  countError();
}

void cppReader_errorWithLine(int line, int column, cstring msg) {
  report(true, line, column, msg);
  countError();
}

void cppReader_warning(cstring msg) {
  report(false, 0, 0, msg);
}

void cppReader_pedwarn(cstring msg) {
  cppReader_warning(msg);
}

void cppReader_pedwarnWithLine(int line, int column, cstring msg) {
  report(true, line, column, msg);
}

// Takes the error number as an argument because the output calls made before it is used may change
// errno.
static void printSystemError(const char *name, int err) {
  llerror_prepareMessage();
  fprintf(stderr, "preprocessing: %s: %s\n", cstring_toCharsSafe(name),
          cstring_toCharsSafe(llerror_systemErrorText(err)));
  fflush(stderr);
  llerror_afterMessage();
}

void cppReader_perrorWithName(const char *name) {
  // Saved before anything else can overwrite it.
  int err = errno;
  printSystemError(name, err);
  countError();
}

void cppReader_pfatalWithName(const char *name) {
  int err = errno;
  printSystemError(name, err);
  countError();
  /* at once, without the run's clean-up */
  fflush(stdout);
  fflush(stderr);
  exit(8);
}

void cppReader_fatalError(cstring msg) {
  llerror_prepareMessage();
  fprintf(stderr, "preprocessor: %s\n", cstring_toCharsSafe(msg));
  cstring_free(msg);
  fflush(stderr);
  llerror_afterMessage();
  // This returns to the caller, unlike cppReader_pfatalWithName; stopping relies on the fatal flag
  // being looked at.
  g_cppState.errors = PP_MAXERRORS;
  /* Nothing read after this could be used: the reader stops. */
  g_cppState.fatal = true;
}

int cppReader_errorCount(void) {
  return g_cppState.errors;
}
