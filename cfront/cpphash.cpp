/*
** cpphash.cpp: the macro table, macro definitions and the keep decision.
*/
#include "basic.h"
#include "cpphash.h"
#include "cpplib.h"
#include "cppmacro.h"
#include "cpperror.h"
#include "context.h"
#include "cstring.h"
#include "ctype.h"
#include "fileloc.h"
#include "flags.h"
#include "globSet.h"
#include "llerror.h"
#include "message.h"
#include "sRefSet.h"
#include "typeIdSet.h"
#include "uentry.h"
#include "usymtab.h"
#include "sRef.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

ppKeepState g_cppKeep;

/* The scanner reads kept definitions: the keep decision always holds.
** Left for earlier callers, which have nothing to switch any more. */
void cpphash_setKeepEnabled(bool on) {
  (void)on;
}

static ppHashNode *s_table[PP_HASHSIZE];
static ppHashNode *s_saved[PP_HASHSIZE];
static bool s_haveSaved = false;

/* Interned #line and file names (live for the run). */
struct ppNameNode {
  struct ppNameNode *next;
  cstring name;
};
static ppNameNode *s_fileNames[PP_FILENAME_HASHSIZE];

int cpphash_hashName(const char *name, int len, int size) {
  unsigned int h = 0;
  for (int i = 0; i < len; i++) h = cpphash_hashStep(h, (unsigned char)name[i]);
  return cpphash_bucketOf(h, size);
}

static int identLength(const char *name) {
  int n = 0;
  while (is_idchar[(unsigned char)name[n]]) n++;
  return n;
}

ppHashNode *cpphash_lookup(const char *name, int len, int bucket) {
  if (name == NULL) return NULL;
  if (len < 0) len = identLength(name);
  if (bucket < 0) bucket = cpphash_hashName(name, len, PP_HASHSIZE);
  for (ppHashNode *b = s_table[bucket]; b != NULL; b = b->next) {
    if (b->length == len && memcmp(b->name, name, (size_t)len) == 0) return b;
  }
  return NULL;
}

ppHashNode *cpphash_lookupExpand(const char *name, int len, int bucket) {
  ppHashNode *hp = cpphash_lookup(name, len, bucket);
  /* A conditional still takes the value of a kept definition: only the
  ** text that reaches the scanner keeps its name unexpanded. */
  if (g_cppState.parsing_if_directive) return hp;
  if (hp != NULL && (hp->type == T_MACRO || hp->type == T_DISABLED)
      && hp->value.defn != NULL && hp->value.defn->noExpand && !hp->value.defn->expandUses) {
    return NULL;
  }
  return hp;
}

static ppHashNode *makeNode(const char *name, int len) {
  ppHashNode *hp = (ppHashNode *)dmalloc(sizeof(ppHashNode) + (size_t)len + 1);
  hp->name = (char *)(hp + 1);
  memcpy(hp->name, name, (size_t)len);
  hp->name[len] = '\0';
  hp->length = len;
  return hp;
}

static void linkNode(ppHashNode **table, ppHashNode *hp, int bucket) {
  hp->bucket_hdr = &table[bucket];
  hp->next = table[bucket];
  hp->prev = NULL;
  if (hp->next != NULL) hp->next->prev = hp;
  table[bucket] = hp;
}

ppHashNode *cpphash_install(const char *name, int len, int type, int ivalue, char *value, int bucket) {
  if (len < 0) len = identLength(name);
  if (bucket < 0) bucket = cpphash_hashName(name, len, PP_HASHSIZE);
  ppHashNode *hp = makeNode(name, len);
  hp->type = type;
  if (type == T_CONST) {
    llassert(value == NULL);
    hp->value.ival = ivalue;
  } else {
    hp->value.cpval = value;
  }
  linkNode(s_table, hp, bucket);
  return hp;
}

static ppMacroDef *copyDefinition(ppMacroDef *d);

static void freeDefinition(ppMacroDef *d) {
  if (d == NULL) return;
  ppReflist *r = d->pattern;
  while (r != NULL) {
    ppReflist *n = r->next;
    sfree(r);
    r = n;
  }
  sfree(d->args.argnames);
  sfree(d);
}

static void freeNodeValue(ppHashNode *hp) {
  if (hp->type == T_MACRO || hp->type == T_DISABLED) {
    freeDefinition(hp->value.defn);
  } else if (hp->type == T_PCSTRING) {
    sfree(hp->value.cpval);
  }
  hp->value.cpval = NULL;
}

void cpphash_deleteMacro(ppHashNode *hp) {
  if (hp == NULL) return;
  if (hp->prev != NULL) hp->prev->next = hp->next;
  if (hp->next != NULL) hp->next->prev = hp->prev;
  if (*hp->bucket_hdr == hp) *hp->bucket_hdr = hp->next;
  /* A macro whose expansion is being read keeps its definition until the
  ** expansion buffer is done with it. */
  bool inUse = cppmacro_isCollecting(hp);
  for (ppBuffer *b = g_cppState.buffer; b != NULL && b < cpplib_stackEnd(); b = cpplib_prevBuffer(b)) {
    if (b->hnode == hp) {
      inUse = true;
      break;
    }
  }
  if (inUse) {
    /* released with the buffer's clean-up */
    hp->type = T_UNUSED;
    hp->bucket_hdr = NULL;
    return;
  }
  freeNodeValue(hp);
  sfree(hp);
}

void cpphash_releaseNode(ppHashNode *hp) {
  if (hp == NULL) return;
  if (hp->type == T_DISABLED) {
    hp->type = T_MACRO;
  } else if (hp->type == T_UNUSED) {
    freeDefinition(hp->value.defn);
    sfree(hp);
  }
}

static bool isBuiltinKind(int type) {
  return type != T_MACRO && type != T_DISABLED;
}

void cpphash_removeAll(const char *name, int len, bool warnBuiltin) {
  ppHashNode *hp;
  while ((hp = cpphash_lookup(name, len, -1)) != NULL) {
    if (warnBuiltin && isBuiltinKind(hp->type)) {
      cppReader_warning(message("Undefining preprocessor builtin: %s", hp->name));
    }
    cpphash_deleteMacro(hp);
  }
}

/* The identifier at the start of text; *bad when it was reported. */
static int checkName(const char *text, const char *usage, bool *bad) {
  *bad = false;
  const unsigned char *p = (const unsigned char *)text;
  int len = 0;
  while (is_idchar[p[len]]) len++;
  if (len == 0 || (len == 1 && p[0] == 'L' && (p[1] == '\'' || p[1] == '"'))) {
    cppReader_error(message("invalid %s name", usage));
    *bad = true;
  } else if (!is_idstart[p[0]]) {
    cstring nm = cstring_prefix(text, len);
    cppReader_error(message("invalid %s name `%q'", usage, nm));
    *bad = true;
  } else if (len == 7 && strncmp(text, "defined", 7) == 0) {
    cppReader_error(message("invalid %s name `defined'", usage));
    *bad = true;
  }
  return len;
}

int cpphash_checkMacroName(const char *text, const char *usage) {
  bool bad;
  return checkName(cstring_toCharsSafe(text), usage, &bad);
}

/*
** Parsing a definition
*/

namespace {

struct ParamInfo {
  std::string name;
  bool rest;
};

inline bool isHSpace(unsigned char c) { return is_hor_space[c]; }
inline bool isWhite(unsigned char c) { return is_space[c]; }

/* End of a string or character constant starting at p (the quote). */
const char *skipQuoted(const char *p, const char *end) {
  char q = *p++;
  while (p < end) {
    if (*p == '\\' && p + 1 < end) {
      p += 2;
      continue;
    }
    if (*p == q) return p + 1;
    if (*p == '\n' && q == '\'') return p;
    p++;
  }
  return end;
}

/* End of a comment (raw or already rewritten) starting at p, or NULL. */
const char *skipComment(const char *p, const char *end) {
  if (p + 1 < end && p[0] == '/' && p[1] == '*') {
    const char *q = p + 2;
    while (q + 1 < end && !(q[0] == '*' && q[1] == '/')) q++;
    return q + 1 < end ? q + 2 : end;
  }
  if (p + 1 < end && p[0] == '/' && p[1] == '/') {
    const char *q = p + 2;
    while (q < end && *q != '\n') q++;
    return q;
  }
  if (p + 1 < end && p[0] == '%' && p[1] == '{') {
    const char *q = p + 2;
    while (q + 1 < end && !(q[0] == '%' && q[1] == '}')) q++;
    return q + 1 < end ? q + 2 : end;
  }
  return NULL;
}

} // namespace

/* Builds the definition record from the parsed pieces. */
static ppMacroDef *makeDefinition(int nargs, bool rest, const std::vector<ParamInfo> &params,
                                  const std::string &exp, std::vector<ppReflist> &refs,
                                  bool predefined, bool noExpand, bool hasLocation, bool expandUses) {
  ppMacroDef *d = (ppMacroDef *)dmalloc(sizeof(ppMacroDef) + exp.size() + 1);
  d->nargs = nargs;
  d->length = (int)exp.size();
  d->predefined = predefined;
  d->expansion = (char *)(d + 1);
  memcpy(d->expansion, exp.data(), exp.size());
  d->expansion[exp.size()] = '\0';
  d->noExpand = noExpand;
  d->expandUses = noExpand && expandUses;
  d->rest_args = rest;
  ppReflist **tail = &d->pattern;
  for (ppReflist &r : refs) {
    ppReflist *n = dnew(ppReflist);
    *n = r;
    n->next = NULL;
    *tail = n;
    tail = &n->next;
  }
  std::string names;
  for (size_t i = 0; i < params.size(); i++) {
    if (i > 0) names += ", ";
    names += params[i].name;
  }
  d->args.argnames = (char *)dmalloc(names.size() + 1);
  memcpy(d->args.argnames, names.data(), names.size());
  d->args.argnames[names.size()] = '\0';
  if (hasLocation) {
    ppBuffer *fb = cpplib_fileBuffer();
    if (fb != NULL) {
      int line, col;
      cpplib_lineAndCol(fb, &line, &col);
      d->line = g_cppState.in_directive_line ? g_cppState.directive_line : line;
      d->file = fb->nominal_fname;
    }
  }
  return d;
}

/* Parses the replacement text body[0..len).  Answers false when it was
** rejected (the error has been reported). */
static bool collectExpansion(const char *body, const char *end, int nargs,
                             const std::vector<ParamInfo> &params,
                             std::string &exp, std::vector<ppReflist> &refs) {
  /* trim white space at both ends */
  while (body < end && isWhite((unsigned char)*body)) body++;
  while (end > body && isWhite((unsigned char)end[-1])) end--;

  if (end - body >= 2 && body[0] == '#' && body[1] == '#') {
    cppReader_error(cstring_copy("`##' at start of macro definition"));
    return false;
  }
  if (end - body >= 2 && end[-1] == '#' && end[-2] == '#') {
    cppReader_error(cstring_copy("`##' at end of macro definition"));
    return false;
  }

  exp = "@ ";
  size_t lastRefEnd = 0;  /* position in exp after the last reference */
  bool pasteNext = false;          /* a ## was just seen */
  bool stringifyNext = false;
  const char *p = body;

  auto flushRef = [&](int argno, bool rest) {
    ppReflist r;
    memset(&r, 0, sizeof r);
    r.nchars = (int)(exp.size() - lastRefEnd);
    r.argno = argno;
    r.rest_args = rest;
    r.stringify = stringifyNext;
    r.raw_before = pasteNext;
    refs.push_back(r);
    lastRefEnd = exp.size();
    stringifyNext = false;
    pasteNext = false;
  };

  while (p < end) {
    unsigned char c = (unsigned char)*p;
    if (c == '"' || c == '\'') {
      const char *q = skipQuoted(p, end);
      exp.append(p, (size_t)(q - p));
      p = q;
      pasteNext = false;
      continue;
    }
    const char *cend = skipComment(p, end);
    if (cend != NULL) {
      exp.append(p, (size_t)(cend - p));
      p = cend;
      continue;
    }
    if (c == '#' && p + 1 < end && p[1] == '#') {
      /* token pasting: remove the white space around it */
      while (exp.size() > lastRefEnd && isWhite((unsigned char)exp.back())) exp.pop_back();
      if (exp.size() == lastRefEnd && !refs.empty()) {
        /* nothing since the last parameter: it is pasted after */
        refs.back().raw_after = true;
      }
      p += 2;
      while (p < end && isWhite((unsigned char)*p)) p++;
      pasteNext = true;
      continue;
    }
    if (c == '#' && nargs >= 0) {
      const char *q = p + 1;
      while (q < end && isHSpace((unsigned char)*q)) q++;
      int n = 0;
      while (q + n < end && is_idchar[(unsigned char)q[n]]) n++;
      int argno = -1;
      if (n > 0) {
        for (size_t i = 0; i < params.size(); i++) {
          if (params[i].name.size() == (size_t)n && memcmp(params[i].name.data(), q, (size_t)n) == 0) {
            argno = (int)i;
            break;
          }
        }
      }
      if (argno < 0) {
        cppReader_error(cstring_copy("`#' operator is not followed by a macro argument name"));
        return false;
      }
      stringifyNext = true;
      flushRef(argno, params[(size_t)argno].rest);
      p = q + n;
      continue;
    }
    if (is_idstart[c]) {
      const char *q = p;
      while (q < end && is_idchar[(unsigned char)*q]) q++;
      int n = (int)(q - p);
      int argno = -1;
      if (nargs > 0) {
        for (size_t i = 0; i < params.size(); i++) {
          if (params[i].name.size() == (size_t)n && memcmp(params[i].name.data(), p, (size_t)n) == 0) {
            argno = (int)i;
            break;
          }
        }
      }
      if (argno >= 0) {
        flushRef(argno, params[(size_t)argno].rest);
      } else {
        exp.append(p, (size_t)n);
        pasteNext = false;
      }
      p = q;
      continue;
    }
    if (c >= '0' && c <= '9') {
      /* a number: its letters are no parameter names */
      const char *q = p;
      while (q < end && (is_idchar[(unsigned char)*q] || *q == '.'
                         || ((*q == '+' || *q == '-') && q > p
                             && (q[-1] == 'e' || q[-1] == 'E' || q[-1] == 'p' || q[-1] == 'P')))) {
        q++;
      }
      exp.append(p, (size_t)(q - p));
      p = q;
      pasteNext = false;
      continue;
    }
    if (c == '@') {
      exp += "@@";
      p++;
      pasteNext = false;
      continue;
    }
    exp += (char)c;
    if (!isWhite(c)) pasteNext = false;
    p++;
  }
  exp += "@ ";
  return true;
}

/* Whitespace-insensitive form of a definition for the redefinition rule. */
static std::string canonicalForm(ppMacroDef *d) {
  std::string raw;
  const char *p = d->expansion;
  for (ppReflist *r = d->pattern; r != NULL; r = r->next) {
    raw.append(p, (size_t)r->nchars);
    p += r->nchars;
    raw += '\x01';
    raw += std::to_string(r->argno);
    raw += '\x02';
    raw += (char)((r->stringify ? 1 : 0) | (r->raw_before ? 2 : 0) | (r->raw_after ? 4 : 0)
                  | (r->rest_args ? 8 : 0) | 0x10);
    raw += '\x01';
  }
  raw.append(p, (size_t)(d->expansion + d->length - p));
  std::string out;
  bool space = false;
  for (char ch : raw) {
    if (isWhite((unsigned char)ch)) {
      space = true;
      continue;
    }
    if (space && !out.empty()) out += ' ';
    space = false;
    out += ch;
  }
  return out;
}

bool cpphash_compareDefs(ppMacroDef *d1, ppMacroDef *d2) {
  if (d1 == NULL || d2 == NULL) return d1 != d2;
  if (d1->nargs != d2->nargs) return true;
  if (d1->rest_args != d2->rest_args) return true;
  if (strcmp(cstring_toCharsSafe(d1->args.argnames), cstring_toCharsSafe(d2->args.argnames)) != 0) return true;
  return canonicalForm(d1) != canonicalForm(d2);
}

static bool definitionMakesText(const ppMacroDef *d, int depth);

/* A kept function-like macro whose replacement is a call of a macro that
** makes text ("#define Q(x) Q_(x)" before "#define Q_(x) #x") could not
** be told from a function when it was kept: once the macro it calls is
** known to make text, its uses are expanded, since a use of it may be
** joined to string literals.  added is the definition just made. */
static void expandTextMakers(const ppMacroDef *added) {
  if (!definitionMakesText(added, 0)) return;
  for (ppHashNode *head : s_table) {
    for (ppHashNode *hp = head; hp != NULL; hp = hp->next) {
      if (hp->type != T_MACRO && hp->type != T_DISABLED) continue;
      ppMacroDef *d = hp->value.defn;
      if (d == NULL || !d->noExpand || d->expandUses || d->nargs < 0) continue;
      if (definitionMakesText(d, 0)) d->expandUses = true;
    }
  }
}

/* Installs the definition of name, reporting a redefinition. */
static void installDefinition(const char *name, int len, ppMacroDef *defn) {
  int bucket = cpphash_hashName(name, len, PP_HASHSIZE);
  ppHashNode *hp = cpphash_lookup(name, len, bucket);
  if (hp == NULL) {
    hp = cpphash_install(name, len, T_MACRO, 0, NULL, bucket);
    hp->value.defn = defn;
    return;
  }
  bool ok = false;
  if (hp->type == T_PCSTRING) {
    ok = true;
  } else if (hp->type == T_MACRO || hp->type == T_DISABLED) {
    ok = !cpphash_compareDefs(defn, hp->value.defn);
  }
  if (!ok) {
    cpplib_setLocation();
    cstring nm = cstring_prefix(name, len);
    if (hp->type == T_MACRO || hp->type == T_DISABLED) {
      ppMacroDef *old = hp->value.defn;
      if (old != NULL && !old->noExpand) {
        cstring where = old->file != NULL ? fileloc_formatLine(old->file, old->line)
                                          : cstring_copy("Command Line");
        llerror_ppError(FLG_MACROREDEF, message("Macro %s already defined", nm),
                        message("%q: Previous definition of %s", where, nm));
      }
    } else {
      llerror_ppMessage(FLG_MACROREDEF, message("Macro %s already defined", nm));
    }
    cstring_free(nm);
  }
  /* Expansion buffers hold copies of their text, so the old record can
  ** go even while the macro is being expanded. */
  if (hp->type == T_MACRO || hp->type == T_DISABLED) {
    freeDefinition(hp->value.defn);
  } else if (hp->type == T_PCSTRING) {
    sfree(hp->value.cpval);
  }
  if (hp->type != T_DISABLED) hp->type = T_MACRO;
  hp->value.defn = defn;
}

int cpphash_define(const char *text, size_t len, bool predefined, bool noExpand, bool hasLocation,
                   bool expandUses) {
  const char *p = text;
  const char *end = text + len;
  while (p < end && isHSpace((unsigned char)*p)) p++;

  /* The name: work on a terminated copy so that the check cannot read
  ** past the text. */
  std::string rest(p, (size_t)(end - p));
  bool bad;
  int symlen = checkName(rest.c_str(), "macro", &bad);
  if (bad) return 1;
  const char *name = p;
  p += symlen;

  std::vector<ParamInfo> params;
  int nargs = -1;
  bool restArgs = false;

  if (p < end && *p == '(') {
    p++;
    nargs = 0;
    while (p < end && isHSpace((unsigned char)*p)) p++;
    if (p < end && *p == ')') {
      p++;
    } else {
      for (;;) {
        while (p < end && isHSpace((unsigned char)*p)) p++;
        ParamInfo pi;
        pi.rest = false;
        if (end - p >= 3 && p[0] == '.' && p[1] == '.' && p[2] == '.') {
          /* an unnamed variable argument list, named __VA_ARGS__ in the
          ** replacement */
          pi.name = "__VA_ARGS__";
          pi.rest = true;
          p += 3;
        } else {
          const char *s = p;
          if (p < end && !is_idstart[(unsigned char)*p] && *p != ',' && *p != ')') {
            cppReader_pedwarn(cstring_copy("invalid character in macro parameter name"));
          }
          while (p < end && is_idchar[(unsigned char)*p]) p++;
          pi.name.assign(s, (size_t)(p - s));
          if (end - p >= 3 && p[0] == '.' && p[1] == '.' && p[2] == '.') {
            pi.rest = true;
            p += 3;
          }
        }
        while (p < end && isHSpace((unsigned char)*p)) p++;
        if (p >= end) {
          cppReader_error(cstring_copy("unterminated parameter list in `#define'"));
          return 1;
        }
        if (pi.name.empty() || (*p != ',' && *p != ')')) {
          cppReader_error(cstring_copy("Parameter list for #define is not parseable"));
          return 1;
        }
        for (const ParamInfo &q : params) {
          if (q.name == pi.name) {
            cppReader_error(message("duplicate argument name `%q' in `#define'",
                                    cstring_copy(pi.name.c_str())));
            return 1;
          }
        }
        if (restArgs) {
          cppReader_pedwarn(message("another parameter follows `%s'", params.back().name.c_str()));
        }
        if (pi.rest) restArgs = true;
        params.push_back(pi);
        nargs++;
        if (*p == ')') {
          p++;
          break;
        }
        p++; /* the comma */
        while (p < end && isHSpace((unsigned char)*p)) p++;
        if (p >= end) {
          cppReader_error(cstring_copy("unterminated parameter list in `#define'"));
          return 1;
        }
      }
    }
  } else if (p < end && !isWhite((unsigned char)*p)) {
    cppReader_pedwarn(message("Missing white space after #define %q", cstring_prefix(name, symlen)));
  }

  std::string exp;
  std::vector<ppReflist> refs;
  if (!collectExpansion(p, end, nargs, params, exp, refs)) return 1;

  ppMacroDef *defn = makeDefinition(nargs, restArgs, params, exp, refs, predefined, noExpand, hasLocation,
                                    expandUses);
  installDefinition(name, symlen, defn);
  if (!noExpand && nargs >= 0) expandTextMakers(defn);
  return 0;
}

/*
** The keep decision
*/

/* While an entry is made for a definition (or a message given), the
** current location stands at column 1 of the line where the definition
** starts (set from the reader, the location is on that line however many
** lines the definition was continued over). */
namespace {
struct LineBefore {
  int oldCol = 0;
  bool active = false;
  LineBefore() {
    if (g_currentloc != NULL && !fileloc_isBuiltin(g_currentloc)) {
      oldCol = g_currentloc->column;
      g_currentloc->column = 1;
      active = true;
    }
  }
  ~LineBefore() {
    if (active && g_currentloc != NULL) g_currentloc->column = oldCol;
  }
};
} // namespace

/* An entry whose last location was made by this decision. */
static bool madeByPreprocessor(uentry ue) {
  fileloc last = uentry_whereLast(ue);
  return last != NULL && last->kind == FL_PREPROC;
}

static fileloc preprocLocation(void) {
  return fileloc_lineOnly(g_currentloc);
}

/* Words that make a replacement declaration syntax rather than a value
** or a statement: a use of such a macro only parses once expanded. */
static bool isDeclarationWord(std::string_view w) {
  /* Grouped by length: most names are compared with a few words, or
  ** with none. */
  static const std::string_view len3[] = {"int"};
  static const std::string_view len4[] = {"auto", "char", "enum", "long", "void"};
  static const std::string_view len5[] = {"const", "float", "short", "union"};
  static const std::string_view len6[] = {"double", "extern", "signed", "static", "struct", "inline"};
  static const std::string_view len7[] = {"typedef", "__const"};
  static const std::string_view len8[] = {"register", "unsigned", "volatile", "__inline", "restrict"};
  static const std::string_view len9[] = {"_Noreturn"};
  static const std::string_view len10[] = {"__inline__", "__declspec", "__restrict"};
  static const std::string_view len13[] = {"__attribute__", "__extension__"};
  auto among = [w](const auto &words) {
    for (std::string_view x : words) {
      if (w == x) return true;
    }
    return false;
  };
  switch (w.size()) {
  case 3: return among(len3);
  case 4: return among(len4);
  case 5: return among(len5);
  case 6: return among(len6);
  case 7: return among(len7);
  case 8: return among(len8);
  case 9: return among(len9);
  case 10: return among(len10);
  case 13: return among(len13);
  default: return false;
  }
}

/* Words after which a name may follow in a value or a statement. */
static bool takesFollowingName(std::string_view w) {
  static const std::string_view words[] = {"sizeof", "return", "goto", "case", "else",
                                           "do",     "if",     "while", "switch"};
  for (std::string_view x : words) {
    if (w == x) return true;
  }
  return false;
}

/* Whether the replacement toks is the head of a statement whose rest
** follows the macro's use: a control header without its body
** ("switch (o)", "for (;;)", "else", "do") or a label ("case l:"). */
static bool replacementIsStatementHead(const std::vector<std::string_view> &toks) {
  if (toks.empty()) return false;
  std::string_view last = toks.back();
  if (last == "else" || last == "do" || last == ":") return true;
  if (last != ")") return false;
  int level = 0;
  for (size_t i = toks.size(); i-- > 0;) {
    if (toks[i] == ")") level++;
    else if (toks[i] == "(" && --level == 0) {
      if (i == 0) return false;
      std::string_view w = toks[i - 1];
      return w == "if" || w == "while" || w == "switch" || w == "for";
    }
  }
  return false;
}

/* The words of replacement text [t, tend): names, numbers, one "\"" for
** each string or character literal, and every other character alone; blanks
** and newlines part them.  With separators, the text is a stored
** expansion, whose "@" marks are dropped and whose "@@" is one '@'.  The
** words are views of the text (or of constant text), valid while it is. */
static std::vector<std::string_view> replacementTokens(const char *t, const char *tend, bool separators) {
  std::vector<std::string_view> toks;
  while (t < tend) {
    unsigned char c = (unsigned char)*t;
    if (separators && c == '@' && t + 1 < tend && t[1] == '@') {
      toks.emplace_back("@", 1);
      t += 2;
    } else if ((separators && c == '@') || isWhite(c) || c == '\n') {
      t++;
    } else if (c == '"' || c == '\'') {
      char q = *t++;
      while (t < tend && *t != q) {
        if (*t == '\\' && t + 1 < tend) t++;
        t++;
      }
      if (t < tend) t++;
      toks.emplace_back("\"", 1);
    } else if (is_idstart[c]) {
      const char *w = t;
      while (t < tend && is_idchar[(unsigned char)*t]) t++;
      toks.emplace_back(w, (size_t)(t - w));
    } else if ((c >= '0' && c <= '9') || (c == '.' && t + 1 < tend && t[1] >= '0' && t[1] <= '9')) {
      /* a number, suffix and all ("1U", "0x7f", "1e-5") */
      const char *w = t++;
      while (t < tend && (is_idchar[(unsigned char)*t] || *t == '.'
                          || ((*t == '+' || *t == '-')
                              && (t[-1] == 'e' || t[-1] == 'E' || t[-1] == 'p' || t[-1] == 'P')))) {
        t++;
      }
      toks.emplace_back(w, (size_t)(t - w));
    } else {
      toks.emplace_back(t, 1);
      t++;
    }
  }
  return toks;
}

/* Whether a defined macro makes text rather than a value: its whole
** replacement is stringized or pasted parameters ("#x", "a ## b"), or a
** call of such a macro ("TOSTR(x)" with TOSTR(x) defined as "TOSTRAUX(x)"
** and that as "#x").  A use of it may be joined to string literals.
** depth bounds the chain followed. */
static bool callMakesText(const std::vector<std::string_view> &toks, int depth);

static bool definitionMakesText(const ppMacroDef *d, int depth) {
  if (d == NULL || d->expansion == NULL || depth > 8) return false;
  bool anyRef = false;
  for (const ppReflist *r = d->pattern; r != NULL; r = r->next) {
    anyRef = true;
    if (!r->stringify && !r->raw_before && !r->raw_after) {
      anyRef = false;
      break;
    }
  }
  /* Most replacements are told apart without splitting them into words:
  ** a call "NAME ( ... )" begins with a name, then "(", ends with ")", and
  ** NAME is a function-like macro.  The characters skipped are those the
  ** words leave out. */
  const char *t = d->expansion;
  const char *tend = t + d->length;
  auto skipped = [&](const char *q) {
    unsigned char c = (unsigned char)*q;
    return (c == '@' && !(q + 1 < tend && q[1] == '@')) || isWhite(c) || c == '\n';
  };
  while (t < tend && skipped(t)) t++;
  if (t == tend) return anyRef;
  if (!is_idstart[(unsigned char)*t]) return false;
  const char *name = t;
  while (t < tend && is_idchar[(unsigned char)*t]) t++;
  int nameLength = (int)(t - name);
  while (t < tend && skipped(t)) t++;
  if (t == tend || *t != '(') return false;
  const char *last = tend;
  while (last > t && (isWhite((unsigned char)last[-1]) || last[-1] == '\n' || last[-1] == '@')) last--;
  if (last == t || last[-1] != ')') return false;
  ppHashNode *hp = cpphash_lookup(name, nameLength, -1);
  if (hp == NULL || (hp->type != T_MACRO && hp->type != T_DISABLED)) return false;
  if (hp->value.defn == NULL || hp->value.defn->nargs < 0) return false;

  std::vector<std::string_view> toks = replacementTokens(d->expansion, d->expansion + d->length, true);
  if (toks.empty()) return anyRef;
  return callMakesText(toks, depth + 1);
}

/* Whether the tokens are wholly one call "NAME ( ... )" of a defined macro
** that makes text. */
static bool callMakesText(const std::vector<std::string_view> &toks, int depth) {
  if (toks.size() < 3 || !is_idstart[(unsigned char)toks[0][0]] || toks[1] != "(" || toks.back() != ")") {
    return false;
  }
  int level = 0;
  for (size_t i = 1; i < toks.size(); i++) {
    if (toks[i] == "(") level++;
    else if (toks[i] == ")") {
      level--;
      if (level == 0 && i + 1 != toks.size()) return false;
    }
  }
  ppHashNode *hp = cpphash_lookup(toks[0].data(), (int)toks[0].size(), -1);
  if (hp == NULL || (hp->type != T_MACRO && hp->type != T_DISABLED)) return false;
  if (hp->value.defn == NULL || hp->value.defn->nargs < 0) return false;
  return definitionMakesText(hp->value.defn, depth);
}

static bool takesFollowingName(std::string_view w);

static bool startsOperand(std::string_view t) {
  unsigned char c = (unsigned char)t[0];
  return is_idstart[c] || (c >= '0' && c <= '9') || c == '"' || c == '(';
}

/* For each function-like macro defined so far, the parameters (bit n
** for parameter n, the first 64) that its replacement uses as a type or
** as a statement; a use of the macro passes a type name or code there. */
static std::unordered_map<std::string, unsigned long long> s_syntaxParams;

/* The parameters (as bits) that the replacement toks uses as a type or
** as code: a cast "(t) x" or "(t)(x)", a pointer type "t *" closing a
** cast or an argument ("cast(t *, p)"), "sizeof (t)", a whole statement
** "{ pre; ... }", or a whole argument in such a place of another macro
** ("cast(t, x)" with cast's first parameter a type). */
static unsigned long long syntaxParameters(const std::vector<std::string_view> &toks,
                                           const std::vector<std::string> &params) {
  if (params.empty()) return 0;
  auto paramIndex = [&](std::string_view t) -> int {
    for (size_t n = 0; n < params.size(); n++) {
      if (params[n] == t) return (int)n;
    }
    return -1;
  };
  unsigned long long mask = 0;
  /* the macro calls open around the current token: name's parameters
  ** and the argument number reached */
  struct Call {
    const unsigned long long *params;
    int arg;
    size_t depth;
  };
  std::vector<Call> calls;
  size_t depth = 0;
  for (size_t i = 0; i < toks.size(); i++) {
    std::string_view t = toks[i];
    if (t == "(") {
      depth++;
      if (i > 0 && is_idstart[(unsigned char)toks[i - 1][0]]) {
        auto found = s_syntaxParams.find(std::string(toks[i - 1]));
        if (found != s_syntaxParams.end() && found->second != 0) calls.push_back({&found->second, 0, depth});
      }
      continue;
    }
    if (t == ")") {
      if (!calls.empty() && calls.back().depth == depth) calls.pop_back();
      if (depth > 0) depth--;
      continue;
    }
    if (t == ",") {
      if (!calls.empty() && calls.back().depth == depth) calls.back().arg++;
      continue;
    }
    int n = paramIndex(t);
    if (n < 0 || n >= 64) continue;
    unsigned long long bit = 1ull << n;
    const std::string_view *prev = i > 0 ? &toks[i - 1] : NULL;
    const std::string_view *next = i + 1 < toks.size() ? &toks[i + 1] : NULL;
    if (prev != NULL && *prev == "(" && next != NULL && *next == ")") {
      /* "(t) x", but not a call "f(t) x" */
      bool call = i >= 2 && is_idstart[(unsigned char)toks[i - 2][0]] && !takesFollowingName(toks[i - 2]);
      if (!call && i + 2 < toks.size() && startsOperand(toks[i + 2])) mask |= bit;
      if (i >= 2 && toks[i - 2] == "sizeof") mask |= bit;
    }
    if (next != NULL && *next == "*") {
      size_t j = i + 1;
      while (j < toks.size() && toks[j] == "*") j++;
      if (j < toks.size() && (toks[j] == ")" || toks[j] == ",")) mask |= bit;
    }
    if (next != NULL && *next == ";"
        && (prev == NULL || *prev == "{" || *prev == ";" || *prev == "}" || *prev == "else" || *prev == "do")) {
      mask |= bit;
    }
    /* a whole argument of a macro that takes a type or code there */
    if (!calls.empty() && calls.back().depth == depth && prev != NULL && (*prev == "(" || *prev == ",")
        && next != NULL && (*next == ")" || *next == ",")) {
      int arg = calls.back().arg;
      if (arg < 64 && (*calls.back().params & (1ull << arg)) != 0) mask |= bit;
    }
  }
  return mask;
}

/* Whether the replacement toks is a piece of an expression or a list
** rather than a whole value: a constant holding a comma outside
** parentheses ("js_State *J, js_Function *F", the head of a parameter
** list; "0, 0", initializers), a replacement that begins with an operator
** that only joins two operands ("/ 2", "<< 3"), or with "*" or "&" before
** nothing but numbers ("*(1 << 10)": "64 KB" is a product), or a call
** followed by an operand.  A use of it reads only expanded. */
static bool replacementIsFragment(const std::vector<std::string_view> &all, bool hasParams) {
  /* stylized comments ("%{" ... "%}") are no part of the value */
  std::vector<std::string_view> toks;
  for (size_t i = 0; i < all.size(); i++) {
    if (all[i] == "%" && i + 1 < all.size() && all[i + 1] == "{") {
      size_t j = i + 2;
      while (j + 1 < all.size() && !(all[j] == "%" && all[j + 1] == "}")) j++;
      i = j + 1;
      continue;
    }
    toks.push_back(all[i]);
  }
  if (toks.empty()) return false;
  if (!hasParams) {
    int level = 0;
    for (std::string_view t : toks) {
      if (t == "(" || t == "[" || t == "{") level++;
      else if (t == ")" || t == "]" || t == "}") level--;
      else if (t == "," && level == 0) return true;
    }
  }
  std::string_view first = toks[0];
  static const std::string_view joiners[] = {"/", "%", "<", ">", "=", "|", "^", "?", ":", ",", ")", "]", "}"};
  for (std::string_view j : joiners) {
    if (first == j) return true;
  }
  if (first == ".") return true;
  if (first == "*" || first == "&") {
    bool names = false;
    for (size_t i = 1; i < toks.size(); i++) {
      if (is_idstart[(unsigned char)toks[i][0]] || toks[i] == "\"") names = true;
    }
    if (!names && toks.size() > 1) return true;
  }
  /* A call followed by an operand ("ITEM(a) ITEM(b)", a list of calls to
  ** be put where the macro is used) is two operands in a row; a control
  ** header is the head of a statement, "if (x) y" as "if test(x) y" (a
  ** test that a macro puts in parentheses). */
  auto control = [](std::string_view w) { return w == "if" || w == "while" || w == "for" || w == "switch"; };
  std::vector<bool> calls;
  for (size_t i = 0; i < toks.size(); i++) {
    std::string_view t = toks[i];
    if (t == "(") {
      bool call = i > 0 && is_idstart[(unsigned char)toks[i - 1][0]] && !control(toks[i - 1])
                  && !(i > 1 && control(toks[i - 2]));
      calls.push_back(call);
    } else if (t == ")" && !calls.empty()) {
      bool call = calls.back();
      calls.pop_back();
      if (call && i + 1 < toks.size()) {
        unsigned char n = (unsigned char)toks[i + 1][0];
        if (is_idstart[n] || (n >= '0' && n <= '9') || n == '"') return true;
      }
    }
  }
  return false;
}

/* Whether the replacement text [p, end) (after the name, with the
** parameter list when hasParams) is declaration syntax: a declaration
** word, two names in a row, nothing but one name, a "#" or "##", a
** variable argument list,
** (without parameters) a string, or a call of a macro that makes text
** (so that its result may be joined to a string).  Such a definition is
** expanded: kept, every use of it would be a parse error where the
** checker reads it. */
static bool replacementIsSyntax(const char *p, const char *end, bool hasParams, unsigned long long *syntaxMask) {
  std::vector<std::string> params;
  bool variadic = false;
  if (hasParams) {
    while (p < end && *p != ')') {
      if (is_idstart[(unsigned char)*p]) {
        const char *w = p;
        while (p < end && is_idchar[(unsigned char)*p]) p++;
        params.emplace_back(w, (size_t)(p - w));
      } else {
        if (end - p >= 3 && p[0] == '.' && p[1] == '.' && p[2] == '.') variadic = true;
        p++;
      }
    }
    if (p < end) p++;
  }
  std::vector<std::string_view> toks = replacementTokens(p, end, false);
  *syntaxMask = syntaxParameters(toks, params);

  /* A variable argument list ("...", "rest...") passes its arguments on
  ** as a list, which no parameter of a function stands for. */
  if (variadic) return true;
  /* Stringizing and pasting make text, not a value. */
  for (std::string_view t : toks) {
    if (t == "#") return true;
  }
  /* A string may be joined to its neighbours where the macro is used. */
  if (!hasParams) {
    for (std::string_view t : toks) {
      if (t == "\"") return true;
    }
  }
  if (callMakesText(toks, 0)) return true;
  if (*syntaxMask != 0) return true;
  if (replacementIsStatementHead(toks)) return true;
  if (replacementIsFragment(toks, hasParams)) return true;
  /* A lone name may be a type's: "z_off64_t pos;" reads only expanded. */
  if (toks.size() == 1 && is_idstart[(unsigned char)toks[0][0]]) return true;
  for (size_t i = 0; i < toks.size(); i++) {
    std::string_view t = toks[i];
    if (!is_idstart[(unsigned char)t[0]]) continue;
    if (isDeclarationWord(t)) return true;
    if (i + 1 < toks.size() && is_idstart[(unsigned char)toks[i + 1][0]] && !takesFollowingName(t)) return true;
  }
  return false;
}

/* Whether the replacement text [p, end) of a function-like macro (after
** the name, with the parameter list) is empty. */
static bool replacementIsEmpty(const char *p, const char *end) {
  int level = 0;
  for (; p < end; p++) {
    if (*p == '(') level++;
    else if (*p == ')' && --level == 0) {
      p++;
      break;
    }
  }
  return replacementTokens(p, end, false).empty();
}

bool cpphash_keepDefinition(const char *text, size_t len, bool *expandUses) {
  cpplib_setLocation();
  *expandUses = false;

  if (g_cppKeep.expectiter || g_cppKeep.expectconstant || g_cppKeep.expectenditer) {
    bool wasIter = g_cppKeep.expectiter;
    g_cppKeep.expectenditer = wasIter;
    if (!wasIter) g_cppKeep.expectconstant = false;
    g_cppKeep.expectiter = false;
    if (g_cppKeep.notfunction || g_cppKeep.notparseable) {
      g_cppKeep.notfunction = false;
      g_cppKeep.notparseable = false;
      return false;
    }
    return true;
  }

  /* the name: after '#', blanks, "define" and blanks */
  const char *p = text;
  const char *end = text + len;
  if (p < end && *p == '#') p++;
  while (p < end && (*p == ' ' || *p == '\t')) p++;
  if (end - p >= 6 && strncmp(p, "define", 6) == 0) p += 6;
  while (p < end && (*p == ' ' || *p == '\t')) p++;
  const char *nstart = p;
  /* The name is an identifier, as the definition's own parse reads it. */
  while (p < end && is_idchar[(unsigned char)*p]) p++;
  bool hasParams = p < end && *p == '(';
  std::string sname(nstart, (size_t)(p - nstart));
  const char *name = sname.c_str();
  /* A definition without a proper name is rejected by its parse: no
  ** entry is made for it. */
  if (sname.empty() || !is_idstart[(unsigned char)sname[0]]) return false;

  /* Every function-like definition records which parameters take a type
  ** or code, for the definitions that pass their own parameters on.  A
  ** replacement that reads only expanded is not kept, and gets no entry
  ** as a kept macro would. */
  unsigned long long syntaxMask = 0;
  bool syntax = replacementIsSyntax(p, end, hasParams, &syntaxMask);
  if (hasParams) {
    if (syntaxMask != 0) s_syntaxParams[sname] = syntaxMask;
    else s_syntaxParams.erase(sname);
  }

  bool usedef = false;
  /* A name declared in an interface file is kept for that declaration
  ** alone: its body is checked against it, whatever its syntax (an
  ** iterator's body opens a block its end marker closes). */
  bool specifiedName = false;

  if (g_cppKeep.notparseable) {
    g_cppKeep.notparseable = false;
    usedef = false;
  } else if (g_cppKeep.notfunction || fileloc_isStdLibKind(g_currentloc)) {
    g_cppKeep.notfunction = false;
    usedef = false;
  } else if (usymtab_existsReal(name) && !madeByPreprocessor(usymtab_lookup(name))) {
    uentry ue = usymtab_lookup(name);
    bool specified = uentry_whereSpecified(ue) != NULL;
    if (specified) {
      usedef = context_getFlag(FLG_SPECMACROS);
      specifiedName = true;
    } else {
      usedef = hasParams && (context_getFlag(FLG_LIBMACROS) || context_getFlag(FLG_FCNMACROS));
    }
  } else {
    if (g_currentloc != NULL && fileloc_isSystemFile(g_currentloc)
        && context_getFlag(FLG_SYSDIREXPANDMACROS)) {
      usedef = false;
    } else if (hasParams) {
      usedef = context_getFlag(FLG_FCNMACROS) && !syntax;
      /* A new function-like macro with an empty replacement is checked as
      ** any, but its uses are expanded: it may stand for nothing where an
      ** attribute would ("void f (const char *fmt, ...) F(1, 2);",
      ** "F("old") int g (void);"), which reads as C only once expanded. */
      *expandUses = usedef && replacementIsEmpty(p, end);
      if (usedef && !usymtab_exists(name)) {
        LineBefore lb;
        fileloc loc = preprocLocation();
        uentry ue = uentry_makeFunction(name, ctype_unknown, typeIdSet_fromIndex(0), globSet_undefined,
                                        sRefSet_undefined, loc, false);
        fileloc_free(loc);
        usymtab_addGlobalEntry(ue);
      }
    } else {
      if (context_getFlag(FLG_CONSTMACROS) && !syntax) {
        if (!usymtab_exists(name)) {
          LineBefore lb;
          fileloc loc = preprocLocation();
          uentry ue = uentry_makeConstant(name, ctype_unknown, loc);
          fileloc_free(loc);
          usymtab_addGlobalEntry(ue);
        }
        /* kept unless the body is empty */
        const char *b = p;
        while (b < end && isWhite((unsigned char)*b)) b++;
        usedef = b < end;
      } else {
        usedef = false;
      }
    }
  }

  if (usedef && syntax && !specifiedName) usedef = false;

  if (usedef && usymtab_existsType(name)) {
    usedef = false;
    LineBefore lb;
    llerror_ppWarning(message("Specified type implemented as macro: %s", name));
  }

  if (!usedef) {
    LineBefore lb;
    fileloc loc = preprocLocation();
    /* A declared name (an earlier expanded macro too) is defined and used
    ** here; a new one becomes an expanded macro. */
    uentry known = usymtab_lookupSafe(name);
    if (known != NULL && !uentry_isPrivate(known)) {
      uentry_setDefined(known, loc);
      uentry_setUsed(known, loc);
      fileloc_free(loc);
    } else if (known == NULL) {
      uentry ue = uentry_makeExpandedMacro(name, loc);
      fileloc_free(loc);
      usymtab_addGlobalEntry(ue);
    } else {
      fileloc_free(loc);
    }
  }
  return usedef;
}

void cpphash_noteExpandedUse(const char *name) {
  uentry ue = usymtab_lookupSafe(name);
  if (ue == NULL) return;
  cpplib_setLocation();
  uentry_setUsed(ue, g_currentloc);
}

void cpphash_declarePredefined(const char *name, int type) {
  llassert(usymtab_inGlobalScope ());
  if (usymtab_exists(name)) return;
  fileloc loc = fileloc_builtin();
  uentry ue = uentry_undefined;
  switch (type) {
  case T_FILE:
  case T_BASE_FILE:
  case T_DATE:
  case T_TIME:
  case T_VERSION:
    /* Observer storage: the text of a predefined string is not the
    ** program's to change. */
    ue = uentry_makeConstant(name, ctype_string, loc);
    sRef_setExKind(uentry_getSref(ue), XO_OBSERVER, loc);
    sRef_saveOrigKinds(uentry_getSref(ue));
    break;
  case T_SPECLINE:
  case T_INCLUDE_LEVEL:
  case T_CONST:
    ue = uentry_makeConstant(name, ctype_int, loc);
    break;
  case T_SIZE_TYPE:
  case T_PTRDIFF_TYPE:
  case T_WCHAR_TYPE:
    ue = uentry_makeDatatype(name, ctype_anyintegral, NO, NO, loc);
    break;
  default:
    break;
  }
  fileloc_free(loc);
  if (ue != uentry_undefined) usymtab_addGlobalEntry(ue);
}

/*
** The saved table
*/

ppMacroDef *cpphash_copyDefinition(ppMacroDef *d) {
  return copyDefinition(d);
}

void cpphash_freeDefinition(ppMacroDef *d) {
  freeDefinition(d);
}

static ppMacroDef *copyDefinition(ppMacroDef *d) {
  if (d == NULL) return NULL;
  ppMacroDef *n = (ppMacroDef *)dmalloc(sizeof(ppMacroDef) + (size_t)d->length + 1);
  *n = *d;
  n->expansion = (char *)(n + 1);
  memcpy(n->expansion, d->expansion, (size_t)d->length + 1);
  ppReflist **tail = &n->pattern;
  for (ppReflist *r = d->pattern; r != NULL; r = r->next) {
    ppReflist *c = dnew(ppReflist);
    *c = *r;
    c->next = NULL;
    *tail = c;
    tail = &c->next;
  }
  *tail = NULL;
  n->args.argnames = cstring_copy(d->args.argnames);
  return n;
}

static void copyTable(ppHashNode **from, ppHashNode **to) {
  for (int i = 0; i < PP_HASHSIZE; i++) {
    /* keep the order of each chain: copy from the tail */
    ppHashNode *last = from[i];
    while (last != NULL && last->next != NULL) last = last->next;
    for (ppHashNode *hp = last; hp != NULL; hp = hp->prev) {
      if (hp->type == T_UNUSED) continue;
      ppHashNode *c = makeNode(hp->name, hp->length);
      c->type = hp->type == T_DISABLED ? T_MACRO : hp->type;
      if (hp->type == T_MACRO || hp->type == T_DISABLED) {
        c->value.defn = copyDefinition(hp->value.defn);
      } else if (hp->type == T_PCSTRING) {
        ppHashNode *res = hp;
        llassert(res->value.cpval != NULL);
        c->value.cpval = cstring_copy(res->value.cpval);
      } else {
        c->value = hp->value;
      }
      linkNode(to, c, i);
    }
  }
}

static void freeTable(ppHashNode **table) {
  for (int i = 0; i < PP_HASHSIZE; i++) {
    ppHashNode *hp = table[i];
    while (hp != NULL) {
      ppHashNode *n = hp->next;
      freeNodeValue(hp);
      sfree(hp);
      hp = n;
    }
    table[i] = NULL;
  }
}

void cpphash_saveTable(void) {
  freeTable(s_saved);
  copyTable(s_table, s_saved);
  s_haveSaved = true;
}

void cpphash_restoreTable(void) {
  if (!s_haveSaved) return;
  freeTable(s_table);
  copyTable(s_saved, s_table);
}

bool cpphash_hasSavedTable(void) {
  return s_haveSaved;
}

void cpphash_clearTable(void) {
  freeTable(s_table);
  freeTable(s_saved);
  s_haveSaved = false;
  s_syntaxParams.clear();
  memset(&g_cppKeep, 0, sizeof g_cppKeep);
  for (int i = 0; i < PP_FILENAME_HASHSIZE; i++) {
    ppNameNode *n = s_fileNames[i];
    while (n != NULL) {
      ppNameNode *next = n->next;
      cstring_free(n->name);
      sfree(n);
      n = next;
    }
    s_fileNames[i] = NULL;
  }
}

cstring cpphash_internFileName(const char *name, size_t len) {
  int b = cpphash_hashName(name, (int)len, PP_FILENAME_HASHSIZE);
  for (ppNameNode *n = s_fileNames[b]; n != NULL; n = n->next) {
    if (strlen(n->name) == len && memcmp(n->name, name, len) == 0) return n->name;
  }
  ppNameNode *n = dnew(ppNameNode);
  n->name = (cstring)dmalloc(len + 1);
  memcpy(n->name, name, len);
  n->name[len] = '\0';
  n->next = s_fileNames[b];
  s_fileNames[b] = n;
  return n->name;
}
