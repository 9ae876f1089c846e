/*
** exprBuild.cpp: the constructors of identifiers, literals, field and
** array access, operators, assignments, casts, the sizeof family and
** returns that the grammar calls.
**
** Each constructor builds its node in full (kind, payload, type,
** location, storage reference, merged uses and sets) and checks it as it
** is built: uses before definition and after release, sets of storage,
** null dereferences, operand types, abstract types, storage transfers of
** assignments and the exposure of representations.  The call, control,
** initializer and iterator constructors live in exprCalls.cpp and
** exprControl.cpp.
*/
#include "basic.h"
#include "exprNode.h"
#include "exprChecks.h"
#include "lltok.h"
#include "fileloc.h"
#include "message.h"
#include "cstring.h"
#include "ctype.h"
#include "qtype.h"
#include "idDecl.h"
#include "multiVal.h"
#include "sRef.h"
#include "sRefSet.h"
#include "guardSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"
#include "context.h"
#include "flags.h"
#include "llerror.h"
#include "cscanner.h"
#include "exprInternal.h"

#include "globSet.h"
#include "typeError.h"
#include "aliasChecks.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

/* ------------------------------------------------------------------ */
/* Identifiers and literals                                            */
/* ------------------------------------------------------------------ */

fileloc exprNode_tokenLocation(void) {
  fileloc loc = context_takeSavedLocation();
  return loc != NULL ? loc : fileloc_copy(g_currentloc);
}

exprNode exprNode_fromIdentifier(uentry e) {
  /* Branches hold their own copies of entries: after a clause was entered
  ** or left since the scanner looked the name up, look it up again (by the
  ** token's own name: the parser may have read another identifier since). */
  const char *tokenName = NULL;
  int token = scanner_entryToken(e, &tokenName);
  if (token > 0 || (token < 0 && context_getClauseChangeMark())) {
    cstring name = token > 0 ? (cstring)tokenName : scanner_lastIdentifier();
    uentry current = name == NULL ? NULL : usymtab_lookupSafe(name);
    if (current != NULL) {
      e = current;
    } else {
      llbug(message("exprNode_fromIdentifier: identifier no longer visible: %s", name));
    }
  }
  return exprNode_fromEntry(e);
}

exprNode exprNode_fromEntry(uentry e) {
  exprNode r = exprNode_identifierNode(e);
  if (e != NULL) {
    uentry_setUsed(e, exprNode_loc(r));
    if (uentry_isVar(e) && sRef_isGlobal(uentry_getSref(e))) exprNode_checkGlobalUse(e, false, r);
  }
  return r;
}

exprNode exprNode_identifierNode(uentry e) {
  if (e == NULL) return exprNode_newUnknownHere();
  exprNode r = exprNode_newAt(uentry_getType(e), exprNode_tokenLocation());
  sRef s = uentry_getSref(e);
  if (uentry_isEitherConstant(e)) {
    r->kind = XPR_CONSTANT_NAME;
    r->val = multiVal_copy(uentry_getConstantValue(e));
    /* Each use of a constant in a function has the constant's states, as
    ** each literal 0 has its own: what a report or an assignment does to
    ** the storage of one use of NULL is not done to the next. */
    r->sref = (s != NULL && sRef_modInFunction()) ? sRef_copy(s) : s;
  } else {
    r->kind = XPR_IDENTIFIER;
    r->sref = (uentry_isFunction(e) && !sRef_isLocalVar(s)) ? NULL : s;
    if (uentry_isVar(e) && s != NULL && (sRef_isGlobal(s) || uentry_isStatic(e)) &&
        sRef_getDefState(s) == SS_UNKNOWN) {
      sRef_setDefined(s, fileloc_undefined);
    }
  }
  r->edata = exprData_makeLiteral(cstring_copy(uentry_rawName(e)));
  return r;
}

exprNode exprNode_fromNewIdentifier(cstring name) {
  exprNode r = exprNode_newAt(ctype_unknown, exprNode_tokenLocation());
  r->kind = XPR_IDENTIFIER;

  /* A visible name met here is a type name where a value was expected
  ** (the scanner gives a declared type name as a new identifier outside
  ** type positions): it is reported as an unrecognized identifier, but the
  ** table keeps its entry, so no unrecognized entry of that name is made. */
  bool visible = usymtab_exists(name);
  if (visible) {
    uentry ue = usymtab_lookup(name);
    if (uentry_isVariable(ue) && ctype_isUnknown(uentry_getType(ue)) && ue->hasNameError) {
      /* The entry made for this very name when it was met a token
      ** earlier: the scanner read the name as the parser's lookahead
      ** before the first use made the entry (two undeclared names in a
      ** row in a body that fails to parse).  It was reported then. */
      r->edata = exprData_makeLiteral(name);
      return r;
    }
    if (uentry_isDatatype(ue) && uentry_isSpecified(ue)) {
      llerror_optReport(FLG_UNRECOG, message("Specified datatype %s used in code, but not defined", name), r->loc);
    } else if (!uentry_isDatatype(ue)) {
      llbug(message("%q:%d: llassert failed: FALSE: %q", cstring_copy(__FILE__), __LINE__,
                    cstring_copy("Bad branch taken!")));
      llbug(message("%q:%d: llassert failed: !usymtab_exists (c): %q", cstring_copy(__FILE__), __LINE__,
                    message("Entry exists: %s", name)));
    }
  }

  if (!context_inIterEnd()) {
    if (context_inMacro()) {
      if (context_getFlag(FLG_UNRECOG)) {
        llerror_optReport(FLG_MACROUNRECOG, message("Unrecognized identifier in macro definition: %s", name),
                          r->loc);
      } else {
        llerror_optReport(FLG_UNRECOG, message("Unrecognized identifier in macro definition: %s", name),
                          r->loc);
      }
    } else {
      llerror_optReport(FLG_UNRECOG, message("Unrecognized identifier: %s", name), r->loc);
    }
  }

  if (visible) {
    r->edata = exprData_makeLiteral(name);
    return r;
  }
  bool repeat = context_getFlag(FLG_REPEATUNRECOG);
  uentry ue = uentry_makeUnrecognized(name, fileloc_copy(r->loc));
  r->edata = exprData_makeLiteral(cstring_copy(uentry_rawName(ue)));
  /* With repeatunrecog no table keeps the entry: nothing refers to it. */
  if (repeat) uentry_free(ue);
  cstring_free(name);
  return r;
}

void exprNode_checkGlobalUse(uentry e, bool fromCall, exprNode node) {
  if (!uentry_isVar(e)) {
    llbug(message("Global not variable: %q", uentry_unparse(e)));
    return;
  }
  if (!context_inFunctionLike()) return;
  sRef s = uentry_getSref(e);
  context_recordUsedGlobal(s);
  if (!context_checkGlobalUseFlag(e)) return;
  uentry fcn = context_getHeader();
  if (fcn != NULL && globSet_member(uentry_getGlobs(fcn), s)) return;
  if (fromCall) {
    llerror_optReport(FLG_GLOBS,
                      message("Called procedure %s may access %q %q", exprNode_unparse(node), sRef_unparseScope(s),
                              uentry_getName(e)),
                      exprNode_loc(node));
  } else {
    llerror_optReport(FLG_GLOBS,
                      message("Undocumented use of %q %s", sRef_unparseScope(s), exprNode_unparse(node)),
                      exprNode_loc(node));
  }
}

/* The characters of a string token between its quotes.  The scanner
** hands adjacent literals over as one token ("%" "ld" with the blanks
** and newlines between them), and their value is the pieces joined,
** escape sequences kept as written.  A text that does not begin with a
** quote is taken without its first and last characters. */
static cstring exprNode_stringLiteralValue(const char *text, int len) {
  if (len < 2) return cstring_copy("");
  if (text[0] != '"') return cstring_copyLength(text + 1, len - 2);
  std::string v;
  v.reserve(static_cast<size_t>(len));
  int i = 0;
  while (i < len) {
    if (text[i] != '"') {
      i++; /* blanks and newlines between the pieces */
      continue;
    }
    i++;
    while (i < len && text[i] != '"') {
      if (text[i] == '\\' && i + 1 < len) v.push_back(text[i++]);
      v.push_back(text[i++]);
    }
    i++; /* the closing quote */
  }
  return cstring_copyLength(v.data(), static_cast<int>(v.size()));
}

/* Whether the piece of a literal (its text between the quotes) ends in an
** escape that a digit after it would extend: an octal escape of fewer
** than three digits, or a hexadecimal one (digit is what follows). */
static bool exprNode_pieceEscapeOpen(const std::string &piece, char digit) {
  size_t i = 0;
  bool open = false;
  while (i < piece.size()) {
    if (piece[i] != '\\' || i + 1 >= piece.size()) {
      i++;
      open = false;
      continue;
    }
    char c = piece[i + 1];
    if (c == 'x') {
      size_t j = i + 2;
      while (j < piece.size() && isxdigit((unsigned char)piece[j])) j++;
      open = j == piece.size() && isxdigit((unsigned char)digit);
      i = j;
    } else if (c >= '0' && c <= '7') {
      size_t j = i + 1;
      while (j < piece.size() && j < i + 4 && piece[j] >= '0' && piece[j] <= '7') j++;
      open = j == piece.size() && j < i + 4 && digit >= '0' && digit <= '7';
      i = j;
    } else {
      i += 2;
      open = false;
    }
  }
  return open;
}

/* The text of a literal written in pieces over several lines ("a, "
** newline "b"), as C joins them: one literal ("a, b"), so that a message
** shows it on one line to be wrapped as any text.  Pieces stay apart (with
** one blank) only where joining them would change an escape ("\x4" "1"). */
static cstring exprNode_stringLiteralText(cstring text) {
  int len = cstring_length(text);
  if (len < 2 || text[0] != '"') return text;
  std::vector<std::string> pieces;
  int i = 0;
  while (i < len) {
    if (text[i] != '"') {
      i++;
      continue;
    }
    i++;
    std::string piece;
    while (i < len && text[i] != '"') {
      if (text[i] == '\\' && i + 1 < len) piece.push_back(text[i++]);
      piece.push_back(text[i++]);
    }
    i++;
    pieces.push_back(piece);
  }
  if (pieces.size() < 2) return text;
  std::string out = "\"";
  for (size_t k = 0; k < pieces.size(); k++) {
    if (k > 0 && !pieces[k].empty() && exprNode_pieceEscapeOpen(pieces[k - 1], pieces[k][0])) out += "\" \"";
    out += pieces[k];
  }
  out += "\"";
  cstring_free(text);
  return cstring_copyLength(out.data(), static_cast<int>(out.size()));
}

exprNode exprNode_stringLiteral(cstring text, fileloc loc) {
  exprNode r = exprNode_newAt(ctype_string, loc);
  r->kind = XPR_STRING_LITERAL;
  int len = cstring_length(text);
  cstring inner = exprNode_stringLiteralValue(text, len);
  text = exprNode_stringLiteralText(text);
  int vlen = cstring_length(inner);
  if (context_getFlag(FLG_STRINGLITERALLEN) && vlen > context_getValue(FLG_STRINGLITERALLEN)) {
    llerror_optReport(FLG_STRINGLITERALLEN,
                      message("String literal length (%d) exceeds maximum length (%d): %s", vlen,
                              context_getValue(FLG_STRINGLITERALLEN), text),
                      loc);
  }
  r->val = multiVal_makeString(inner);
  r->edata = exprData_makeLiteral(text);
  r->sref = sRef_makeType(ctype_string);
  if (context_getFlag(FLG_READONLYSTRINGS)) {
    sRef_setAliasKind(r->sref, AK_STATIC, fileloc_undefined);
    sRef_setExKind(r->sref, XO_OBSERVER, loc);
  } else {
    sRef_setAliasKind(r->sref, AK_ERROR, fileloc_undefined);
  }
  return r;
}

exprNode exprNode_charLiteral(char c, const char *text, fileloc loc) {
  ctype t = context_getFlag(FLG_CHARINTLITERAL) ? ctype_makeConj(ctype_char, ctype_int) : ctype_char;
  exprNode r = exprNode_newAt(t, loc);
  r->kind = XPR_NUMBER_LITERAL;
  r->val = multiVal_makeChar(c);
  r->edata = exprData_makeLiteral(cstring_copy(text));
  return r;
}

exprNode exprNode_floatLiteral(double d, ctype t, const char *text, fileloc loc) {
  exprNode r = exprNode_newAt(t, loc);
  r->kind = XPR_NUMBER_LITERAL;
  r->val = multiVal_makeDouble(d);
  r->edata = exprData_makeLiteral(cstring_copy(text));
  return r;
}

/* An unsuffixed literal too large for int has the type C gives it:
** unsigned int for a hexadecimal or octal one that fits (0xedb88320),
** else long.  (Its constant value stays an int of its low bits.) */
static ctype exprNode_literalType(ctype t, const char *text, long val) {
  if (t != ctype_int || (val >= INT_MIN && val <= INT_MAX)) return t;
  bool radix = text != NULL && text[0] == '0' && text[1] != '\0';
  if (radix && val >= 0 && static_cast<unsigned long>(val) <= UINT_MAX) return ctype_uint;
  return val >= 0 ? ctype_lint : t;
}

exprNode exprNode_numLiteral(ctype t, const char *text, fileloc loc, long val) {
  t = exprNode_literalType(t, text, val);
  exprNode r = exprNode_newAt(t, loc);
  r->kind = XPR_NUMBER_LITERAL;
  /* The constant value is an int: a larger literal keeps its low bits. */
  r->val = multiVal_makeInt((int)(unsigned int)(unsigned long)val);
  r->edata = exprData_makeLiteral(cstring_copy(text));
  if (val == 0) {
    r->sref = sRef_makeUnknown();
    sRef_setDefNull(r->sref, r->loc);
  }
  return r;
}

/* ------------------------------------------------------------------ */
/* Uses and sets                                                       */
/* ------------------------------------------------------------------ */

/* Storage without an identity of its own gets no definition states. */
static bool exprNode_noIdentity(sRef s) { return sRef_isKindUnknown(s) || sRef_isNew(s) || sRef_isType(s); }

/* A flag-controlled report whose caller has not tested suppression. */
static bool exprNode_report(flagcode f, cstring text, fileloc loc) { return llerror_optReport(f, text, loc); }

/* The type-error reporter behind a suppression test. */
static bool exprNode_typeReport(ctype t1, exprNode e1, ctype t2, exprNode e2, cstring text, fileloc loc) {
  return llerror_optTypeError(FLG_TYPE, t1, e1, t2, e2, text, loc);
}

void exprNode_addUse(exprNode e, sRef s) {
  if (e != NULL) e->uses = sRefSet_insert(e->uses, s);
}

void exprNode_addUseIfKnown(exprNode e, sRef s) {
  if (e != NULL && s != NULL && !sRef_isKindUnknown(s)) e->uses = sRefSet_insert(e->uses, s);
}

void exprNode_checkUse(exprNode e) {
  if (e != NULL) exprNode_checkUseState(e, e->sref, e->loc);
}

void exprNode_checkUseState(exprNode e, sRef s, fileloc loc) {
  if (s == NULL || sRef_isKindUnknown(s) || sRef_isConst(s)) return;
  exprNode_addUse(e, s);
  if (context_getProtectVars()) return;

  struct badRef {
    sRef ref = NULL;
    bool maybe = false, dead = false, unuseable = false;
  } bad, inner;

  for (sRef r = s; r != NULL && !sRef_isKindUnknown(r); r = sRef_getBaseSafe(r)) {
    ynm ans = sRef_usableState(r);
    if (ans == YES) continue;
    inner = bad;
    sstate st = sRef_getDefState(r);
    bad.ref = r;
    bad.maybe = ans == MAYBE;
    bad.dead = bad.maybe ? st == SS_PROBABLYDEAD : st == SS_DEAD;
    bad.unuseable = st == SS_UNUSEABLE;
    if (st != SS_PARTIAL) sRef_setDefined(r, fileloc_undefined);
  }
  if (bad.ref == NULL) return;
  /* Name the field, not the pointer it hangs on. */
  if (inner.ref != NULL && sRef_isField(inner.ref) && sRef_isPointer(bad.ref)) bad = inner;

  sRef r = bad.ref;
  if (bad.dead) {
    bool shown;
    if (sRef_isThroughArrayFetch(r)) {
      shown = exprNode_report(FLG_STRICTUSERELEASED,
                              message("%q %q may be used after being released", sRef_unparseKindName(r),
                                      sRef_unparse(r)),
                              loc);
    } else {
      shown = exprNode_report(FLG_USERELEASED,
                              message("%q %q %qused after being released", sRef_unparseKindName(r), sRef_unparse(r),
                                      cstring_copy(bad.maybe ? "may be " : "")),
                              loc);
    }
    if (shown) {
      sRef_showRefKilled(r);
      if (sRef_isKept(r)) sRef_setAliasErrorComplete(r, loc);
    }
  } else if (bad.unuseable) {
    if (llerror_optReportCase(FLG_USEDEF,
                              message("%q %q%qused in inconsistent state", sRef_unparseKindNamePlain(r),
                                      sRef_unparseOpt(r), cstring_copy(bad.maybe ? "may be " : "")),
                              "The storage was released on one path but not on another, so it may no longer be "
                              "valid here; release it on every path or on none before this use.",
                              loc)) {
      sRef_showRefLost(r);
    }
  } else {
    exprNode_report(FLG_USEDEF,
                    message("%q %q%qused before definition", sRef_unparseKindNamePlain(r), sRef_unparseOpt(r),
                            cstring_copy(bad.maybe ? "may be " : "")),
                    loc);
  }
  sRef_setDefined(r, loc);
  if (sRef_isAddress(r)) sRef_setDefined(sRef_getRootBase(r), loc);
}

/* Steps 1 to 3 of recording a set: false when nothing is recorded. */
static bool exprNode_prepareSet(exprNode e, sRef s) {
  if (s == NULL || sRef_isNothing(s)) return false;
  uentry ue = sRef_getBaseUentry(s);
  if (ue != NULL) ue->wasSet = 1;
  if (sRef_isNotUnuseable(s) != YES) {
    exprNode_report(FLG_USEDEF, message("Attempt to set unuseable storage: %q", sRef_unparse(s)), exprNode_loc(e));
  }
  return true;
}

void exprNode_recordSet(exprNode e, sRef s) {
  if (!exprNode_prepareSet(e, s)) return;
  fileloc loc = exprNode_loc(e);
  sRef rec = s;
  if (!exprNode_noIdentity(s)) {
    switch (sRef_getDefState(s)) {
    case SS_DEAD: {
      sRef b = sRef_getBaseSafe(s);
      if (b != NULL && sRef_getDefState(b) == SS_DEAD) sRef_setDefState(s, SS_PARTIAL, loc);
      break;
    }
    case SS_PARTIAL: {
      sRef p = exprNode_storageRef(e);
      if (sRef_getDefState(p) == SS_PARTIAL) sRef_setDefinedNotPartialComplete(p, loc);
      else sRef_setDefinedComplete(p, loc);
      if (p != NULL && sRef_getDefState(p) == SS_DEFINED && !exprNode_noIdentity(p)) rec = p;
      break;
    }
    case SS_ALLOCATED: {
      sRef p = exprNode_storageRef(e);
      if (sRef_getDefState(p) != SS_ALLOCATED) sRef_setDefinedComplete(p, loc);
      else sRef_setPartiallyDefined(p, loc);
      break;
    }
    default: sRef_setDefinedNoClearComplete(s, loc); break;
    }
  }
  if (e != NULL) e->sets = sRefSet_insert(e->sets, rec);
}

void exprNode_recordMustSet(exprNode e, sRef s) {
  if (!exprNode_prepareSet(e, s)) return;
  if (!exprNode_noIdentity(s)) sRef_setDefinedComplete(s, exprNode_loc(e));
  if (e != NULL) e->msets = sRefSet_insert(e->msets, s);
}

bool exprNode_mayHaveSet(exprNode e, sRef s) {
  if (e == NULL || (sRefSet_isEmpty(e->sets) && sRefSet_isEmpty(e->msets))) return true;
  sRefSet_elements(e->sets, r) {
    if (sRef_isPartOf(s, r)) return true;
  }
  sRefSet_elements(e->msets, r) {
    if (sRef_isPartOf(s, r)) return true;
  }
  return false;
}

void exprNode_mergeUsesAndSets(exprNode e, exprNode child) {
  if (e == NULL || child == NULL || e == child) return;
  e->msets = sRefSet_union(e->msets, child->msets);
  e->sets = sRefSet_union(e->sets, child->sets);
  e->uses = sRefSet_union(e->uses, child->uses);
}

/* A set of e's that is empty becomes last's own set (the same elements
** in the same order).  Else the sets and must-sets are united as above:
** their order is what a loop reports of its body.  The uses go the other
** way round: last's set takes in e's, which no check reads in order at
** a statement. */
void exprNode_mergeTakingSets(exprNode e, exprNode last) {
  if (e == NULL || last == NULL || e == last) return;
  if (!exprNode_givesSets(last)) {
    exprNode_mergeUsesAndSets(e, last);
    return;
  }
  auto takeIfEmpty = [](sRefSet &mine, sRefSet &theirs) {
    if (!sRefSet_isEmpty(mine)) {
      mine = sRefSet_union(mine, theirs);
      return;
    }
    sRefSet_free(mine);
    mine = theirs;
    theirs = NULL;
  };
  takeIfEmpty(e->msets, last->msets);
  takeIfEmpty(e->sets, last->sets);
  if (sRefSet_isEmpty(e->uses) || sRefSet_isEmpty(last->uses)) {
    takeIfEmpty(e->uses, last->uses);
  } else {
    e->uses = sRefSet_unionFree(last->uses, e->uses);
    last->uses = NULL;
  }
}

void exprNode_addUnconstrainedSet(exprNode e, cstring fname) {
  if (e != NULL) e->sets = sRefSet_insert(e->sets, sRef_makeUnconstrained(fname));
}

void exprNode_checkMacroParens(exprNode e) {
  if (e == NULL || e->kind == XPR_CAST || e->kind == XPR_PARENTHESIZED) return;
  if (e->sref == NULL || e->sref->mark) return;
  exprNode_report(FLG_MACROPARENS, message("Macro parameter used without parentheses: %s", exprNode_unparse(e)),
                  e->loc);
}

/* The state update of an assignment.  A plain assignment makes the target
** an alias of the value.  A compound one (p += n) does not rebind: p still
** points into the object it pointed into, so it keeps its aliases, and the
** right operand (an integer) is no storage p could alias. */
static void exprNode_updateStorage(exprNode target, exprNode value, bool compound) {
  if (target == NULL || value == NULL || context_getProtectVars()) return;
  sRef ts = target->sref;
  if (!ctype_isStructOrUnionDeep(target->typ)) sRef_copyStateComplete(ts, value->sref, value->loc);
  if (!compound && ctype_isMutable(target->typ) && ts != NULL && !sRef_isKindUnknown(ts)) {
    usymtab_clearAlias(ts);
    /* The place under its other names (*res when pp = res and *pp is
    ** stored into) no longer holds the old value either: what still
    ** aliased it there (victim after victim = *pp) keeps the value alone. */
    sRefSet same = sRef_sameStorageAliases(ts);
    sRefSet_elements(same, al) {
      if (!sRef_isExternal(al) && al != ts) usymtab_clearAlias(sRef_updateSref(al));
    }
    sRefSet_free(same);
    usymtab_addMustAlias(ts, value->sref);
  }
  if (sRef_possiblyNull(ts) && usymtab_checkAllAliases(ts)) usymtab_unguard(ts);
}

void exprNode_updateAssignedStorage(exprNode target, exprNode value) { exprNode_updateStorage(target, value, false); }

/* A zero pointer field holds no storage: it is null, and shares nothing
** with what held its earlier value.  (Pointers to functions are left as
** they are: a handler set beside a zero one in storage they share is
** the usual way to fill such a structure.) */
void exprNode_zeroFields(sRef base, fileloc loc) {
  if (base == NULL || sRef_isKindUnknown(base)) return;
  ctype t = ctype_realType(sRef_getType(base));
  if (!ctype_isStruct(t)) return;
  uentryList fields = ctype_getFields(t);
  if (uentryList_isVoid(fields)) return;
  for (int i = 0; i < uentryList_size(fields); i++) {
    uentry fe = uentryList_getN(fields, i);
    if (!uentry_isValid(fe)) continue;
    ctype ft = ctype_realType(uentry_getType(fe));
    if (!ctype_isRealPointer(ft) || ctype_isFunction(ctype_realType(ctype_baseArrayPtr(ft)))) continue;
    sRef f = sRef_makeField(base, uentry_rawName(fe));
    usymtab_clearAlias(f);
    sRef_setNullState(f, NS_DEFNULL, loc);
  }
}

/* A block from calloc is all zero bytes. */
static bool exprNode_isZeroedBlock(exprNode e) {
  while (e != NULL && (e->kind == XPR_PARENTHESIZED || e->kind == XPR_CAST) && e->edata != exprData_undefined) {
    e = e->kind == XPR_CAST ? exprData_getCastNode(e->edata) : exprData_getUopNode(e->edata);
  }
  if (e == NULL || e->kind != XPR_CALL || e->edata == exprData_undefined) return false;
  exprNode f = exprData_getFcn(e->edata);
  return f != NULL && cstring_equal(exprNode_unparse(f), "calloc");
}

/* A parameter as a function body sees it: the body's copy of the
** parameter (a program variable of the function's scope whose index is
** that of a parameter), which the storage model does not take for a
** parameter reference. */
static bool exprNode_isBodyParam(sRef s) {
  return s != NULL && s->kind == SK_CVAR && s->info->cvar.lexlevel == functionScope && context_inFunctionLike() &&
         s->info->cvar.index < uentryList_size(context_getParams());
}

/* A parameter itself: its parameter reference or its body copy. */
static bool exprNode_isParamItself(sRef s) { return sRef_isDirectParam(s) || exprNode_isBodyParam(s); }

void exprNode_checkAliasExposure(sRef alias, sRef aliasRoot, exprNode target, exprNode value,
                                 ctype abstractType, sRef valueRoot) {
  if (sRef_isOnly(alias) || sRef_getAliasKind(alias) == AK_IMPONLY || sRef_isKeep(alias) || sRef_isOwned(alias) ||
      sRef_isExposed(alias))
    return;
  bool same = sRef_sameName(aliasRoot, sRef_getRootBase(value->sref));
  cstring tt = ctype_unparse(abstractType);
  if (exprNode_isParamItself(aliasRoot) && !sRef_isExposed(aliasRoot)) {
    bool ref = sRef_isReference(alias);
    cstring text;
    if (ref && same)
      text = message("Assignment of mutable component of parameter %q to component of abstract type %s exposes rep: %s = %s",
                     sRef_unparse(aliasRoot), tt, exprNode_unparse(target), exprNode_unparse(value));
    else if (ref)
      text = message("Assignment of mutable component of parameter %q (through alias %q) to component of abstract "
                     "type %s exposes rep: %s = %s",
                     sRef_unparse(aliasRoot), sRef_unparse(value->sref), tt, exprNode_unparse(target),
                     exprNode_unparse(value));
    else if (same)
      text = message("Assignment of mutable parameter %q to component of abstract type %s exposes rep: %s = %s",
                     sRef_unparse(aliasRoot), tt, exprNode_unparse(target), exprNode_unparse(value));
    else
      text = message("Assignment of mutable parameter %q (through alias %q) to component of abstract type %s exposes "
                     "rep: %s = %s",
                     sRef_unparse(aliasRoot), sRef_unparse(value->sref), tt, exprNode_unparse(target),
                     exprNode_unparse(value));
    exprNode_report(FLG_ASSIGNEXPOSE, text, target->loc);
  }
  if (sRef_isGlobal(valueRoot)) {
    cstring text =
        same ? message("Assignment of global %q to component of abstract type %s exposes rep: %s = %s",
                       sRef_unparse(aliasRoot), tt, exprNode_unparse(target), exprNode_unparse(value))
             : message("Assignment of global %q (through alias %q) to component of abstract type %s exposes rep: %s = %s",
                       sRef_unparse(aliasRoot), sRef_unparse(value->sref), tt, exprNode_unparse(target),
                       exprNode_unparse(value));
    exprNode_report(FLG_REPEXPOSE, text, target->loc);
  }
}

/* ------------------------------------------------------------------ */
/* Field access and array fetch                                        */
/* ------------------------------------------------------------------ */

/* When s may be null and nothing guards it: the report through say (the
** text made when needed); when shown, where it became null, and its null
** state reset so that it is reported once. */
template <typename F>
static void exprNode_checkNullAccess(sRef s, fileloc loc, F say) {
  if (s == NULL || sRef_isKindUnknown(s) || !sRef_possiblyNull(s) || usymtab_checkAllAliases(s) ||
      context_getProtectVars())
    return;
  if (exprNode_report(FLG_NULLDEREF, say(), loc)) {
    sRef_showNullInfo(s);
    sRef_clearNullOwnership(s);
    sRef_setNullUnknown(s);
  }
}

/* e.name; with ownsBase, e is the node's operand from now on and gives
** it its sets (an element node of an initializer block leaves its base
** as it is). */
static exprNode exprNode_buildFieldAccess(exprNode e, cstring name, bool ownsBase) {
  exprNode r = ownsBase ? exprNode_partialTake(e) : exprNode_partialCopy(e);
  r->kind = XPR_DOT_FIELD;
  multiVal_free(r->val);
  r->val = NULL;
  r->edata = exprData_makeField(e, name);
  if (e == NULL) return r;
  ctype t = e->typ;
  ctype rt = ctype_realType(t);
  exprNode_checkMacroParens(e);
  if (ctype_isStructOrUnion(rt)) {
    uentry fld = uentryList_lookupField(ctype_getFields(rt), name);
    if (fld != NULL) {
      uentry_setUsed(fld, r->loc);
      r->typ = uentry_getType(fld);
      exprNode_addUseIfKnown(r, e->sref);
      r->sref = sRef_buildField(e->sref, uentry_rawName(fld));
    } else {
      exprNode_report(FLG_TYPE, message("Access non-existent field %s of %t: %s", name, t, exprNode_unparse(r)),
                      e->loc);
    }
  } else if (ctype_isAbstractDeep(rt)) {
    exprNode_report(FLG_ABSTRACT,
                    message("Access field of abstract type (%t): %s.%s", t, exprNode_unparse(e), name), e->loc);
    r->typ = ctype_unknown;
  } else if (ctype_isUnknown(rt)) {
    r->sref = sRef_buildField(e->sref, name);
    exprNode_addUseIfKnown(r, e->sref);
  } else {
    exprNode_report(FLG_TYPE,
                    message("Access field of non-struct or union (%t): %s.%s", t, exprNode_unparse(e), name), e->loc);
    r->typ = ctype_unknown;
  }
  return r;
}

exprNode exprNode_fieldAccess(exprNode e, cstring name) { return exprNode_buildFieldAccess(e, name, true); }

exprNode exprNode_accessNodeField(exprNode e, cstring name) { return exprNode_buildFieldAccess(e, name, false); }

static sRef exprNode_derefBase(exprNode e);

exprNode exprNode_arrowAccess(exprNode e, cstring name) {
  exprNode r = exprNode_partialTake(e);
  r->kind = XPR_ARROW_FIELD;
  multiVal_free(r->val);
  r->val = NULL;
  r->edata = exprData_makeField(e, name);
  if (e == NULL) return r;
  ctype t = e->typ;
  ctype rt = ctype_realType(t);
  if (ctype_isArray(rt)) rt = ctype_arrayToPointer(rt);
  exprNode_checkMacroParens(e);
  /* An abstract type whose representation is a pointer is a pointer here,
  ** so its arrow access is an access to the abstract type. */
  bool abstractPtr = ctype_isAbstract(rt) && ctype_isRealPointer(ctype_forceRealType(rt));
  if (ctype_isRealPointer(rt) || abstractPtr) {
    ctype bt = abstractPtr ? rt : ctype_realType(ctype_baseArrayPtr(rt));
    if (ctype_isStructOrUnion(bt)) {
      uentry fld = uentryList_lookupField(ctype_getFields(bt), name);
      /* (p++)->f is a field of what p pointed at. */
      sRef base = exprNode_derefBase(e);
      exprNode_checkNullAccess(base, e->loc, [&] {
        return message("Arrow access from %q pointer%q: %s", sRef_nullMessage(base), sRef_unparsePreOpt(base),
                       exprNode_unparse(r));
      });
      if (fld == NULL) {
        exprNode_report(FLG_TYPE, message("Access non-existent field %s of %t: %s", name, t, exprNode_unparse(r)),
                        e->loc);
        r->typ = ctype_unknown;
      } else {
        uentry_setUsed(fld, r->loc);
        r->typ = uentry_getType(fld);
        exprNode_checkUseState(r, e->sref, e->loc);
        r->sref = sRef_makeArrow(base, uentry_rawName(fld));
      }
    } else if (ctype_isAbstract(bt)) {
      exprNode_report(FLG_ABSTRACT,
                      message("Arrow access field of abstract type (%t): %s->%s", t, exprNode_unparse(e), name),
                      e->loc);
      /* The field of the representation, when it is a pointer to a
      ** structure or union. */
      ctype rep = ctype_forceRealType(abstractPtr ? rt : bt);
      if (abstractPtr) rep = ctype_forceRealType(ctype_baseArrayPtr(rep));
      uentry fld = ctype_isStructOrUnion(rep) ? uentryList_lookupField(ctype_getFields(rep), name) : NULL;
      if (fld != NULL) {
        r->typ = uentry_getType(fld);
        r->sref = sRef_makeArrow(e->sref, uentry_rawName(fld));
      } else {
        r->typ = ctype_unknown;
        r->sref = NULL;
      }
    } else {
      exprNode_report(FLG_TYPE,
                      message("Arrow access field of non-struct or union pointer (%t): %s->%s", t,
                              exprNode_unparse(e), name),
                      e->loc);
      r->typ = ctype_unknown;
      r->sref = NULL;
    }
  } else if (ctype_isUnknown(rt)) {
    exprNode_checkUseState(r, e->sref, e->loc);
    exprNode_checkUseState(r, sRef_buildPointer(e->sref), e->loc);
    r->sref = sRef_makeArrow(e->sref, name);
  } else {
    exprNode_report(FLG_TYPE,
                    message("Arrow access of non-pointer (%t): %s->%s", t, exprNode_unparse(e), name), e->loc);
    r->typ = ctype_unknown;
    r->sref = NULL;
  }
  return r;
}

static bool exprNode_isArrayOrPointer(ctype t) {
  ctype r = ctype_realType(t);
  return ctype_isArrayOrPointerDeep(r);
}

/* e1[e2]; with ownsBase as for a field access. */
static exprNode exprNode_buildArrayFetch(exprNode e1, exprNode e2, bool ownsBase) {
  if (e1 == NULL) {
    exprNode_free(e2);
    return NULL;
  }
  exprNode arr = e1, ind = e2;
  ctype rat1 = ctype_realType(e1->typ);
  /* The literal 0 may stand for a null pointer, but never as the array: in
     0[a] it is the index, whatever pointer type it could also take. */
  if (!ctype_isArrayDeep(rat1) && (ctype_isNumeric(rat1) || exprNode_isZeroConstant(e1)) && e2 != NULL &&
      !exprNode_isZeroConstant(e2) && exprNode_isArrayOrPointer(e2->typ)) {
    arr = e2;
    ind = e1;
  }
  ctype at = arr->typ;
  ctype rat = ctype_realType(at);
  bool isPtr = (ctype_isRealPointer(rat) || ctype_isArray(rat)) && !ctype_isFunction(rat);
  const char *t1 = exprNode_unparse(e1);
  auto t2 = [&] { return e2 == NULL ? "" : exprNode_unparse(e2); };
  /* p++[i] is an element of what p pointed at (which one is not known). */
  sRef base = exprNode_derefBase(arr);
  bool stepped = base != arr->sref;

  exprNode_checkNullAccess(base, arr->loc, [&] {
    return message("Index of %q pointer %q: %s", sRef_nullMessage(base), sRef_unparse(base),
                   exprNode_unparse(arr));
  });

  if (ind == NULL) {
    if (isPtr || ctype_isUnknown(at)) {
      exprNode r = ownsBase ? exprNode_partialTake(arr) : exprNode_partialCopy(arr);
      r->kind = XPR_INDEX;
      r->typ = ctype_isUnknown(at) ? ctype_unknown : ctype_baseArrayPtr(rat);
      multiVal_free(r->val);
      r->val = NULL;
      r->sref = sRef_buildArrayFetch(arr->sref);
      exprNode_addUseIfKnown(r, arr->sref);
      r->edata = exprData_makePair(e1, e2);
      return r;
    }
    exprNode_report(FLG_TYPE, message("Array fetch from non-array (%t): %s[%s]", e1->typ, t1, t2()), arr->loc);
    exprNode_free(e1);
    return NULL;
  }

  ctype it = ind->typ;
  if (!ctype_conjNarrowInt(&ind->typ)) {
    ctype rit = ctype_realType(it);
    cstring text = message("Array fetch using non-integer, %t: %s[%s]", it, t1, t2());
    if (ctype_isCharLike(rit) || ctype_isEnum(rit)) {
      flagcode f = ctype_isCharLike(rit) ? FLG_CHARINDEX : FLG_ENUMINDEX;
      if (context_sysDirOrFlagOrRegion(f, arr->loc)) {
        flagcode_recordSuppressed(f);
        cstring_free(text);
      } else {
        llerror_optGenErrorPlus(f, text, arr->loc);
      }
    } else {
      exprNode_report(FLG_TYPE, text, arr->loc);
    }
    multiVal_free(ind->val);
    ind->val = NULL;
  }

  if (isPtr || ctype_isUnknown(at)) {
    exprNode r;
    if (isPtr) {
      r = exprNode_valueCopy(arr);
      multiVal_free(r->val);
      r->val = NULL;
      r->typ = ctype_baseArrayPtr(rat);
      r->sref = NULL;
      if (ownsBase) exprNode_takeSets(r, arr);
      else exprNode_mergeUsesAndSets(r, arr);
      exprNode_mergeUsesAndSets(r, ind);
    } else {
      r = ownsBase ? exprNode_partialTake(arr) : exprNode_partialCopy(arr);
      multiVal_free(r->val);
      r->val = NULL;
      r->typ = ctype_unknown;
      exprNode_mergeUsesAndSets(r, ind);
    }
    r->kind = XPR_INDEX;
    r->edata = exprData_makePair(e1, e2);
    exprNode_checkUseState(r, ind->sref, ind->loc);
    exprNode_checkUseState(r, arr->sref, arr->loc);
    /* The element is taken from the array as the checks leave it: an
    ** undefined pointer reported here is defined from now on, and so is
    ** what it points to, so that data[0] is reported once, as data. */
    if (isPtr) {
      if (stepped) {
        r->sref = sRef_buildArrayFetch(base);
      } else if (multiVal_isInt(ind->val)) {
        r->sref = arr->sref == NULL ? NULL : sRef_buildArrayFetchKnown(arr->sref, multiVal_forceInt(ind->val));
      } else {
        r->sref = sRef_buildArrayFetch(arr->sref);
      }
    }
    return r;
  }
  exprNode_report(FLG_TYPE, message("Array fetch from non-array (%t): %s[%s]", e1->typ, t1, t2()), arr->loc);
  exprNode_free(e1);
  exprNode_free(e2);
  return NULL;
}

exprNode exprNode_arrayFetch(exprNode e1, exprNode e2) { return exprNode_buildArrayFetch(e1, e2, true); }

exprNode exprNode_accessNodeElement(exprNode e1, exprNode e2) { return exprNode_buildArrayFetch(e1, e2, false); }

void exprNode_freeAccessNode(exprNode e) {
  if (e == NULL) return;
  if (e->kind == XPR_INDEX) {
    if (e->edata != NULL) exprNode_free(exprData_getPairB(e->edata));
  } else if (e->kind != XPR_DOT_FIELD) {
    llbug(message("other: %s", exprNode_unparse(e)));
  }
  /* The base node (and a field's name) stay with their owner. */
  if (e->edata != NULL) {
    exprData d = e->edata;
    e->edata = NULL;
    exprData_releaseRecord(d);
  }
  multiVal_free(e->val);
  cstring_free(e->etext);
  fileloc_free(e->loc);
  sRefSet_free(e->uses);
  sRefSet_free(e->sets);
  sRefSet_free(e->msets);
  guardSet_free(e->guards);
  sfree(e);
}

/* ------------------------------------------------------------------ */
/* Binary operators and assignments                                    */
/* ------------------------------------------------------------------ */

enum {
  TK_ASSIGN = 278, TK_AMP = 284, TK_NOT = 285, TK_TILDE = 286, TK_MINUS = 287, TK_PLUS = 288, TK_STAR = 289,
  TK_DIV = 290, TK_MOD = 291, TK_LT = 292, TK_GT = 293, TK_XOR = 294, TK_OR = 295, TK_INC = 302, TK_DEC = 303,
  TK_LEFT = 304, TK_RIGHT = 305, TK_LE = 306, TK_GE = 307, TK_EQ = 308, TK_NE = 309, TK_MUL_ASSIGN = 312,
  TK_DIV_ASSIGN = 313, TK_MOD_ASSIGN = 314, TK_ADD_ASSIGN = 315, TK_SUB_ASSIGN = 316, TK_LEFT_ASSIGN = 317,
  TK_RIGHT_ASSIGN = 318, TK_AND_ASSIGN = 319, TK_XOR_ASSIGN = 320, TK_OR_ASSIGN = 321
};

/* The value of an integer constant expression (an enum member's
** initializer: 4, -2, 'a', 1 << 3, A | B, N + 1): literals and named
** constants of known value under the unary, binary and conditional
** operators.  False when a part has no known value or the arithmetic
** leaves the range of long long (a negative left operand of <<, a division
** by zero).  A number literal is read from its text, whose value its node
** keeps only to the width of an int. */
bool exprNode_integerConstantValue(exprNode e, long long *v) {
  if (e == NULL) return false;
  switch (e->kind) {
    case XPR_PARENTHESIZED:
      return e->edata != exprData_undefined && exprNode_integerConstantValue(exprData_getUopNode(e->edata), v);
    case XPR_NUMBER_LITERAL:
      if (multiVal_isInt(e->val)) {
        const char *text = exprData_getLiteral(e->edata);
        if (text == NULL) return false;
        errno = 0;
        char *end = NULL;
        unsigned long long u = strtoull(text, &end, 0);
        if (errno != 0 || end == text || u > static_cast<unsigned long long>(LLONG_MAX)) return false;
        *v = static_cast<long long>(u);
        return true;
      }
      if (multiVal_isChar(e->val)) {
        *v = static_cast<signed char>(multiVal_forceChar(e->val));
        return true;
      }
      return false;
    case XPR_CONSTANT_NAME:
      if (!multiVal_isInt(e->val)) return false;
      *v = multiVal_forceInt(e->val);
      return true;
    case XPR_PREFIX: {
      long long a;
      if (!exprNode_integerConstantValue(exprData_getUopNode(e->edata), &a)) return false;
      switch (exprData_getUopTok(e->edata).tok) {
        case TK_MINUS:
          if (a == LLONG_MIN) return false;
          *v = -a;
          return true;
        case TK_PLUS: *v = a; return true;
        case TK_TILDE: *v = ~a; return true;
        case TK_NOT: *v = a == 0; return true;
        default: return false;
      }
    }
    case XPR_CONDITIONAL: {
      long long c;
      if (!exprNode_integerConstantValue(exprData_getTriplePred(e->edata), &c)) return false;
      return exprNode_integerConstantValue(c != 0 ? exprData_getTripleTrue(e->edata)
                                                  : exprData_getTripleFalse(e->edata), v);
    }
    case XPR_BINARY: {
      long long a, b;
      if (!exprNode_integerConstantValue(exprData_getOpA(e->edata), &a) ||
          !exprNode_integerConstantValue(exprData_getOpB(e->edata), &b))
        return false;
      switch (exprData_getOpTok(e->edata).tok) {
        case TK_PLUS: return !__builtin_add_overflow(a, b, v);
        case TK_MINUS: return !__builtin_sub_overflow(a, b, v);
        case TK_STAR: return !__builtin_mul_overflow(a, b, v);
        case TK_DIV: case TK_MOD:
          if (b == 0 || (a == LLONG_MIN && b == -1)) return false;
          *v = exprData_getOpTok(e->edata).tok == TK_DIV ? a / b : a % b;
          return true;
        case TK_LEFT:
          if (a < 0 || b < 0 || b > 62 || a > (LLONG_MAX >> b)) return false;
          *v = a << b;
          return true;
        case TK_RIGHT:
          if (a < 0 || b < 0 || b > 63) return false;
          *v = a >> b;
          return true;
        case TK_AMP: *v = a & b; return true;
        case TK_OR: *v = a | b; return true;
        case TK_XOR: *v = a ^ b; return true;
        case TK_LT: *v = a < b; return true;
        case TK_GT: *v = a > b; return true;
        case TK_LE: *v = a <= b; return true;
        case TK_GE: *v = a >= b; return true;
        case TK_EQ: *v = a == b; return true;
        case TK_NE: *v = a != b; return true;
        case LLTOK_AND_OP: *v = a != 0 && b != 0; return true;
        case LLTOK_OR_OP: *v = a != 0 || b != 0; return true;
        default: return false;
      }
    }
    default:
      return false;
  }
}

static bool exprNode_isBoolResultOp(int tok) {
  return tok == TK_LT || tok == TK_GT || tok == TK_LE || tok == TK_GE || tok == TK_EQ || tok == TK_NE ||
         tok == LLTOK_AND_OP || tok == LLTOK_OR_OP;
}

static bool maybeOn(flagcode f) { return context_getFlag(f) || context_maybeSet(f); }

exprNode exprNode_testExpression(exprNode e) {
  if (e != NULL) {
    if (ctype_isRealPointer(e->typ) && e->sref != NULL) e->guards = guardSet_addTrueGuard(e->guards, e->sref);
    exprNode_checkUseState(e, e->sref, e->loc);
    exprNode_clearStorage(e);
  }
  return e;
}

static exprNode exprNode_makeBinaryOp(exprNode e1, exprNode e2, lltok op, bool takeLeft);

exprNode exprNode_binaryOp(exprNode e1, exprNode e2, lltok op) {
  exprNode_checkMacroParens(e1);
  exprNode_checkMacroParens(e2);
  if (lltok_isNotLogicalOp(op) && maybeOn(FLG_EVALORDER) && e1 != NULL && e2 != NULL) {
    exprNode_checkBinaryEvalOrder(e1, e2, op);
  }
  return exprNode_makeBinaryOp(e1, e2, op, true);
}

static bool exprNode_isConstantZero(exprNode e) { return exprNode_isZeroConstant(e); }

static ctype exprNode_checkNumericOperands(ctype r1, ctype r2, ctype t1, ctype t2, exprNode e1, exprNode e2,
                                           lltok op) {
  const char *ops = lltok_unparse(op);
  if (!ctype_match(r1, r2)) {
    if ((!ctype_isRealInt(r1) && !ctype_isRealPrim(r1)) || (!ctype_isRealInt(r2) && !ctype_isRealPrim(r2))) {
      exprNode_typeReport(t1, e1, t2, e2,
                          message("Incompatible types for %s (%s, %s): %s %s %s", ops, ctype_unparse(t1),
                                  ctype_unparse(t2), exprNode_unparse(e1), ops, exprNode_unparse(e2)),
                          e1->loc);
    }
    return ctype_unknown;
  }
  ctype n1 = r1, n2 = r2;
  if (ctype_conjNarrowNumeric(&n1) && ctype_conjNarrowNumeric(&n2)) {
    /* An operand that needed no narrowing keeps its typedef name, which
    ** the result takes when it is of that type. */
    return ctype_arithmeticResult(n1 == r1 ? t1 : n1, n2 == r2 ? t2 : n2);
  }
  if (context_getFlag(FLG_STRICTOPS)) {
    bool num1 = ctype_isNumeric(r1), num2 = ctype_isNumeric(r2);
    int tk = op.tok;
    bool cmp = tk == TK_EQ || tk == TK_NE || tk == TK_LT || tk == TK_GT || tk == TK_LE || tk == TK_GE;
    if (!num1 && !num2) {
      if (!(cmp && ((ctype_isEnum(r1) && ctype_isEnum(r2)) || (ctype_isBool(r1) && ctype_isBool(r2)) ||
                    (ctype_isCharLike(r1) && ctype_isCharLike(r2))))) {
        cstring text = ctype_sameName(t1, t2)
                           ? message("Operands of %s are non-numeric (%t): %s %s %s", ops, t1, exprNode_unparse(e1),
                                     ops, exprNode_unparse(e2))
                           : message("Operands of %s are non-numerics (%t, %t): %s %s %s", ops, t1, t2,
                                     exprNode_unparse(e1), ops, exprNode_unparse(e2));
        exprNode_report(FLG_STRICTOPS, text, e1->loc);
      }
    } else if (!num1) {
      exprNode_report(FLG_STRICTOPS,
                      message("Left operand of %s is non-numeric (%t): %s %s %s", ops, t1, exprNode_unparse(e1), ops,
                              exprNode_unparse(e2)),
                      e1->loc);
    } else if (!num2) {
      exprNode_report(FLG_STRICTOPS,
                      message("Right operand of %s is non-numeric (%t): %s %s %s", ops, t2, exprNode_unparse(e1), ops,
                              exprNode_unparse(e2)),
                      e2->loc);
    }
    return ctype_unknown;
  }
  if (ctype_isPointer(r1)) {
    if (ctype_isPointer(r2) && !exprNode_isConstantZero(e2)) return ctype_int;
    return ctype_isInt(r2) ? t1 : ctype_unknown;
  }
  if (ctype_isPointer(r2)) return ctype_isInt(r1) ? t2 : ctype_unknown;
  return ctype_arithmeticResult(r1, r2);
}

/* True when no message was shown. */
static bool exprNode_checkIntegerOperands(exprNode e1, exprNode e2, exprNode result, lltok op) {
  ctype n1 = ctype_realishType(e1->typ), n2 = ctype_realishType(e2->typ);
  bool ok1 = ctype_conjNarrowInt(&n1), ok2 = ctype_conjNarrowInt(&n2);
  if ((ok1 && ok2) || !context_getFlag(FLG_STRICTOPS)) return true;
  const char *ops = lltok_unparse(op);
  bool i1 = ctype_isInt(n1), i2 = ctype_isInt(n2);
  bool shown = false;
  if (!i1 && !i2) {
    cstring text = ctype_sameName(e1->typ, e2->typ)
                       ? message("Operands of %s are non-integer (%t): %s", ops, e1->typ, exprNode_unparse(result))
                       : message("Operands of %s are non-integers (%t, %t): %s", ops, e1->typ, e2->typ,
                                 exprNode_unparse(result));
    shown = exprNode_report(FLG_STRICTOPS, text, e1->loc);
  } else if (!i1) {
    shown = exprNode_report(
        FLG_STRICTOPS, message("Left operand of %s is non-integer (%t): %s", ops, e1->typ, exprNode_unparse(result)),
        e1->loc);
  } else if (!i2) {
    shown = exprNode_report(
        FLG_STRICTOPS, message("Right operand of %s is non-integer (%t): %s", ops, e2->typ, exprNode_unparse(result)),
        e2->loc);
  }
  return !shown;
}

static void exprNode_checkAbstractOperands(ctype r1, ctype r2, lltok op, exprNode e1, exprNode e2) {
  const char *ops = lltok_unparse(op);
  bool a1 = ctype_isAbstractDeep(r1), a2 = ctype_isAbstractDeep(r2);
  const char *s1 = exprNode_unparse(e1), *s2 = exprNode_unparse(e2);
  if (a1 && a2) {
    cstring text = !ctype_match(r1, r2)
                       ? message("Operands of %s are abstract types (%t, %t): %s %s %s", ops, r1, r2, s1, ops, s2)
                       : message("Operands of %s are abstract type (%t): %s %s %s", ops, r1, s1, ops, s2);
    exprNode_report(FLG_ABSTRACT, text, e1->loc);
  } else if (a1) {
    exprNode_report(FLG_ABSTRACT, message("Left operand of %s is abstract type (%t): %s %s %s", ops, r1, s1, ops, s2),
                    e1->loc);
  } else if (a2) {
    exprNode_report(FLG_ABSTRACT, message("Right operand of %s is abstract type (%t): %s %s %s", ops, r2, s1, ops, s2),
                    e2->loc);
  }
}

static bool exprNode_isEpsilon(exprNode e) {
  uentry ue = exprNode_lookupEntry(e);
  if (ue == NULL || !uentry_isVariable(ue)) return false;
  const char *n = uentry_rawName(ue);
  return cstring_equal(n, "FLT_EPSILON") || cstring_equal(n, "DBL_EPSILON") || cstring_equal(n, "LDBL_EPSILON");
}

static bool exprNode_isFloating(ctype r) { return ctype_isRealPrim(r) && !ctype_isRealInt(r); }

/* The storage of a pointer moved by an offset: a copy of the pointer's
** whose null state is unknown, depending on the pointer's owner; what a
** transfer of the sum does stays with the sum. */
static void exprNode_offsetStorage(exprNode r, exprNode p) {
  r->sref = sRef_makeOffset(p->sref);
  sRef_setNullUnknown(r->sref);
  if (sRef_isOnly(r->sref) || sRef_isFresh(r->sref)) sRef_setAliasKind(r->sref, AK_DEPENDENT, r->loc);
}

/* Pointer plus integer: the messages and the result's storage. */
static void exprNode_pointerArith(exprNode r, exprNode p, exprNode e1, ctype t1, ctype t2) {
  if (context_flagPtrArith()) {
    exprNode_report(FLG_PTRARITH, message("Pointer arithmetic (%t, %t): %s", t1, t2, exprNode_unparse(r)), e1->loc);
  }
  if (sRef_possiblyNull(p->sref) && !usymtab_checkAllAliases(p->sref)) {
    exprNode_report(FLG_NULLPTRARITH,
                    message("Pointer arithmetic involving possibly null pointer %s: %s", exprNode_unparse(p),
                            exprNode_unparse(r)),
                    p->loc);
  }
  exprNode_offsetStorage(r, p);
}

/* The integral alternative of an operand's type: the literal 0, an int,
** a null pointer and maybe a boolean, is an int here.  A type that is no
** conjunction (a typedef name among them) is kept. */
static ctype exprNode_integralAlternative(ctype t) {
  ctype n = ctype_realishType(t);
  if (!ctype_isConj(n)) return t;
  ctype prev;
  do {
    prev = n;
    (void)ctype_conjNarrowInt(&n);
  } while (n != prev && ctype_isConj(n));
  return n;
}

/* The type of a shift, bitwise or remainder operation, as C gives it: a
** shift has the type of its promoted left operand, whatever the right one
** is; the others the usual arithmetic conversions of the two, through
** typedef names (with u32 h, h ^ c is a u32).  In the checker's char model
** a char masked or combined with an integer constant stays a char
** (c & 0x7f, c | (1 << 6)), as two chars give a char. */
static ctype exprNode_integerResult(ctype t1, ctype t2, exprNode e1, exprNode e2, bool shift) {
  ctype a = exprNode_integralAlternative(t1), b = exprNode_integralAlternative(t2);
  if (shift) return ctype_promote(a);
  ctype q1 = ctype_realType(a), q2 = ctype_realType(b);
  bool c1 = q1 == ctype_char || q1 == ctype_uchar, c2 = q2 == ctype_char || q2 == ctype_uchar;
  long long v;
  if (c1 && !c2 && exprNode_integerConstantValue(e2, &v)) return a;
  if (c2 && !c1 && exprNode_integerConstantValue(e1, &v)) return b;
  return ctype_arithmeticResult(a, b);
}

exprNode exprNode_buildBinaryOp(exprNode e1, exprNode e2, lltok op) {
  return exprNode_makeBinaryOp(e1, e2, op, false);
}

/* With takeLeft, nothing reads e1's sets once the node is built (an
** assignment checks the order of evaluation of its operands afterwards),
** and the node takes them over. */
static exprNode exprNode_makeBinaryOp(exprNode e1, exprNode e2, lltok op, bool takeLeft) {
  int tk = op.tok;
  exprNode r;
  if (takeLeft && e1 != NULL) {
    r = exprNode_newAt(e1->typ, fileloc_copy(e1->loc));
    r->guards = guardSet_copy(e1->guards);
    exprNode_takeSets(r, e1);
  } else {
    r = exprNode_setsCopy(e1 != NULL ? e1 : e2);
  }
  multiVal_free(r->val);
  r->val = NULL;
  r->kind = XPR_BINARY;
  r->edata = exprData_makeOp(e1, e2, op);
  bool boolResult = exprNode_isBoolResultOp(tk);

  if (e1 == NULL || e2 == NULL) {
    if (e1 != NULL) exprNode_checkUseState(r, e1->sref, e1->loc);
    if (e2 != NULL) {
      if (e1 != NULL) exprNode_mergeUsesAndSets(r, e2);
      exprNode_checkUseState(r, e2->sref, e2->loc);
    }
    if (boolResult) r->typ = ctype_bool;
    return r;
  }

  ctype rtype = boolResult ? ctype_bool : ctype_unknown;
  ctype t1 = e1->typ, t2 = e2->typ;
  ctype r1 = ctype_realishType(t1), r2 = ctype_realishType(t2);

  if (tk == LLTOK_OR_OP) r->guards = guardSet_or(r->guards, e2->guards);
  else if (tk == LLTOK_AND_OP) r->guards = guardSet_and(r->guards, e2->guards);

  if (tk == TK_EQ || tk == TK_NE) {
    exprNode x = NULL;
    if (exprNode_isZeroConstant(e1) || exprNode_isUnvaluedConstant(e1)) x = e2;
    else if (exprNode_isZeroConstant(e2) || exprNode_isUnvaluedConstant(e2)) x = e1;
    if (x != NULL) {
      exprNode_addNullGuard(x, tk == TK_NE);
      guardSet_free(r->guards);
      r->guards = guardSet_copy(x->guards);
      /* x == 0 holds where x does not. */
      if (tk == TK_EQ) guardSet_invertStates(r->guards);
    }
  }

  bool checkTypes = true;
  if (ctype_isAbstractDeep(r1) || ctype_isAbstractDeep(r2)) {
    if (!((ctype_isRealBool(t1) || ctype_isRealBool(t2)) &&
          (tk == LLTOK_AND_OP || tk == LLTOK_OR_OP || tk == TK_EQ || tk == TK_NE))) {
      exprNode_checkAbstractOperands(r1, r2, op, e1, e2);
      checkTypes = false;
    }
  }
  if (checkTypes && (ctype_isUnknown(t1) || ctype_isUnknown(t2))) {
    checkTypes = false;
    /* A pointer moved by an offset of unknown type (such as i - 1 with i
    ** unsigned) still points into the pointer's storage, so that an
    ** assignment through the result sets it. */
    if (tk == TK_PLUS || tk == TK_MINUS) {
      if (ctype_isPointer(ctype_arrayToPointer(r1)) && !ctype_isPointer(r2) && !exprNode_isConstantZero(e1)) {
        exprNode_offsetStorage(r, e1);
      } else if (tk == TK_PLUS && ctype_isPointer(ctype_arrayToPointer(r2)) && !ctype_isPointer(r1) &&
                 !exprNode_isConstantZero(e2)) {
        exprNode_offsetStorage(r, e2);
      }
    }
  }

  if (checkTypes) {
    const char *ops = lltok_unparse(op);
    switch (tk) {
    case TK_STAR: case TK_DIV: case TK_MUL_ASSIGN: case TK_DIV_ASSIGN:
      rtype = exprNode_checkNumericOperands(r1, r2, t1, t2, e1, e2, op);
      break;
    case TK_PLUS: case TK_MINUS: case TK_ADD_ASSIGN: case TK_SUB_ASSIGN: {
      ctype p1 = ctype_arrayToPointer(r1);
      if (ctype_isPointer(p1) && !exprNode_isConstantZero(e1) && !ctype_isPointer(r2) && ctype_isRealInt(r2)) {
        exprNode_pointerArith(r, e1, e1, t1, t2);
        rtype = t1;
      } else if (ctype_isRealInt(r1) && !ctype_isPointer(r1) && ctype_isPointer(ctype_arrayToPointer(r2)) &&
                 !exprNode_isConstantZero(e2)) {
        exprNode_pointerArith(r, e2, e1, t1, t2);
        rtype = t2;
      } else {
        rtype = exprNode_checkNumericOperands(p1, r2, t1, t2, e1, e2, op);
      }
      break;
    }
    case TK_AMP: case TK_XOR: case TK_OR: case TK_LEFT: case TK_RIGHT: case TK_LEFT_ASSIGN: case TK_RIGHT_ASSIGN:
    case TK_AND_ASSIGN: case TK_XOR_ASSIGN: case TK_OR_ASSIGN: {
      bool shift = tk == TK_LEFT || tk == TK_RIGHT || tk == TK_LEFT_ASSIGN || tk == TK_RIGHT_ASSIGN;
      flagcode sf = shift ? FLG_SHIFTSIGNED : FLG_BITWISESIGNED;
      /* A message that a region hid stands as shown: what follows is
      ** checked as it is without the region. */
      bool shown = false;
      if (!ctype_isUnsigned(r1) && !exprNode_isNonNegativeConstant(e1)) {
        shown = exprNode_report(sf,
                                message("Left operand of %s is not unsigned value (%t): %s", ops, t1,
                                        exprNode_unparse(r)),
                                e1->loc) ||
                context_hiddenByRegion(sf, e1->loc);
      } else if (!shift && !ctype_isUnsigned(r2) && !exprNode_isNonNegativeConstant(e2)) {
        shown = exprNode_report(FLG_BITWISESIGNED,
                                message("Right operand of %s is not unsigned value (%t): %s", ops, t2,
                                        exprNode_unparse(r)),
                                e2->loc) ||
                context_hiddenByRegion(FLG_BITWISESIGNED, e2->loc);
      }
      if (!shown && !exprNode_checkIntegerOperands(e1, e2, r, op)) rtype = ctype_unknown;
      else rtype = exprNode_integerResult(t1, t2, e1, e2, shift);
      break;
    }
    case TK_MOD: case TK_MOD_ASSIGN:
      rtype = exprNode_checkIntegerOperands(e1, e2, r, op) ? exprNode_integerResult(t1, t2, e1, e2, false)
                                                          : ctype_unknown;
      break;
    case TK_LT: case TK_GT: case TK_EQ: case TK_NE: case TK_LE: case TK_GE: {
      if (tk != TK_LE && tk != TK_GE && (exprNode_isFloating(r1) || exprNode_isFloating(r2))) {
        bool eps = (tk == TK_LT || tk == TK_GT) && (exprNode_isEpsilon(e1) || exprNode_isEpsilon(e2));
        if (!eps) {
          exprNode_report(FLG_REALCOMPARE,
                          message("Dangerous comparison involving %s types: %s",
                                  ctype_unparse(exprNode_isFloating(r1) ? r1 : r2), exprNode_unparse(r)),
                          r->loc);
        }
      }
      bool reported = false;
      if (!exprNode_comparableTypes(e1, e2)) {
        reported = exprNode_typeReport(t1, e1, t2, e2,
                                       message("Operands of %s have incompatible types (%t, %t): %s", ops, t1, t2,
                                               exprNode_unparse(r)),
                                       e1->loc);
        /* A loop test checked again after the body repeats this message,
        ** which is not shown twice: it still stands for these operands,
        ** so the numeric check does not report them a second way; nor
        ** when a region hid it. */
        if (exprNode_isRechecking() || context_hiddenByRegion(FLG_TYPE, e1->loc)) reported = true;
      }
      ctype n1 = r1, n2 = r2;
      if (!reported && !(ctype_conjNarrowNumeric(&n1) && ctype_conjNarrowNumeric(&n2)) &&
          !(ctype_isPointer(r1) && ctype_isPointer(r2))) {
        if ((ctype_isPointer(r1) && ctype_isNumeric(r2)) || (ctype_isNumeric(r1) && ctype_isPointer(r2))) {
          exprNode_report(FLG_PTRCOMPARE,
                          message("Comparison of pointer and numeric (%t, %t): %s", t1, t2, exprNode_unparse(r)),
                          e1->loc);
        } else {
          (void)exprNode_checkNumericOperands(r1, r2, t1, t2, e1, e2, op);
        }
      }
      if ((tk == TK_EQ || tk == TK_NE) && ctype_isDirectBool(r1) && ctype_isDirectBool(r2)) {
        uentry u1 = exprNode_lookupEntry(e1), u2 = exprNode_lookupEntry(e2);
        if (((u1 != NULL && uentry_isVariable(u1)) || (u2 != NULL && uentry_isVariable(u2))) &&
            !exprNode_isFalseConstant(e1) && !exprNode_isFalseConstant(e2)) {
          exprNode_report(FLG_BOOLCOMPARE,
                          message("Use of %q with %s variables (risks inconsistency because of multiple true "
                                  "values): %s",
                                  cstring_copy(tk == TK_EQ ? "==" : "!="), context_printBoolName(),
                                  exprNode_unparse(r)),
                          e1->loc);
        }
      }
      break;
    }
    case LLTOK_AND_OP: case LLTOK_OR_OP: {
      ctype n1 = r1, n2 = r2;
      if (ctype_conjNarrowBool(&n1) && ctype_conjNarrowBool(&n2)) break;
      if (!maybeOn(FLG_BOOLOPS)) break;
      bool b1 = ctype_isRealBool(t1), b2 = ctype_isRealBool(t2);
      if (!b1 && !b2) {
        cstring text = ctype_sameName(t1, t2)
                           ? message("Operands of %s are non-boolean (%t): %s", ops, t1, exprNode_unparse(r))
                           : message("Operands of %s are non-booleans (%t, %t): %s", ops, t1, t2,
                                     exprNode_unparse(r));
        exprNode_report(FLG_BOOLOPS, text, e1->loc);
      } else if (!b1) {
        exprNode_report(FLG_BOOLOPS,
                        message("Left operand of %s is non-boolean (%t): %s", ops, t1, exprNode_unparse(r)), e1->loc);
      } else if (!b2) {
        exprNode_report(FLG_BOOLOPS,
                        message("Right operand of %s is non-boolean (%t): %s", ops, t2, exprNode_unparse(r)),
                        e2->loc);
      }
      break;
    }
    default:
      {
        cstring where = fileloc_unparseRaw(g_currentloc);
        fprintf(stderr, "%s:%d [%s]: >> ", __FILE__, __LINE__, where == NULL ? "" : where);
        cstring_free(where);
      }
      fprintf(stderr, "opid = %d\n", tk);
      llerror_fatalBugLoc(message("Problem in the parser: unhandled binary operator"));
    }
  }

  r->typ = rtype;
  exprNode_checkUseState(r, e1->sref, e1->loc);
  exprNode_mergeUsesAndSets(r, e2);
  exprNode_checkUseState(r, e2->sref, e2->loc);
  return r;
}

bool exprNode_constantFits(ctype t, exprNode e) {
  if (e == NULL || !multiVal_isDefined(e->val)) return false;
  /* An enum member is a constant of its enumeration's type, not a number
  ** that fits anywhere: a member of another enumeration stays a mismatch. */
  if (ctype_isEnum(ctype_realishType(e->typ))) return false;
  ctype rt = ctype_realishType(t);
  if (multiVal_isInt(e->val)) {
    long v = multiVal_forceInt(e->val);
    if (ctype_isDirectBool(rt)) return false;
    if (ctype_isInt(rt)) {
      if (ctype_isUnsigned(rt) && v < 0) return false;
      if (context_getFlag(FLG_NUMLITERAL) && ctype_isIntCompatible(e->typ)) return true;
      return v == 0;
    }
    if (ctype_isCharLike(rt)) return false;
    if (ctype_isArrayOrPointerDeep(rt)) return v == 0;
    if (ctype_isFloat(rt) || ctype_isDoubleOrLongDouble(rt) || exprNode_isFloating(rt))
      return context_getFlag(FLG_NUMLITERAL);
    return false;
  }
  if (multiVal_isChar(e->val)) return ctype_isCharLike(rt);
  if (multiVal_isDouble(e->val)) return exprNode_isFloating(rt);
  return false;
}

/* Two operands compared, or the two clauses of ?:, have no expected side:
** they are comparable when either type takes the other (an int and a long
** in either order), or a constant fits the other's type. */
bool exprNode_comparableTypes(exprNode e1, exprNode e2) {
  if (e1 == NULL || e2 == NULL) return true;
  ctype r1 = ctype_realishType(e1->typ), r2 = ctype_realishType(e2->typ);
  return ctype_match(r1, r2) || ctype_match(r2, r1) || exprNode_constantFits(r1, e2) ||
         exprNode_constantFits(r2, e1);
}

void exprNode_addNullGuard(exprNode e, bool isNotEqual) {
  if (e == NULL) return;
  sRef s = exprNode_storageRef(e);
  e->guards = isNotEqual ? guardSet_addTrueGuard(e->guards, s) : guardSet_addFalseGuard(e->guards, s);
}

bool exprNode_isFalseConstant(exprNode e) {
  return e != NULL && exprNode_rootName(e) != NULL && cstring_equal(exprNode_rootName(e), context_getFalseName());
}

static void exprNode_checkModifyTarget(exprNode e, exprNode result) {
  sRef s = exprNode_storageRef(e);
  bool val = sRef_isObserver(s) ||
             ((sRef_isFileStatic(s) || sRef_isGlobal(s)) && ctype_isArrayDeep(sRef_getType(s))) ||
             sRef_isObserver(sRef_getBaseSafe(s));
  if (val) exprNode_checkModifyVal(e, result);
  else exprNode_checkModify(e, result);
}

static bool exprNode_transferStorage(exprNode lhs, exprNode rhs, bool isInit, bool compound);

exprNode exprNode_assign(exprNode e1, exprNode e2, lltok op) {
  bool plain = op.tok == TK_ASSIGN;
  exprNode r;
  if (plain) {
    r = exprNode_partialCopy(e1);
    multiVal_free(r->val);
    r->val = NULL;
    r->kind = XPR_ASSIGNMENT;
    r->edata = exprData_makeOp(e1, e2, op);
    if (e2 != NULL) exprNode_mergeUsesAndSets(r, e2);
  } else {
    r = exprNode_buildBinaryOp(e1, e2, op);
    /* The value of a compound assignment is the one stored: its type is
    ** the left operand's (s += 1 is a short), whatever the operation's. */
    if (e1 != NULL) r->typ = e1->typ;
  }
  if (e1 != NULL && e2 != NULL) exprNode_checkBinaryEvalOrder(e1, e2, op);
  if (e1 == NULL) {
    fileloc_free(r->loc);
    r->loc = fileloc_copy(e2 != NULL ? e2->loc : g_currentloc);
  }
  if (e2 != NULL) exprNode_checkMacroParens(e2);
  if (e1 == NULL) return r;

  sRef s1 = e1->sref;
  bool macroParam = sRef_isMacroParamRef(s1);
  fileloc l1 = e1->loc != NULL ? e1->loc : g_currentloc;
  if (macroParam) {
    if (context_inIterDef()) {
      uentry ue = sRef_getBaseUentry(s1);
      if (ue == NULL || !uentry_isYield(ue)) {
        exprNode_report(FLG_MACROPARAMS, message("Assignment to non-yield iter parameter: %q", sRef_unparse(s1)), l1);
      }
    } else {
      exprNode_report(FLG_MACROASSIGN, message("Assignment to macro parameter: %q", sRef_unparse(s1)), l1);
    }
  } else {
    exprNode_checkModifyTarget(e1, r);
  }

  if (e2 != NULL) {
    if (plain && !ctype_forceMatch(e1->typ, e2->typ) && !exprNode_constantFits(e1->typ, e2)) {
      exprNode_typeReport(e2->typ, e2, e1->typ, e1,
                          message("Assignment of %t to %t: %s %s %s", e2->typ, e1->typ, exprNode_unparse(e1),
                                  lltok_unparse(op), exprNode_unparse(e2)),
                          e1->loc);
    }
    exprNode_mergeUsesAndSets(r, e2);
    exprNode_checkUseState(r, e2->sref, e2->loc);
    /* p += n and p -= n move p within the object it points into: p is
    ** given no new storage and keeps its own states (null, definition,
    ** alias kind), so nothing is transferred from the integer n.  Other
    ** compound assignments transfer as before. */
    if (plain || !ctype_isRealPointer(e1->typ)) exprNode_transferStorage(e1, e2, false, !plain);
    r->sref = s1;
  }
  if (sRef_isPointer(s1) && !macroParam) exprNode_checkUseState(r, sRef_getBase(s1), e1->loc);
  bool allocEmpty = sRef_isAllocatedEmpty(s1);
  bool alloc = sRef_isAllocated(s1);
  if (sRef_isField(s1)) {
    sRef root = sRef_getRootBase(sRef_getBase(s1));
    if (!sRef_isAllocated(root) && !sRef_isMacroParamRef(root)) exprNode_checkUseState(r, root, e1->loc);
  }
  if (!macroParam) exprNode_recordSet(r, s1);
  fileloc at = e2 != NULL ? e2->loc : e1->loc;
  if (allocEmpty) sRef_setAllocatedDeep(s1, at);
  else if (alloc) sRef_setAllocatedIfUndefined(s1, at);
  return r;
}

bool exprNode_transferAssign(exprNode lhs, exprNode rhs, bool isInit) {
  return exprNode_transferStorage(lhs, rhs, isInit, false);
}

/* The storage side of lhs = rhs, or of lhs op= rhs when compound. */
static bool exprNode_transferStorage(exprNode lhs, exprNode rhs, bool isInit, bool compound) {
  if (lhs == NULL || rhs == NULL) return false;
  if (ctype_isRealFunction(lhs->typ) && !ctype_isRealPointer(lhs->typ)) {
    exprNode_report(FLG_TYPE,
                    message("Invalid left-hand side of assignment (function type %s): %s", ctype_unparse(lhs->typ),
                            exprNode_unparse(lhs)),
                    lhs->loc);
  }
  /* A string literal that initializes an array is copied into it: the
  ** array takes none of the literal's states (it is no observer storage)
  ** and aliases nothing; it is defined. */
  if (rhs->kind == XPR_STRING_LITERAL && ctype_isArray(ctype_realType(lhs->typ))) {
    sRef_setDefined(lhs->sref, rhs->loc);
    return true;
  }
  if (context_getFlag(FLG_ASSIGNEXPOSE) && ctype_isMutable(lhs->typ)) {
    sRef root = sRef_getRootBase(lhs->sref);
    ctype rt = sRef_getType(root);
    bool go = true;
    if (ctype_isAbstract(rt)) {
      uentry dt = usymtab_getGlobalEntry(ctype_typeId(rt));
      if (dt == NULL || !uentry_isMutableDatatype(dt)) go = false;
    }
    if (go && ctype_isAbstract(rt) && sRef_isReference(lhs->sref)) {
      sRef rroot = sRef_getRootBase(rhs->sref);
      if (rroot != NULL && !sRef_similar(rroot, root) && !sRef_isExposed(rroot) && !sRef_isOnly(rroot) &&
          !sRef_isKeep(rroot)) {
        sRefSet aliases = usymtab_aliasedBy(rhs->sref);
        if (exprNode_isParamItself(rroot) && !sRef_isOwned(rroot)) {
          exprNode_report(FLG_ASSIGNEXPOSE,
                          rhs->sref == rroot
                              ? message("Assignment of mutable parameter %q to component of abstract type %s exposes "
                                        "rep: %s = %s",
                                        sRef_unparse(rroot), ctype_unparse(rt), exprNode_unparse(lhs),
                                        exprNode_unparse(rhs))
                              : message("Assignment of mutable component of parameter %q to component of abstract "
                                        "type %s exposes rep: %s = %s",
                                        sRef_unparse(rroot), ctype_unparse(rt), exprNode_unparse(lhs),
                                        exprNode_unparse(rhs)),
                          lhs->loc);
        }
        if (sRef_isGlobal(rroot)) {
          exprNode_report(FLG_ASSIGNEXPOSE,
                          message("Assignment of global %q to component of abstract type %s exposes rep: %s = %s",
                                  sRef_unparse(rroot), ctype_unparse(rt), exprNode_unparse(lhs),
                                  exprNode_unparse(rhs)),
                          lhs->loc);
        }
        sRefSet_elements(aliases, al) {
          sRef ar = sRef_getRootBase(al);
          if (!sRef_isExternal(al) && !sRef_similar(ar, rroot) && !sRef_similar(ar, root) &&
              !sRef_sameName(ar, rroot)) {
            exprNode_checkAliasExposure(al, ar, lhs, rhs, rt, rroot);
          }
        }
        sRefSet_free(aliases);
      }
    }
  }
  /* A transfer that ends the value's ownership (to a newref variable, or
  ** of fresh storage to an only global) releases the value under its own
  ** name: the target holds the storage now, in the state the value had. */
  sRef vs = rhs->sref;
  bool vsLive = vs != NULL && !sRef_isDead(vs);
  sstate vsState = vs != NULL ? sRef_getDefState(vs) : SS_UNKNOWN;
  if (!ctype_isRealFunction(rhs->typ)) {
    if (isInit) checkInitTransfer(lhs, rhs);
    else checkAssignTransfer(lhs, rhs);
  } else {
    sRef_setDefState(lhs->sref, sRef_getDefState(rhs->sref), lhs->loc);
    sRef_setNullState(lhs->sref, sRef_getNullState(rhs->sref), lhs->loc);
  }
  bool ended = vsLive && sRef_isDead(vs) && !compound;
  if (!(isInit && sRef_isGlobal(lhs->sref))) exprNode_updateStorage(lhs, rhs, compound);
  if (ended && lhs->sref != NULL && lhs->sref != vs && sRef_isDead(lhs->sref)) {
    sRef_setDefState(lhs->sref, vsState, rhs->loc);
  }
  if (!compound && ctype_isRealPointer(ctype_realType(lhs->typ)) && exprNode_isZeroedBlock(rhs)) {
    exprNode_zeroFields(sRef_makePointer(lhs->sref), lhs->loc);
  }
  return true;
}

/* ------------------------------------------------------------------ */
/* Unary operators, casts, sizeof, offsetof, va_arg                    */
/* ------------------------------------------------------------------ */

/* The storage a dereference of e reaches through: e's own, or for an
** increment or decrement (p++, --p, through parentheses), which names no
** storage of its own, that of its operand: *p++ = v assigns to *p. */
static sRef exprNode_derefBase(exprNode e) {
  if (e == NULL || e->sref != NULL) return e == NULL ? NULL : e->sref;
  exprNode x = e;
  while (x != NULL && x->kind == XPR_PARENTHESIZED && x->edata != exprData_undefined) {
    x = exprData_getUopNode(x->edata);
  }
  if (x == NULL || (x->kind != XPR_POSTFIX && x->kind != XPR_PREFIX) || x->edata == exprData_undefined) {
    return NULL;
  }
  int tk = exprData_getUopTok(x->edata).tok;
  exprNode operand = exprData_getUopNode(x->edata);
  if ((tk != TK_INC && tk != TK_DEC) || operand == NULL || !ctype_isRealPointer(operand->typ)) return NULL;
  return operand->sref;
}

/* A pointer stepped along an array (p++, --p) points at another element:
** what was known of *p (released, say) is not known of the new *p. */
static void exprNode_stepPointer(exprNode e) {
  if (e == NULL || e->sref == NULL || context_getProtectVars()) return;
  if (ctype_isPointer(ctype_realType(sRef_getType(e->sref)))) sRef_clearDerived(e->sref);
}

exprNode exprNode_preOp(exprNode e, lltok op) {
  exprNode r = exprNode_valueCopy(e);
  if (e != NULL) {
    r->guards = guardSet_copy(e->guards);
    exprNode_takeSets(r, e);
  }
  multiVal_free(r->val);
  r->val = NULL;
  if (op.loc != NULL) {
    fileloc_free(r->loc);
    r->loc = fileloc_copy(op.loc);
  }
  r->kind = XPR_PREFIX;
  r->edata = exprData_makeUop(e, op);
  if (e == NULL) return r;

  exprNode_checkMacroParens(e);
  ctype t = e->typ;
  ctype rt = ctype_realType(t);
  int tk = op.tok;

  if (tk != TK_AMP) {
    exprNode_checkUseState(r, e->sref, e->loc);
    if (ctype_isAbstractDeep(rt) && !(tk == TK_NOT && ctype_isRealBool(t))) {
      if (exprNode_report(FLG_ABSTRACT,
                          message("Operand of %s is abstract type (%t): %s", lltok_unparse(op), t, exprNode_unparse(r)), e->loc)) {
        t = rt = ctype_unknown;
        r->typ = ctype_unknown;
        sRef_setNullUnknown(e->sref);
      }
    }
  }

  sRef base = tk == TK_STAR ? exprNode_derefBase(e) : e->sref;
  bool unknownRef = base == NULL || sRef_isKindUnknown(base);
  switch (tk) {
  case TK_AMP:
    r->typ = ctype_makePointer(t);
    r->sref = unknownRef ? NULL : sRef_makeAddress(e->sref);
    break;
  case TK_NOT:
    r->guards = guardSet_invert(r->guards);
    if (!ctype_isRealBool(t)) {
      cstring text = message("Operand of %s is non-boolean (%t): %s", lltok_unparse(op), t, exprNode_unparse(r));
      if (ctype_isRealPointer(rt)) {
        if (!unknownRef) r->guards = guardSet_addFalseGuard(r->guards, e->sref);
        llerror_optGenErrorUnless(FLG_BOOLOPS, FLG_PTRNEGATE, text, e->loc);
      } else if (ctype_isUnknown(t)) {
        /* An operand of unknown type (one already reported as abstract,
        ** or an unrecognized name) is not reported again as non-boolean. */
        cstring_free(text);
      } else {
        exprNode_report(FLG_BOOLOPS, text, e->loc);
      }
      r->typ = ctype_bool;
    }
    break;
  case TK_TILDE: {
    ctype n = rt;
    if (!ctype_conjNarrowInt(&n)) {
      if (context_getFlag(FLG_STRICTOPS)) {
        exprNode_report(FLG_STRICTOPS,
                        message("Operand of %s is non-integer (%t): %s", lltok_unparse(op), t, exprNode_unparse(r)), e->loc);
      }
      r->typ = ctype_isInt(rt) ? t : ctype_int;
    } else if (n == rt) {
      r->typ = ctype_promote(t);
    }
    break;
  }
  case TK_MINUS:
  case TK_PLUS: {
    ctype n = rt;
    if (!ctype_conjNarrowNumeric(&n)) {
      if (context_getFlag(FLG_STRICTOPS)) {
        exprNode_report(FLG_STRICTOPS,
                        message("Operand of %s is non-numeric (%t): %s", lltok_unparse(op), t, exprNode_unparse(r)), e->loc);
      }
      r->typ = ctype_int;
    } else {
      /* The operand is promoted (-s is an int); the literal 0 keeps its
      ** type. */
      if (n == rt) r->typ = ctype_promote(t);
      r->val = tk == TK_MINUS ? multiVal_invert(e->val) : multiVal_copy(e->val);
    }
    break;
  }
  case TK_STAR: {
    if (ctype_isArrayOrPointerDeep(rt)) {
      /* A pointer to a function, named directly or through a typedef,
      ** gives the function. */
      r->typ = ctype_baseArrayPtr(rt);
    } else if (ctype_isUnknown(t)) {
      r->typ = ctype_unknown;
    } else if (ctype_isFunction(t)) {
      r->typ = t;
      exprNode_report(FLG_FCNDEREF, message("Dereference of function type (%t): %s", t, exprNode_unparse(r)),
                      e->loc);
    } else {
      r->typ = ctype_unknown;
      exprNode_report(FLG_TYPE, message("Dereference of non-pointer (%t): %s", t, exprNode_unparse(r)), e->loc);
    }
    if (!unknownRef) {
      if (sRef_possiblyNull(base) && !usymtab_checkAllAliases(base) && !context_getProtectVars()) {
        if (exprNode_report(FLG_NULLDEREF,
                            message("Dereference of %q pointer %q: %s", sRef_nullMessage(base),
                                    sRef_unparse(base), exprNode_unparse(r)),
                            e->loc)) {
          sRef_showNullInfo(base);
          sRef_clearNullOwnership(base);
          sRef_setNotNull(base, e->loc);
        }
      }
      r->sref = sRef_buildPointer(base);
    } else {
      r->sref = NULL;
    }
    break;
  }
  case TK_INC:
  case TK_DEC: {
    if (sRef_isMacroParamRef(e->sref)) {
      exprNode_report(FLG_MACROPARAMS,
                      message("Operand of %s is macro parameter (non-functional): %s", lltok_unparse(op), exprNode_unparse(r)),
                      e->loc);
    } else {
      exprNode_recordSet(r, e->sref);
      exprNode_stepPointer(e);
    }
    ctype n = rt;
    if (!ctype_conjNarrowNumeric(&n) && !ctype_isArrayOrPointerDeep(rt)) {
      if (context_getFlag(FLG_STRICTOPS)) {
        exprNode_report(FLG_STRICTOPS,
                        message("Operand of %s is non-numeric (%t): %s", lltok_unparse(op), t, exprNode_unparse(r)), e->loc);
      }
      r->typ = ctype_int;
    }
    exprNode_checkModifyVal(e, r);
    break;
  }
  default:
    llbug(message("exprNode_preOp: unhandled op: %d", op.tok));
    break;
  }
  return r;
}

exprNode exprNode_postOp(exprNode e, lltok op) {
  exprNode r = exprNode_partialTake(e);
  multiVal_free(r->val);
  r->val = NULL;
  if (op.loc != NULL) {
    fileloc_free(r->loc);
    r->loc = fileloc_copy(op.loc);
  }
  r->kind = XPR_POSTFIX;
  r->edata = exprData_makeUop(e, op);
  if (e == NULL) return r;
  const char *ops = lltok_unparse(op);
  exprNode_checkMacroParens(e);
  exprNode_checkUseState(r, e->sref, e->loc);
  exprNode_recordSet(r, e->sref);
  exprNode_stepPointer(e);
  if (e->sref != NULL && !e->sref->mark) {
    exprNode_report(FLG_MACROPARAMS,
                    message("Operand of %s is macro parameter (non-functional): %s%s", ops, exprNode_unparse(e), ops),
                    e->loc);
    sRef_setMarkBit(e->sref);
    sRef_setMarkBit(r->sref);
  }
  ctype n = e->typ;
  if (!ctype_conjNarrowNumeric(&n) && !ctype_isArrayOrPointerDeep(e->typ)) {
    if (ctype_isAbstractDeep(e->typ)) {
      exprNode_report(FLG_ABSTRACT,
                      message("Operand of %s is abstract type (%t): %s", ops, e->typ, exprNode_unparse(e)), e->loc);
    } else {
      exprNode_report(FLG_TYPE, message("Operand of %s is non-numeric (%t): %s", ops, e->typ, exprNode_unparse(e)),
                      e->loc);
    }
    r->typ = ctype_unknown;
  } else {
    r->typ = e->typ;
  }
  exprNode_checkModifyVal(e, r);
  return r;
}

/* A cast-type test made on the abstract base of a type. */
static bool exprNode_isHiddenAbstract(ctype b) {
  return ctype_isAbstract(b) && !context_couldHaveAccess(ctype_typeId(b));
}

/* "Points to a function": a pointer or array whose base is a function. */
static bool exprNode_pointsToFunction(ctype t) {
  return ctype_isArrayOrPointerDeep(t) && ctype_isFunction(ctype_realType(ctype_baseArrayPtr(ctype_realType(t))));
}

static void exprNode_voidAbstractReport(bool voidish, cstring text, fileloc loc) {
  if (voidish) {
    if (context_sysDirOrFlagOrRegion(FLG_VOIDABSTRACT, loc)) {
      flagcode_recordSuppressed(FLG_VOIDABSTRACT);
      cstring_free(text);
    } else {
      llerror_optGenErrorPlus(FLG_VOIDABSTRACT, text, loc);
    }
  } else {
    exprNode_report(FLG_ABSTRACT, text, loc);
  }
}

/* Externally visible storage for the cast exposure check: the storage
** model's answer, or a root (of the storage or of one of its aliases in
** the current scope) that is a parameter as a function body sees it (its
** body copy, which the storage model does not take for a parameter). */

static bool exprNode_isExternallyVisible(sRef s) {
  if (s == NULL) return false;
  if (sRef_isExternallyVisible(s) || exprNode_isBodyParam(sRef_getRootBase(s))) return true;
  bool visible = false;
  sRefSet aliases = usymtab_allAliases(s);
  sRefSet_elements(aliases, al) {
    if (sRef_isExternal(al)) continue;
    sRef root = sRef_getRootBase(al);
    if (sRef_isExternallyVisible(al) || exprNode_isBodyParam(root)) {
      visible = true;
      break;
    }
  }
  sRefSet_free(aliases);
  return visible;
}

/* The type at the bottom of t's pointers and arrays, through the typedef
** names on the way: for `typedef struct S *SP`, both `SP` and `struct S *`
** end at struct S. */
static ctype exprNode_innermostBase(ctype t) {
  ctype b = ctype_realType(ctype_getBaseType(t));
  for (int guard = 0; guard < 64; guard++) {
    ctype next = ctype_realType(ctype_getBaseType(b));
    if (next == b) break;
    b = next;
  }
  return b;
}

exprNode exprNode_cast(lltok tok, exprNode e, qtype q) {
  if (e == NULL) {
    /* The token's location stays with the scanner that made it. */
    qtype_free(q);
    return NULL;
  }
  ctype c = qtype_getType(q);
  ctype t = e->typ;
  exprNode_checkMacroParens(e);
  exprNode r = exprNode_partialTakeAt(e, fileloc_copy(tok.loc != NULL ? tok.loc : e->loc));
  r->typ = c;
  r->kind = XPR_CAST;
  r->edata = exprData_makeCast(tok, e, q);
  r->exitCode = e->exitCode;

  if (e->sref != NULL && ctype_isStructOrUnion(exprNode_innermostBase(sRef_getType(e->sref)))) {
    r->sref = sRef_copy(e->sref);
    usymtab_addMustAlias(r->sref, e->sref);
  } else {
    r->sref = e->sref;
  }
  sRef_setTypeDeep(r->sref, c);

  if (!ctype_isVoid(c)) {
    if (ctype_isArrayOrPointerDeep(c)) {
      ctype cb = ctype_getBaseType(c), tb = ctype_getBaseType(t);
      bool cf = exprNode_pointsToFunction(c), tf = exprNode_pointsToFunction(t);
      /* The null pointer constant is no pointer to anything: casting 0 to
      ** a function pointer converts nothing. */
      bool tptr = ctype_isArrayOrPointerDeep(t) && !exprNode_isZeroConstant(e);
      /* The source type is named first, then the cast type. */
      if (tptr && tf && !cf) {
        exprNode_report(FLG_CASTFCNPTR,
                        message("Cast from function pointer type (%t) to non-function pointer (%t): %s", t, c,
                                exprNode_unparse(r)),
                        e->loc);
      } else if (tptr && !tf && cf) {
        exprNode_report(FLG_CASTFCNPTR,
                        message("Cast from non-function pointer type (%t) to function pointer (%t): %s", t, c,
                                exprNode_unparse(r)),
                        e->loc);
      }
      bool skip = exprNode_isZeroConstant(e) && context_getFlag(FLG_ZEROPTR) &&
                  !(ctype_isAbstract(cb) && context_couldHaveAccess(ctype_typeId(cb)));
      if (!skip) {
        if (exprNode_isHiddenAbstract(cb)) {
          exprNode_voidAbstractReport(ctype_isVoidPointer(t) || ctype_isUnknown(t),
                                      message("Cast to underlying abstract type %t: %s", c, exprNode_unparse(r)),
                                      e->loc);
        }
        if (exprNode_isHiddenAbstract(tb)) {
          exprNode_voidAbstractReport(ctype_isUnknown(c) || ctype_isVoidPointer(c),
                                      message("Cast from underlying abstract type %t: %s", t, exprNode_unparse(r)),
                                      e->loc);
        }
      }
    } else {
      ctype tr = ctype_realType(ctype_getBaseType(t));
      ctype cr = ctype_realType(ctype_getBaseType(c));
      bool matches = ctype_match(c, t);
      if (ctype_isAbstract(tr) && !context_couldHaveAccess(ctype_typeId(tr))) {
        if (matches) {
          if (c == t) {
            exprNode_report(FLG_TYPE,
                            message("Redundant cast involving abstract type %t: %s", tr, exprNode_unparse(r)),
                            e->loc);
          }
        } else {
          exprNode_report(FLG_ABSTRACT, message("Cast from abstract type %t: %s", tr, exprNode_unparse(r)), e->loc);
        }
      }
      if (ctype_isAbstract(cr) && !context_couldHaveAccess(ctype_typeId(cr)) && !matches) {
        exprNode_report(FLG_ABSTRACT, message("Cast to abstract type %t: %s", cr, exprNode_unparse(r)), e->loc);
      }
    }
  }

  if (ctype_isAbstract(c)) {
    if (sRef_isExposed(e->sref) || sRef_isOnly(e->sref)) {
      sRef_setExKindUnknown(r->sref);
    } else if (ctype_isMutableThroughTypedefs(t) && exprNode_isExternallyVisible(e->sref) &&
               !(ctype_isAbstract(t) && context_couldHaveAccess(ctype_typeId(t)))) {
      exprNode_report(FLG_CASTEXPOSE,
                      message("Cast to abstract type from externally visible mutable storage exposes rep of %s: %s",
                              ctype_unparse(c), exprNode_unparse(e)),
                      e->loc);
    }
  }
  return r;
}

static exprNode exprNode_typeOperator(exprNodeKind kind, qtype q) {
  exprNode r = exprNode_newHere(exprNode_sizeResultType());
  r->kind = kind;
  r->edata = exprData_makeType(q);
  exprNode_report(FLG_SIZEOFTYPE,
                  message(kind == XPR_SIZEOF_TYPE ? "Parameter to sizeof is type %s: %s"
                                                  : "Parameter to alignof is type %s: %s",
                          ctype_unparse(qtype_getType(q)), exprNode_unparse(r)),
                  r->loc);
  return r;
}

static exprNode exprNode_exprOperator(exprNodeKind kind, exprNode e) {
  exprNode r = e != NULL ? exprNode_partialCopy(e) : exprNode_newAt(ctype_unknown, fileloc_copy(g_currentloc));
  multiVal_free(r->val);
  r->val = NULL;
  r->typ = exprNode_sizeResultType();
  r->kind = kind;
  r->edata = exprData_makeSingle(e);
  if (kind == XPR_SIZEOF_EXPR && e != NULL) {
    uentry ue = exprNode_lookupEntry(e);
    if (ue != NULL && uentry_isRefParam(ue) && ctype_isArrayDeep(uentry_getType(ue))) {
      exprNode_report(FLG_SIZEOFFORMALARRAY,
                      message("Parameter to sizeof is an array-type function parameter: %s", exprNode_unparse(r)),
                      r->loc);
    }
  }
  return r;
}

exprNode exprNode_sizeofType(qtype q) { return exprNode_typeOperator(XPR_SIZEOF_TYPE, q); }
exprNode exprNode_alignofType(qtype q) { return exprNode_typeOperator(XPR_ALIGNOF_TYPE, q); }
exprNode exprNode_sizeofExpr(exprNode e) { return exprNode_exprOperator(XPR_SIZEOF_EXPR, e); }
exprNode exprNode_alignofExpr(exprNode e) { return exprNode_exprOperator(XPR_ALIGNOF_EXPR, e); }

exprNode exprNode_offsetof(qtype q, cstringList fields) {
  exprNode r = exprNode_newHere(exprNode_sizeResultType());
  r->kind = XPR_OFFSETOF;
  r->edata = exprData_makeOffsetof(q, fields);
  ctype t = qtype_getType(q);
  if (!ctype_isStructOrUnionDeep(t)) {
    exprNode_report(FLG_TYPE,
                    message("First parameter to offsetof is not a struct or union type (type %s): %s",
                            ctype_unparse(t), exprNode_unparse(r)),
                    r->loc);
    return r;
  }
  ctype cur = t;
  for (int fi = 0; fi < cstringList_size(fields); fi++) {
    cstring name = fields->elements[fi];
    if (cur == ctype_undefined) break;
    if (!ctype_isStructOrUnionDeep(cur)) {
      exprNode_report(FLG_TYPE,
                      message("Inner offsetof type is not a struct or union type (type %s before field %s): %s",
                              ctype_unparse(cur), name, exprNode_unparse(r)),
                      r->loc);
      break;
    }
    uentry fld = uentryList_lookupField(ctype_getFields(ctype_realType(cur)), name);
    if (fld != NULL) {
      cur = uentry_getType(fld);
    } else if (cur == t) {
      exprNode_report(FLG_TYPE,
                      message("Field %s in offsetof is not the name of a field of %s: %s", name, ctype_unparse(t),
                              exprNode_unparse(r)),
                      r->loc);
    } else {
      exprNode_report(FLG_TYPE,
                      message("Deep field %s in offsetof is not the name of a field of %s: %s", name,
                              ctype_unparse(cur), exprNode_unparse(r)),
                      r->loc);
    }
  }
  return r;
}

exprNode exprNode_vaArg(lltok tok, exprNode e, qtype q) {
  exprNode r = exprNode_partialCopyAt(e, fileloc_copy(tok.loc != NULL ? tok.loc : g_currentloc));
  multiVal_free(r->val);
  r->val = NULL;
  if (e != NULL) {
    if (!(ctype_isUA(e->typ) && ctype_typeId(e->typ) == usymtab_getTypeId("va_list"))) {
      exprNode_report(FLG_TYPE,
                      message("First argument to va_arg is not a va_list (type %t): %s", e->typ, exprNode_unparse(e)),
                      e->loc);
    }
    exprNode_recordSet(r, e->sref);
  }
  r->typ = qtype_getType(q);
  r->kind = XPR_VA_ARG;
  r->edata = exprData_makeCast(tok, e, q);
  return r;
}

/* Follows the declaration of size_t visible now: the first one the run
** met may belong to another file. */
ctype exprNode_sizeResultType(void) {
  if (usymtab_existsType("size_t")) return usymtab_lookupType("size_t");
  return ctype_ulint;
}

exprNode exprNode_jumpAt(exprNodeKind kind, lltok tok) {
  exprNode r = exprNode_newAt(ctype_unknown, fileloc_copy(tok.loc != NULL ? tok.loc : g_currentloc));
  r->kind = kind;
  r->edata = exprData_makeTok(tok);
  return r;
}

/* The checks of the storage left at a return are made, and reported, at
** the return statement (at), not where the scanner has got to past its
** ';'. */
static void returnFunctionAt(fileloc at) {
  if (!context_inFunctionLike()) return;
  fileloc saved = g_currentloc;
  if (at != NULL) g_currentloc = at;
  context_returnFunction();
  g_currentloc = saved;
}

exprNode exprNode_returnValue(exprNode e, fileloc at) {
  exprNode r;
  if (e != NULL) {
    r = exprNode_newAt(ctype_unknown, fileloc_copy(e->loc));
    exprNode_checkUse(e);
    exprNode_mergeUsesAndSets(r, e);
    exprNode_checkReturn(e);
  } else {
    r = exprNode_newUnknownHere();
  }
  returnFunctionAt(at);
  r->kind = XPR_RETURN_VALUE;
  r->edata = exprData_makeSingle(e);
  r->exitCode = XK_MUSTRETURN;
  return r;
}

exprNode exprNode_returnVoid(lltok tok) {
  exprNode r = exprNode_jumpAt(XPR_RETURN_VOID, tok);
  /* The storage checks of the return come before the empty-return check. */
  returnFunctionAt(tok.loc);
  exprNode_checkEmptyReturn(tok.loc != NULL ? tok.loc : r->loc);
  r->exitCode = XK_MUSTRETURN;
  return r;
}
