/*
** clabstract.cpp: the C grammar's declaration and clause actions.
**
** See clabstract.h.  The clause actions collect globals, modifies and
** state clauses while a declarator is parsed and attach them to the
** function entry; they also declare the iterators of stylized comments and
** hold the special function code and ARGSUSED marking for the next
** function.
*/
#include "basic.h"
#include "clabstract.h"
#include "cgrammar.h"
#include "cgrammar_tokens.h"
#include "cscanner.h"
#include "context.h"
#include "cstring.h"
#include "ctype.h"
#include "enumNameList.h"
#include "exprNode.h"
#include "fileloc.h"
#include "flags.h"
#include "globSet.h"
#include "idDecl.h"
#include "llerror.h"
#include "message.h"
#include "multiVal.h"
#include "nameChecks.h"
#include "qtype.h"
#include "qualList.h"
#include "tagName.h"
#include "sRef.h"
#include "sRefSet.h"
#include "specialClauses.h"
#include "lltok.h"
#include <climits>
#include <cstring>
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"

namespace {

/* The declaration parse state. */
struct declState {
  qtype pendingQtype = nullptr;
  int pendingStorageClass = SCNONE;
  bool processingVarDecls = false;
  bool processingTypedef = false;
  bool processingGlobalsList = false;
  bool oldStyleParamsPending = false;
  uentryList savedParams = nullptr;
  uentry savedFunction = nullptr;
  uentryList currentParams = nullptr;
  fileloc savedLocation = nullptr;
  /* Where the name of the function whose body is being read stands. */
  fileloc functionHeaderLoc = nullptr;
  bool untypedParamSeen = false;
  bool typeNamesExpected = true;
  /* The value of the next enumerator without an initializer: one more
  ** than the previous member's, 0 for the first; unknown after a member
  ** whose value is not known. */
  bool enumNextKnown = false;
  int enumNext = 0;
};

/* The clause state. */
struct clauseState {
  bool processingGlobMods = false;
  globSet currentGlobals = nullptr;
  sRefSet fcnModifies = nullptr;
  specialClauses pendingStateClauses = nullptr;
  bool fcnNoGlobals = false;
  qual pendingSpecialCode = QU_UNKNOWN;
  bool argsUsedPending = false;
  bool processingIterVars = false;
  uentry currentIter = nullptr;
  int iterParamNumber = 0;
};

declState s_decl;
clauseState s_clause;

/* The clauses of an old-style header, kept aside while the clauses of a
** function declarator among its parameter declarations are read (they
** belong to no entry and are dropped at their end). */
struct headerClauses {
  int depth = 0; /* open clause parts; 0: nothing kept aside */
  globSet globals = nullptr;
  sRefSet modifies = nullptr;
  specialClauses states = nullptr;
  bool noGlobals = false;
};

headerClauses s_header;

void clauses_freePending(void) {
  globSet_free(s_clause.currentGlobals);
  s_clause.currentGlobals = nullptr;
  sRefSet_free(s_clause.fcnModifies);
  s_clause.fcnModifies = nullptr;
  specialClauses_free(s_clause.pendingStateClauses);
  s_clause.pendingStateClauses = nullptr;
  s_clause.fcnNoGlobals = false;
}

/* The header's clauses, kept aside, are pending again; those read since
** are dropped. */
void clauses_takeBackHeader(void) {
  clauses_freePending();
  s_clause.currentGlobals = s_header.globals;
  s_clause.fcnModifies = s_header.modifies;
  s_clause.pendingStateClauses = s_header.states;
  s_clause.fcnNoGlobals = s_header.noGlobals;
  s_header = headerClauses{};
}

/* The same when anything is kept aside. */
void clauses_restoreHeader(void) {
  if (s_header.depth > 0) clauses_takeBackHeader();
}

/* A report under flag at loc (the suppression test first). */
void report(flagcode flag, cstring text, fileloc loc) { (void)llerror_optReport(flag, text, loc); }

/* A report under flag with the hint idiom. */
void reportHint(flagcode flag, cstring text, fileloc loc) {
  if (context_suppressFlagMsg(flag, loc)) {
    flagcode_recordSuppressed(flag);
    cstring_free(text);
    return;
  }
  (void)llerror_hintError(flag, text, loc);
}

/* The entry just added under name in the current scope. */
uentry addedEntry(const char *name) {
  return name == nullptr ? uentry_undefined : usymtab_lookupSafe(name);
}

bool isBoolName(const char *name) {
  cstring b = context_getBoolName();
  return name != nullptr && b != nullptr && strcmp(name, b) == 0;
}

bool isTrueOrFalseName(const char *name) {
  cstring t = context_getTrueName();
  cstring f = context_getFalseName();
  return name != nullptr && ((t != nullptr && strcmp(name, t) == 0) || (f != nullptr && strcmp(name, f) == 0));
}

/* The implicit checked state of a variable entry (step 4 of a variable
** declaration). */
void setImplicitChecked(uentry ue) {
  if (!uentry_isVariable(ue) || !uentry_isCheckedUnknown(ue)) return;
  sRef sr = uentry_getSref(ue);
  if (sRef_isLocalVar(sr)) {
    if (context_getFlag(FLG_IMPCHECKMODINTERNALS)) uentry_setCheckMod(ue);
    else ue->info->var.checked = CH_UNCHECKED;
  } else if (sRef_isFileStatic(sr) || uentry_isStatic(ue)) {
    if (context_getFlag(FLG_IMPCHECKEDSTRICTSTATICS)) uentry_setCheckedStrict(ue);
    else if (context_getFlag(FLG_IMPCHECKEDSTATICS)) uentry_setChecked(ue);
    else if (context_getFlag(FLG_IMPCHECKMODSTATICS)) uentry_setCheckMod(ue);
  } else {
    llassert(sRef_isRealGlobal(sr));
    if (context_getFlag(FLG_IMPCHECKEDSTRICTGLOBS)) uentry_setCheckedStrict(ue);
    else if (context_getFlag(FLG_IMPCHECKEDGLOBS)) uentry_setChecked(ue);
    else if (context_getFlag(FLG_IMPCHECKMODGLOBS)) uentry_setCheckMod(ue);
  }
}

/* Adds the named parameters of params to the current scope with their
** numbers.  Each copy keeps its parameter reference (by number, with the
** states its annotations gave it): the references a modifies clause or a
** state clause builds on a parameter, and the body's copy of it (which is
** tied to this entry's reference), then name the same storage. */
void params_declare(uentryList params) {
  int n = uentryList_size(params);
  for (int i = 0; i < n; i++) {
    uentry p = uentryList_getN(params, i);
    if (!uentry_isValid(p) || uentry_isElipsisMarker(p) || !uentry_hasRealName(p)) continue;
    uentry_setParamNo(p, i);
    uentry c = uentry_copy(p);
    uentry_setParamNo(c, i);
    (void)usymtab_supEntry(c);
  }
}

void decl_checkTypedef(uentry ue, ctype t) {
  const char *name = uentry_rawName(ue);
  if (isBoolName(name) && ctype_isEnum(t)) {
    enumNameList members = ctype_enumMembers(t);
    for (int i = 0; members != nullptr && i < enumNameList_size(members); i++) {
      const char *m = members->elements[i];
      if (usymtab_existsGlob(m)) uentry_setType(usymtab_lookupGlob(m), ctype_bool);
      if (!isTrueOrFalseName(m)) {
        fileloc loc = uentry_whereLast(ue);
        if (context_suppressFlagMsg(FLG_SYNTAX, loc)) {
          flagcode_recordSuppressed(FLG_SYNTAX);
        } else {
          (void)llerror_optGenHintError(
              FLG_SYNTAX,
              message("Member of boolean enumerated type definition does not match name set to "
                      "represent TRUE or FALSE: %s", m),
              cstring_copy("Use -boolfalse and -booltrue to set the name of false and true boolean values."),
              loc);
        }
      }
    }
    return;
  }
  if (usymtab_existsType(name)) return;
  if (context_getFlag(FLG_LIKELYBOOL) && !context_getFlag(FLG_BOOLINT) && !isBoolName(name)) {
    static const char *const boolish[] = {"BOOL", "Bool", "bool", "boolean", "Boolean", "BOOLEAN"};
    for (const char *b : boolish) {
      if (strcmp(name, b) != 0) continue;
      if (context_hasBoolTypeName()) {
        report(FLG_LIKELYBOOL,
               message("Type %s is probably meant as a boolean type, but does not match the boolean "
                       "type name \"%s\".", name, context_getBoolName()),
               uentry_whereLast(ue));
      } else {
        report(FLG_LIKELYBOOL,
               message("Type %s is probably meant as a boolean type, but the boolean type name is not "
                       "set. Use -booltype %s to set it.", name, name),
               uentry_whereLast(ue));
      }
      break;
    }
  }
  if (!uentry_isStatic(ue) && !ctype_isFunction(t) && context_inHeader() && !context_inImport()
      && !fileloc_isSpec(uentry_whereLast(ue))) {
    report(FLG_EXPORTTYPE, message("Type exported, but not specified: %s\n", name), uentry_whereLast(ue));
  }
}

void decl_enumMembers(enumNameList members, ctype t, fileloc loc) {
  int count = enumNameList_size(members);
  if (context_maybeSet(FLG_NUMENUMMEMBERS) && context_getValue(FLG_NUMENUMMEMBERS) < count) {
    report(FLG_NUMENUMMEMBERS,
           message("Enumerator %s declared with %d members (limit is set to %d)", ctype_unparse(t), count,
                   context_getValue(FLG_NUMENUMMEMBERS)),
           loc);
  }
  bool sawBool = false;
  bool sawOther = false;
  for (int i = 0; i < count; i++) {
    const char *m = members->elements[i];
    uentry ue = usymtab_lookupGlobSafe(m);
    if (!uentry_isValid(ue)) continue;
    llassert(uentry_isEnumConstant(ue));
    if (ctype_isUnknown(uentry_getType(ue))) {
      uentry_setType(ue, t);
      continue;
    }
    if (isTrueOrFalseName(m)) {
      uentry_setType(ue, ctype_bool);
      if (sawOther) {
        report(FLG_INCONDEFS, message("Enumerator mixes boolean name (%s) with non-boolean names", m), loc);
      }
      sawBool = true;
    } else {
      if (sawBool) {
        report(FLG_INCONDEFS,
               message("Enumerator mixes boolean names (%s, %s) with non-boolean name: %s", context_getTrueName(),
                       context_getFalseName(), m),
               loc);
      }
      sawOther = true;
      if (!ctype_match(uentry_getType(ue), t)) {
        report(FLG_INCONDEFS,
               message("Enumerator member %s declared with inconsistent type: %s", m, ctype_unparse(t)), loc);
      }
    }
  }
}

void numFieldsCheck(const char *kind, const char *name, int n, fileloc loc) {
  if (!context_maybeSet(FLG_NUMSTRUCTFIELDS) || context_getValue(FLG_NUMSTRUCTFIELDS) >= n) return;
  int limit = context_getValue(FLG_NUMSTRUCTFIELDS);
  if (name != nullptr) {
    report(FLG_NUMSTRUCTFIELDS, message("%s %s declared with %d fields (limit is set to %d)", kind, name, n, limit),
           loc);
  } else {
    report(FLG_NUMSTRUCTFIELDS, message("%s declared with %d fields (limit is set to %d)", kind, n, limit), loc);
  }
}

/* Makes the function entry of d (its type already a function type) and
** applies the pending special code and ARGSUSED marking. */
/* A pointer to a function: a variable, though the type tests count it
** among the function types. */
bool isFunctionPointer(ctype t) { return ctype_isFunction(t) && ctype_isPointer(t); }

/* The variable entry of a declarator of pointer-to-function type. */
uentry makePointerVariable(idDecl d) {
  fileloc loc = uentry_currentLoc();
  uentry ue = uentry_makeVariableLoc(idDecl_getName(d), idDecl_getCtype(d), loc, false);
  uentry_reflectQualifiers(ue, idDecl_getQuals(d));
  if (!uentry_isExtern(ue)) uentry_setDefined(ue, loc);
  fileloc_free(loc);
  return ue;
}

/* The signature checks of main, for a function entry just made from a
** declaration that is not static. */
void checkMainEntry(uentry ue) {
  if (s_decl.pendingStorageClass != SCSTATIC && uentry_isFunction(ue)) uentry_checkMain(ue);
}

uentry makeFunctionEntry(idDecl d) {
  uentry ue = uentry_makeIdFunction(d);
  checkMainEntry(ue);
  if (decl_hasSpecialCode()) decl_applySpecialCode(ue);
  decl_applyArgsUsed(ue);
  return ue;
}

/* Adds the entry of a function definition's header, which a body follows. */
uentry supFunctionBody(uentry ue) {
  uentry_setMergingBody(true);
  uentry stored = usymtab_supGlobalEntryReturn(ue);
  uentry_setMergingBody(false);
  return stored;
}

void decl_beginOldStyleBody(void) {
  uentry fcn = s_decl.savedFunction;
  llassert(ctype_isFunction(uentry_getType(fcn)));
  uentry stored = supFunctionBody(fcn);
  context_enterFunction(stored);
  params_declare(s_decl.savedParams);
  uentryList_free(s_decl.savedParams);
  s_decl.savedParams = nullptr;
  decl_clearPending();
}

uentry decl_oldStyleFunction(idDecl d) {
  const char *name = idDecl_getName(d);
  if (name != nullptr && strcmp(name, "main") == 0) context_setFlagDirect(FLG_MAINTYPE, false);
  /* The parameters the body sees are the saved ones (typed by the
  ** declarations that follow): an ARGSUSED marking reaches them too. */
  bool argsUsed = s_clause.argsUsedPending;
  uentry ue = makeFunctionEntry(d);
  if (argsUsed) {
    int n = uentryList_size(s_decl.savedParams);
    for (int i = 0; i < n; i++) uentry_setUsed(uentryList_getN(s_decl.savedParams, i), fileloc_undefined);
  }
  decl_applyStorageClass(ue);
  uentry_setDeclared(ue, g_currentloc);
  uentry_checkParamArrays(ue);
  decl_clearPending();
  return ue;
}

} // namespace

/* ---------------------------------------------------------------- */
/* Type-name mode                                                   */
/* ---------------------------------------------------------------- */

bool decl_typeNamesExpected(void) { return s_decl.typeNamesExpected; }
void decl_setTypeNamesExpected(bool on) { s_decl.typeNamesExpected = on; }

void decl_saveTypeLocation(void) { context_shiftSavedLocation(); }

void decl_restoreTypeLocation(void) { context_restoreSavedLocation(); }

/* ---------------------------------------------------------------- */
/* State steps                                                      */
/* ---------------------------------------------------------------- */

void decl_beginVars(qtype q) {
  s_decl.processingVarDecls = true;
  qtype_free(s_decl.pendingQtype);
  s_decl.pendingQtype = q;
}

void decl_endVars(void) {
  decl_clearPending();
  s_decl.processingVarDecls = false;
}

void decl_beginTypedef(qtype q) {
  s_decl.processingTypedef = true;
  qtype_free(s_decl.pendingQtype);
  s_decl.pendingQtype = q;
}

void decl_endTypedef(void) { s_decl.processingTypedef = false; }

void decl_setStorageClass(int code) { s_decl.pendingStorageClass = code; }

void decl_applyStorageClass(uentry e) {
  if (s_decl.pendingStorageClass == SCEXTERN) {
    uentry_setExtern(e);
  } else if (s_decl.pendingStorageClass == SCSTATIC) {
    uentry_checkStaticStorage(e);
  }
}

void decl_clearPending(void) {
  qtype_free(s_decl.pendingQtype);
  s_decl.pendingQtype = nullptr;
  s_decl.pendingStorageClass = SCNONE;
}

void params_set(uentryList l) { s_decl.currentParams = l; }
void params_clear(void) { s_decl.currentParams = nullptr; }

void params_forget(uentryList l) {
  if (l != nullptr && s_decl.currentParams == l) s_decl.currentParams = nullptr;
}

void decl_saveLocation(void) {
  fileloc_free(s_decl.savedLocation);
  s_decl.savedLocation = fileloc_copy(g_currentloc);
}

void params_saveOldStyle(uentryList l) {
  s_decl.oldStyleParamsPending = true;
  uentryList_free(s_decl.savedParams);
  s_decl.savedParams = l;
}

/* ---------------------------------------------------------------- */
/* One declarator                                                   */
/* ---------------------------------------------------------------- */

static void globals_addTyped(idDecl d);

void decl_namedDecl(idDecl d) {
  if (s_decl.pendingQtype == nullptr) {
    llerror_parseError(message("No type before declaration name: %q", idDecl_unparse(d)));
    s_decl.pendingQtype = qtype_unknown();
  }
  if (s_decl.processingVarDecls && !s_decl.oldStyleParamsPending && context_inFunctionLike() &&
      usymtab_getLexLevel() == paramsScope) {
    /* A declaration between a prototype header and its body: the end of
    ** these declarations ends the run so; ended here, no declaration is
    ** made among the parameters (a clause scope opened later would be
    ** taken for the body's, holding a variable that is no parameter). */
    llerror_fatalError(message("%q: Old-style function parameter list uses a type name.",
                               fileloc_unparse(g_currentloc)));
  }
  (void)idDecl_buildOnBase(d, s_decl.pendingQtype);
  const char *name = idDecl_getName(d);

  if (s_decl.processingGlobalsList) {
    globals_addTyped(d);
    return;
  }

  if (s_decl.processingVarDecls) {
    if (s_decl.oldStyleParamsPending) {
      int idx = uentryList_lookupRealName(s_decl.savedParams, name);
      if (idx < 0) {
        llerror_fatalError(message("%q: %q", fileloc_unparse(g_currentloc),
                                   message("Old style declaration uses unlisted parameter: %s", name)));
      }
      uentry p = uentryList_getN(s_decl.savedParams, idx);
      uentry_setType(p, idDecl_getCtype(d));
      uentry_reflectQualifiers(p, idDecl_getQuals(d));
      fileloc loc = context_takeSavedLocation();
      if (loc != nullptr) uentry_setDeclaredOnly(p, loc);
      return;
    }

    /* In an iterator's body, a declaration of a yield parameter's name
    ** declares that parameter's local variable: the variable the iterator
    ** sets for each pass, tied to the parameter. */
    if (context_inIterDef()) {
      cstring pname = makeParam(name);
      uentry yield = usymtab_lookupSafe(pname);
      cstring_free(pname);
      if (uentry_isValid(yield) && uentry_isYield(yield)) {
        uentry unew = uentry_makeParam(d, sRef_getParam(uentry_getSref(yield)));
        uentry_mergeYieldParam(yield, unew);
        sRef local = usymtab_supEntrySref(unew);
        usymtab_addForceMustAlias(local, uentry_getSref(yield));
        return;
      }
    }

    uentry ue;
    if ((decl_hasSpecialCode() || s_clause.argsUsedPending) && ctype_isFunction(idDecl_getCtype(d))
        && !isFunctionPointer(idDecl_getCtype(d))) {
      ue = makeFunctionEntry(d);
    } else if (isFunctionPointer(idDecl_getCtype(d))) {
      ue = makePointerVariable(d);
    } else {
      ue = uentry_makeIdVariable(d);
      checkMainEntry(ue);
    }
    /* Only a function takes the clauses after its declarator; those of
    ** a pointer to a function are dropped with it. */
    if (uentry_isFunction(ue)) decl_attachClauses(ue);
    else clauses_freePending();
    if (s_decl.pendingStorageClass == SCSTATIC) uentry_setStatic(ue);
    bool isExtern = uentry_isExtern(ue);
    sRef sr = usymtab_supEntrySref(ue);
    uentry added = addedEntry(name);
    if (!uentry_isValid(added)) return;
    if (isExtern && !context_inGlobalOrFileScope()) {
      report(FLG_NESTEDEXTERN, message("Declaration using extern inside function scope: %q", uentry_unparse(added)),
             g_currentloc);
      uentry_setDefined(added, fileloc_external());
      sRef_setDefined(sr, fileloc_external());
    }
    if (uentry_isFunction(added)) {
      uentry_checkParamArrays(added);
      uentry_checkNaming(added);
    } else {
      setImplicitChecked(added);
    }
    return;
  }

  if (s_decl.processingTypedef) {
    uentry ue = uentry_makeIdDatatype(d);
    ctype t = idDecl_getCtype(d);
    if (isBoolName(name) && !ctype_isEnum(t)) {
      if (!(ctype_isInt(t) || ctype_isCharLike(t) || ctype_isUnknown(t) || ctype_isDirectBool(t))) {
        /* booltype names the type: the message is not switched by it. */
        (void)llerror_hintError(FLG_BOOLTYPE,
                   message("Boolean type %s defined using non-standard type %s (integral, char or enum type "
                           "expected)", name, ctype_unparse(t)),
                   uentry_whereLast(ue));
      }
      uentry_setType(ue, ctype_bool);
    }
    decl_applyStorageClass(ue);
    decl_checkTypedef(ue, t);
    bool declaredAbstract = uentry_isAbstractDatatype(ue);
    uentry stored = usymtab_supGlobalEntryReturn(ue);
    if (uentry_isValid(stored) && uentry_isDatatype(stored) && uentry_isMaybeAbstract(stored)
        && stored->info != nullptr && stored->info->datatype.abs == MAYBE) {
      if (context_getFlag(FLG_IMPABSTRACT)) {
        uentry_setAbstract(stored);
        declaredAbstract = true;
      } else {
        uentry_setConcrete(stored);
      }
    }
    /* A type a header makes abstract is accessible in the files of the
    ** header's module (its base name) entered from now on. */
    if (declaredAbstract && uentry_isValid(stored) && uentry_isAbstractDatatype(stored)
        && context_getFlag(FLG_ACCESSMODULE) && !fileloc_isSystemFile(g_currentloc)) {
      const char *file = cstring_toCharsSafe(fileloc_filename(g_currentloc));
      size_t n = strlen(file);
      bool header = context_inHeader() || (n > 2 && (strcmp(file + n - 2, ".h") == 0 || strcmp(file + n - 2, ".H") == 0));
      usymId uid = usymtab_getTypeId(uentry_rawName(stored));
      if (header && uid != USYMIDINVALID) context_addModuleAccessType(fileloc_getBase(g_currentloc), uid);
    }
    return;
  }

  llerror_parseError(message("Suspect missing struct or union keyword: %q", idDecl_unparse(d)));
}

/* ---------------------------------------------------------------- */
/* Constants, function declarations and headers                     */
/* ---------------------------------------------------------------- */

void decl_constant(qtype q, idDecl d) {
  (void)idDecl_buildOnBase(d, q);
  uentry ue = uentry_makeIdConstant(d);
  decl_applyStorageClass(ue);
  decl_clearPending();
  usymtab_supGlobalEntry(ue);
  qtype_free(q);
  idDecl_free(d);
}

void decl_constantWithValue(qtype q, idDecl d, exprNode e) {
  (void)idDecl_buildOnBase(d, q);
  uentry ue = uentry_makeIdConstant(d);
  ctype t = idDecl_getCtype(d);
  if (!exprNode_fitsType(t, e)) {
    report(FLG_TYPE,
           message("Constant %q initialized to type %t, expects %t: %s", uentry_getName(ue), exprNode_getType(e), t,
                   exprNode_unparse(e)),
           exprNode_loc(e));
  } else if (exprNode_constantValue(e) != nullptr) {
    uentry_checkConstantValue(ue, multiVal_copy(exprNode_constantValue(e)));
  }
  decl_applyStorageClass(ue);
  decl_clearPending();
  usymtab_supGlobalEntry(ue);
  exprNode_free(e);
  qtype_free(q);
  idDecl_free(d);
}

/* A function header whose declarator is no function is a parse error;
** the header goes on as a function of unknown result. */
static void requireFunctionDeclarator(idDecl d) {
  if (!ctype_isFunction(idDecl_getCtype(d))) {
    llerror_parseError(message("Inconsistent function declaration: %q", idDecl_unparse(d)));
    idDecl_setCtype(d, ctype_makeFunction(ctype_unknown, uentryList_undefined));
  }
}

static void decl_setFunctionHeaderLoc(uentry ue) {
  fileloc_free(s_decl.functionHeaderLoc);
  s_decl.functionHeaderLoc = fileloc_copy(uentry_whereDeclared(ue));
}

static void functionDeclOrHeader(idDecl d, bool inComment) {
  if (s_decl.oldStyleParamsPending) {
    /* Only a parse recovery (a failed macro body closed inside a
    ** parameter list) brings an old-style header here whose declarator
    ** is no function. */
    requireFunctionDeclarator(d);
    s_decl.savedFunction = decl_oldStyleFunction(d);
    if (!inComment) decl_setFunctionHeaderLoc(s_decl.savedFunction);
  } else {
    s_decl.savedFunction = nullptr;
    if (context_inFunctionLike()) {
      llerror_parseError(message("Function declared inside function: %q", idDecl_unparse(d)));
      context_exitFunction();
      (void)usymtab_supEntrySref(uentry_makeIdVariable(d));
    } else if (context_inInnerScope()) {
      llerror_parseError(message("Declaration in inner context: %q", idDecl_unparse(d)));
      sRef_suspendInFunction();
      usymtab_supGlobalEntry(uentry_makeIdVariable(d));
      sRef_resumeInFunction();
    } else {
      requireFunctionDeclarator(d);
      uentry ue = makeFunctionEntry(d);
      decl_applyStorageClass(ue);
      if (inComment) uentry_checkStaticStorage(ue);
      uentry_checkParamArrays(ue);
      decl_attachClauses(ue);
      if (!inComment) decl_setFunctionHeaderLoc(ue);
      uentry stored = inComment ? usymtab_supGlobalEntryReturn(ue) : supFunctionBody(ue);
      context_enterFunction(stored);
      params_declare(uentry_getParams(stored));
      decl_clearPending();
    }
    clauses_clear();
  }
  decl_clearPending();
  idDecl_free(d);
}

void decl_functionDeclaration(idDecl d) { functionDeclOrHeader(d, true); }
void decl_functionHeader(idDecl d) { functionDeclOrHeader(d, false); }

fileloc decl_takeFunctionHeaderLoc(void) {
  fileloc loc = s_decl.functionHeaderLoc;
  s_decl.functionHeaderLoc = nullptr;
  return loc;
}

/* ---------------------------------------------------------------- */
/* Old-style headers                                                */
/* ---------------------------------------------------------------- */

uentryList params_oldStyleIdList(uentryList l) {
  report(FLG_OLDSTYLE, cstring_copy("Old style function declaration"), g_currentloc);
  if (!uentryList_isVoid(l)) {
    int n = uentryList_size(l);
    for (int i = 0; i < n; i++) {
      uentry p = uentryList_getN(l, i);
      if (uentry_isElipsisMarker(p)) continue;
      uentry_setParam(p);
      uentry_setSref(p, sRef_makeParam(i, ctype_unknown));
    }
  }
  /* The header's type keeps l; the parameter declarations complete a copy. */
  params_saveOldStyle(uentryList_copy(l));
  s_decl.typeNamesExpected = true;
  return l;
}

uentryList params_fixOldStyle(uentryList l) {
  if (!s_decl.untypedParamSeen) return l;
  uentryList_fixMissingNames(l);
  report(FLG_OLDSTYLE, cstring_copy("Old style function declaration."), g_currentloc);
  params_saveOldStyle(uentryList_copy(l));
  s_decl.untypedParamSeen = false;
  s_decl.typeNamesExpected = true;
  return l;
}

/* The old-style function takes its full type; its storage stays of its
** result type, as for a function declared with a prototype. */
static void decl_setOldStyleType(uentry fcn, ctype t) {
  uentry_setType(fcn, t);
  sRef_setType(uentry_getSref(fcn), ctype_baseFunction(t));
}

void params_finishOldStyle(void) {
  clauses_restoreHeader();
  if (s_decl.savedFunction == nullptr) return;
  uentry fcn = s_decl.savedFunction;
  int n = uentryList_size(s_decl.savedParams);
  for (int i = 0; i < n; i++) {
    uentry p = uentryList_getN(s_decl.savedParams, i);
    if (ctype_isUnknown(uentry_getType(p))) uentry_setType(p, ctype_int);
  }
  ctype rt = ctype_baseFunction(uentry_getType(fcn));
  decl_setOldStyleType(fcn, ctype_makeParamsFunction(rt, uentryList_copy(s_decl.savedParams)));
  s_decl.oldStyleParamsPending = false;
  /* The header's clauses are its own, as after parameter declarations
  ** (left pending, they were lost, and a declaration with clauses inside
  ** the body found them still there). */
  decl_attachClauses(fcn);
  decl_beginOldStyleBody();
  s_decl.savedFunction = nullptr;
  clauses_clear();
}

void unsetProcessingVars(void) {
  s_decl.processingVarDecls = false;
  clauses_restoreHeader();
  if (!s_decl.oldStyleParamsPending) {
    llerror_fatalError(message("%q: Old-style function parameter list uses a type name.",
                               fileloc_unparse(g_currentloc)));
  }
  if (s_decl.savedFunction != nullptr) {
    uentry fcn = s_decl.savedFunction;
    int n = uentryList_size(s_decl.savedParams);
    for (int i = 0; i < n; i++) {
      uentry p = uentryList_getN(s_decl.savedParams, i);
      if (ctype_isUnknown(uentry_getType(p))) uentry_setType(p, ctype_int);
    }
    ctype rt = ctype_baseFunction(uentry_getType(fcn));
    decl_setOldStyleType(fcn, ctype_makeFunction(rt, uentryList_copy(s_decl.savedParams)));
    s_decl.oldStyleParamsPending = false;
    decl_attachClauses(fcn);
    decl_beginOldStyleBody();
    s_decl.savedFunction = nullptr;
    clauses_clear();
  } else {
    llbug(cstring_copy("unsetProcessingVars: no saved function\n"));
  }
}

/* ---------------------------------------------------------------- */
/* Parameters                                                       */
/* ---------------------------------------------------------------- */

void params_declareCurrent(void) {
  usymtab_enterScope();
  params_declare(s_decl.currentParams);
}

void scope_exitInnerBlock(void) { usymtab_quietExitScope(); }

uentry decl_paramFromIdDecl(idDecl d) {
  fileloc_free(s_decl.savedLocation);
  s_decl.savedLocation = nullptr;
  return uentry_makeParam(d, 0);
}

uentry decl_typedParam(qtype q, idDecl d) {
  if (s_decl.untypedParamSeen) {
    llerror_parseError(cstring_copy("Inconsistent function parameter syntax (mixing old and new style declaration)"));
  }
  (void)idDecl_buildParamType(d, q);
  uentry p = decl_paramFromIdDecl(d);
  idDecl_free(d);
  qtype_free(q);
  return p;
}

uentry decl_untypedParam(cstring name) {
  idDecl d = idDecl_create(name, qtype_unknown());
  llerror_parseError(message("Inconsistent function parameter syntax: %q", idDecl_unparse(d)));
  s_decl.untypedParamSeen = true;
  uentry p = decl_paramFromIdDecl(d);
  idDecl_free(d);
  return p;
}

void decl_vaDcl(void) {
  uentry ue;
  if (s_decl.oldStyleParamsPending) {
    int idx = uentryList_lookupRealName(s_decl.savedParams, "va_alist");
    if (idx < 0) llerror_fatalErrorLoc(cstring_copy("va_dcl used without va_alist"));
    ue = uentry_makeVariableParam("va_alist", ctype_unknown, sRef_makeParam(idx, ctype_unknown));
  } else {
    reportHint(FLG_SYNTAX, cstring_copy("va_dcl used outside of function declaration"), g_currentloc);
    ue = uentry_makeVariableLoc("va_alist", ctype_unknown, g_currentloc, false);
  }
  uentry_setUsed(ue, fileloc_undefined);
  if (usymtab_existsVar("va_alist")) usymtab_replaceEntry(ue);
  else (void)usymtab_supEntrySref(ue);
}

/* ---------------------------------------------------------------- */
/* Struct, union and enum types                                     */
/* ---------------------------------------------------------------- */

static ctype decl_tagged(cstring name, uentryList fields, bool isStruct) {
  /* The type table takes the fields over (and releases them when the same
  ** type exists already): count them first. */
  int n = uentryList_size(fields);
  ctype ct = isStruct ? ctype_createStruct(cstring_copy(name), fields) : ctype_createUnion(cstring_copy(name), fields);
  uentry tag = isStruct ? uentry_makeStructTagLoc(name, ct) : uentry_makeUnionTagLoc(name, ct);
  numFieldsCheck(isStruct ? "Structure" : "Union", name, n, uentry_whereLast(tag));
  ctype res = usymtab_supTypeEntry(tag);
  cstring_free(name);
  return res;
}

ctype decl_struct(cstring name, uentryList fields) { return decl_tagged(name, fields, true); }
ctype decl_union(cstring name, uentryList fields) { return decl_tagged(name, fields, false); }

ctype decl_unnamedStruct(uentryList fields) {
  numFieldsCheck("Structure", nullptr, uentryList_size(fields), g_currentloc);
  return ctype_createUnnamedStruct(fields);
}

ctype decl_unnamedUnion(uentryList fields) {
  numFieldsCheck("Union", nullptr, uentryList_size(fields), g_currentloc);
  return ctype_createUnnamedUnion(fields);
}

/* A tag a specification only declares forward, named by the code: the
** code declares it too, and neither need define it. */
static void noteForwardTag(uentry tag) {
  if (fileloc_isSpec(uentry_whereSpecified(tag)) && !fileloc_isDefined(uentry_whereDeclared(tag))
      && (ctype_isUnknown(uentry_getType(tag)) || ctype_isAbstract(uentry_getType(tag))
          || (ctype_isStructOrUnion(uentry_getType(tag)) && uentryList_isEmpty(ctype_getFields(uentry_getType(tag)))))
      && !fileloc_isSystemFile(g_currentloc)) {
    uentry_setDeclared(tag, g_currentloc);
  }
}

ctype decl_structTagRef(cstring name) {
  uentry ue = usymtab_existsStructTag(name) ? usymtab_lookupStructTag(name) : uentry_undefined;
  if (uentry_isValid(ue)) {
    noteForwardTag(ue);
    cstring_free(name);
    return uentry_getAbstractType(ue);
  }
  return ctype_createForwardStruct(name);
}

ctype decl_unionTagRef(cstring name) {
  uentry ue = usymtab_existsUnionTag(name) ? usymtab_lookupUnionTag(name) : uentry_undefined;
  if (uentry_isValid(ue)) {
    noteForwardTag(ue);
    cstring_free(name);
    return uentry_getAbstractType(ue);
  }
  return ctype_createForwardUnion(name);
}

ctype decl_enum(cstring name, enumNameList members) {
  llassert(cstring_isDefined(name));
  ctype ct = ctype_createEnum(cstring_copy(name), members);
  uentry tag = uentry_makeEnumTagLoc(name, ct);
  decl_applyStorageClass(tag);
  ctype res = usymtab_supTypeEntry(tag);
  uentry stored = usymtab_existsEnumTag(name) ? usymtab_lookupEnumTag(name) : uentry_undefined;
  decl_enumMembers(ctype_enumMembers(ct), ct,
                   uentry_isValid(stored) ? uentry_whereLast(stored) : g_currentloc);
  cstring_free(name);
  return res;
}

ctype decl_unnamedEnum(enumNameList members) {
  ctype ct = usymtab_enumEnumNameListType(members);
  if (ct != ctype_undefined) {
    enumNameList_free(members);
    return ct;
  }
  cstring tag = fakeTag();
  ct = ctype_createEnum(cstring_copy(tag), members);
  uentry te = uentry_makeEnumTagLoc(tag, ct);
  decl_applyStorageClass(te);
  usymtab_supGlobalEntry(te);
  cstring_free(tag);
  decl_enumMembers(ctype_enumMembers(ct), ct, g_currentloc);
  return ct;
}

ctype decl_enumTagRef(cstring name) {
  uentry ue = usymtab_existsEnumTag(name) ? usymtab_lookupEnumTag(name) : uentry_undefined;
  if (uentry_isValid(ue)) {
    cstring_free(name);
    return uentry_getAbstractType(ue);
  }
  return decl_enum(name, enumNameList_new());
}

void decl_enumeratorsStart(void) {
  s_decl.enumNextKnown = true;
  s_decl.enumNext = 0;
}

/* An enumerator is a constant of the value C gives it: its initializer's,
** or one more than the previous member's. */
cstring decl_enumerator(cstring name, exprNode value) {
  uentry ue;
  bool known = false;
  int v = 0;
  if (value == nullptr) {
    ue = uentry_makeEnumConstant(name, ctype_unknown, g_currentloc);
    known = s_decl.enumNextKnown;
    v = s_decl.enumNext;
  } else {
    ue = uentry_makeEnumInitializedConstant(name, ctype_unknown, value);
    long long x = 0;
    if (exprNode_integerConstantValue(value, &x) && x >= INT_MIN && x <= INT_MAX) {
      known = true;
      v = static_cast<int>(x);
    }
    exprNode_free(value);
  }
  if (known) uentry_checkConstantValue(ue, multiVal_makeInt(v));
  /* A member's declaration is its definition: it has its value there. */
  if (uentry_whereDefined(ue) == nullptr) uentry_setDefined(ue, uentry_whereDeclared(ue));
  s_decl.enumNextKnown = known && v < INT_MAX;
  s_decl.enumNext = known && v < INT_MAX ? v + 1 : 0;
  (void)usymtab_supGlobalEntryReturn(ue);
  return name;
}

ctype decl_markParenBase(ctype c) { return ctype_makeExpFcn(c); }

uentryList decl_fieldList(idDeclList decls, qtype q) {
  uentryList res = uentryList_new();
  int n = idDeclList_size(decls);
  for (int i = 0; i < n; i++) {
    idDecl d = idDeclList_getN(decls, i);
    (void)idDecl_buildOnBase(d, q);
    if (ctype_isMutableThroughTypedefs(idDecl_getCtype(d)) && context_getFlag(FLG_STRUCTIMPONLY)
        && !qualList_hasAliasQualifier(idDecl_getQuals(d))) {
      idDecl_addQual(d, qualList_hasExposureQualifier(idDecl_getQuals(d)) ? QU_DEPENDENT : QU_IMPONLY);
    }
    uentry f = uentry_makeIdField(d);
    const char *name = idDecl_getName(d);
    if (name != nullptr) {
      uentry prev = uentryList_lookupField(res, name);
      if (uentry_isValid(prev)) {
        if (llerror_optReport(FLG_SYNTAX, message("Field name reused: %s", name), uentry_whereLast(f))) {
          llerror_locMsgWrap(message("Previous use of %s", name), uentry_whereLast(prev));
        }
      }
    }
    res = uentryList_add(res, f);
  }
  idDeclList_free(decls);
  return res;
}

uentryList decl_fieldsOfType(qtype q) {
  ctype t = qtype_getType(q);
  if (ctype_isStructOrUnion(t)) return uentryList_copy(ctype_getFields(t));
  /* A field declaration with a type and no declarator (int ;) declares
  ** nothing: it is user input, not an impossible case. */
  return uentryList_new();
}

/* ---------------------------------------------------------------- */
/* Clause actions                                                   */
/* ---------------------------------------------------------------- */

void globMods_begin(void) {
  s_clause.processingGlobMods = true;
  if (s_header.depth > 0) {
    s_header.depth++;
  } else if (s_decl.oldStyleParamsPending && s_decl.savedFunction != nullptr) {
    /* a declarator among an old-style header's parameter declarations */
    s_header.globals = s_clause.currentGlobals;
    s_header.modifies = s_clause.fcnModifies;
    s_header.states = s_clause.pendingStateClauses;
    s_header.noGlobals = s_clause.fcnNoGlobals;
    s_clause.currentGlobals = nullptr;
    s_clause.fcnModifies = nullptr;
    s_clause.pendingStateClauses = nullptr;
    s_clause.fcnNoGlobals = false;
    s_header.depth = 1;
  }
}

void globMods_end(void) {
  s_clause.processingGlobMods = false;
  if (s_header.depth > 0 && --s_header.depth == 0) clauses_takeBackHeader();
}
bool globMods_isProcessing(void) { return s_clause.processingGlobMods; }

void globals_beginList(void) {
  s_decl.processingGlobalsList = true;
  /* Clauses still pending here followed a declarator that takes none (a
  ** field or type of a pointer to a function): they are dropped. */
  globSet_free(s_clause.currentGlobals);
  s_clause.currentGlobals = globSet_undefined;
  sRefSet_free(s_clause.fcnModifies);
  s_clause.fcnModifies = sRefSet_undefined;
  s_clause.fcnNoGlobals = false;
}

void globals_endList(void) { s_decl.processingGlobalsList = false; }

void globals_setNone(void) {
  llassert(globSet_isUndefined(s_clause.currentGlobals));
  globSet_free(s_clause.currentGlobals);
  s_clause.currentGlobals = globSet_undefined;
  s_clause.fcnNoGlobals = true;
}

/* A globals list names only globals and special states: a local variable
** (a declaration inside a function) is reported where it is named and
** left out of the list. */
static bool globals_isListable(sRef s) {
  if (sRef_isGlobal(s) || sRef_isKindSpecial(s)) return true;
  report(FLG_SYNTAX, message("Variable %q used in globals list is not a global", sRef_unparse(s)), g_currentloc);
  return false;
}

void globals_add(sRef s, qualList quals) {
  if (sRef_isValid(s) && globals_isListable(s)) {
    sRef c = sRef_copy(s);
    globals_applyQuals(c, quals);
    s_clause.currentGlobals = globSet_insert(s_clause.currentGlobals, c);
  }
  qualList_free(quals);
}

/* Globals lists, modifies lists and state clauses name storage: an entry
** of another kind (a function, a constant, an enum member, a type) is
** refused where it is named, and the list goes on without it. */
static fileloc nameLocation(const char *name);
static bool clause_namesStorage(uentry e, const char *where) {
  if (uentry_isVariable(e) && !uentry_isFunctionVariable(e)) return true;
  const char *name = uentry_rawName(e);
  fileloc loc = nameLocation(name != nullptr ? name : "");
  report(FLG_SYNTAX,
         message("%s %q used in %s is not a variable", ekind_capName(uentry_getKind(e)), uentry_getName(e), where),
         loc);
  fileloc_free(loc);
  return false;
}

sRef globals_refOfEntry(uentry e) {
  if (!uentry_isValid(e) || !clause_namesStorage(e, "globals list")) return nullptr;
  return uentry_getSref(e);
}

/* The reference of a special name ("nothing", "internalState",
** "fileSystem", "systemState"), or none. */
static sRef specialStateRef(const char *name) {
  if (strcmp(name, "nothing") == 0) return sRef_makeNothing();
  if (strcmp(name, "internalState") == 0) return sRef_makeInternalState();
  if (strcmp(name, "fileSystem") == 0 || strcmp(name, "systemState") == 0) return sRef_makeSystemState();
  return nullptr;
}

static bool isSpecialStateName(const char *name) {
  return strcmp(name, "nothing") == 0 || strcmp(name, "internalState") == 0
         || strcmp(name, "fileSystem") == 0 || strcmp(name, "systemState") == 0;
}

/* The location of a name just scanned: its own token's start. */
static fileloc nameLocation(const char *name) {
  fileloc at = scanner_lastIdentifierLoc();
  cstring last = scanner_lastIdentifier();
  if (at != nullptr && last != nullptr && strcmp(last, name) == 0) return fileloc_copy(at);
  return fileloc_decColumn(g_currentloc, (int)strlen(name));
}

sRef globals_specialRef(cstring name) {
  sRef res = specialStateRef(name);
  if (res == nullptr) {
    report(FLG_UNRECOG, message("Unrecognized identifier in globals list: %s", name), g_currentloc);
  }
  cstring_free(name);
  return res;
}

void globals_applyQuals(sRef s, qualList quals) {
  if (sRef_isInvalid(s)) return;
  int n = qualList_size(quals);
  for (int i = 0; i < n; i++) {
    qual q = qualList_getN(quals, i);
    switch (q) {
    case QU_UNDEF:
    case QU_KILLED: {
      sstate old = sRef_getDefState(s);
      sstate st = sstate_fromQual(q);
      if ((old == SS_UNDEFGLOB && st == SS_KILLED) || (old == SS_KILLED && st == SS_UNDEFGLOB)) {
        st = SS_UNDEFKILLED;
      }
      sRef_setDefState(s, st, fileloc_undefined);
      break;
    }
    case QU_OUT:
    case QU_IN:
    case QU_PARTIAL:
    case QU_SPECIAL:
    case QU_RELDEF: {
      ctype t = sRef_getType(s);
      if (q != QU_RELDEF && !ctype_isUnknown(t) && !ctype_isPointerOrArray(ctype_realType(t))
          && !ctype_isStructOrUnion(ctype_realType(t)) && !ctype_isAbstract(t)) {
        reportHint(FLG_SYNTAX,
                   message("Qualifier %s used on non-pointer or struct: %q", qual_unparse(q), sRef_unparse(s)),
                   g_currentloc);
      }
      sRef_setDefState(s, sstate_fromQual(q), fileloc_undefined);
      break;
    }
    case QU_NULL: sRef_setNullStateN(s, (nstate)5, fileloc_undefined); break;
    case QU_RELNULL: sRef_setNullStateN(s, (nstate)3, fileloc_undefined); break;
    case QU_NOTNULL: sRef_setNullStateN(s, (nstate)2, fileloc_undefined); break;
    case QU_AUTO:
    case QU_REGISTER:
    case QU_INLINE:
    case QU_CONST:
    case QU_VOLATILE:
    case QU_SHORT:
    case QU_LONG:
    case QU_SIGNED:
    case QU_UNSIGNED: break;
    default:
      reportHint(FLG_SYNTAX, message("Qualifier %s cannot be used in a globals list", qual_unparse(q)),
                 g_currentloc);
      break;
    }
  }
}

/* A declarator of a typed globals list: the variable it names. */
static void globals_addTyped(idDecl d) {
  const char *name = idDecl_getName(d);
  if (name == nullptr) return;
  uentry ue = usymtab_lookupSafe(name);
  if (!uentry_isValid(ue) || !uentry_isVariable(ue)) {
    reportHint(FLG_UNRECOG, message("Variable used in globals list is undeclared: %s", name), g_currentloc);
    return;
  }
  ctype listed = idDecl_getCtype(d);
  if (ctype_match(uentry_getType(ue), listed)) {
    if (!globals_isListable(uentry_getSref(ue))) return;
    sRef c = sRef_copy(uentry_getSref(ue));
    globals_applyQuals(c, idDecl_getQuals(d));
    s_clause.currentGlobals = globSet_insert(s_clause.currentGlobals, c);
  } else {
    report(FLG_INCONDEFS,
           message("Variable %s used in globals list declared %s, but listed as %s", name,
                   ctype_unparse(uentry_getType(ue)), ctype_unparse(listed)),
           g_currentloc);
  }
}

void mods_set(sRefSet s) {
  sRefSet_free(s_clause.fcnModifies);
  s_clause.fcnModifies = s;
}

/* The parameter of the function being declared under name, or none. */
static uentry currentParam(const char *name) {
  if (s_decl.currentParams == nullptr) return uentry_undefined;
  int idx = uentryList_lookupRealName(s_decl.currentParams, name);
  if (idx < 0) return uentry_undefined;
  return uentryList_getN(s_decl.currentParams, idx);
}

sRef mods_refOfName(cstring name) {
  uentry p = currentParam(name);
  sRef res = nullptr;
  if (isSpecialStateName(name)) {
    res = specialStateRef(name);
    if (uentry_isValid(p)) {
      report(FLG_SYNTAX,
             message("Modifies list uses %s which is a parameter and has special meaning in a modifies list.  "
                     "(Special meaning assumed.)",
                     name),
             g_currentloc);
    }
  } else if (uentry_isValid(p)) {
    res = uentry_getSref(p);
  } else {
    fileloc loc = nameLocation(name);
    report(FLG_UNRECOG, message("Unrecognized identifier in modifies comment: %s", name), loc);
    fileloc_free(loc);
  }
  cstring_free(name);
  return res;
}

/* A declared name in a modifies list.  A parameter of the function being
** declared hides any other entry of its name, as in C scope (the clause's
** parameter scope holds the parameters under their parameter names). */
sRef mods_refOfIdentifier(uentry e) {
  const char *name = uentry_rawName(e);
  if (name != nullptr && uentry_isValid(currentParam(name))) return mods_refOfName(cstring_copy(name));
  if (uentry_isValid(e) && !clause_namesStorage(e, "modifies list")) return nullptr;
  mods_checkVarName(e);
  /* Each clause holds its own copy: the body checks mark the members of a
  ** function's list as modified, and a mark on the variable's own
  ** reference would reach every other function listing it. */
  sRef r = uentry_getSref(e);
  return sRef_isValid(r) ? sRef_copy(r) : r;
}

void mods_checkVarName(uentry e) {
  if (!uentry_isValid(e) || !uentry_isVariable(e)) return;
  const char *name = uentry_rawName(e);
  if (name != nullptr && isSpecialStateName(name)) {
    if (llerror_optReport(FLG_SYNTAX,
                          message("Modifies list uses %s which is a variable and has special meaning in a "
                                  "modifies list.  (Special meaning assumed.)",
                                  name),
                          g_currentloc)) {
      uentry_showWhereDeclared(e);
    }
  }
}

static bool abstractInHeader(ctype t) { return context_inHeader() && ctype_isAbstract(t); }

sRef mods_arrayFetch(sRef s) {
  if (sRef_isInvalid(s)) return s;
  ctype t = sRef_getType(s);
  ctype rt = ctype_realType(t);
  if (ctype_isPointerOrArray(rt)) {
    if (abstractInHeader(t)) {
      report(FLG_ABSTRACT,
             message("Modifies clause in header file indexes abstract type %s (interface modifies clause "
                     "should not depend on or expose type representation): %q",
                     ctype_unparse(t), sRef_unparse(s)),
             g_currentloc);
    }
    return sRef_makeAnyArrayFetch(s);
  }
  report(FLG_TYPE,
         message("Implementation modifies clause uses array fetch on non-array (type %s): %q", ctype_unparse(t),
                 sRef_unparse(s)),
         g_currentloc);
  return s;
}

sRef mods_deref(sRef s) {
  if (sRef_isInvalid(s)) return s;
  ctype t = sRef_getType(s);
  ctype rt = ctype_realType(t);
  if (ctype_isPointerOrArray(rt)) {
    if (abstractInHeader(t)) {
      report(FLG_ABSTRACT,
             message("Modifies clause in header file dereferences abstract type %s (interface modifies "
                     "clause should not depend on or expose type representation): %q",
                     ctype_unparse(t), sRef_unparse(s)),
             g_currentloc);
    }
    return sRef_getPointer(s);
  }
  if (!ctype_isUnknown(t)) {
    report(FLG_TYPE,
           message("Implementation modifies clause dereferences non-pointer (type %s): %q", ctype_unparse(t),
                   sRef_unparse(s)),
           g_currentloc);
  }
  return s;
}

/* A field step of a modifies-clause reference: x.f (arrow false) or x->f
** (arrow true).  rec is the type holding the field (x's type, or the type
** x points to); the name is consumed.  A missing field gives no
** reference, a type without fields the reference itself. */
static sRef mods_fieldStep(sRef s, cstring name, bool arrow) {
  if (sRef_isInvalid(s)) {
    cstring_free(name);
    return s;
  }
  ctype t = sRef_getType(s);
  ctype rt = ctype_realType(t);
  if (arrow && !ctype_isPointer(rt)) {
    report(FLG_TYPE,
           message("Modifies clause arrow accesses non-pointer (type %s): %q", ctype_unparse(t), sRef_unparse(s)),
           g_currentloc);
    cstring_free(name);
    return s;
  }
  ctype rec = arrow ? ctype_baseArrayPtr(rt) : t;
  ctype rrec = ctype_realType(rec);
  const char *how = arrow ? "arrow accesses" : "accesses";
  if (!ctype_isStructOrUnion(rrec)) {
    if (arrow)
      report(FLG_TYPE,
             message("Modifies clause arrow accesses pointer to non-structure (type %s): %q", ctype_unparse(t),
                     sRef_unparse(s)),
             g_currentloc);
    else
      report(FLG_TYPE,
             message("Modifies clause dereferences non-pointer (type %s): %q", ctype_unparse(t), sRef_unparse(s)),
             g_currentloc);
    cstring_free(name);
    return s;
  }
  if (!uentry_isValid(uentryList_lookupField(ctype_getFields(rrec), name))) {
    report(FLG_TYPE,
           message("Modifies list %s non-existent field %s of %t: %q", how, name, rec, sRef_unparse(s)),
           g_currentloc);
    cstring_free(name);
    return nullptr;
  }
  if (abstractInHeader(rec)) {
    report(FLG_ABSTRACT,
           message("Modifies clause in header file %s abstract type %s (interface modifies clause should not "
                   "depend on or expose type representation): %q",
                   how, ctype_unparse(rec), sRef_unparse(s)),
           g_currentloc);
  }
  sRef res = arrow ? sRef_makeArrow(s, name) : sRef_buildField(s, name);
  cstring_free(name);
  return res;
}

sRef mods_dotField(sRef s, cstring name) { return mods_fieldStep(s, name, false); }

sRef mods_arrowField(sRef s, cstring name) { return mods_fieldStep(s, name, true); }

void clauses_addSpecial(lltok tok, sRefSet s) {
  specialClauseKind kind;
  switch (lltok_getTok(tok)) {
  case QDEFINES: kind = SP_DEFINES; break;
  case QUSES: kind = SP_USES; break;
  case QALLOCATES: kind = SP_ALLOCATES; break;
  case QSETS: kind = SP_SETS; break;
  case QRELEASES: kind = SP_RELEASES; break;
  default:
    sRefSet_free(s);
    llbug(cstring_copy("Bad branch taken!"));
    return;
  }
  s_clause.pendingStateClauses =
      specialClauses_add(s_clause.pendingStateClauses, specialClause_create(TK_BOTH, kind, s));
}

void clauses_addState(lltok tok, int kind, sRefSet s) {
  stateConstraint st;
  switch (lltok_getTok(tok)) {
  case QPRECLAUSE: st = TK_BEFORE; break;
  case QPOSTCLAUSE: st = TK_AFTER; break;
  default:
    sRefSet_free(s);
    llbug(cstring_copy("Bad branch taken!"));
    return;
  }
  if (kind < 0 || kind > (int)SP_ISEXPOSED) {
    sRefSet_free(s);
    llbug(cstring_copy("Bad branch taken!"));
    return;
  }
  s_clause.pendingStateClauses = specialClauses_add(s_clause.pendingStateClauses,
                                                    specialClause_create(st, (specialClauseKind)kind, s));
}

static void reportGlobalInClause(const char *name, fileloc loc) {
  report(FLG_SYNTAX,
         message("Global variable %s used special clause.  (Global variables are not recognized in special "
                 "clauses.  If there is sufficient interest in support for this, it may be added to a future "
                 "release.  Send mail to %s.)",
                 name, GARVEK_CONTACT_ADDRESS),
         loc);
}

sRef stateClause_refOfName(cstring name) {
  uentry p = currentParam(name);
  sRef res = nullptr;
  if (strcmp(name, "result") == 0) {
    res = sRef_makeResult();
    if (uentry_isValid(p)) {
      report(FLG_SYNTAX,
             message("Special clause uses %s which is a parameter and has special meaning in a special "
                     "clause.  (Special meaning assumed.)",
                     name),
             g_currentloc);
    }
  } else if (uentry_isValid(p)) {
    if (uentry_isGlobalVariable(p)) {
      reportGlobalInClause(name, g_currentloc);
    } else {
      res = uentry_getSref(p);
    }
  } else {
    fileloc loc = nameLocation(name);
    report(FLG_UNRECOG, message("Unrecognized identifier in special clause: %s", name), loc);
    fileloc_free(loc);
  }
  cstring_free(name);
  return res;
}

sRef stateClause_refOfEntry(uentry e) {
  if (!uentry_isValid(e)) return nullptr;
  const char *name = uentry_rawName(e);
  /* A parameter hides a global of its name. */
  if (name != nullptr && uentry_isValid(currentParam(name))) return stateClause_refOfName(cstring_copy(name));
  if (!clause_namesStorage(e, "special clause")) return nullptr;
  if (uentry_isGlobalVariable(e)) {
    reportGlobalInClause(name, g_currentloc);
    return nullptr;
  }
  if (name != nullptr && strcmp(name, "result") == 0) {
    if (llerror_optReport(FLG_SYNTAX,
                          message("Special clause list uses %s which is a variable and has special meaning in "
                                  "a modifies list.  (Special meaning assumed.)",
                                  name),
                          g_currentloc)) {
      uentry_showWhereDeclared(e);
    }
  }
  return uentry_getSref(e);
}

void decl_attachClauses(uentry e) {
  if (s_clause.fcnNoGlobals) {
    llassert(globSet_isUndefined(s_clause.currentGlobals));
    uentry_setGlobalsList(e, globSet_new());
    s_clause.fcnNoGlobals = false;
  } else if (!globSet_isUndefined(s_clause.currentGlobals)) {
    uentry_setGlobalsList(e, s_clause.currentGlobals);
    s_clause.currentGlobals = globSet_undefined;
  }
  if (!sRefSet_isUndefined(s_clause.fcnModifies)) {
    sRefSet m = s_clause.fcnModifies;
    s_clause.fcnModifies = sRefSet_undefined;
    uentry_setModifies(e, m);
  }
  if (uentry_isFunction(e) && specialClauses_isDefined(s_clause.pendingStateClauses)) {
    specialClauses c = s_clause.pendingStateClauses;
    s_clause.pendingStateClauses = specialClauses_undefined;
    uentry_setSpecialClauses(e, c);
  }
}

void clauses_clear(void) {
  s_decl.processingGlobalsList = false;
  globSet_free(s_clause.currentGlobals);
  s_clause.currentGlobals = globSet_undefined;
  llassert(sRefSet_isUndefined(s_clause.fcnModifies));
  sRefSet_free(s_clause.fcnModifies);
  s_clause.fcnModifies = sRefSet_undefined;
  s_clause.fcnNoGlobals = false;
}

void decl_setSpecialCode(qual code) {
  if (s_clause.pendingSpecialCode != QU_UNKNOWN) {
    report(FLG_SYNTAX,
           message("Multiple special function codes: %s, %s (first code is ignored)",
                   qual_unparse(s_clause.pendingSpecialCode), qual_unparse(code)),
           g_currentloc);
  }
  s_clause.pendingSpecialCode = code;
}

bool decl_hasSpecialCode(void) { return s_clause.pendingSpecialCode != QU_UNKNOWN; }

void decl_applySpecialCode(uentry e) {
  switch (s_clause.pendingSpecialCode) {
  case QU_PRINTFLIKE: uentry_setPrintfLike(e); break;
  case QU_SCANFLIKE: uentry_setScanfLike(e); break;
  case QU_MESSAGELIKE: uentry_setMessageLike(e); break;
  default: BADDEFAULT;
  }
  s_clause.pendingSpecialCode = QU_UNKNOWN;
}

void decl_setArgsUsed(void) {
  if (s_clause.argsUsedPending) {
    report(FLG_SYNTAX, cstring_copy("Multiple ARGSUSED comments for one function"), g_currentloc);
  }
  s_clause.argsUsedPending = true;
}

void decl_applyArgsUsed(uentry e) {
  if (!s_clause.argsUsedPending) return;
  if (uentry_isFunction(e)) {
    uentryList params = uentry_getParams(e);
    if (!uentryList_isVoid(params)) {
      int n = uentryList_size(params);
      for (int i = 0; i < n; i++) uentry_setUsed(uentryList_getN(params, i), fileloc_undefined);
    }
  }
  s_clause.argsUsedPending = false;
}

void clabstract_resetState(void) {
  /* Held only here (each is cleared before it is handed on). */
  qtype_free(s_decl.pendingQtype);
  fileloc_free(s_decl.savedLocation);
  fileloc_free(s_decl.functionHeaderLoc);
  clauses_restoreHeader();
  clauses_freePending();
  /* The old-style parameters and function hold entries whose storage the
  ** run's tables may share: they are dropped. */
  s_decl = declState{};
  s_clause = clauseState{};
}

void clabstract_abandonDeclaration(void) {
  /* The parameters and the function of an old-style header not yet in a
  ** table are the state's own (its body, entered, takes them over). */
  uentryList_free(s_decl.savedParams);
  s_decl.savedParams = nullptr;
  if (s_decl.savedFunction != nullptr) uentry_free(s_decl.savedFunction);
  s_decl.savedFunction = nullptr;
  clabstract_resetState();
}

uentry decl_iter(cstring name, uentryList params) {
  /* The parameters are numbered by position, so an argument of a call can
  ** be matched with its (yield) parameter. */
  int n = uentryList_size(params);
  for (int i = 0; i < n; i++) {
    uentry p = uentryList_getN(params, i);
    if (uentry_isValid(p) && !uentry_isElipsisMarker(p)) uentry_setParamNo(p, i);
  }
  fileloc loc = fileloc_copy(g_currentloc);
  uentry ue = uentry_makeIter(name, ctype_makeParamsFunction(ctype_void, params), loc);
  uentry_checkIterYield(ue);
  (void)usymtab_supEntry(uentry_makeEndIter(name, loc));
  fileloc_free(loc);
  decl_attachClauses(ue);
  cstring_free(name);
  return usymtab_supGlobalEntryReturn(ue);
}

void iter_beginArgs(uentry iter) {
  s_clause.processingIterVars = true;
  s_clause.currentIter = iter;
  s_clause.iterParamNumber = 0;
}

void iter_nextParam(void) {
  llassert(s_clause.processingIterVars);
  s_clause.iterParamNumber++;
}

int iterParamNo(void) {
  llassert(s_clause.processingIterVars);
  return s_clause.iterParamNumber;
}

uentry getCurrentIter(void) { return s_clause.currentIter; }
bool processingIterVars(void) { return s_clause.processingIterVars; }
