/*
** cppmacro.cpp: macro expansion.
*/
#include "basic.h"
#include "cppmacro.h"
#include "cppcond.h"
#include "cpperror.h"
#include "cpphash.h"
#include "cpplib.h"
#include "cstring.h"
#include "llmain.h"
#include "message.h"

#include <ctime>
#include <string>
#include <vector>

bool cppmacro_unsafeChars(int c1, int c2) {
  if (c2 < 0) return false;
  bool id2 = c2 < 256 && is_idchar[c2];
  switch (c1) {
  case '+':
  case '-':
    return c2 == c1 || c2 == '=' || id2 || c2 == '.';
  case '.': case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9':
  case 'e': case 'E': case 'p': case 'P':
    return c2 == '+' || c2 == '-' || id2 || c2 == '.';
  case 'L':
    return c2 == '\'' || c2 == '"' || id2 || c2 == '.';
  case '<': case '>': case '!': case '%': case '#': case ':': case '^': case '&': case '|': case '*': case '/':
  case '=':
    return c2 == c1 || c2 == '=';
  default:
    if ((c1 >= 'a' && c1 <= 'z') || (c1 >= 'A' && c1 <= 'Z') || c1 == '_') return id2 || c2 == '.';
    return false;
  }
}

/* The text of raw escaped text as it reads: "@@" is '@', "@-" nothing and
** "@ " a blank (constants are copied as they are). */
static std::string unescape(const std::string &raw) {
  std::string out;
  const char *p = raw.data();
  const char *end = p + raw.size();
  while (p < end) {
    char c = *p;
    if (c == '"' || c == '\'') {
      const char *q = cpplib_skipQuoted(p, end, false);
      out.append(p, (size_t)(q - p));
      p = q;
    } else if (c == '@' && p + 1 < end && p[1] == '@') {
      out += '@';
      p += 2;
    } else if (c == '@' && p + 1 < end && p[1] == '-') {
      p += 2;
    } else if (c == '@' && p + 1 < end && (p[1] == ' ' || p[1] == '\t')) {
      out += ' ';
      p += 2;
    } else {
      out += c;
      p++;
    }
  }
  return out;
}

/* Appends c as it stands inside the string # makes: a character that is
** not printable as a backslash and three octal digits. */
static void putStringChar(unsigned char c, std::string &out) {
  if (c >= 0x20 && c < 0x7f) {
    out += (char)c;
  } else {
    char oct[8];
    snprintf(oct, sizeof oct, "\\%03o", (unsigned int)c);
    out += oct;
  }
}

void cppmacro_stringify(const char *text, size_t len, std::string &out) {
  out += '"';
  const char *p = text;
  const char *end = text + len;
  /* One blank stands between two tokens where the argument had white
  ** space (or a comment) between them, none at the ends.  A separator
  ** "@ " only keeps two tokens of an expansion apart in the output: the
  ** tokens stood side by side, so it is no white space. */
  bool space = false;
  bool any = false;
  auto startToken = [&]() {
    if (space && any) out += ' ';
    space = false;
    any = true;
  };
  while (p < end) {
    unsigned char c = (unsigned char)*p;
    if (c == '"' || c == '\'') {
      /* a constant: its quotes and backslashes are escaped */
      const char *q = cpplib_skipQuoted(p, end, false);
      startToken();
      for (; p < q; p++) {
        unsigned char k = (unsigned char)*p;
        if (k == '"' || k == '\\') out += '\\';
        putStringChar(k, out);
      }
      continue;
    }
    if (c == '@' && p + 1 < end && (p[1] == '@' || p[1] == '-' || p[1] == ' ' || p[1] == '\t')) {
      if (p[1] == '@') {
        startToken();
        out += '@';
      }
      p += 2;
      continue;
    }
    if (c == '%' && p + 1 < end && p[1] == '{') {
      /* a stylized comment, which C reads as white space */
      const char *q = p + 2;
      while (q + 1 < end && !(q[0] == '%' && q[1] == '}')) q++;
      p = q + 1 < end ? q + 2 : end;
      space = true;
      continue;
    }
    if (is_space[c]) {
      space = true;
      p++;
      continue;
    }
    startToken();
    putStringChar(c, out);
    p++;
  }
  out += '"';
}

/* The macros whose arguments are being collected, innermost last. */
static std::vector<ppHashNode *> s_collecting;

bool cppmacro_isCollecting(ppHashNode *hp) {
  for (ppHashNode *c : s_collecting) {
    if (c == hp) return true;
  }
  return false;
}

namespace {

struct MacroArg {
  std::string raw;      /* escaped text as collected */
  std::vector<ppLineMark> lines; /* the source lines of its names */
  std::string expanded;
  std::string stringified;
  bool haveExpanded = false;
  bool haveStringified = false;
};

bool isBlank(const std::string &s) {
  for (char c : s) {
    if (!is_space[(unsigned char)c]) return false;
  }
  return true;
}

/* Looks past white space, newlines and the ends of macro buffers for the
** '(' of a call; leaves the reader at it when found. */
bool lookaheadParen(void) {
  for (;;) {
    ppBuffer *b = g_cppState.buffer;
    if (b == NULL || b->kind != PPB_MACRO) break;
    cpplib_skipHSpace();
    if (!cpplib_atEnd(b)) break;
    if (cpplib_prevBuffer(b) == NULL) break;
    cpplib_popBuffer();
  }
  ppBuffer *b = g_cppState.buffer;
  if (b == NULL) return false;
  ppParseMark mark;
  cpplib_setMark(&mark);
  bool call = false;
  for (;;) {
    cpplib_skipHSpace();
    int c = cpplib_peek(b);
    if (c == '(') {
      call = true;
      break;
    }
    if (c == '\n' && b->kind == PPB_FILE && !g_cppState.in_directive_line) {
      b->cur++;
      continue;
    }
    break;
  }
  if (!call) cpplib_gotoMark(&mark);
  cpplib_clearMark(&mark);
  return call;
}

/* Collects the arguments of a call; the reader stands after its '('.
** false when the call is not closed (reported). */
bool collectArgs(ppMacroDef *defn, std::vector<MacroArg> &args, int startLine, int startCol) {
  size_t base = cpplib_written();
  ppBuffer *startFile = cpplib_fileBuffer();
  g_cppState.no_macro_expand++;
  g_cppState.collecting_args++;
  cpplib_beginEscapes();
  int depth = 0;
  bool ok = false;
  auto restNow = [&]() {
    return defn->rest_args && defn->nargs > 0 && (int)args.size() == defn->nargs - 1;
  };
  bool rest = restNow();
  std::vector<ppLineMark> lines;
  auto endArg = [&](size_t end) {
    MacroArg a;
    a.raw.assign(cpplib_textAt(base), end - base);
    a.lines.swap(lines);
    args.push_back(std::move(a));
  };
  for (;;) {
    ppBuffer *b = g_cppState.buffer;
    if (b == NULL || g_cppState.fatal) break;
    if (b->cur >= b->rlimit) {
      if (b->kind == PPB_MACRO && cpplib_prevBuffer(b) != NULL) {
        cpplib_popBuffer();
        continue;
      }
      if (b->kind == PPB_FILE && startFile != NULL && b < startFile) {
        /* a header included among the arguments ends */
        (void)cpplib_getToken();
        continue;
      }
      break;
    }
    if (g_cppState.in_directive_line && b->kind == PPB_FILE && *b->cur == '\n') break;
    size_t before = cpplib_written();
    ppToken tok = cpplib_getToken();
    if (tok == CPP_EOF) break;
    if (tok == CPP_NAME) {
      /* a name keeps the line it comes from, for a __LINE__ in it or in
      ** the replacement of the macro it names */
      int line = cpplib_tokenLine(b);
      if (lines.empty() || lines.back().line != line) lines.push_back(ppLineMark{before - base, line});
    } else if (tok == CPP_LPAREN) {
      depth++;
    } else if (tok == CPP_RPAREN) {
      if (depth == 0) {
        endArg(before);
        ok = true;
        break;
      }
      depth--;
    } else if (tok == CPP_COMMA && depth == 0 && !rest) {
      endArg(before);
      cpplib_setWritten(base);
      rest = restNow();
    }
  }
  cpplib_endEscapes();
  g_cppState.collecting_args--;
  g_cppState.no_macro_expand--;
  cpplib_setWritten(base);
  if (!ok && !g_cppState.fatal) {
    cppReader_errorWithLine(startLine, startCol, cstring_copy("unterminated macro call"));
  }
  return ok;
}

/* Whether reading the collected argument text raw again could give
** other text: it holds a name the table knows (a macro, a special name
** or "defined"), or something whose reading depends on where it stands
** (a newline, a comment, a constant, a lone '@').  Otherwise each of its
** tokens reads as it stands, and its expansion is the text itself.  A
** name after "@-" is read without a lookup; any other run of name
** characters is looked up (those inside a number too: one lookup more
** than needed only costs the full reading). */
bool argMayExpand(const std::string &raw) {
  if (g_cppState.fatal || g_cppState.parsing_include_directive) return true;
  /* the full reading also reports a buffer stack that is full */
  ppBuffer *b = g_cppState.buffer;
  if (b == NULL || b <= &g_cppState.buffer_stack[0]) return true;
  const char *p = raw.data();
  const char *end = p + raw.size();
  while (p < end) {
    unsigned char c = (unsigned char)*p;
    if (is_idchar[c]) {
      const char *s = p;
      while (p < end && is_idchar[(unsigned char)*p]) p++;
      if (is_idstart[c] && cpphash_lookupExpand(s, (int)(p - s), -1) != NULL) return true;
      continue;
    }
    switch (c) {
    case '\n': case '"': case '\'':
      return true;
    case '/':
      if (p + 1 < end && (p[1] == '*' || p[1] == '/')) return true;
      p++;
      break;
    case '@':
      if (p + 1 >= end) return true;
      if (p[1] == '-') {
        p += 2;
        while (p < end && is_idchar[(unsigned char)*p]) p++;
      } else if (p[1] == ' ' || p[1] == '\t' || p[1] == '@') {
        p += 2;
      } else {
        return true;
      }
      break;
    default:
      p++;
      break;
    }
  }
  return false;
}

/* The argument text fully macro-expanded (escapes kept). */
std::string expandArg(const MacroArg &arg) {
  const std::string &raw = arg.raw;
  if (!argMayExpand(raw)) return raw;
  size_t w = cpplib_written();
  ppBuffer *ab = cpplib_pushBuffer(raw.data(), raw.size(), PPB_TEXT);
  if (ab == NULL) return raw;
  ab->has_escapes = 1;
  ab->line_marks = arg.lines.data();
  ab->n_line_marks = arg.lines.size();
  cpplib_beginEscapes();
  for (;;) {
    ppToken tok = cpplib_getToken();
    if (tok == CPP_EOF) break;
    if (tok == CPP_POP && g_cppState.buffer == ab) {
      cpplib_popBuffer();
      break;
    }
  }
  cpplib_endEscapes();
  std::string out(cpplib_textAt(w), cpplib_written() - w);
  cpplib_setWritten(w);
  return out;
}

/* Trims white space and separators at the start of escaped text. */
void trimFront(const char *&p, const char *end) {
  for (;;) {
    if (p < end && is_space[(unsigned char)*p]) {
      p++;
    } else if (p + 1 < end && p[0] == '@' && (p[1] == ' ' || p[1] == '\t')) {
      p += 2;
    } else {
      return;
    }
  }
}

/* Trims white space and separators at the end of escaped text. */
void trimBack(const char *p, const char *&end) {
  while (end > p) {
    char c = end[-1];
    if (!is_space[(unsigned char)c]) return;
    end--;
    if ((c == ' ' || c == '\t') && end > p && end[-1] == '@') {
      /* an odd run of '@' before it makes it a separator */
      const char *q = end - 1;
      while (q > p && q[-1] == '@') q--;
      if (((end - q) & 1) == 1) end--;
    }
  }
}

/* The expansion begun by a name read from the file, which every other
** expansion is part of until the file is read again: the line of that
** name, and whether its macro is object-like.  Within the expansion of an
** object-like macro, __LINE__ is the line of that name, as C compilers
** give it; within a function-like one's, the line of the token it comes
** from (cpplib_tokenLine). */
int s_outerLine = 0;
bool s_outerObjectLike = false;

void specialSymbol(ppHashNode *hp, ppToken *kind) {
  ppBuffer *fb = cpplib_fileBuffer();
  if (fb == NULL) {
    cppReader_error(cstring_copy("cccp error: not in any file?!"));
    *kind = CPP_HSPACE;
    return;
  }
  char buf[64];
  switch (hp->type) {
  case T_SPECLINE: {
    ppBuffer *b = g_cppState.buffer;
    int line = b != NULL && b->kind != PPB_FILE && s_outerObjectLike ? s_outerLine : cpplib_tokenLine(b);
    snprintf(buf, sizeof buf, "%d", line);
    cpplib_putStr(buf);
    *kind = CPP_NUMBER;
    break;
  }
  case T_FILE:
    cpplib_quoteString(fb->nominal_fname);
    *kind = CPP_STRING;
    break;
  case T_BASE_FILE: {
    ppBuffer *base = cpplib_baseFileBuffer();
    cpplib_quoteString(base != NULL ? base->nominal_fname : "");
    *kind = CPP_STRING;
    break;
  }
  case T_INCLUDE_LEVEL:
    snprintf(buf, sizeof buf, "%d", cpplib_fileDepth() - 1);
    cpplib_putStr(buf);
    *kind = CPP_NUMBER;
    break;
  case T_DATE:
  case T_TIME: {
    static struct tm s_tm;
    if (g_cppState.timebuf == NULL) {
      time_t now = time(NULL);
      if (localtime_r(&now, &s_tm) == NULL) memset(&s_tm, 0, sizeof s_tm);
      g_cppState.timebuf = &s_tm;
    }
    struct tm *t = g_cppState.timebuf;
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (hp->type == T_DATE) {
      int m = t->tm_mon >= 0 && t->tm_mon < 12 ? t->tm_mon : 0;
      snprintf(buf, sizeof buf, "\"%s %2d %4d\"", months[m], t->tm_mday, t->tm_year + 1900);
    } else {
      snprintf(buf, sizeof buf, "\"%02d:%02d:%02d\"", t->tm_hour, t->tm_min, t->tm_sec);
    }
    cpplib_putStr(buf);
    *kind = CPP_STRING;
    break;
  }
  case T_VERSION:
    cpplib_putStr("\"garvek " GARVEK_VERSION "\"");
    *kind = CPP_STRING;
    break;
  case T_SIZE_TYPE:
    cpplib_putStr("long unsigned int");
    *kind = CPP_NAME;
    break;
  case T_PTRDIFF_TYPE:
    cpplib_putStr("long int");
    *kind = CPP_NAME;
    break;
  case T_WCHAR_TYPE:
    cpplib_putStr("int");
    *kind = CPP_NAME;
    break;
  case T_USER_LABEL_PREFIX_TYPE:
  case T_REGISTER_PREFIX_TYPE:
    *kind = CPP_HSPACE;
    break;
  case T_CONST:
    snprintf(buf, sizeof buf, "%d", hp->value.ival);
    cpplib_putStr(buf);
    *kind = CPP_NUMBER;
    break;
  case T_PCSTRING:
    cpplib_putStr(cstring_toCharsSafe(hp->value.cpval));
    *kind = CPP_STRING;
    break;
  default:
    *kind = CPP_NAME;
    break;
  }
}

/* Expands the macro hp (a '(' follows for a function-like one); useColumn
** is the source column of its name when that was read from the file, and
** nameLine the source line its name comes from. */
void expandMacro(ppHashNode *hp, int useColumn, int nameLine) {
  ppMacroDef *defn = hp->value.defn;
  int startLine = 0, startCol = 0;
  ppBuffer *fb = cpplib_fileBuffer();
  if (fb != NULL) cpplib_lineAndCol(fb, &startLine, &startCol);
  if (fb != NULL && g_cppState.buffer == fb) g_cppState.expansion_line = startLine;

  if (defn->expandUses) cpphash_noteExpandedUse(hp->name);

  std::vector<MacroArg> args;
  bool restZero = false;
  /* Directives among the arguments may redefine or remove the macro:
  ** the call uses the definition it started with. */
  ppMacroDef *own = NULL;
  if (defn->nargs >= 0) {
    own = cpphash_copyDefinition(defn);
    defn = own;
    g_cppState.buffer->cur++; /* the '(' */
    s_collecting.push_back(hp);
    bool ok = collectArgs(defn, args, startLine, startCol);
    s_collecting.pop_back();
    if (!ok) {
      cpphash_freeDefinition(own);
      if (hp->type == T_UNUSED && !cppmacro_isCollecting(hp)) cpphash_releaseNode(hp);
      return;
    }
    int nargs = defn->nargs;
    int n = (int)args.size();
    if (n == 1 && nargs != 1 && isBlank(unescape(args[0].raw))) n = 0;
    /* A macro whose only parameter is the rest takes a blank argument as
    ** none, so that ", ## rest" loses its comma (the GNU reading). */
    if (n == 1 && nargs == 1 && defn->rest_args && isBlank(unescape(args[0].raw))) restZero = true;
    if (nargs == 0 && n > 0) {
      cppReader_error(message("arguments given to macro `%s'", hp->name));
    } else if (n < nargs) {
      if (n == nargs - 1 && defn->rest_args) {
        restZero = true;
      } else if (n == 0) {
        cppReader_error(message("macro `%s' used without args", hp->name));
      } else if (n == 1) {
        cppReader_error(message("macro `%s' used with just one arg", hp->name));
      } else {
        cppReader_error(message("macro `%s' used with only %d args", hp->name, n));
      }
    } else if (n > nargs) {
      cppReader_error(message("macro `%s' used with too many (%d) args", hp->name, n));
    }
    if (n == 0) args.clear();
    while ((int)args.size() < nargs) args.push_back(MacroArg());
  }

  /* The expansion. */
  std::string x;
  const char *exp = defn->expansion;
  int offset = 0;
  for (ppReflist *r = defn->pattern; r != NULL; r = r->next) {
    size_t countBefore = x.size();
    int n = r->nchars;
    if (offset + n > defn->length) n = defn->length - offset;
    if (n > 0) x.append(exp + offset, (size_t)n);
    offset += n;
    if (r->argno < 0 || r->argno >= (int)args.size()) continue;
    MacroArg &a = args[(size_t)r->argno];
    if (r->stringify) {
      if (!a.haveStringified) {
        cppmacro_stringify(a.raw.data(), a.raw.size(), a.stringified);
        a.haveStringified = true;
      }
      x += a.stringified;
    } else if (r->raw_before || r->raw_after) {
      const char *p = a.raw.data();
      const char *end = p + a.raw.size();
      if (r->raw_before) trimFront(p, end);
      if (r->raw_after) trimBack(p, end);
      if (r->raw_before && p + 1 < end && p[0] == '@' && p[1] == '-') p += 2;
      if (restZero && r->rest_args && r->raw_before && p == end) {
        /* ", ## rest" with no rest argument: the comma goes too (and only
        ** the comma: what stands before it stays) */
        size_t k = x.size();
        while (k > countBefore && is_space[(unsigned char)x[k - 1]]) k--;
        if (k > countBefore && x[k - 1] == ',') x.resize(k - 1);
      }
      x.append(p, (size_t)(end - p));
    } else {
      if (!a.haveExpanded) {
        a.expanded = expandArg(a);
        a.haveExpanded = true;
      }
      if (!a.expanded.empty() && !x.empty() && cppmacro_unsafeChars((unsigned char)x.back(), (unsigned char)a.expanded[0])) {
        x += "@ ";
      }
      x += a.expanded;
      if (!x.empty() && offset < defn->length && cppmacro_unsafeChars((unsigned char)x.back(), (unsigned char)exp[offset])) {
        x += "@ ";
      }
    }
  }
  if (offset < defn->length) x.append(exp + offset, (size_t)(defn->length - offset));

  cpphash_freeDefinition(own);
  ppBuffer *mb = cpplib_pushBuffer(x.data(), x.size(), PPB_MACRO);
  if (mb == NULL) {
    if (hp->type == T_UNUSED && !cppmacro_isCollecting(hp)) cpphash_releaseNode(hp);
    return;
  }
  mb->has_escapes = 1;
  mb->src_line = nameLine;
  cpplib_noteExpansion(useColumn);
  if (hp->type == T_UNUSED && cppmacro_isCollecting(hp)) {
    /* removed, and still needed by an outer collection */
  } else {
    mb->hnode = hp;
    if (hp->type == T_MACRO) hp->type = T_DISABLED;
  }

  /* Separators at the ends that cannot matter are dropped. */
  if (x.size() >= 3 && x[0] == '@' && x[1] == ' '
      && (is_idchar[(unsigned char)x[2]] || x[2] == '(' || x[2] == '\'' || x[2] == '"')) {
    mb->cur += 2;
  }
  if (mb->rlimit - mb->cur >= 3 && mb->rlimit[-2] == '@' && mb->rlimit[-1] == ' ') {
    int c1 = (unsigned char)mb->rlimit[-3];
    ppBuffer *outer = cpplib_prevBuffer(mb);
    int c2 = outer != NULL ? cpplib_peek(outer) : -1;
    if (c2 < 0 || !cppmacro_unsafeChars(c1, c2)) mb->rlimit -= 2;
  }
}

} // namespace

/* The source column where the name just read into the token buffer from
** nameStart on begins, when it was read from the file (0 otherwise); with
** next, the column after it. */
static int nameColumn(size_t nameStart, int *next) {
  ppBuffer *b = g_cppState.buffer;
  if (b == NULL || b->kind != PPB_FILE) return 0;
  int line, col;
  cpplib_lineAndCol(b, &line, &col);
  if (next != NULL) *next = col;
  int start = col - (int)(cpplib_written() - nameStart);
  return start > 0 ? start : 1;
}

int cppmacro_expandName(ppHashNode *hp, size_t nameStart) {
  switch (hp->type) {
  case T_DISABLED:
    if (g_cppState.output_escapes) {
      std::string name(cpplib_textAt(nameStart), cpplib_written() - nameStart);
      cpplib_setWritten(nameStart);
      cpplib_puts("@-", 2);
      cpplib_puts(name.data(), name.size());
    }
    return CPP_NAME;
  case T_SPEC_DEFINED:
    cpplib_setWritten(nameStart);
    cppcond_expandDefined();
    return CPP_NUMBER;
  case T_MACRO: {
    if (hp->value.defn == NULL) return CPP_NAME;
    int useColumn = nameColumn(nameStart, NULL);
    int nameLine = cpplib_tokenLine(g_cppState.buffer);
    bool outer = g_cppState.buffer != NULL && g_cppState.buffer->kind == PPB_FILE;
    if (hp->value.defn->nargs >= 0 && !lookaheadParen()) return CPP_NAME;
    if (outer) {
      s_outerLine = nameLine;
      s_outerObjectLike = hp->value.defn->nargs < 0;
    }
    cpplib_setWritten(nameStart);
    expandMacro(hp, useColumn, nameLine);
    return CPPMACRO_PUSHED;
  }
  case T_UNUSED:
    return CPP_NAME;
  default: {
    int next = 0;
    int useColumn = nameColumn(nameStart, &next);
    size_t nameLength = cpplib_written() - nameStart;
    cpplib_setWritten(nameStart);
    ppToken kind = CPP_NAME;
    specialSymbol(hp, &kind);
    if (useColumn > 0 && cpplib_written() - nameStart != nameLength) {
      cpplib_noteReplacedName(nameStart, useColumn, next);
    }
    return kind;
  }
  }
}
