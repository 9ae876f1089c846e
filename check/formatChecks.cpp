/*
** formatChecks.cpp: printf-, scanf- and message-like format strings.
**
** When the argument check of a call reaches the "..." parameter of a
** format function, the format argument (when it is a string literal) is
** walked conversion by conversion; each conversion takes the next
** argument, whose type is compared with the conversion's and which then
** gets the ordinary per-argument check against a special parameter entry
** of the expected type.  Missing, surplus and unrecognized conversions
** are reported.
*/
#include "basic.h"
#include "exprNode.h"
#include "exprChecks.h"
#include "fileloc.h"
#include "message.h"
#include "cstring.h"
#include "ctype.h"
#include "multiVal.h"
#include "sRef.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"
#include "context.h"
#include "flags.h"
#include "llerror.h"
#include "typeError.h"

#include <cstring>

bool exprNode_isFormatFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#'; }

namespace {

enum FormatKind { FMT_PRINTF, FMT_SCANF, FMT_MESSAGE };

/* The walk over one format: the call, its arguments, the text and the
** location of the conversion character being read. */
struct FormatWalk {
  FormatKind kind;
  exprNode f;
  uentry fcn;
  exprNodeList args;
  exprNode res;
  int argno;
  int nargs;
  int i;             /* next argument, counted from 0 in the whole list */
  const char *fmt;   /* the literal's value (borrowed) */
  fileloc floc;      /* owned; NULL when the literal has no location */
  int startCol;      /* column of the literal's opening quote */
};

/* Points the format location at the character at index pos. */
void setPos(FormatWalk &w, size_t pos) {
  if (w.floc != NULL) fileloc_setColumn(w.floc, w.startCol + 1 + (int)pos);
}

void noteCode(FormatWalk &w) {
  if (w.floc != NULL && context_getFlag(FLG_SHOWCOLUMN))
    llerror_locMsg(cstring_copy("Corresponding format code"), w.floc);
}

fileloc callLoc(FormatWalk &w) { return w.f != NULL ? w.f->loc : g_currentloc; }

/* The next argument for conversion c, or NULL (after the missing-argument
** report) when none is left.  *missing tells the two apart. */
exprNode takeArg(FormatWalk &w, char c, bool *missing) {
  *missing = false;
  if (w.i >= w.nargs) {
    *missing = true;
    cstring text =
        w.kind == FMT_MESSAGE
            ? message("Message missing format arg %d (%%%h): \"%s\"", w.i + 1, (int)c, w.fmt)
            : message("No argument corresponding to %q format code %d (%%%h): \"%s\"", uentry_getName(w.fcn), w.i,
                      (int)c, w.fmt);
    if (llerror_optReport(FLG_TYPE, text, callLoc(w))) noteCode(w);
    w.i++;
    return NULL;
  }
  exprNode e = exprNodeList_getN(w.args, w.i);
  w.i++;
  return e;
}

void unrecognized(FormatWalk &w, size_t pct) {
  (void)llerror_optReport(FLG_FORMATCODE, message("Unrecognized format code: %s", w.fmt + pct),
                          w.floc != NULL ? w.floc : g_currentloc);
}

/* Type comparison, report and per-argument check of one argument. */
void checkArg(FormatWalk &w, exprNode e, ctype t, char c, char lengthLetter, uentry param, bool setParamType) {
  if (e == NULL) return;
  bool ok = exprNode_matchArgType(t, e) ||
            (ctype_isVoidPointer(t) && ctype_isAbstract(e->typ) && context_getFlag(FLG_VOIDABSTRACT));
  if (!ok) {
    int vno = w.i - w.argno;
    cstring text = lengthLetter != '\0'
                       ? message("Format argument %d to %q (%%%h%h) expects %t gets %t: %s", vno,
                                 uentry_getName(w.fcn), (int)lengthLetter, (int)c, t, e->typ, exprNode_unparse(e))
                       : message("Format argument %d to %q (%%%h) expects %t gets %t: %s", vno, uentry_getName(w.fcn),
                                 (int)c, t, e->typ, exprNode_unparse(e));
    if (llerror_optTypeError(FLG_FORMATTYPE, t, exprNode_undefined, e->typ, e, text, e->loc)) noteCode(w);
  }
  if (param == NULL) return;
  if (setParamType) uentry_setType(param, t);
  exprNode_checkOneArg(param, e, w.f, false, w.i, w.nargs);
  if (setParamType) uentry_setType(param, w.kind == FMT_SCANF ? ctype_makePointer(ctype_unknown) : ctype_unknown);
  uentry_fixupSref(param);
}

/* Reads the length letters at fmt[*p]: 'h', one or two of 'l'/'L'.
** Answers the modifier type (ctype_unknown: none) and the first letter. */
ctype readLength(const char *fmt, size_t *p, char *first) {
  *first = '\0';
  char c = fmt[*p];
  if (c == 'h') {
    *first = 'h';
    (*p)++;
    return ctype_sint;
  }
  if (c == 'l' || c == 'L') {
    *first = c;
    (*p)++;
    char d = fmt[*p];
    if (d == 'l' || d == 'L') {
      (*p)++;
      return ctype_llint;
    }
    return c == 'L' ? ctype_llint : ctype_lint;
  }
  return ctype_unknown;
}

ctype combined(ctype base, ctype mod) { return mod == ctype_unknown ? base : ctype_combine(base, mod); }

/* Skips a "[...]" set whose '[' is at fmt[*p]; false when the format
** ends inside the set (reported under formatcode). */
bool skipSet(FormatWalk &w, size_t pct, size_t *p) {
  size_t q = *p + 1;
  if (w.fmt[q] == ']') q++;
  while (w.fmt[q] != '\0' && w.fmt[q] != ']') q++;
  if (w.fmt[q] == '\0') {
    (void)llerror_optReport(FLG_FORMATCODE, message("Bad character set format: %s", w.fmt + pct),
                            w.floc != NULL ? w.floc : g_currentloc);
    *p = q;
    return false;
  }
  *p = q;
  return true;
}

/* Starts the walk; false (with nothing to release) when there is no
** literal format to read. */
bool startWalk(FormatWalk &w, FormatKind kind, exprNode f, uentry fcn, exprNodeList args, exprNode res, int argno) {
  w.kind = kind;
  w.f = f;
  w.fcn = fcn;
  w.args = args;
  w.res = res;
  w.argno = argno;
  w.nargs = exprNodeList_size(args);
  w.i = argno;
  w.fmt = NULL;
  w.floc = NULL;
  w.startCol = 0;
  uentryList params = uentry_getParams(fcn);
  if (kind != FMT_MESSAGE && uentryList_size(params) != argno + 1)
    llbug(cstring_copy("llassert failed: uentryList_size (params) == argno + 1"));
  if (argno >= uentryList_size(params) || !uentry_isElipsisMarker(uentryList_getN(params, argno)))
    llbug(cstring_copy("llassert failed: uentry_isElipsisMarker (uentryList_getN (params, argno))"));
  /* A "..." first: there is no format argument to read. */
  if (argno < 1 || argno > w.nargs) return false;
  exprNode fe = exprNodeList_getN(args, argno - 1);
  if (fe == NULL || fe->kind != XPR_STRING_LITERAL || !multiVal_isString(fe->val)) return false;
  w.fmt = multiVal_forceString(fe->val);
  if (w.fmt == NULL) return false;
  if (fe->loc != NULL) {
    w.floc = fileloc_copy(fe->loc);
    w.startCol = fileloc_column(fe->loc);
  }
  return true;
}

void endWalk(FormatWalk &w) {
  if (w.i < w.nargs)
    (void)llerror_optReport(FLG_TYPE,
                            message("Format string for %q has %d arg%p, given %d", uentry_getName(w.fcn),
                                    w.i - w.argno, w.nargs - w.argno),
                            callLoc(w));
  fileloc_free(w.floc);
  w.floc = NULL;
}

/* Runs conv on every conversion of the format, from its '%' at index pct
** (p starts just after it and is left at the conversion's last
** character), then ends the walk.  conv answers false when the format
** ends inside the conversion: the walk stops there. */
template <typename Conv>
void forEachConversion(FormatWalk &w, Conv conv) {
  const char *fmt = w.fmt;
  const char *pc = strchr(fmt, '%');
  while (pc != NULL) {
    size_t pct = (size_t)(pc - fmt);
    size_t p = pct + 1;
    if (!conv(pct, p)) break;
    pc = strchr(fmt + p + 1, '%');
  }
  endWalk(w);
}

}  // namespace

void exprNode_checkPrintfArgs(exprNode f, uentry fcn, exprNodeList args, exprNode res, int argno) {
  FormatWalk w;
  if (!startWalk(w, FMT_PRINTF, f, fcn, args, res, argno)) return;
  uentry param = exprNode_unknownParam();
  const char *fmt = w.fmt;
  forEachConversion(w, [&](size_t pct, size_t &p) {
    bool more = true;
    while (more) {
      more = false;
      while (exprNode_isFormatFlag(fmt[p])) p++;
      ctype mod = ctype_unknown;
      char first = '\0';
      size_t lengthLetters = 0;
      if (fmt[p] != '*') {
        while (fmt[p] >= '0' && fmt[p] <= '9') p++;
        if (fmt[p] == '.') {
          p++;
          if (fmt[p] != '*')
            while (fmt[p] >= '0' && fmt[p] <= '9') p++;
        }
        if (fmt[p] != '*') {
          size_t start = p;
          mod = readLength(fmt, &p, &first);
          lengthLetters = p - start;
        }
      }
      char c = fmt[p];
      setPos(w, p);
      if (c == '\0') return false;
      if (c == '%' || c == 'm') break;
      bool missing;
      exprNode e = takeArg(w, c, &missing);
      ctype t = ctype_unknown;
      bool isN = false;
      switch (c) {
        case '*': t = ctype_int; more = true; break;
        case 'd': case 'i': t = combined(ctype_int, mod); break;
        case 'o': case 'u': case 'x': case 'X': t = combined(ctype_uint, mod); break;
        /* 'L' before a floating conversion means long double (before an
        ** integer one, as two letters do, long long). */
        case 'e': case 'E': case 'f': case 'g': case 'G':
          t = first == 'L' && lengthLetters == 1 ? ctype_ldouble : combined(ctype_double, mod);
          break;
        case 'c': t = ctype_makeConj(ctype_char, ctype_uchar); break;
        case 's': t = ctype_string; break;
        case '[':
          t = ctype_string;
          if (!skipSet(w, pct, &p)) return false;
          break;
        case 'p': t = ctype_voidPointer; break;
        case 'n': t = ctype_makePointer(combined(ctype_int, mod)); isN = true; break;
        default: unrecognized(w, pct); break;
      }
      if (!missing && e != NULL) {
        if (isN) uentry_setDefState(param, SS_ALLOCATED);
        checkArg(w, e, t, c, '\0', param, true);
        if (isN) uentry_setDefState(param, SS_DEFINED);
        if ((c == 's' || c == '[') && e->sref != NULL)
          exprNode_checkUseState(e, sRef_buildPointer(e->sref), e->loc);
        if (isN && e->sref != NULL) exprNode_checkCallModify(e->sref, args, f, res);
      }
      if (more) p++;
    }
    return true;
  });
}

void exprNode_checkScanfArgs(exprNode f, uentry fcn, exprNodeList args, exprNode res, int argno) {
  FormatWalk w;
  if (!startWalk(w, FMT_SCANF, f, fcn, args, res, argno)) return;
  uentry param = exprNode_outUnknownParam();
  const char *fmt = w.fmt;
  forEachConversion(w, [&](size_t pct, size_t &p) {
    bool suppressed = false;
    if (fmt[p] == '*') {
      suppressed = true;
      p++;
    }
    while (fmt[p] >= '0' && fmt[p] <= '9') p++;
    char first;
    ctype mod = readLength(fmt, &p, &first);
    char c = fmt[p];
    setPos(w, p);
    if (c == '\0') return false;
    if (c != '%' && !suppressed) {
      bool missing;
      exprNode e = takeArg(w, c, &missing);
      ctype t = ctype_unknown;
      bool known = true;
      switch (c) {
        /* As printf's, scanf's hexadecimal conversions are unsigned. */
        case 'd': case 'i': t = ctype_makePointer(combined(ctype_int, mod)); break;
        case 'o': case 'u': case 'x': case 'X': t = ctype_makePointer(combined(ctype_uint, mod)); break;
        case 'e': case 'E': case 'f': case 'g': case 'G':
          t = ctype_makePointer(first == 'l' ? ctype_double : first == 'L' ? ctype_ldouble : ctype_float);
          break;
        case 'c': t = ctype_makePointer(ctype_makeConj(ctype_char, ctype_uchar)); break;
        case 's': t = ctype_string; break;
        case '[':
          t = ctype_string;
          if (!skipSet(w, pct, &p)) return false;
          break;
        case 'p': t = ctype_unknown; break;
        case 'n': case '*': t = ctype_makePointer(ctype_int); break;
        default: known = false; unrecognized(w, pct); break;
      }
      if (!missing && e != NULL) {
        checkArg(w, e, known ? t : ctype_unknown, c, (first == 'l' || first == 'L') ? first : '\0', param, true);
        if (e->sref != NULL) exprNode_checkCallModify(e->sref, args, f, res);
      }
    } else if (c == '[') {
      if (!skipSet(w, pct, &p)) return false;
    }
    return true;
  });
}

void exprNode_checkMessageArgs(exprNode f, uentry fcn, exprNodeList args, int argno) {
  FormatWalk w;
  if (!startWalk(w, FMT_MESSAGE, f, fcn, args, exprNode_undefined, argno)) return;
  ctype cstr = exprNode_cstringType();
  if (ctype_isUnknown(cstr) && usymtab_existsType("cstring")) cstr = usymtab_lookupType("cstring");
  ctype cty = exprNode_ctypeType();
  if (ctype_isUnknown(cty) && usymtab_existsType("ctype")) cty = usymtab_lookupType("ctype");
  ctype floc = exprNode_filelocType();
  if (ctype_isUnknown(floc) && usymtab_existsType("fileloc")) floc = usymtab_lookupType("fileloc");
  const char *fmt = w.fmt;
  exprNode prev = exprNodeList_getN(args, argno - 1);
  forEachConversion(w, [&](size_t pct, size_t &p) {
    while (fmt[p] >= '0' && fmt[p] <= '9') p++;
    char c = fmt[p];
    setPos(w, p);
    if (c == '\0') return false;
    if (c == '%') return true;
    if (c == 'p') {
      if (prev != NULL) checkArg(w, prev, ctype_int, c, '\0', NULL, false);
      return true;
    }
    bool missing;
    exprNode e = takeArg(w, c, &missing);
    ctype t = ctype_unknown;
    bool known = true, owned = false;
    switch (c) {
      case 'c': case 'h': t = ctype_char; break;
      case 's': t = cstr; break;
      case 'q': case 'x': t = cstr; owned = true; break;
      case 'd': t = ctype_int; break;
      case 'u': t = ctype_uint; break;
      case 'w': t = ctype_ulint; break;
      case 'f': t = ctype_float; break;
      case 'b': case 'r': t = ctype_bool; break;
      case 't': t = cty; break;
      case 'l': t = floc; break;
      default: known = false; unrecognized(w, pct); break;
    }
    if (!missing && e != NULL) {
      uentry param = (known && t == cstr) ? (owned ? exprNode_onlyNullCstringParam() : exprNode_nullCstringParam())
                                          : exprNode_unknownParam();
      checkArg(w, e, known ? t : ctype_unknown, c, '\0', param, false);
      prev = e;
    }
    return true;
  });
}
