/*
** cppcomment.cpp: comment rewriting and control comments in the
** preprocessor.
*/
#include "basic.h"
#include "cppcomment.h"
#include "cpperror.h"
#include "cpphash.h"
#include "cpplib.h"
#include "context.h"
#include "cstring.h"
#include "flags.h"
#include "llerror.h"
#include "message.h"
#include "ynm.h"

#include <string>

/* What a source file started with. */
static char s_fileMarker = '@';
// True when the file began inside a suppress region that was already open, so that endFile leaves
// that region alone.
static bool s_regionAtStart = false;
// Set by setLocalFlag, and tells endFile that there are temporary flag settings to undo.
static bool s_flagsSet = false;
static bool s_inFile = false;

// Saves the marker and region state that cppcomment_endFile compares against. There is one set of
// saved values, not a stack, so a second call before endFile overwrites the first.
void cppcomment_beginFile(void) {
  s_inFile = true;
  s_fileMarker = context_getCommentMarkerChar();
  s_regionAtStart = context_inSuppressRegion();
  s_flagsSet = false;
}

// Undoes what the file's control comments changed: a region opened in the file and still open,
// temporary flags, and the comment marker. Without a matching beginFile, or when called twice, it
// does nothing.
void cppcomment_endFile(void) {
  if (!s_inFile) return;
  s_inFile = false;
  if (context_inSuppressRegion() && !s_regionAtStart) {
    cpplib_setLocation();
    context_exitSuppressRegion();
  }
  if (s_flagsSet) {
    context_restoreFlagSettings();
    s_flagsSet = false;
  }
  if (s_fileMarker != '\0' && context_getCommentMarkerChar() != s_fileMarker) {
    context_setCommentMarkerChar(s_fileMarker);
  }
}

// The size test comes first because compare throws when at lies past the end of the string.
static bool hasPrefix(const std::string &s, size_t at, const char *prefix) {
  size_t n = strlen(prefix);
  return s.size() >= at + n && s.compare(at, n, prefix) == 0;
}

static void setLocalFlag(flagcode f, char sign) {
  context_setFlagTemp(f, ynm_fromCodeChar(sign));
  s_flagsSet = true;
}

/* Interprets the body of a stylized comment (the text after the marker,
** the closing "%}" included).  Answers whether the preprocessor consumes
** the comment. */
static bool interpret(const std::string &body) {
  // These are prefix tests, so longer words match too: "endfoo" acts as "end". A false return
  // still lets the scanner see the comment, even though its effect here has been applied.
  if (hasPrefix(body, 0, "ignore")) {
    if (!context_getFlag(FLG_NOCOMMENTS)) context_enterSuppressRegion();
    return false;
  }
  if (hasPrefix(body, 0, "end")) {
    if (!context_getFlag(FLG_NOCOMMENTS)) context_exitSuppressRegion();
    return false;
  }
  if (hasPrefix(body, 0, "notparseable")) {
    g_cppKeep.notparseable = true;
    return true;
  }
  if (hasPrefix(body, 0, "notfunction")) {
    g_cppKeep.notfunction = true;
    return true;
  }
  if (hasPrefix(body, 0, "iter")) {
    g_cppKeep.expectiter = true;
    return false;
  }
  if (hasPrefix(body, 0, "function")) return false;
  if (hasPrefix(body, 0, "constant")) {
    g_cppKeep.expectconstant = true;
    return false;
  }
  // What remains is a flag comment, which needs a leading sign; any other text goes on to the
  // scanner.
  if (body.empty() || (body[0] != '=' && body[0] != '-' && body[0] != '+')) return false;

  char sign = body[0];
  if (hasPrefix(body, 1, "commentchar")) {
    if (sign == '=') {
      llerror_ppWarning(cstring_copy("Cannot restore commentchar"));
      return true;
    }
    // For "+commentchar !", at is 12: body[12] must be the whitespace and body[13], '!', becomes
    // the marker from the next comment on.
    size_t at = 1 + strlen("commentchar");
    char after = at < body.size() ? body[at] : '\0';
    if (after != ' ' && after != '\t' && after != '\n') {
      llerror_ppWarning(message("Syntactic commentchar comment is not followed by a whitespace character: %c",
                                (int)(unsigned char)after));
      return true;
    }
    char nc = at + 1 < body.size() ? body[at + 1] : '\0';
    if (nc == '\0') {
      llerror_ppWarning(cstring_copy("Cannot set commentchar to NUL"));
    } else {
      context_setCommentMarkerChar(nc);
    }
    return true;
  }

  // Flags that are also set here, since the scanner would act on them only later. No name is a
  // prefix of another, so the order is free. Flags not listed are left to the scanner.
  static const struct {
    const char *name;
    flagcode flag;
    bool clearsNotFunction;
  } localFlags[] = {
      {"namechecks", FLG_NAMECHECKS, false},   {"macroredef", FLG_MACROREDEF, false},
      {"usevarargs", FLG_USEVARARGS, false},   {"nextlinemacros", FLG_NEXTLINEMACROS, false},
      {"allmacros", FLG_ALLMACROS, true},      {"fcnmacros", FLG_FCNMACROS, true},
      {"constmacros", FLG_CONSTMACROS, true},
  };
  for (const auto &lf : localFlags) {
    if (hasPrefix(body, 1, lf.name)) {
      setLocalFlag(lf.flag, sign);
      if (lf.clearsNotFunction) g_cppKeep.notfunction = false;
      return false;
    }
  }
  return false;
}

/* Blanks in place of the comment, its newlines kept. */
static void writePlain(const char *text, size_t len) {
  const char *end = text + len;
  for (const char *p = text; p < end && (p = (const char *)memchr(p, '/', (size_t)(end - p))) != NULL; p++) {
    if (p + 1 < end && p[1] == '*') cppReader_warning(cstring_copy("Start comment inside comment"));
  }
  /* One blank for the opening '/', then one for each character but the
  ** newlines, written in place. */
  cpplib_reserve(len + 1);
  char *out = cpplib_textAt(cpplib_written());
  memset(out, ' ', len + 1);
  for (const char *p = text; p < end && (p = (const char *)memchr(p, '\n', (size_t)(end - p))) != NULL; p++) {
    out[1 + (p - text)] = '\n';
  }
  out[len + 1] = '\0';
  // The text was stored without cpplib_putc, so the count is advanced by hand; the terminating NUL
  // is not counted.
  g_cppState.written += len + 1;
}

static const struct {
  const char *text;
  const char *code;
} s_lintComments[] = {
    {"*NOTREACHED*/", "l_notreach"}, {"*PRINTFLIKE*/", "l_printfli"}, {"*FALLTHROUGH*/", "l_fallthrou"},
    {"*ARGSUSED*/", "l_argsus"},     {"*FALLTHRU*/", "l_fallth"},
};

void cppcomment_write(const char *text, size_t len, bool countLines) {
  // Kept as an offset rather than a pointer, so it stays valid if the output buffer moves while
  // growing.
  size_t start = cpplib_written();
  char marker = context_getCommentMarkerChar();

  bool stylized = len >= 4 && text[0] == '*' && text[1] == marker && text[len - 2] == '*' && text[len - 1] == '/';
  bool done = false;
  if (stylized) {
    std::string body(text + 2, len - 4);
    cpplib_setLocation();
    if (!interpret(body + "%}")) {
      cpplib_putc(' ');
      cpplib_puts("%{", 2);
      for (size_t i = 0; i < body.size(); i++) {
        char ch = body[i];
        /* A comment opened inside the stylized one would reach the
        ** scanner as the start of a comment: it is blanked, with the
        ** warning a plain comment gives. */
        if (ch == '/' && i + 1 < body.size() && body[i + 1] == '*') {
          cppReader_warning(cstring_copy("Start comment inside comment"));
          ch = ' ';
        }
        // Blanking '%' and '{' keeps the body from forming a "%{" or "%}" of its own, which would
        // end the token early. One character replaces one, so the length is unchanged.
        cpplib_putc((ch == '%' || ch == '{' || ch == marker) ? ' ' : ch);
      }
      cpplib_puts("%}", 2);
      done = true;
    }
  } else if (context_getFlag(FLG_LINTCOMMENTS)) {
    for (const auto &lc : s_lintComments) {
      size_t n = strlen(lc.text);
      if (len == n && memcmp(text, lc.text, n) == 0) {
        const char *lintcomment = lc.code;
        {
          int len = (int)n; /* the comment's length as read */
          llassert(cstring_length (lintcomment) == len - 3);
        }
        cpplib_puts("%{", 2);
        cpplib_putStr(lintcomment);
        cpplib_puts("%}", 2);
        done = true;
        break;
      }
    }
  }
  // Also reached by stylized comments that interpret consumed, which leave only blanks and
  // newlines.
  if (!done) writePlain(text, len);

  char *out = cpplib_textAt(start);
  char *end = out + (cpplib_written() - start);
  int newlines = 0;
  for (char *p = out; p < end && (p = (char *)memchr(p, '\n', (size_t)(end - p))) != NULL; p++) {
    // While macro arguments are collected, newlines turn into blanks and are left out of the
    // count, so only newlines really present in the output are added below.
    if (g_cppState.collecting_args > 0) {
      *p = ' ';
    } else {
      newlines++;
    }
  }
  if (countLines) cpplib_addOutputLines((size_t)newlines);
}
