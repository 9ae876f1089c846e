/*
** cppcond.cpp: conditional compilation and #if expressions.
*/
#include "basic.h"
#include "cppcond.h"
#include "cpperror.h"
#include "cppexp.h"
#include "cpphash.h"
#include "cpplib.h"
#include "cstring.h"
#include "fileloc.h"
#include "flags.h"
#include "llerror.h"
#include "message.h"

#include <string>
#include <vector>

// Keeps a stack of frames for the conditionals still open and decides from it which groups of
// lines are read and which are passed over. cppcond_directive dispatches on the directive kind: an
// opening directive pushes a frame, and #elif, #else and #endif work on the top one through
// currentFrame. takeGroup counts a taken group in if_succeeded, which later #elif and #else
// consult. skipGroup scans the raw buffer and leaves the reader at the '#' of the directive that
// ends the group, to be handled next. The if_stack of a buffer marks where the frames of that file
// end.
static ppIfFrame *pushFrame(const char *opener, cstring guard) {
  ppIfFrame *f = dnew(ppIfFrame);
  ppBuffer *fb = cpplib_fileBuffer();
  f->next = g_cppState.if_stack;
  f->fname = fb != NULL ? fb->nominal_fname : NULL;
  f->lineno = g_cppState.directive_line;
  f->type = T_IF;
  f->opener = opener;
  f->control_macro = guard;
  g_cppState.if_stack = f;
  return f;
}

// The control macro belongs to the frame and dies with it; fname is merely the buffer's pointer
// and is left alone.
static void freeFrame(ppIfFrame *f) {
  cstring_free(f->control_macro);
  sfree(f);
}

static void popFrame(void) {
  ppIfFrame *f = g_cppState.if_stack;
  if (f == NULL) return;
  g_cppState.if_stack = f->next;
  freeFrame(f);
}

/* The group is taken: count it and bring the output line up to date. */
static void takeGroup(ppIfFrame *f) {
  // A count above zero makes doElif and doElse skip the groups that follow, so at most one group
  // of a conditional is taken.
  f->if_succeeded++;
  cpplib_lineCheck();
}

/* The rest of a line of skipped text, from p: constants and comments are
** units, splices join lines.  Answers the position of the newline (or end). */
static const char *skipLine(const char *p, const char *end) {
  /* The characters that end a line or begin a unit; runs of any other
  ** are passed over at once. */
  static constexpr struct stopTable {
    bool stop[256] = {};
    constexpr stopTable() {
      for (unsigned char c : {'\n', '\\', '"', '\'', '/'}) stop[c] = true;
    }
  } stops;
  while (p < end && *p != '\n') {
    while (p < end && !stops.stop[(unsigned char)*p]) p++;
    if (p >= end || *p == '\n') break;
    char c = *p;
    if (c == '\\' && p + 1 < end) {
      // A backslash takes the next character with it: a spliced newline does not end the line, and
      // an escaped quote opens no constant.
      p += 2;
    } else if (c == '"' || c == '\'') {
      p = cpplib_skipQuoted(p, end, true);
    } else if (c == '/' && p + 1 < end && p[1] == '*') {
      const char *q = p + 2;
      while (q + 1 < end && !(q[0] == '*' && q[1] == '/')) q++;
      // An unclosed comment runs to the end of the buffer.
      p = q + 1 < end ? q + 2 : end;
    } else if (c == '/' && p + 1 < end && p[1] == '/') {
      // Runs to the first newline that has no backslash before it. That newline is left in place,
      // and the outer loop stops there.
      const char *q = p + 2;
      while (q < end && !(*q == '\n' && q[-1] != '\\')) q++;
      p = q;
    } else {
      p++;
    }
  }
  return p;
}

/* Blanks, tabs, splices and comments that do not end the line. */
static const char *skipSpace(const char *p, const char *end) {
  for (;;) {
    if (p < end && is_hor_space[(unsigned char)*p]) {
      p++;
    } else if (p + 1 < end && p[0] == '\\' && p[1] == '\n') {
      p += 2;
    } else if (p + 1 < end && p[0] == '/' && p[1] == '*') {
      const char *q = p + 2;
      while (q + 1 < end && !(q[0] == '*' && q[1] == '/')) q++;
      p = q + 1 < end ? q + 2 : end;
    } else {
      // A // comment is not passed over here, since it takes the rest of the line with it;
      // onlySpaceFollows deals with that form itself.
      return p;
    }
  }
}

static const char *directiveName(int kind) {
  switch (kind) {
  case T_ELIF: return "elif";
  case T_ELSE: return "else";
  default: return "endif";
  }
}

/* Skips the group of frame f: reads lines without output until the
** directive that ends it, and leaves the reader at its '#'. */
static void skipGroup(ppIfFrame *f) {
  ppBuffer *fb = g_cppState.buffer;
  if (fb == NULL || fb->kind != PPB_FILE) return;
  const char *end = fb->rlimit;
  // The rest of the current line goes first, so the loop starts with p at a newline or at the end.
  const char *p = skipLine(fb->cur, end);
  while (p < end) {
    p++; /* the newline */
    const char *q = skipSpace(p, end);
    // A '#' begins a directive only when nothing but blanks, splices and comments stand before it
    // on the line. Names that are not conditional directives are passed over as text.
    if (q < end && *q == '#') {
      const char *hash = q;
      q = skipSpace(q + 1, end);
      const char *name = q;
      while (q < end && is_idchar[(unsigned char)*q]) q++;
      int kind = cpplib_directiveKind(name, (size_t)(q - name));
      switch (kind) {
      case T_IF:
      case T_IFDEF:
      case T_IFNDEF: {
        // The reader is moved to the '#' before its line is asked for; pushFrame then takes that
        // line from directive_line, so an unclosed nested conditional is reported where it stands.
        fb->cur = (char *)hash;
        int line, col;
        cpplib_lineAndCol(fb, &line, &col);
        g_cppState.directive_line = line;
        // Nested conditionals get frames so that their #else and #endif are not taken for those of
        // f. While f is skipped, the lines #ifdef A, #else, #endif, #endif push a frame, record
        // T_ELSE in it, pop it, and stop at the second #endif.
        pushFrame(kind == T_IF ? "if" : kind == T_IFDEF ? "ifdef" : "ifndef", NULL);
        break;
      }
      case T_ELIF:
      case T_ELSE:
      case T_ENDIF:
        fb->cur = (char *)hash;
        if (g_cppState.if_stack == fb->if_stack || g_cppState.if_stack == NULL) {
          cppReader_error(message("Preprocessor command #%s is not within a conditional", directiveName(kind)));
        } else if (g_cppState.if_stack == f) {
          // With f on top again this directive ends the group. The flag tells the reader that the
          // '#' is still the first thing on its line.
          g_cppState.only_seen_white = 1;
          return;
        } else if (kind == T_ENDIF) {
          popFrame();
        } else {
          // Nested conditions are not evaluated; the kind is recorded so that an #elif or #else
          // after #else can still be reported.
          if (g_cppState.if_stack->type == T_ELSE) {
            cppReader_error(cstring_copy("`#else' or `#elif' after `#else'"));
          }
          g_cppState.if_stack->type = kind;
        }
        break;
      default:
        break;
      }
    }
    p = skipLine(q, end);
  }
  // The file ended inside the group: f stays on the stack, where cppcond_endOfFile finds and
  // reports it.
  fb->cur = (char *)end;
  g_cppState.only_seen_white = 1;
}

/* Opens a conditional: takes its group or skips it. */
static void openConditional(bool skip, const char *opener, cstring guard) {
  // The frame must be on the stack before skipping starts, because skipGroup knows the end of its
  // group by finding this frame on top.
  ppIfFrame *f = pushFrame(opener, guard);
  if (skip) {
    skipGroup(f);
  } else {
    takeGroup(f);
  }
}

long long cppcond_evaluateLine(void) {
  size_t start = cpplib_written();
  // The name `defined' is installed for the expansion of this one line and removed right after it,
  // so that ordinary text does not meet it as a macro.
  ppHashNode *hp = cpphash_install("defined", 7, T_SPEC_DEFINED, 0, NULL, -1);
  g_cppState.parsing_if_directive = true;
  cpplib_readExpandedLine();
  g_cppState.parsing_if_directive = false;
  cpphash_deleteMacro(hp);
  // The expanded text is copied out first, because the token buffer is cut back to start before
  // the evaluation runs.
  std::string text(cpplib_textAt(start), cpplib_written() - start);
  cpplib_setWritten(start);
  return cppexp_evaluate(text.data(), text.size());
}

void cppcond_expandDefined(void) {
  size_t start = cpplib_written();
  // Expansion is off so that the operand arrives as written: for `defined(FOO)' with FOO defined
  // as 1, the text looked up is FOO, not 1.
  g_cppState.no_macro_expand++;
  bool found = false;
  bool ok = true;
  ppToken tok = cpplib_getDirectiveToken();
  bool paren = tok == CPP_LPAREN;
  if (paren) {
    // Drops the '(' so that the text from start on is the name alone.
    cpplib_setWritten(start);
    tok = cpplib_getDirectiveToken();
  }
  if (tok != CPP_NAME) {
    ok = false;
  } else {
    std::string name(cpplib_textAt(start), cpplib_written() - start);
    found = cpphash_lookup(name.data(), (int)name.size(), -1) != NULL;
    if (paren) {
      cpplib_setWritten(start);
      if (cpplib_getDirectiveToken() != CPP_RPAREN) ok = false;
    }
  }
  // Reached on good and bad operands alike, which keeps the counter balanced.
  g_cppState.no_macro_expand--;
  cpplib_setWritten(start);
  if (!ok) {
    cppReader_error(cstring_copy("`defined' without an identifier"));
    found = false;
  }
  cpplib_puts(found ? " 1 " : " 0 ", 3);
}

static void doIfdef(bool isIfndef) {
  const char *dname = isIfndef ? "ifndef" : "ifdef";
  size_t start = cpplib_written();
  ppBuffer *fb = cpplib_fileBuffer();
  g_cppState.no_macro_expand++;
  ppToken tok = cpplib_getDirectiveToken();
  g_cppState.no_macro_expand--;
  bool skip;
  cstring guard = NULL;
  // A missing or invalid argument counts as an undefined macro: #ifdef skips its group and #ifndef
  // takes it.
  if (tok == CPP_VSPACE) {
    cpplib_setWritten(start);
    cppReader_warning(message("`#%s' with no argument", dname));
    skip = !isIfndef;
  } else if (tok != CPP_NAME) {
    cpplib_setWritten(start);
    cppReader_error(message("`#%s' with invalid argument", dname));
    cpplib_skipRestOfLine();
    skip = !isIfndef;
  } else {
    std::string name(cpplib_textAt(start), cpplib_written() - start);
    cpplib_setWritten(start);
    bool found = cpphash_lookup(name.data(), (int)name.size(), -1) != NULL;
    skip = isIfndef ? found : !found;
    if (cpplib_getDirectiveToken() != CPP_VSPACE) {
      cpplib_setWritten(start);
      cppReader_warning(message("garbage at end of `#%s' argument", dname));
      cpplib_skipRestOfLine();
    }
    cpplib_setWritten(start);
    // A guard candidate comes from an #ifndef whose group is taken, with directive_at_start set,
    // in a buffer that has an incfile. The frame holds the name until doEndif decides on it.
    if (isIfndef && !skip && g_cppState.directive_at_start && fb != NULL && fb->incfile != NULL) {
      guard = cstring_copy(name.c_str());
    }
  }
  openConditional(skip, dname, guard);
}

/* A conditional directive other than the opening ones needs a frame of
** the current file. */
static ppIfFrame *currentFrame(const char *dname) {
  ppBuffer *fb = cpplib_fileBuffer();
  // Frames from fb->if_stack down were opened outside this file, so an included file cannot
  // continue or close a conditional of its includer.
  if (fb == NULL || g_cppState.if_stack == NULL || g_cppState.if_stack == fb->if_stack) {
    if (strcmp(dname, "endif") == 0) {
      cppReader_error(cstring_copy("Unbalanced #endif"));
    } else {
      cppReader_error(message("Preprocessor command #%s is not within a conditional", dname));
    }
    return NULL;
  }
  return g_cppState.if_stack;
}

static void doElif(void) {
  ppIfFrame *f = currentFrame("elif");
  if (f == NULL) {
    cpplib_skipRestOfLine();
    return;
  }
  if (f->type != T_IF && f->type != T_ELIF) {
    cppReader_error(cstring_copy("`#elif' after `#else'"));
    fprintf(stderr, " (matches line %d", f->lineno);
    const char *cur = cpplib_currentFileName();
    if (f->fname != NULL && cur != NULL && strcmp(f->fname, cur) != 0) {
      fprintf(stderr, ", file %s", f->fname);
    }
    fprintf(stderr, ")\n");
    fflush(stderr);
  }
  f->type = T_ELIF;
  // Once a group has been taken the condition is not even evaluated, so mistakes in its expression
  // go unreported.
  if (f->if_succeeded > 0) {
    cpplib_skipRestOfLine();
    skipGroup(f);
  } else if (cppcond_evaluateLine() != 0) {
    takeGroup(f);
  } else {
    skipGroup(f);
  }
}

static void doElse(void) {
  cpplib_skipRestOfLine();
  ppIfFrame *f = currentFrame("else");
  if (f == NULL) return;
  // With an #else the file can yield text even when the macro is defined, so the macro no longer
  // qualifies as a guard.
  cstring_free(f->control_macro);
  f->control_macro = NULL;
  if (f->type != T_IF && f->type != T_ELIF) {
    cpplib_setLocation();
    llerror_ppError(FLG_PREPROC, cstring_copy("Pre-processor directive #else after #else"),
                    message("%q: Location of match", fileloc_formatLine(f->fname, f->lineno)));
  }
  f->type = T_ELSE;
  if (f->if_succeeded > 0) {
    skipGroup(f);
  } else {
    takeGroup(f);
  }
}

/* Whether only white space, newlines and comments follow in fb. */
static bool onlySpaceFollows(ppBuffer *fb) {
  const char *p = fb->cur;
  const char *end = fb->rlimit;
  for (;;) {
    p = skipSpace(p, end);
    if (p >= end) return true;
    if (*p == '\n') {
      p++;
    } else if (p + 1 < end && p[0] == '/' && p[1] == '/') {
      p = skipLine(p, end);
    } else {
      return false;
    }
  }
}

static void doEndif(void) {
  cpplib_skipRestOfLine();
  ppIfFrame *f = currentFrame("endif");
  if (f == NULL) return;
  // Unlinked here rather than through popFrame, because the macro in the frame may still be handed
  // on before the frame is freed.
  g_cppState.if_stack = f->next;
  if (f->control_macro != NULL) {
    ppBuffer *fb = cpplib_fileBuffer();
    // Text after the #endif would lie outside the guard, so the macro is recorded only if nothing
    // but space and comments follows. The string then belongs to incfile, and clearing the frame's
    // pointer keeps freeFrame from releasing it.
    if (fb != NULL && fb->incfile != NULL && onlySpaceFollows(fb)) {
      cstring_free(fb->incfile->control_macro);
      fb->incfile->control_macro = f->control_macro;
      f->control_macro = NULL;
    }
  }
  freeFrame(f);
  cpplib_lineCheck();
}

void cppcond_directive(int kind) {
  switch (kind) {
  case T_IF:
    openConditional(cppcond_evaluateLine() == 0, "if", NULL);
    break;
  case T_IFDEF:
    doIfdef(false);
    break;
  case T_IFNDEF:
    doIfdef(true);
    break;
  case T_ELIF:
    doElif();
    break;
  case T_ELSE:
    doElse();
    break;
  case T_ENDIF:
    doEndif();
    break;
  default:
    BADBRANCH;
  }
}

void cppcond_endOfFile(ppBuffer *b) {
  std::vector<ppIfFrame *> open;
  for (ppIfFrame *f = g_cppState.if_stack; f != NULL && f != b->if_stack; f = f->next) open.push_back(f);
  if (open.empty()) return;
  // Frames were collected from the innermost out, so the last one's next is the stack as it was
  // before this file. The reverse walk then reports in source order, outermost first.
  g_cppState.if_stack = open.back()->next;
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    cppReader_errorWithLine((*it)->lineno, 1, message("Unterminated #%s", (*it)->opener));
    freeFrame(*it);
  }
}

void cppcond_dropFrames(ppBuffer *b) {
  while (g_cppState.if_stack != NULL && g_cppState.if_stack != b->if_stack) popFrame();
}
