/*
** exprBuild.cpp: the expression and statement constructors that the
** grammar calls.
**
** Each constructor builds its node in full (kind, payload, type,
** location, storage reference, merged uses and sets, exit kind and
** flags) and leaves and enters what the control-flow clauses need; the
** checks that the constructors run are added module by module (uses,
** calls, formats, transfers, modifications).  A call always records the
** hidden state of the function it calls as set, so no call looks free of
** effects.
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
  ** or left since the scanner looked the name up, look it up again. */
  if (context_getClauseChangeMark()) {
    cstring name = scanner_lastIdentifier();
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
  if (e != NULL) uentry_setUsed(e, exprNode_loc(r));
  return r;
}

exprNode exprNode_identifierNode(uentry e) {
  if (e == NULL) return exprNode_newUnknownHere();
  exprNode r = exprNode_newAt(uentry_getType(e), exprNode_tokenLocation());
  sRef s = uentry_getSref(e);
  if (uentry_isEitherConstant(e)) {
    r->kind = XPR_CONSTANT_NAME;
    r->val = multiVal_copy(uentry_getConstantValue(e));
    r->sref = s;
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

  if (usymtab_exists(name)) {
    uentry ue = usymtab_lookup(name);
    if (uentry_isDatatype(ue) && ue->whereSpecified != NULL) {
      llerror_fatalError(message("%q: Specified datatype %s used in code, but not defined. "
                                 "(Cannot continue reasonably from this error.)",
                                 fileloc_unparse(r->loc), name));
    }
    llbug(message("%q:%d: llassert failed: FALSE: %q", cstring_copy(__FILE__), __LINE__,
                  cstring_copy("Bad branch taken!")));
    if (usymtab_exists(name)) {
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

  bool repeat = context_getFlag(FLG_REPEATUNRECOG);
  uentry ue = uentry_makeUnrecognized(name, fileloc_copy(r->loc));
  r->edata = exprData_makeLiteral(cstring_copy(uentry_rawName(ue)));
  /* With repeatunrecog no table keeps the entry: nothing refers to it. */
  if (repeat) uentry_free(ue);
  cstring_free(name);
  return r;
}

void exprNode_checkGlobalUse(uentry e, bool fromCall, exprNode node) {}

exprNode exprNode_stringLiteral(cstring text, fileloc loc) {
  exprNode r = exprNode_newAt(ctype_string, loc);
  r->kind = XPR_STRING_LITERAL;
  int len = cstring_length(text);
  cstring inner = len >= 2 ? cstring_copyLength(text + 1, len - 2) : cstring_copy("");
  r->val = multiVal_makeString(inner);
  r->edata = exprData_makeLiteral(text);
  r->sref = sRef_makeType(ctype_string);
  sRef_setAliasKind(r->sref, context_getFlag(FLG_READONLYSTRINGS) ? AK_STATIC : AK_ERROR, fileloc_undefined);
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

exprNode exprNode_numLiteral(ctype t, const char *text, fileloc loc, long val) {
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

void exprNode_addUse(exprNode e, sRef s) {
  if (e != NULL) e->uses = sRefSet_insert(e->uses, s);
}

void exprNode_addUseIfKnown(exprNode e, sRef s) {
  if (e != NULL && s != NULL && !sRef_isKindUnknown(s)) e->uses = sRefSet_insert(e->uses, s);
}

void exprNode_checkUse(exprNode e) {
  if (e != NULL) exprNode_checkUseState(e, e->sref, e->loc);
}

/* Records the use of known storage; the use checks come with the
** storage model's checks. */
void exprNode_checkUseState(exprNode e, sRef s, fileloc loc) { exprNode_addUseIfKnown(e, s); }

void exprNode_recordSet(exprNode e, sRef s) {
  if (e != NULL && s != NULL) e->sets = sRefSet_insert(e->sets, s);
}

void exprNode_recordMustSet(exprNode e, sRef s) {
  if (e != NULL && s != NULL) {
    e->msets = sRefSet_insert(e->msets, s);
    e->sets = sRefSet_insert(e->sets, s);
  }
}

void exprNode_mergeUsesAndSets(exprNode e, exprNode child) {
  if (e == NULL || child == NULL || e == child) return;
  e->msets = sRefSet_union(e->msets, child->msets);
  e->sets = sRefSet_union(e->sets, child->sets);
  e->uses = sRefSet_union(e->uses, child->uses);
}

void exprNode_addUnconstrainedSet(exprNode e, cstring fname) {
  if (e != NULL) e->sets = sRefSet_insert(e->sets, sRef_makeUnconstrained(fname));
}

void exprNode_checkMacroParens(exprNode e) {}
void exprNode_updateAssignedStorage(exprNode target, exprNode value) {}
void exprNode_checkAliasExposure(sRef alias, sRef aliasRoot, exprNode target, exprNode value,
                                 ctype abstractType, sRef valueRoot) {}

/* ------------------------------------------------------------------ */
/* Field access and array fetch                                        */
/* ------------------------------------------------------------------ */

static ctype exprNode_fieldType(ctype rec, const char *name) {
  ctype rt = ctype_realType(rec);
  if (!ctype_isStructOrUnion(rt)) return ctype_unknown;
  uentry fld = uentryList_lookupField(ctype_getFields(rt), name);
  return fld == NULL ? ctype_unknown : uentry_getType(fld);
}

exprNode exprNode_fieldAccess(exprNode e, cstring name) {
  exprNode r = exprNode_partialCopy(e);
  r->kind = XPR_DOT_FIELD;
  if (e != NULL) {
    r->typ = exprNode_fieldType(e->typ, name);
    exprNode_addUseIfKnown(r, e->sref);
    if (e->sref != NULL) r->sref = sRef_makeField(e->sref, name);
  }
  multiVal_free(r->val);
  r->val = NULL;
  r->edata = exprData_makeField(e, name);
  return r;
}

exprNode exprNode_arrowAccess(exprNode e, cstring name) {
  exprNode r = exprNode_partialCopy(e);
  r->kind = XPR_ARROW_FIELD;
  if (e != NULL) {
    ctype pt = ctype_realType(e->typ);
    r->typ = ctype_isPointer(pt) || ctype_isArray(pt) ? exprNode_fieldType(ctype_baseArrayPtr(pt), name)
                                                      : ctype_unknown;
    exprNode_addUseIfKnown(r, e->sref);
    if (e->sref != NULL) r->sref = sRef_makeArrow(e->sref, name);
  }
  r->edata = exprData_makeField(e, name);
  return r;
}

exprNode exprNode_arrayFetch(exprNode a, exprNode i) {
  if (a == NULL && i == NULL) return NULL;
  exprNode r = exprNode_partialCopy(a != NULL ? a : i);
  exprNode arr = a;
  /* i[a] is a[i]. */
  if (a != NULL && i != NULL) {
    ctype at = ctype_realType(a->typ);
    if (!(ctype_isPointer(at) || ctype_isArray(at))) {
      ctype it = ctype_realType(i->typ);
      if (ctype_isPointer(it) || ctype_isArray(it)) {
        arr = i;
      }
    }
  }
  ctype at = arr == NULL ? ctype_unknown : ctype_realType(arr->typ);
  r->typ = ctype_isPointer(at) || ctype_isArray(at) ? ctype_baseArrayPtr(at) : ctype_unknown;
  multiVal_free(r->val);
  r->val = NULL;
  if (arr != NULL) {
    exprNode_addUseIfKnown(r, arr->sref);
    if (arr->sref != NULL) r->sref = sRef_makeArrayFetch(arr->sref);
  }
  if (a != NULL && i != NULL) exprNode_mergeUsesAndSets(r, i);
  r->kind = XPR_INDEX;
  r->edata = exprData_makePair(a, i);
  return r;
}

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

exprNode exprNode_testExpression(exprNode e) {
  if (e != NULL) {
    if (ctype_isRealPointer(e->typ) && e->sref != NULL) e->guards = guardSet_addTrueGuard(e->guards, e->sref);
    exprNode_checkUseState(e, e->sref, e->loc);
    exprNode_clearStorage(e);
  }
  return e;
}

exprNode exprNode_binaryOp(exprNode e1, exprNode e2, lltok op) { return exprNode_buildBinaryOp(e1, e2, op); }

static bool exprNode_isComparison(int tok) {
  /* <, >, <=, >=, ==, !=, &&, ||, ! */
  return tok == 292 || tok == 293 || (tok >= 306 && tok <= 311);
}

exprNode exprNode_buildBinaryOp(exprNode e1, exprNode e2, lltok op) {
  exprNode r = exprNode_partialCopy(e1 != NULL ? e1 : e2);
  multiVal_free(r->val);
  r->val = NULL;
  if (e1 != NULL) exprNode_checkUseState(r, e1->sref, e1->loc);
  if (e2 != NULL) exprNode_checkUseState(r, e2->sref, e2->loc);
  if (e1 != NULL && e2 != NULL) exprNode_mergeUsesAndSets(r, e2);
  if (exprNode_isComparison(op.tok)) {
    r->typ = ctype_bool;
  } else if (e1 != NULL && e2 != NULL) {
    ctype t1 = ctype_realType(e1->typ);
    ctype t2 = ctype_realType(e2->typ);
    /* pointer arithmetic keeps the pointer; otherwise the left type */
    if (!(ctype_isPointer(t1) || ctype_isArray(t1)) && (ctype_isPointer(t2) || ctype_isArray(t2)))
      r->typ = e2->typ;
    else if ((ctype_isPointer(t1) || ctype_isArray(t1)) && (ctype_isPointer(t2) || ctype_isArray(t2)) &&
             op.tok == 287 /* - */)
      r->typ = ctype_int;
  }
  r->kind = XPR_BINARY;
  r->edata = exprData_makeOp(e1, e2, op);
  return r;
}

exprNode exprNode_assign(exprNode e1, exprNode e2, lltok op) {
  exprNode r = exprNode_partialCopy(e1 != NULL ? e1 : e2);
  multiVal_free(r->val);
  r->val = NULL;
  if (e1 != NULL && e2 != NULL) exprNode_mergeUsesAndSets(r, e2);
  if (e2 != NULL) exprNode_checkUseState(r, e2->sref, e2->loc);
  if (e1 != NULL) {
    r->typ = e1->typ;
    r->sref = e1->sref;
    if (op.tok != 278 /* = */) exprNode_checkUseState(r, e1->sref, e1->loc);
    exprNode_recordSet(r, e1->sref);
  }
  r->kind = XPR_ASSIGNMENT;
  r->edata = exprData_makeOp(e1, e2, op);
  return r;
}

bool exprNode_transferAssign(exprNode lhs, exprNode rhs, bool isInit) { return false; }
bool exprNode_constantFits(ctype t, exprNode e) { return true; }
bool exprNode_comparableTypes(exprNode e1, exprNode e2) { return true; }

void exprNode_addNullGuard(exprNode e, bool isNotEqual) {
  if (e == NULL) return;
  sRef s = exprNode_storageRef(e);
  e->guards = isNotEqual ? guardSet_addTrueGuard(e->guards, s) : guardSet_addFalseGuard(e->guards, s);
}

bool exprNode_isFalseConstant(exprNode e) {
  return e != NULL && exprNode_rootName(e) != NULL && cstring_equal(exprNode_rootName(e), context_getFalseName());
}

/* ------------------------------------------------------------------ */
/* Unary operators, casts, sizeof, offsetof, va_arg                    */
/* ------------------------------------------------------------------ */

exprNode exprNode_preOp(exprNode e, lltok op) {
  exprNode r = exprNode_partialCopy(e);
  multiVal_free(r->val);
  r->val = NULL;
  r->kind = XPR_PREFIX;
  r->edata = exprData_makeUop(e, op);
  if (e == NULL) return r;
  ctype t = ctype_realType(e->typ);
  switch (op.tok) {
  case 302: /* ++ */
  case 303: /* -- */
    exprNode_checkUseState(r, e->sref, e->loc);
    exprNode_recordSet(r, e->sref);
    r->sref = e->sref;
    break;
  case 284: /* & */
    r->typ = ctype_makePointer(e->typ);
    if (e->sref != NULL) r->sref = sRef_makeAddress(e->sref);
    break;
  case 289: /* * */
    exprNode_checkUseState(r, e->sref, e->loc);
    r->typ = ctype_isPointer(t) || ctype_isArray(t) ? ctype_baseArrayPtr(t) : ctype_unknown;
    if (e->sref != NULL) r->sref = sRef_makePointer(e->sref);
    break;
  case 285: /* ! */
    exprNode_checkUseState(r, e->sref, e->loc);
    r->typ = ctype_bool;
    break;
  default: /* + - ~ */
    exprNode_checkUseState(r, e->sref, e->loc);
    if (multiVal_isInt(e->val)) {
      int v = multiVal_forceInt(e->val);
      if (op.tok == 287) r->val = multiVal_makeInt((int)(0u - (unsigned int)v));
      else if (op.tok == 288) r->val = multiVal_makeInt(v);
    }
    break;
  }
  return r;
}

exprNode exprNode_postOp(exprNode e, lltok op) {
  exprNode r = exprNode_partialCopy(e);
  multiVal_free(r->val);
  r->val = NULL;
  r->kind = XPR_POSTFIX;
  r->edata = exprData_makeUop(e, op);
  if (e != NULL) {
    exprNode_checkUseState(r, e->sref, e->loc);
    exprNode_recordSet(r, e->sref);
  }
  return r;
}

exprNode exprNode_cast(lltok tok, exprNode e, qtype q) {
  exprNode r = exprNode_partialCopy(e);
  r->typ = qtype_getType(q);
  r->kind = XPR_CAST;
  if (e != NULL) {
    r->sref = e->sref;
    r->exitCode = e->exitCode;
  }
  r->edata = exprData_makeCast(tok, e, q);
  return r;
}

static exprNode exprNode_typeOperator(exprNodeKind kind, qtype q) {
  exprNode r = exprNode_newHere(exprNode_sizeResultType());
  r->kind = kind;
  r->edata = exprData_makeType(q);
  return r;
}

static exprNode exprNode_exprOperator(exprNodeKind kind, exprNode e) {
  exprNode r = exprNode_newAt(exprNode_sizeResultType(), fileloc_copy(exprNode_loc(e)));
  r->kind = kind;
  r->edata = exprData_makeSingle(e);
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
  return r;
}

exprNode exprNode_vaArg(lltok tok, exprNode e, qtype q) {
  exprNode r = exprNode_partialCopy(e);
  multiVal_free(r->val);
  r->val = NULL;
  r->typ = qtype_getType(q);
  if (e != NULL) {
    exprNode_checkUseState(r, e->sref, e->loc);
    exprNode_recordSet(r, e->sref);
  }
  r->kind = XPR_VA_ARG;
  r->edata = exprData_makeCast(tok, e, q);
  return r;
}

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

exprNode exprNode_returnValue(exprNode e) {
  exprNode r;
  if (e != NULL) {
    r = exprNode_newAt(ctype_unknown, fileloc_copy(e->loc));
    exprNode_checkUseState(r, e->sref, e->loc);
    exprNode_mergeUsesAndSets(r, e);
    exprNode_checkReturn(e);
  } else {
    r = exprNode_newUnknownHere();
  }
  r->kind = XPR_RETURN_VALUE;
  r->edata = exprData_makeSingle(e);
  r->exitCode = XK_MUSTRETURN;
  return r;
}

exprNode exprNode_returnVoid(lltok tok) {
  exprNode r = exprNode_jumpAt(XPR_RETURN_VOID, tok);
  exprNode_checkEmptyReturn(tok.loc);
  r->exitCode = XK_MUSTRETURN;
  return r;
}

