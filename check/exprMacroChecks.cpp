/*
** exprMacroChecks.cpp: checks of a kept macro's body, run when its
** definition has been parsed as a function or a constant.
**
** A constant macro's value must fit the constant's declared type (and a
** null pointer must not stand for a non-null type); a function macro's
** body must give the specified result; a body that is a statement list is
** no syntactic function.  All clauses and the macro's scopes are left at
** the end.
*/
#include "basic.h"
#include "exprChecks.h"
#include "exprNode.h"
#include "context.h"
#include "fileloc.h"
#include "message.h"
#include "cstring.h"
#include "ctype.h"
#include "sRef.h"
#include "uentry.h"
#include "usymtab.h"
#include "aliasChecks.h"
#include "multiVal.h"
#include "flags.h"
#include "llerror.h"

static bool inCheckedMacro(void) {
  return context_inFunctionLike() || context_inMacroConstant() || context_inUnknownMacro();
}

static fileloc bodyLoc(exprNode e) {
  fileloc l = exprNode_loc(e);
  return fileloc_isDefined(l) ? l : g_currentloc;
}

/* The value kinds: the body gives a result. */
static bool kind_isValue(exprNodeKind k) {
  return (k >= XPR_PARENTHESIZED && k <= XPR_INDEX) || k == XPR_COMMA || k == XPR_CONDITIONAL
         || (k >= XPR_DOT_FIELD && k <= XPR_NUMBER_LITERAL);
}

static void checkConstantMacro(uentry h, exprNode e) {
  ctype t = uentry_getType(h);
  uentry_setDefined(h, bodyLoc(e));

  if (!exprNode_fitsType(t, e)) {
    const char *name = uentry_rawName(h);
    if (cstring_equal(name, context_getTrueName()) || cstring_equal(name, context_getFalseName())) {
      llassert(ctype_isManifestBool (t));
      return;
    }
    if (llerror_optReport(FLG_INCONDEFS,
                          message("Constant %q specified as %s, but defined as %s: %s", uentry_getName(h),
                                  ctype_unparse(t), ctype_unparse(exprNode_getType(e)), exprNode_unparse(e)),
                          bodyLoc(e))) {
      uentry_showWhereSpecified(h);
    }
    return;
  }

  if ((context_getFlag(FLG_NULLSTATE) || context_maybeSet(FLG_NULLSTATE)) && ctype_isUA(t)
      && ctype_isPointer(ctype_realType(t)) && exprNode_isZeroConstant(e)) {
    uentry te = usymtab_getTypeEntrySafe(ctype_typeId(t));
    if (!sRef_possiblyNull(uentry_getSref(te))) {
      (void)llerror_optGenHintError(
          FLG_NULLSTATE,
          message("Constant %q of non-null type %s defined as null: %s", uentry_getName(h), ctype_unparse(t),
                  exprNode_unparse(e)),
          message("If %s can be null, add a /*@null@*/ qualifer to its typedef.", ctype_unparse(t)), bodyLoc(e));
    }
    /* The zero of such a type is the constant's value; the node keeps
    ** none. */
    uentry_checkConstantValue(h, e->val);
    e->val = NULL;
  }
}

static void checkFunctionMacro(uentry h, exprNode e) {
  ctype rt = context_getRetType();

  if (context_getMacroMark()) {
    llassert(context_inMacroFunction ());
    uentry root = sRef_getUentry(e->sref);
    if (!ctype_isFunction(exprNode_getType(e)) || !uentry_isValid(root)) {
      (void)llerror_optReport(FLG_INCONDEFS,
                              message("Function %s defined by unparameterized macro not corresponding to function",
                                      context_inFunctionName()),
                              bodyLoc(e));
    } else {
      e->typ = ctype_baseFunction(exprNode_getType(e));
    }
  }

  if (!ctype_isUnknown(rt) && !ctype_isVoid(rt)) {
    if (!exprNode_fitsType(rt, e)) {
      if (llerror_optReport(FLG_INCONDEFS,
                            message("Function %q specified to return %s, implemented as macro having type %s: %s",
                                    uentry_getName(h), ctype_unparse(rt), ctype_unparse(exprNode_getType(e)),
                                    exprNode_unparse(e)),
                            bodyLoc(e))) {
        uentry_showWhereSpecified(h);
      }
    } else if (kind_isValue(e->kind)) {
      checkReturnTransfer(e, h);
    } else {
      if (llerror_optReport(FLG_INCONDEFS,
                            message("Function %q specified to return %s, implemented as macro with no result: %s",
                                    uentry_getName(h), ctype_unparse(rt), exprNode_unparse(e)),
                            bodyLoc(e))) {
        uentry_showWhereSpecified(h);
      }
    }
  }

  usymtab_checkFinalScope(false);
}

void exprNode_checkMacroBody(exprNode e) {
  if (!exprNode_isDefined(e)) {
    context_exitAllClauses();
    return;
  }
  if (!inCheckedMacro()) {
    llbug(message("exprNode_checkMacroBody: not in macro function or constant: %q", context_unparse()));
    exprNode_free(e);
    return;
  }

  uentry h = context_getHeader();
  /* A body that starts with a label has the label's type, which stands
  ** for no type at all: it is checked as a body of unknown type, as one
  ** that starts with any other statement is. */
  if (ctype_isUndefined(exprNode_getType(e))) e->typ = ctype_unknown;
  if (e->kind == XPR_SEQUENCE) {
    (void)llerror_optReport(FLG_MACROSTMT,
                            message("Macro %q definition is statement list (recommend do { ... } while (0) "
                                    "constuction to ensure multiple statement macro is syntactic function)",
                                    uentry_getName(h)),
                            bodyLoc(e));
  }

  if (context_inMacroConstant()) {
    checkConstantMacro(h, e);
  } else if (context_inMacroFunction() || context_inUnknownMacro()) {
    checkFunctionMacro(h, e);
  } else {
    llbug(message("exprNode_checkMacroBody: not in macro function: %q", context_unparse()));
  }

  exprNode_free(e);
  context_exitAllClauses();
}

void exprNode_checkEmptyMacroBody(void) {
  if (!inCheckedMacro()) {
    llbug(message("exprNode_checkEmptyMacroBody: not in macro function or constant: %q", context_unparse()));
    context_exitAllClauses();
    return;
  }
  fileloc_setColumn(g_currentloc, 1);
  uentry h = context_getHeader();
  if (uentry_isFunction(h)) {
    (void)llerror_optReport(FLG_MACROEMPTY, message("Macro definition for %q is empty", uentry_getName(h)),
                            g_currentloc);
    usymtab_checkFinalScope(false);
  }
  context_exitAllClauses();
}
