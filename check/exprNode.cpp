/*
** exprNode.cpp: the node record, payloads, copies, texts, freeing, the
** two node lists, the module's special entries, and statement sequences,
** blocks, labels and exit kinds.
**
** Long function bodies are chains of sequence nodes thousands deep, and
** long expressions chains of operator nodes: freeing and printing walk
** them with explicit stacks, never by recursion on the tree.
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
#include "usymtab.h"
#include "context.h"
#include "flags.h"
#include "llerror.h"

#include <string>
#include <vector>

/* ------------------------------------------------------------------ */
/* Payloads                                                            */
/* ------------------------------------------------------------------ */

/* One record serves every shape; the node's kind says which fields are
** meaningful. */
struct s_exprData {
  exprNode a, b, c;        /* single, pair, triple, binary, unary, cast, call fcn, iteration body, init value, field record */
  lltok tok;               /* token, binary operator, unary operator, cast token */
  cstring name;            /* name shape, field name */
  qtype q;                 /* qualified type, cast type, offsetof type */
  exprNodeList args;       /* call, iteration, iterator call */
  uentry ue, end;          /* iteration, iterator call */
  bool ownsUe, ownsEnd;    /* ue / end are copies made for the payload */
  idDecl id;               /* initialization */
  cstringList fields;      /* offsetof */
};

static exprData exprData_new(void) {
  exprData d = dnew(struct s_exprData);
  d->tok = lltok_create(0, NULL);
  return d;
}

/* A variable entry is copied (branches change the table's entries); any
** other entry is kept as it is.  The payload frees the copies it made. */
static uentry exprData_keepEntry(uentry ue, bool *owned) {
  *owned = uentry_isVar(ue);
  return *owned ? uentry_copy(ue) : ue;
}

/* A token kept in a payload holds its own copy of the location: the
** grammar's token values and the payload each release their own. */
static lltok exprData_keepTok(lltok t) { return lltok_create(t.tok, fileloc_copy(t.loc)); }

/* Every payload shape is one of these nodes with its other parts set. */
static exprData exprData_withNodes(exprNode a, exprNode b, exprNode c) {
  exprData d = exprData_new();
  d->a = a;
  d->b = b;
  d->c = c;
  return d;
}

exprData exprData_makeSingle(exprNode a) { return exprData_withNodes(a, NULL, NULL); }

exprData exprData_makePair(exprNode a, exprNode b) { return exprData_withNodes(a, b, NULL); }

exprData exprData_makeTriple(exprNode a, exprNode b, exprNode c) { return exprData_withNodes(a, b, c); }

exprData exprData_makeOp(exprNode a, exprNode b, lltok op) {
  exprData d = exprData_withNodes(a, b, NULL);
  d->tok = exprData_keepTok(op);
  return d;
}

exprData exprData_makeUop(exprNode a, lltok op) { return exprData_makeOp(a, NULL, op); }

exprData exprData_makeTok(lltok t) { return exprData_makeOp(NULL, NULL, t); }

exprData exprData_makeCast(lltok tok, exprNode e, qtype q) {
  exprData d = exprData_makeOp(e, NULL, tok);
  d->q = q;
  return d;
}

exprData exprData_makeField(exprNode rec, cstring field) {
  exprData d = exprData_withNodes(rec, NULL, NULL);
  d->name = field;
  return d;
}

exprData exprData_makeLiteral(cstring s) { return exprData_makeField(NULL, s); }

exprData exprData_makeInit(idDecl t, exprNode e) {
  exprData d = exprData_withNodes(e, NULL, NULL);
  d->id = t;
  return d;
}

exprData exprData_makeOffsetof(qtype q, cstringList fields) {
  exprData d = exprData_new();
  d->q = q;
  d->fields = fields;
  return d;
}

exprData exprData_makeType(qtype q) { return exprData_makeOffsetof(q, NULL); }

exprData exprData_makeCall(exprNode fcn, exprNodeList args) {
  exprData d = exprData_withNodes(fcn, NULL, NULL);
  d->args = args;
  return d;
}

exprData exprData_makeIterCall(uentry iter, exprNodeList args) {
  exprData d = exprData_makeCall(NULL, args);
  d->ue = exprData_keepEntry(iter, &d->ownsUe);
  return d;
}

exprData exprData_makeIter(uentry sname, exprNodeList args, exprNode body, uentry ename) {
  exprData d = exprData_makeIterCall(sname, args);
  d->a = body;
  d->end = exprData_keepEntry(ename, &d->ownsEnd);
  return d;
}

/* Every getter first checks that there is a payload. */
static bool exprData_check(exprData data, const char *file, int line) {
  if (data == exprData_undefined) {
    llassert_fail("data != exprData_undefined", file, line);
    return false;
  }
  return true;
}
#define EXPRDATA_GET(data, field, none) \
  (exprData_check((data), __FILE__, __LINE__) ? (data)->field : (none))

static const lltok s_noTok = {0, NULL};

exprNode exprData_getSingle(exprData data) { return EXPRDATA_GET(data, a, NULL); }
cstring exprData_getLiteral(exprData data) { return EXPRDATA_GET(data, name, NULL); }
cstring exprData_getId(exprData data) { return EXPRDATA_GET(data, name, NULL); }
qtype exprData_getType(exprData data) { return EXPRDATA_GET(data, q, NULL); }
lltok exprData_getTok(exprData data) { return EXPRDATA_GET(data, tok, s_noTok); }
exprNode exprData_getPairA(exprData data) { return EXPRDATA_GET(data, a, NULL); }
exprNode exprData_getPairB(exprData data) { return EXPRDATA_GET(data, b, NULL); }
exprNode exprData_getTriplePred(exprData data) { return EXPRDATA_GET(data, a, NULL); }
exprNode exprData_getTripleTrue(exprData data) { return EXPRDATA_GET(data, b, NULL); }
exprNode exprData_getTripleFalse(exprData data) { return EXPRDATA_GET(data, c, NULL); }
exprNode exprData_getTripleInit(exprData data) { return EXPRDATA_GET(data, a, NULL); }
exprNode exprData_getTripleTest(exprData data) { return EXPRDATA_GET(data, b, NULL); }
exprNode exprData_getTripleInc(exprData data) { return EXPRDATA_GET(data, c, NULL); }
exprNode exprData_getOpA(exprData data) { return EXPRDATA_GET(data, a, NULL); }
exprNode exprData_getOpB(exprData data) { return EXPRDATA_GET(data, b, NULL); }
lltok exprData_getOpTok(exprData data) { return EXPRDATA_GET(data, tok, s_noTok); }
exprNode exprData_getUopNode(exprData data) { return EXPRDATA_GET(data, a, NULL); }
lltok exprData_getUopTok(exprData data) { return EXPRDATA_GET(data, tok, s_noTok); }
exprNode exprData_getCastNode(exprData data) { return EXPRDATA_GET(data, a, NULL); }
lltok exprData_getCastTok(exprData data) { return EXPRDATA_GET(data, tok, s_noTok); }
qtype exprData_getCastType(exprData data) { return EXPRDATA_GET(data, q, NULL); }
exprNode exprData_getFcn(exprData data) { return EXPRDATA_GET(data, a, NULL); }
exprNodeList exprData_getArgs(exprData data) { return EXPRDATA_GET(data, args, NULL); }
uentry exprData_getIterSname(exprData data) { return EXPRDATA_GET(data, ue, NULL); }
exprNodeList exprData_getIterAlist(exprData data) { return EXPRDATA_GET(data, args, NULL); }
exprNode exprData_getIterBody(exprData data) { return EXPRDATA_GET(data, a, NULL); }
uentry exprData_getIterEname(exprData data) { return EXPRDATA_GET(data, end, NULL); }
uentry exprData_getIterCallIter(exprData data) { return EXPRDATA_GET(data, ue, NULL); }
exprNodeList exprData_getIterCallArgs(exprData data) { return EXPRDATA_GET(data, args, NULL); }
idDecl exprData_getInitId(exprData data) { return EXPRDATA_GET(data, id, NULL); }
exprNode exprData_getInitNode(exprData data) { return EXPRDATA_GET(data, a, NULL); }
exprNode exprData_getFieldNode(exprData data) { return EXPRDATA_GET(data, a, NULL); }
cstring exprData_getFieldName(exprData data) { return EXPRDATA_GET(data, name, NULL); }
qtype exprData_getOffsetType(exprData data) { return EXPRDATA_GET(data, q, NULL); }
cstringList exprData_getOffsetName(exprData data) { return EXPRDATA_GET(data, fields, NULL); }

/* ------------------------------------------------------------------ */
/* Module state                                                        */
/* ------------------------------------------------------------------ */

namespace {
struct ModuleState {
  bool initialised = false;
  bool recheck = false;
  exprNode mustExit = NULL;
  ctype cstringType = ctype_unknown;
  ctype ctypeType = ctype_unknown;
  ctype filelocType = ctype_unknown;
  /* The special parameter entries, in the order they are made. */
  uentry unknownParam = NULL;
  uentry outUnknownParam = NULL;
  uentry outStringParam = NULL; /* made as the others are; no check uses it */
  uentry onlyNullCstringParam = NULL;
  uentry nullCstringParam = NULL;
};
ModuleState s_mod;
char s_errorText[] = "<error>";
} // namespace

ctype exprNode_cstringType(void) { return s_mod.cstringType; }
ctype exprNode_ctypeType(void) { return s_mod.ctypeType; }
ctype exprNode_filelocType(void) { return s_mod.filelocType; }
uentry exprNode_unknownParam(void) { return s_mod.unknownParam; }
uentry exprNode_outUnknownParam(void) { return s_mod.outUnknownParam; }
uentry exprNode_onlyNullCstringParam(void) { return s_mod.onlyNullCstringParam; }
uentry exprNode_nullCstringParam(void) { return s_mod.nullCstringParam; }

void exprNode_setRecheck(bool on) { s_mod.recheck = on; }
bool exprNode_isRechecking(void) { return s_mod.recheck; }

static void exprNode_releaseSpecials(void) {
  uentry *all[] = {&s_mod.unknownParam, &s_mod.outUnknownParam, &s_mod.outStringParam,
                   &s_mod.onlyNullCstringParam, &s_mod.nullCstringParam};
  for (uentry *p : all) {
    uentry_free(*p);
    *p = NULL;
  }
}

static void exprNode_freeRecord(exprNode e);

void exprNode_initModule(void) {
  if (s_mod.initialised) exprNode_destroyModule();
  s_mod.initialised = true;
  s_mod.cstringType = ctype_unknown;
  s_mod.ctypeType = ctype_unknown;
  s_mod.filelocType = ctype_unknown;

  if (usymtab_existsType("cstring")) s_mod.cstringType = usymtab_lookupType("cstring");
  if (usymtab_existsType("ctype")) s_mod.ctypeType = usymtab_lookupType("ctype");
  if (usymtab_existsType("fileloc")) s_mod.filelocType = usymtab_lookupType("fileloc");

  for (const char *name : {"stdin", "stdout"}) {
    if (!usymtab_existsGlob(name)) {
      uentry ue = uentry_makeVariableLoc(name, ctype_unknown, fileloc_builtin(), false);
      uentry_setHasNameError(ue);
      usymtab_supGlobalEntry(ue);
    }
  }

  idDecl tmp = idDecl_create(NULL, qtype_unknown());
  s_mod.unknownParam = uentry_makeParam(tmp, -1);
  idDecl_setTyp(tmp, qtype_addQual(qtype_create(ctype_makePointer(ctype_unknown)), QU_OUT));
  s_mod.outUnknownParam = uentry_makeParam(tmp, -1);
  idDecl_setTyp(tmp, qtype_addQual(qtype_create(ctype_string), QU_OUT));
  s_mod.outStringParam = uentry_makeParam(tmp, -1);
  idDecl_setTyp(tmp, qtype_addQual(qtype_addQual(qtype_create(s_mod.cstringType), QU_ONLY), QU_NULL));
  s_mod.onlyNullCstringParam = uentry_makeParam(tmp, -1);
  idDecl_setTyp(tmp, qtype_addQual(qtype_create(s_mod.cstringType), QU_NULL));
  s_mod.nullCstringParam = uentry_makeParam(tmp, -1);
  idDecl_free(tmp);
}

void exprNode_destroyModule(void) {
  if (!s_mod.initialised) return;
  exprNode_releaseSpecials();
  if (s_mod.mustExit != NULL) {
    exprNode must = s_mod.mustExit;
    s_mod.mustExit = NULL; /* the free below must not see it as shared */
    exprNode_freeRecord(must);
  }
  s_mod.initialised = false;
}

/* ------------------------------------------------------------------ */
/* Making nodes                                                        */
/* ------------------------------------------------------------------ */

exprNode exprNode_alloc(void) { return dnew(struct s_exprNode); }

exprNode exprNode_newOfType(ctype t) {
  exprNode e = exprNode_alloc();
  e->typ = t;
  e->exitCode = XK_NEVERESCAPE;
  e->kind = XPR_EMPTY;
  e->isJumpPoint = false;
  e->canBreak = false;
  e->canExitLoop = false;
  e->mustBreak = false;
  e->isReleased = false;
  return e;
}

exprNode exprNode_newAt(ctype t, fileloc loc) {
  exprNode e = exprNode_newOfType(t);
  e->loc = loc;
  return e;
}

exprNode exprNode_newHere(ctype t) { return exprNode_newAt(t, fileloc_copy(g_currentloc)); }

exprNode exprNode_newUnknownHere(void) { return exprNode_newHere(ctype_unknown); }

exprNode exprNode_partialCopy(exprNode e) {
  return exprNode_partialCopyAt(e, fileloc_copy(exprNode_loc(e)));
}

exprNode exprNode_partialCopyAt(exprNode e, fileloc loc) {
  if (e == NULL) return exprNode_newAt(ctype_unknown, loc);
  exprNode r = exprNode_newAt(e->typ, loc);
  r->val = multiVal_copy(e->val);
  r->guards = guardSet_copy(e->guards);
  r->uses = sRefSet_newCopy(e->uses);
  r->sets = sRefSet_newCopy(e->sets);
  r->msets = sRefSet_newCopy(e->msets);
  return r;
}

exprNode exprNode_valueCopy(exprNode e) {
  if (e == NULL) return exprNode_newOfType(ctype_unknown);
  exprNode r = exprNode_newAt(e->typ, fileloc_copy(e->loc));
  r->val = multiVal_copy(e->val);
  return r;
}

exprNode exprNode_setsCopy(exprNode e) {
  if (e == NULL) return exprNode_newOfType(ctype_unknown);
  exprNode r = exprNode_newAt(e->typ, fileloc_copy(e->loc));
  exprNode_copySets(r, e);
  return r;
}

void exprNode_copySets(exprNode dst, exprNode src) {
  if (dst == NULL) return;
  if (src == NULL) {
    dst->guards = NULL;
    dst->uses = NULL;
    dst->sets = NULL;
    dst->msets = NULL;
    return;
  }
  dst->guards = guardSet_copy(src->guards);
  dst->uses = sRefSet_newCopy(src->uses);
  dst->sets = sRefSet_newCopy(src->sets);
  dst->msets = sRefSet_newCopy(src->msets);
}

/*
** Operands that give their sets to the node built on them.  Once a node
** is the operand of another, its uses, sets and must-sets are read only
** while that node is built (the order-of-evaluation, loop and statement
** checks look at the operands of the node they build), so a constructor
** that takes an operand over may take its sets instead of copying them:
** a chain of operators (*...*p, p->x->...->x, a + ... + a) then costs
** what it holds once, not once for every link.  Not while a loop's test
** and increment are rebuilt, nor from a leaf the rebuild hands back as it
** is: those nodes still belong to the tree they were rebuilt from.
*/
static bool exprNode_isSharedByRebuild(exprNodeKind k);

bool exprNode_givesSets(exprNode e) {
  return e != NULL && !s_mod.recheck && e != s_mod.mustExit && !exprNode_isSharedByRebuild(e->kind);
}

/* The uses, sets and must-sets of src become dst's; src holds none. */
static void exprNode_moveSets(exprNode dst, exprNode src) {
  dst->uses = src->uses;
  dst->sets = src->sets;
  dst->msets = src->msets;
  src->uses = NULL;
  src->sets = NULL;
  src->msets = NULL;
}

void exprNode_takeSets(exprNode dst, exprNode src) {
  if (dst == NULL || src == NULL) return;
  if (!exprNode_givesSets(src)) {
    dst->uses = sRefSet_newCopy(src->uses);
    dst->sets = sRefSet_newCopy(src->sets);
    dst->msets = sRefSet_newCopy(src->msets);
    return;
  }
  exprNode_moveSets(dst, src);
}

exprNode exprNode_partialTakeAt(exprNode e, fileloc loc) {
  if (e == NULL) return exprNode_newAt(ctype_unknown, loc);
  exprNode r = exprNode_newAt(e->typ, loc);
  r->val = multiVal_copy(e->val);
  r->guards = guardSet_copy(e->guards);
  exprNode_takeSets(r, e);
  return r;
}

exprNode exprNode_partialTake(exprNode e) {
  return exprNode_partialTakeAt(e, fileloc_copy(exprNode_loc(e)));
}

exprNode exprNode_addParens(lltok tok, exprNode e) {
  exprNode r = exprNode_partialTake(e);
  r->loc = fileloc_update(r->loc, tok.loc);
  r->kind = XPR_PARENTHESIZED;
  r->edata = exprData_makeUop(e, tok);
  if (e != NULL) {
    r->exitCode = e->exitCode;
    r->isJumpPoint = e->isJumpPoint;
    r->canBreak = e->canBreak;
    r->canExitLoop = e->canExitLoop;
    r->mustBreak = e->mustBreak;
    r->sref = e->sref;
  }
  return r;
}

exprNode exprNode_braceList(exprNodeList list, fileloc loc) {
  exprNode r = exprNode_newOfType(ctype_unknown);
  r->kind = XPR_BRACE_LIST;
  r->edata = exprData_makeCall(NULL, list);
  r->loc = fileloc_update(r->loc, loc);
  return r;
}

exprNode exprNode_mustExitNode(void) {
  if (s_mod.mustExit == NULL) {
    s_mod.mustExit = exprNode_newOfType(ctype_unknown);
    s_mod.mustExit->exitCode = XK_MUSTEXIT;
  }
  return s_mod.mustExit;
}

/* ------------------------------------------------------------------ */
/* Changing nodes                                                      */
/* ------------------------------------------------------------------ */

exprNode exprNode_setLocation(exprNode e, fileloc loc) {
  if (e == NULL) return exprNode_newAt(ctype_unknown, fileloc_copy(loc));
  e->loc = fileloc_update(e->loc, loc);
  return e;
}

exprNode exprNode_markNotReached(exprNode e) {
  if (e != NULL) {
    e->isJumpPoint = true;
    e->exitCode = XK_MUSTEXIT;
  }
  return e;
}

void exprNode_clearStorage(exprNode e) {
  if (e != NULL) e->sref = NULL;
}

/* ------------------------------------------------------------------ */
/* Queries                                                             */
/* ------------------------------------------------------------------ */

fileloc exprNode_loc(exprNode e) { return e == NULL ? g_currentloc : e->loc; }

sRef exprNode_storageRef(exprNode e) {
  if (e == NULL) return NULL;
  if (e->sref == NULL) {
    e->sref = sRef_makeUnknown();
    sRef_setAliasKind(e->sref, AK_ERROR, fileloc_undefined);
  }
  return e->sref;
}

guardSet exprNode_getGuards(exprNode e) { return e == NULL ? NULL : e->guards; }
ctype exprNode_getType(exprNode e) { return e == NULL ? ctype_unknown : e->typ; }
exitkind exprNode_getExitCode(exprNode e) { return e == NULL ? XK_ERROR : e->exitCode; }

multiVal exprNode_constantValue(exprNode e) {
  while (e != NULL && e->kind == XPR_PARENTHESIZED) {
    if (e->edata == exprData_undefined) return e->val;
    e = exprData_getUopNode(e->edata);
  }
  return e == NULL ? NULL : e->val;
}

bool exprNode_hasIntValue(exprNode e) { return multiVal_isInt(exprNode_constantValue(e)); }
bool exprNode_hasCharValue(exprNode e) { return multiVal_isChar(exprNode_constantValue(e)); }

bool exprNode_isZeroConstant(exprNode e) {
  multiVal m = exprNode_constantValue(e);
  return multiVal_isInt(m) && multiVal_forceInt(m) == 0;
}

/* A constant expression of known value (an enum member, M_EXEC << 1) is
** as constant as a literal. */
bool exprNode_isNonNegativeConstant(exprNode e) {
  multiVal m = exprNode_constantValue(e);
  if (multiVal_isInt(m)) return multiVal_forceInt(m) >= 0;
  long long v;
  return exprNode_integerConstantValue(e, &v) && v >= 0;
}

long exprNode_intValueOrZero(exprNode e) {
  multiVal m = exprNode_constantValue(e);
  return multiVal_isInt(m) ? multiVal_forceInt(m) : 0;
}

bool exprNode_isUnvaluedConstant(exprNode e) {
  while (e != NULL && e->kind == XPR_PARENTHESIZED) {
    /* Parentheses around an erroneous operand hold no node: accepted,
    ** like every undefined operand. */
    e = e->edata == exprData_undefined ? NULL : exprData_getUopNode(e->edata);
    if (e == NULL) return false;
  }
  return e != NULL && e->kind == XPR_CONSTANT_NAME && e->val == NULL;
}

cstring exprNode_rootName(exprNode e) {
  while (e != NULL && e->edata != exprData_undefined) {
    switch (e->kind) {
    case XPR_PARENTHESIZED: e = exprData_getUopNode(e->edata); break;
    case XPR_ASSIGNMENT: e = exprData_getOpA(e->edata); break;
    case XPR_IDENTIFIER:
    case XPR_CONSTANT_NAME: return exprData_getId(e->edata);
    default: return NULL;
    }
  }
  return NULL;
}

uentry exprNode_lookupEntry(exprNode e) {
  cstring name = exprNode_rootName(e);
  return name == NULL ? NULL : usymtab_lookupSafe(name);
}

bool exprNode_isAssignment(exprNode e) { return e != NULL && e->kind == XPR_ASSIGNMENT; }
bool exprNode_isCompound(exprNode e) { return e != NULL && e->kind == XPR_COMPOUND; }
bool exprNode_isLabel(exprNode e) { return e != NULL && e->kind == XPR_LABEL; }
bool exprNode_isCaseLabel(exprNode e) {
  return e != NULL && (e->kind == XPR_CASE || e->kind == XPR_CASE_FALLTHROUGH);
}
bool exprNode_isDefaultLabel(exprNode e) {
  return e != NULL && (e->kind == XPR_DEFAULT || e->kind == XPR_DEFAULT_FALLTHROUGH);
}
bool exprNode_exitIsError(exprNode e) { return e != NULL && e->exitCode == XK_ERROR; }
bool exprNode_mustBreak(exprNode e) { return e != NULL && e->mustBreak; }
bool exprNode_canBreak(exprNode e) { return e != NULL && e->canBreak; }
bool exprNode_canExitLoop(exprNode e) { return e != NULL && e->canExitLoop; }
bool exprNode_isJumpPoint(exprNode e) { return e != NULL && e->isJumpPoint; }

bool exprNode_alwaysLeaves(exprNode e) {
  if (e == NULL) return false;
  return e->exitCode == XK_GOTO || e->exitCode == XK_MUSTEXIT || e->exitCode == XK_MUSTRETURN ||
         e->exitCode == XK_MUSTRETURNEXIT || e->mustBreak;
}

void exprNode_combineBranchExits(exprNode res, exprNode a, exprNode b) {
  if (res == NULL || a == NULL || b == NULL) return;
  res->canBreak = a->canBreak || b->canBreak;
  res->canExitLoop = a->canExitLoop || b->canExitLoop;
  res->mustBreak = exprNode_alwaysLeaves(a) && exprNode_alwaysLeaves(b);
  res->exitCode = exitkind_combine(a->exitCode, b->exitCode);
}

/* ------------------------------------------------------------------ */
/* Children of a node: the nodes its payload owns, by kind             */
/* ------------------------------------------------------------------ */

/* Appends the nodes that e's payload owns (deep ownership) to out. */
static void exprNode_ownedChildren(exprNode e, std::vector<exprNode> &out) {
  exprData d = e->edata;
  if (d == exprData_undefined) return;
  switch (e->kind) {
  case XPR_EMPTY:
  case XPR_BODY:
  case XPR_NODE:
  case XPR_IDENTIFIER:
  case XPR_CONSTANT_NAME:
  case XPR_STRING_LITERAL:
  case XPR_NUMBER_LITERAL:
  case XPR_GOTO:
  case XPR_LABEL:
  case XPR_SIZEOF_TYPE:
  case XPR_ALIGNOF_TYPE:
  case XPR_OFFSETOF:
  case XPR_CONTINUE:
  case XPR_BREAK:
  case XPR_RETURN_VOID:
  case XPR_TOKEN:
  case XPR_DEFAULT:
  case XPR_DEFAULT_FALLTHROUGH:
    break;
  case XPR_ITER_HEAD:
  case XPR_CALL:
  case XPR_BRACE_LIST:
    if (d->a != NULL) out.push_back(d->a);
    if (d->args != NULL)
      for (int i = 0; i < d->args->nelements; i++)
        if (d->args->elements[i] != NULL) out.push_back(d->args->elements[i]);
    break;
  case XPR_ITERATION:
    if (d->args != NULL)
      for (int i = 0; i < d->args->nelements; i++)
        if (d->args->elements[i] != NULL) out.push_back(d->args->elements[i]);
    if (d->a != NULL) out.push_back(d->a);
    break;
  default:
    if (d->a != NULL) out.push_back(d->a);
    if (d->b != NULL) out.push_back(d->b);
    if (d->c != NULL) out.push_back(d->c);
    break;
  }
}

/* Releases the payload record of a node of this kind and what it owns
** other than child nodes (which the caller frees). */
static void exprData_releaseOwnParts(exprData d, exprNodeKind kind, bool shallow) {
  if (d == exprData_undefined) return;
  if (!shallow) {
    switch (kind) {
    case XPR_IDENTIFIER:
    case XPR_CONSTANT_NAME:
    case XPR_STRING_LITERAL:
    case XPR_NUMBER_LITERAL:
    case XPR_GOTO:
    case XPR_LABEL:
    case XPR_DOT_FIELD:
    case XPR_ARROW_FIELD:
      cstring_free(d->name);
      break;
    case XPR_SIZEOF_TYPE:
    case XPR_ALIGNOF_TYPE:
    case XPR_CAST:
    case XPR_VA_ARG:
      qtype_free(d->q);
      break;
    case XPR_OFFSETOF:
      qtype_free(d->q);
      for (int i = 0; i < cstringList_size(d->fields); i++) cstring_free(cstringList_getN(d->fields, i));
      cstringList_free(d->fields);
      break;
    case XPR_DECL_INIT:
      idDecl_free(d->id);
      break;
    default:
      break;
    }
  }
  if (d->args != NULL) {
    sfree(d->args->elements);
    sfree(d->args);
  }
  if (d->ownsUe) uentry_free(d->ue);
  if (d->ownsEnd) uentry_free(d->end);
  fileloc_free(d->tok.loc);
  sfree(d);
}

void exprData_releaseRecord(exprData d) {
  if (d == exprData_undefined) return;
  fileloc_free(d->tok.loc);
  sfree(d);
}

/* Releases the record and its own parts, not its payload.  The value
** goes too: every node holds its own copy (a shallow free releases only
** nodes the rebuild made, whose values are copies as well). */
static void exprNode_freeRecordParts(exprNode e) {
  multiVal_free(e->val);
  cstring_free(e->etext);
  fileloc_free(e->loc);
  sRefSet_free(e->uses);
  sRefSet_free(e->sets);
  sRefSet_free(e->msets);
  guardSet_free(e->guards);
  sfree(e);
}

/* The shared must-exit node belongs to the module: no tree frees it. */
static bool exprNode_isShared(exprNode e) { return e != NULL && e == s_mod.mustExit; }

static void exprData_reportBadFree(exprNodeKind kind) {
  switch (kind) {
  case XPR_EMPTY: llbug(cstring_copy("XPR_EMPTY case!")); break;
  case XPR_BODY: llbug(cstring_copy("XPR_BODY case!")); break;
  case XPR_NODE: llbug(cstring_copy("XPR_NODE case!")); break;
  default: break;
  }
}

/* Kinds the loop rebuild hands back as they are: a shallow free leaves
** them alone. */
static bool exprNode_isSharedByRebuild(exprNodeKind k) {
  return k == XPR_EMPTY || (k >= XPR_SIZEOF_TYPE && k <= XPR_OFFSETOF) ||
         (k >= XPR_STRING_LITERAL && k <= XPR_NODE) || k == XPR_LABEL;
}

/* The child nodes a shallow free releases, by kind. */
static void exprNode_shallowChildren(exprNode e, std::vector<exprNode> &out) {
  exprData d = e->edata;
  switch (e->kind) {
  case XPR_RETURN_VALUE: case XPR_STATEMENT: case XPR_WHILEPRED: case XPR_CASE:
  case XPR_CASE_FALLTHROUGH: case XPR_COMPOUND:
  case XPR_PARENTHESIZED: case XPR_POSTFIX: case XPR_PREFIX: case XPR_CAST:
  case XPR_VA_ARG: case XPR_DECL_INIT: case XPR_DOT_FIELD: case XPR_ARROW_FIELD:
    out.push_back(d->a);
    break;
  case XPR_ASSIGNMENT: case XPR_BINARY: case XPR_INDEX: case XPR_FOR: case XPR_COMMA:
  case XPR_IF: case XPR_DO_WHILE: case XPR_WHILE: case XPR_SEQUENCE: case XPR_SWITCH:
    out.push_back(d->a);
    out.push_back(d->b);
    break;
  case XPR_FORPRED: case XPR_CONDITIONAL: case XPR_IF_ELSE:
    out.push_back(d->a);
    out.push_back(d->b);
    out.push_back(d->c);
    break;
  case XPR_CALL: case XPR_BRACE_LIST: case XPR_ITER_HEAD: case XPR_ITERATION:
    if (e->kind != XPR_ITER_HEAD && e->kind != XPR_ITERATION) out.push_back(d->a);
    if (d->args != NULL)
      for (int i = 0; i < d->args->nelements; i++) out.push_back(d->args->elements[i]);
    if (e->kind == XPR_ITERATION) out.push_back(d->a);
    break;
  default:
    break;
  }
}

/* Releases a payload of this kind: pushes the child nodes to release
** onto work (all it owns, or only those a shallow free takes) and frees
** the payload's own parts (a shallow free keeps names and types). */
static void exprData_release(exprData d, exprNodeKind kind, bool shallow, std::vector<exprNode> &work) {
  struct s_exprNode holder = {};
  holder.kind = kind;
  holder.edata = d;
  if (kind == XPR_EMPTY || kind == XPR_BODY || kind == XPR_NODE) {
    exprData_reportBadFree(kind);
    shallow = true;
  } else if (shallow && (kind == XPR_STRING_LITERAL || kind == XPR_NUMBER_LITERAL)) {
    llbug(cstring_copy("exprData_freeShallow: not shallow!"));
  } else if (shallow) {
    exprNode_shallowChildren(&holder, work);
  } else {
    exprNode_ownedChildren(&holder, work);
  }
  exprData_releaseOwnParts(d, kind, shallow);
}

/* Frees the tree from root without recursion: deeply (every node its
** payloads own), or shallowly (a rebuilt tree, whose leaves and names
** belong to the tree it was rebuilt from). */
static void exprNode_releaseTree(exprNode root, bool shallow) {
  std::vector<exprNode> work;
  work.push_back(root);
  while (!work.empty()) {
    exprNode e = work.back();
    work.pop_back();
    if (e == NULL || exprNode_isShared(e) || (shallow && exprNode_isSharedByRebuild(e->kind))) continue;
    if (e->edata != exprData_undefined) exprData_release(e->edata, e->kind, shallow, work);
    exprNode_freeRecordParts(e);
  }
}

static void exprNode_freeRecord(exprNode e) { exprNode_releaseTree(e, false); }

/* While the re-check mark is set, the nodes a constructor lets go of are
** rebuilt ones, or leaves the rebuild handed back from the tree it was
** rebuilt from: they are released shallowly, which leaves those leaves,
** and the names and types they share, to that tree. */
void exprNode_free(exprNode e) {
  if (e == NULL) return;
  exprNode_releaseTree(e, s_mod.recheck);
}

void exprNode_freeShallow(exprNode e) {
  if (e == NULL || s_mod.recheck) return;
  exprNode_releaseTree(e, true);
}

static void exprData_releaseWithChildren(exprData data, exprNodeKind kind, bool shallow) {
  if (data == exprData_undefined) return;
  std::vector<exprNode> children;
  exprData_release(data, kind, shallow, children);
  for (exprNode c : children) {
    if (shallow) exprNode_freeShallow(c);
    else exprNode_free(c);
  }
}

void exprData_free(exprData data, exprNodeKind kind) { exprData_releaseWithChildren(data, kind, false); }

void exprData_freeShallow(exprData data, exprNodeKind kind) { exprData_releaseWithChildren(data, kind, true); }

/* ------------------------------------------------------------------ */
/* Texts                                                               */
/* ------------------------------------------------------------------ */

namespace {

/* One step of the printing walk: emit a literal piece, descend into a
** node, or close a compound statement (clip what its first part gave). */
struct TextStep {
  enum Kind { PIECE, NODE, CLIP } kind;
  exprNode node;
  std::string piece;
  size_t mark;
};

const char *textOf(const char *s) { return s == NULL ? "" : s; }

std::string tokText(lltok t) { return textOf(lltok_unparse(t)); }

std::string ownedText(cstring s) {
  std::string r = textOf(s);
  cstring_free(s);
  return r;
}

/* The node that the text of a compound statement (and the unreachable
** message) starts from: through comma, conditional and sequence nodes to
** their first operand. */
exprNode firstPart(exprNode e, bool *undefinedPart) {
  *undefinedPart = false;
  while (e != NULL && (e->kind == XPR_COMMA || e->kind == XPR_CONDITIONAL || e->kind == XPR_SEQUENCE)) {
    e = e->edata == exprData_undefined ? NULL : e->edata->a;
    if (e == NULL) *undefinedPart = true;
  }
  return e;
}

/* Pushes the pieces of e's text, in reverse order (the walk pops them). */
void expand(std::vector<TextStep> &work, exprNode e) {
  exprData d = e->edata;
  std::vector<TextStep> parts; /* in reading order */
  auto piece = [&](std::string s) { parts.push_back(TextStep{TextStep::PIECE, NULL, std::move(s), 0}); };
  auto node = [&](exprNode n) { parts.push_back(TextStep{TextStep::NODE, n, std::string(), 0}); };
  auto entryName = [&](uentry ue) { return ownedText(uentry_getName(ue)); };
  /* The elements of a list joined by ", ", walked like any other operand
  ** so that nested lists (initializers of initializers) never recurse. */
  auto list = [&](exprNodeList l) {
    if (l == NULL) return;
    for (int i = 0; i < l->nelements; i++) {
      if (i > 0) piece(", ");
      node(l->elements[i]);
    }
  };

  if (d == exprData_undefined && e->kind != XPR_EMPTY && e->kind != XPR_BODY && e->kind != XPR_NODE) {
    /* A node built without its payload prints what its kind can show
    ** without one. */
    switch (e->kind) {
    case XPR_CONTINUE: piece("continue"); break;
    case XPR_BREAK: piece("break"); break;
    case XPR_RETURN_VOID: piece("return"); break;
    case XPR_DEFAULT: case XPR_DEFAULT_FALLTHROUGH: piece("default:"); break;
    case XPR_CASE: case XPR_CASE_FALLTHROUGH: piece("case <error>:"); break;
    case XPR_COMPOUND: piece("<error>"); break;
    default: break;
    }
  } else {
    switch (e->kind) {
    case XPR_PARENTHESIZED: piece("("); node(d->a); piece(")"); break;
    case XPR_ASSIGNMENT:
    case XPR_BINARY:
      node(d->a); piece(" " + tokText(d->tok) + " "); node(d->b); break;
    case XPR_CALL:
      node(d->a); piece("("); list(d->args); piece(")"); break;
    case XPR_EMPTY: break;
    case XPR_IDENTIFIER:
    case XPR_CONSTANT_NAME:
    case XPR_STRING_LITERAL:
    case XPR_NUMBER_LITERAL:
      piece(textOf(d->name)); break;
    case XPR_POSTFIX: node(d->a); piece(tokText(d->tok)); break;
    case XPR_PREFIX: piece(tokText(d->tok)); node(d->a); break;
    case XPR_SIZEOF_TYPE:
      piece("sizeof(" + std::string(textOf(ctype_unparse(qtype_getType(d->q)))) + ")"); break;
    case XPR_SIZEOF_EXPR: piece("sizeof("); node(d->a); piece(")"); break;
    case XPR_ALIGNOF_TYPE:
      piece("alignof(" + std::string(textOf(ctype_unparse(qtype_getType(d->q)))) + ")"); break;
    case XPR_ALIGNOF_EXPR: piece("alignof("); node(d->a); piece(")"); break;
    case XPR_OFFSETOF:
      piece("offsetof(" + std::string(textOf(ctype_unparse(qtype_getType(d->q)))) + "," +
            ownedText(cstringList_unparseSep(d->fields, ".")) + ")");
      break;
    case XPR_CAST: piece("(" + ownedText(qtype_unparse(d->q)) + ")"); node(d->a); break;
    case XPR_INDEX: node(d->a); piece("["); node(d->b); piece("]"); break;
    case XPR_VA_ARG: piece("va_arg("); node(d->a); piece(", " + ownedText(qtype_unparse(d->q)) + ")"); break;
    case XPR_ITERATION:
      piece(entryName(d->ue) + "(");
      list(d->args);
      piece(") ");
      node(d->a);
      piece(" " + entryName(d->end));
      break;
    case XPR_FOR: node(d->a); piece(" "); node(d->b); break;
    case XPR_FORPRED:
      piece("for ("); node(d->a); piece("; "); node(d->b); piece("; "); node(d->c); piece(")"); break;
    case XPR_GOTO: piece("goto " + std::string(textOf(d->name))); break;
    case XPR_CONTINUE: piece("continue"); break;
    case XPR_BREAK: piece("break"); break;
    case XPR_RETURN_VALUE: piece("return "); node(d->a); break;
    case XPR_RETURN_VOID: piece("return"); break;
    case XPR_COMMA: node(d->a); piece(", "); node(d->b); break;
    case XPR_CONDITIONAL: node(d->a); piece(" ? "); node(d->b); piece(" : "); node(d->c); break;
    case XPR_IF: piece("if ("); node(d->a); piece(") "); node(d->b); break;
    case XPR_IF_ELSE: piece("if ("); node(d->a); piece(") "); node(d->b); piece(" else "); node(d->c); break;
    case XPR_DO_WHILE: piece("do { "); node(d->b); piece(" } while ("); node(d->a); piece(")"); break;
    case XPR_WHILE: piece("while ("); node(d->a); piece(") "); node(d->b); break;
    case XPR_STATEMENT: case XPR_WHILEPRED: node(d->a); break;
    case XPR_SEQUENCE: node(d->a); piece("; "); node(d->b); break;
    case XPR_SWITCH: piece("switch ("); node(d->a); piece(") "); node(d->b); break;
    case XPR_DECL_INIT: piece(std::string(textOf(idDecl_getName(d->id))) + " = "); node(d->a); break;
    case XPR_DOT_FIELD: node(d->a); piece("." + std::string(textOf(d->name))); break;
    case XPR_ARROW_FIELD: node(d->a); piece("->" + std::string(textOf(d->name))); break;
    case XPR_BODY: piece("<body>"); break;
    case XPR_NODE: piece("<node>"); break;
    case XPR_ITER_HEAD: piece(entryName(d->ue) + "("); list(d->args); piece(")"); break;
    case XPR_TOKEN: piece(tokText(d->tok)); break;
    case XPR_CASE: case XPR_CASE_FALLTHROUGH: piece("case "); node(d->a); piece(":"); break;
    case XPR_DEFAULT: case XPR_DEFAULT_FALLTHROUGH: piece("default:"); break;
    case XPR_COMPOUND: {
      bool undefinedPart = false;
      exprNode first = firstPart(d->a, &undefinedPart);
      if (d->a == NULL) {
        piece("{ <error> }");
      } else if (undefinedPart) {
        piece("{ ... }");
      } else {
        piece("{ ");
        parts.push_back(TextStep{TextStep::CLIP, NULL, std::string(), 0});
        node(first);
        parts.push_back(TextStep{TextStep::CLIP, NULL, std::string(), 1});
        piece(" }");
      }
      break;
    }
    case XPR_BRACE_LIST: piece("{ "); list(d->args); piece(" }"); break;
    case XPR_LABEL: piece(std::string(textOf(d->name)) + ":"); break;
    }
  }
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) work.push_back(std::move(*it));
}

} // namespace

cstring exprNode_buildText(exprNode root) {
  if (root == NULL) return cstring_copy(s_errorText);
  if (root->kind == XPR_EMPTY) return NULL;
  std::string out;
  std::vector<size_t> clipMarks;
  std::vector<TextStep> work;
  expand(work, root);
  while (!work.empty()) {
    TextStep step = std::move(work.back());
    work.pop_back();
    switch (step.kind) {
    case TextStep::PIECE: out += step.piece; break;
    case TextStep::NODE:
      if (step.node == NULL) out += s_errorText;
      else if (step.node->etext != NULL) out += step.node->etext;
      else if (step.node->kind != XPR_EMPTY) expand(work, step.node);
      break;
    case TextStep::CLIP:
      if (step.mark == 0) {
        clipMarks.push_back(out.size());
      } else {
        size_t from = clipMarks.back();
        clipMarks.pop_back();
        cstring clipped = cstring_clip(out.c_str() + from, 20);
        out.resize(from);
        out += textOf(clipped);
        cstring_free(clipped);
      }
      break;
    }
  }
  return cstring_copy(out.c_str());
}

cstring exprNode_unparse(exprNode e) {
  if (e == NULL) return s_errorText;
  if (e->etext == NULL) e->etext = exprNode_buildText(e);
  return e->etext;
}

/* ------------------------------------------------------------------ */
/* Lists                                                               */
/* ------------------------------------------------------------------ */

exprNodeList exprNodeList_new(void) {
  exprNodeList s = dnew(struct s_exprNodeList);
  s->nelements = 0;
  s->nspace = exprNodeListBASESIZE;
  s->current = 0;
  s->elements = dnewArray(exprNode, exprNodeListBASESIZE);
  return s;
}

exprNodeList exprNodeList_singleton(exprNode e) {
  exprNodeList s = exprNodeList_new();
  exprNodeList_append(s, e);
  return s;
}

void exprNodeList_grow(exprNodeList s) {
  int step = s->nelements > exprNodeListBASESIZE ? s->nelements : exprNodeListBASESIZE;
  size_t want = ((size_t)s->nelements + (size_t)s->nspace + (size_t)step) * sizeof(exprNode);
  exprNode *fresh = (exprNode *)mem_allocZeroed(want, __FILE__, __LINE__);
  if (fresh == NULL) {
    llerror_fatalError(cstring_copy("exprNodeList_grow: out of memory!"));
  }
  for (int i = 0; i < s->nelements; i++) fresh[i] = s->elements[i];
  sfree(s->elements);
  s->elements = fresh;
  s->nspace += step;
}

void exprNodeList_append(exprNodeList s, exprNode e) {
  if (s == NULL) return;
  if (s->nspace <= 0) exprNodeList_grow(s);
  s->nspace--;
  s->elements[s->nelements++] = e;
}

exprNodeList exprNodeList_push(exprNodeList s, exprNode e) {
  if (s == NULL) s = exprNodeList_new();
  exprNodeList_append(s, e);
  return s;
}

int exprNodeList_size(exprNodeList s) { return s == NULL ? 0 : s->nelements; }

exprNode exprNodeList_nth(exprNodeList s, int n) {
  if (s == NULL || n < 0 || n >= s->nelements) {
    llbug(message("exprNodeList_nth: out of range: %q arg %d\n", exprNodeList_unparse(s), n));
    return NULL;
  }
  return s->elements[n];
}

exprNode exprNodeList_getN(exprNodeList s, int n) {
  if (s == NULL || !(n >= 0 && n < s->nelements)) {
    llassert_fail("n >= 0 && n < s->nelements", __FILE__, __LINE__);
    return NULL;
  }
  return s->elements[n];
}

exprNode exprNodeList_head(exprNodeList s) {
  if (s == NULL || !(s->nelements > 0)) {
    llassert_fail("s->nelements > 0", __FILE__, __LINE__);
    return NULL;
  }
  return s->elements[0];
}

void exprNodeList_reset(exprNodeList s) {
  if (s != NULL) s->current = 0;
}

exprNode exprNodeList_current(exprNodeList s) {
  if (s == NULL || !(s->current >= 0 && s->current < s->nelements)) {
    llassert_fail("s->current >= 0 && s->current < s->nelements", __FILE__, __LINE__);
    return NULL;
  }
  return s->elements[s->current];
}

void exprNodeList_advance(exprNodeList s) {
  if (s == NULL) return;
  s->current++;
  if (!(s->current <= s->nelements)) {
    llassert_fail("s->current <= s->nelements", __FILE__, __LINE__);
    s->current = s->nelements;
  }
}

static cstring joinTexts(exprNode *elements, int n) {
  if (n <= 0) return NULL;
  std::string out = exprNode_unparse(elements[0]) == NULL ? "" : exprNode_unparse(elements[0]);
  for (int i = 1; i < n; i++) {
    out += ", ";
    cstring t = exprNode_unparse(elements[i]);
    if (t != NULL) out += t;
  }
  return cstring_copy(out.c_str());
}

cstring exprNodeList_unparse(exprNodeList s) {
  return s == NULL ? NULL : joinTexts(s->elements, s->nelements);
}

exprNodeList exprNodeList_copyRechecked(exprNodeList s) {
  exprNodeList r = exprNodeList_new();
  for (int i = 0; i < exprNodeList_size(s); i++) exprNodeList_append(r, exprNode_copyRechecked(s->elements[i]));
  return r;
}

void exprNodeList_free(exprNodeList s) {
  if (s == NULL) return;
  for (int i = 0; i < s->nelements; i++) exprNode_free(s->elements[i]);
  sfree(s->elements);
  sfree(s);
}

void exprNodeList_freeShallow(exprNodeList s) {
  if (s == NULL) return;
  for (int i = 0; i < s->nelements; i++) exprNode_freeShallow(s->elements[i]);
  sfree(s->elements);
  sfree(s);
}

exprNodeSList exprNodeSList_singleton(exprNode e) {
  exprNodeSList s = dnew(struct s_exprNodeSList);
  s->nelements = 0;
  s->nspace = exprNodeSListBASESIZE;
  s->elements = dnewArray(exprNode, exprNodeSListBASESIZE);
  return exprNodeSList_append(s, e);
}

/* Grows by the list's length once that is more than the base size, so
** that flattening a long body stays linear. */
static void exprNodeSList_grow(exprNodeSList s) {
  int step = s->nelements > exprNodeSListBASESIZE ? s->nelements : exprNodeSListBASESIZE;
  size_t want = ((size_t)s->nelements + (size_t)s->nspace + (size_t)step) * sizeof(exprNode);
  exprNode *fresh = (exprNode *)mem_allocZeroed(want, __FILE__, __LINE__);
  if (fresh == NULL) llerror_fatalError(cstring_copy("exprNodeSList_grow: out of memory!"));
  for (int i = 0; i < s->nelements; i++) fresh[i] = s->elements[i];
  sfree(s->elements);
  s->elements = fresh;
  s->nspace += step;
}

exprNodeSList exprNodeSList_append(exprNodeSList s, exprNode e) {
  if (s == NULL) return exprNodeSList_singleton(e);
  if (s->nspace <= 0) exprNodeSList_grow(s);
  s->nspace--;
  s->elements[s->nelements++] = e;
  return s;
}

exprNodeSList exprNodeSList_concat(exprNodeSList a, exprNodeSList b) {
  if (b == NULL) return a;
  for (int i = 0; i < b->nelements; i++) a = exprNodeSList_append(a, b->elements[i]);
  exprNodeSList_free(b);
  return a;
}

int exprNodeSList_size(exprNodeSList s) { return s == NULL ? 0 : s->nelements; }

exprNode exprNodeSList_getN(exprNodeSList s, int n) {
  if (s == NULL || !(n >= 0 && n < s->nelements)) {
    llassert_fail("n >= 0 && n < s->nelements", __FILE__, __LINE__);
    return NULL;
  }
  return s->elements[n];
}

void exprNodeSList_free(exprNodeSList s) {
  if (s == NULL) return;
  sfree(s->elements);
  sfree(s);
}

cstring exprNodeSList_unparse(exprNodeSList s) {
  return s == NULL ? NULL : joinTexts(s->elements, s->nelements);
}

/* ------------------------------------------------------------------ */
/* Statement sequences, blocks, labels and exit kinds                  */
/* ------------------------------------------------------------------ */

/* The first operand of a sequence gives up its value, guards and sets to
** the sequence (a statement's own are not read once it stands in a
** sequence), so a long body is not copied over and over. */
static exprNode exprNode_sequenceCopy(exprNode e1) {
  if (e1 == NULL) return exprNode_partialCopy(e1);
  exprNode r = exprNode_newAt(e1->typ, fileloc_copy(e1->loc));
  r->val = e1->val;
  r->guards = e1->guards;
  e1->val = NULL;
  e1->guards = NULL;
  exprNode_moveSets(r, e1);
  return r;
}

/*
** Statements a later statement follows.  Once a statement of a function
** body is followed by another, what reads it again is known: the
** fall-through test of the next label reads the last statement before it,
** the switch case analysis reads the kind, flags, exit kind and location
** of every statement of its body (through lists and blocks) and every
** label of it (also inside branches and loops), and the first statement
** of a list gives the text of its block and the statement after a
** switch.  So when a statement stops being the last of its list and is
** not the first, its tree is let go of: a list or block keeps its
** statements (released in turn), a label keeps its payload (the case
** analysis reads a case's expression), a branch or loop that holds labels
** of its switch keeps the statements that lead to them, and any other
** statement keeps only its record.  Only in functions: the text of a
** macro or iterator body prints its whole statement list.
*/
static bool exprNode_releasesStatements(void) {
  return context_inRealFunction() && !context_inMacro() && !s_mod.recheck;
}

static bool exprNode_isLabelKind(exprNodeKind k) {
  return k == XPR_CASE || k == XPR_CASE_FALLTHROUGH || k == XPR_DEFAULT || k == XPR_DEFAULT_FALLTHROUGH ||
         k == XPR_LABEL || k == XPR_TOKEN;
}

/* The statements directly inside n that may hold labels of the switch
** around n: the parts of lists and blocks, the bodies of branches, loops
** and iterators, the loop a do statement stands for (a nested switch
** keeps its labels to itself). */
static void exprNode_labelParts(exprNode n, std::vector<exprNode> &out) {
  if (n->edata == exprData_undefined) return;
  switch (n->kind) {
  case XPR_COMPOUND: case XPR_STATEMENT: out.push_back(n->edata->a); break;
  case XPR_SEQUENCE: out.push_back(n->edata->b); out.push_back(n->edata->a); break;
  case XPR_IF: case XPR_WHILE: case XPR_DO_WHILE: case XPR_FOR: out.push_back(n->edata->b); break;
  case XPR_IF_ELSE: out.push_back(n->edata->c); out.push_back(n->edata->b); break;
  case XPR_ITERATION: out.push_back(exprData_getIterBody(n->edata)); break;
  default: break;
  }
}

exprNodeSList exprNode_switchLabels(exprNode body, bool firstOnly) {
  exprNodeSList labels = NULL;
  std::vector<exprNode> work;
  work.push_back(body);
  while (!work.empty()) {
    exprNode n = work.back();
    work.pop_back();
    if (n == NULL) continue;
    if (n->kind == XPR_CASE || n->kind == XPR_CASE_FALLTHROUGH || n->kind == XPR_DEFAULT ||
        n->kind == XPR_DEFAULT_FALLTHROUGH) {
      labels = exprNodeSList_append(labels, n);
      if (firstOnly) break;
    } else {
      exprNode_labelParts(n, work);
    }
  }
  return labels;
}

bool exprNode_holdsSwitchLabel(exprNode e) {
  exprNodeSList labels = exprNode_switchLabels(e, true);
  bool holds = exprNodeSList_size(labels) > 0;
  exprNodeSList_free(labels);
  return holds;
}

static void exprNode_releaseStatement(exprNode root) {
  std::vector<exprNode> work;
  work.push_back(root);
  while (!work.empty()) {
    exprNode n = work.back();
    work.pop_back();
    if (n == NULL || n->isReleased || exprNode_isShared(n) || exprNode_isLabelKind(n->kind)) continue;
    n->isReleased = true;
    multiVal_free(n->val);
    n->val = NULL;
    cstring_free(n->etext);
    n->etext = NULL;
    sRefSet_free(n->uses);
    sRefSet_free(n->sets);
    sRefSet_free(n->msets);
    n->uses = n->sets = n->msets = NULL;
    guardSet_free(n->guards);
    n->guards = NULL;
    if (n->edata == exprData_undefined) continue;
    if (n->kind == XPR_SEQUENCE) {
      work.push_back(n->edata->a);
      work.push_back(n->edata->b);
    } else if (n->kind == XPR_COMPOUND) {
      work.push_back(n->edata->a);
    } else if (exprNode_holdsSwitchLabel(n)) {
      /* A branch or loop holding case labels of its switch keeps its
      ** statements for the case analysis; its parts are let go of. */
      exprNode_labelParts(n, work);
      if (n->kind != XPR_ITERATION && n->kind != XPR_STATEMENT) work.push_back(n->edata->a);
    } else {
      exprData_free(n->edata, n->kind);
      n->edata = exprData_undefined;
    }
  }
}

/* After e1 was followed by a statement: releases the statement that was
** the last of e1 (behind any undefined ones), unless it is the first,
** which a list whose first operand is undefined steps to. */
static void exprNode_releaseFollowed(exprNode e1) {
  exprNode n = e1;
  while (n != NULL && n->kind == XPR_SEQUENCE && n->edata != exprData_undefined && !n->isReleased) {
    if (n->edata->b != NULL) {
      if (n->edata->a != NULL) exprNode_releaseStatement(n->edata->b);
      return;
    }
    n = n->edata->a;
  }
}

exprNode exprNode_expressionStatement(exprNode e, lltok tok) {
  if (e != NULL) exprNode_checkStatement(e);
  return exprNode_statement(e);
}

exprNode exprNode_statement(exprNode e) {
  exprNode r = exprNode_partialCopy(e);
  if (e != NULL) {
    if (e->kind != XPR_ASSIGNMENT) exprNode_checkUseState(r, e->sref, e->loc);
    r->exitCode = e->exitCode;
    r->canBreak = e->canBreak;
    r->canExitLoop = e->canExitLoop;
    r->mustBreak = e->mustBreak;
  }
  r->kind = XPR_STATEMENT;
  r->edata = exprData_makeSingle(e);
  return r;
}

exprNode exprNode_unterminatedStatement(exprNode e) {
  if (e != NULL && e->kind != XPR_ASSIGNMENT) exprNode_checkUseState(e, e->sref, e->loc);
  return e;
}

exprNode exprNode_token(lltok tok) {
  exprNode r = exprNode_newHere(ctype_unknown);
  r->kind = XPR_TOKEN;
  r->edata = exprData_makeTok(tok);
  return r;
}

exprNode exprNode_block(lltok tok, exprNode e) {
  exprNode r = exprNode_partialCopy(e);
  if (e != NULL) {
    r->exitCode = e->exitCode;
    r->canBreak = e->canBreak;
    r->canExitLoop = e->canExitLoop;
    r->mustBreak = e->mustBreak;
  }
  r->kind = XPR_COMPOUND;
  r->edata = exprData_makeSingle(e);
  return r;
}

static bool exprNode_isEmptyStatementish(exprNode e) {
  if (e != NULL && e->kind == XPR_STATEMENT && e->edata != exprData_undefined) e = exprData_getSingle(e->edata);
  return exprNode_isEmptyStatement(e);
}

/* The last statement of e for the fall-through test.  Empty statements
** after one that always leaves (a macro that ends in ';' used as
** MACRO ();) are never reached and do not count; otherwise the last
** empty statement stands as the last statement. */
static exprNode exprNode_lastReachedStatement(exprNode e) {
  exprNode empty = NULL;
  while (e != NULL) {
    if (e->kind == XPR_SEQUENCE && e->edata != exprData_undefined) {
      exprNode b = e->edata->b;
      if (b != NULL && exprNode_isEmptyStatementish(b)) {
        if (empty == NULL) empty = b;
        e = e->edata->a;
      } else {
        e = b != NULL ? b : e->edata->a;
      }
    } else if (e->kind == XPR_COMPOUND && e->edata != exprData_undefined) {
      e = e->edata->a;
    } else {
      break;
    }
  }
  if (empty != NULL && (e == NULL || !(exprNode_alwaysLeaves(e) || exprNode_mustBreak(e)))) return empty;
  return e;
}

exprNode exprNode_sequence(exprNode e1, exprNode e2) {
  exprNode r = exprNode_sequenceCopy(e1);
  r->kind = XPR_SEQUENCE;
  r->edata = exprData_makePair(e1, e2);

  if (e1 != NULL) {
    r->isJumpPoint = e1->isJumpPoint;
    r->canBreak = e1->canBreak;
    r->canExitLoop = e1->canExitLoop;
  } else if (e2 != NULL) {
    r->loc = fileloc_update(r->loc, e2->loc);
  }

  if (e2 != NULL) {
    r->exitCode = e2->exitCode;
    r->mustBreak = e2->mustBreak;
    if (e2->canBreak) r->canBreak = true;
    if (e2->canExitLoop) r->canExitLoop = true;
  }

  if (e1 != NULL && e2 != NULL) {
    if (exprNode_alwaysLeaves(e1) && !e2->isJumpPoint) {
      /* Unreachable code.  Whether the message is shown or not, the
      ** sequence still always leaves: with the flag off, or the message
      ** suppressed, the exit kind is what it is with the flag on and
      ** the message not shown, and no break is invented. */
      exprNode s = e2;
      if (s->kind == XPR_STATEMENT && s->edata != exprData_undefined) s = exprData_getSingle(s->edata);
      bool shown = false;
      if (!exprNode_isEmptyStatement(s) && context_getFlag(FLG_UNREACHABLE)) {
        cstring text = exprNode_firstPartText(s);
        shown = llerror_optReport(FLG_UNREACHABLE, message("Unreachable code: %q", text), exprNode_loc(s));
      }
      if (shown) {
        r->isJumpPoint = true;
        r->mustBreak = false;
        r->exitCode = XK_ERROR;
      } else if (exprNode_isEmptyStatement(s)) {
        /* break;; leaves as break; does (to the end of its switch). */
        r->exitCode = e1->exitCode;
        r->mustBreak = e1->mustBreak;
      } else {
        r->exitCode = XK_MUSTEXIT;
      }
    } else if (e2->kind == XPR_CASE || e2->kind == XPR_DEFAULT) {
      exprNode l = exprNode_lastReachedStatement(e1);
      if (l != NULL && !exprNode_alwaysLeaves(l) && !exprNode_mustBreak(l) && !exprNode_isCaseLabel(l) &&
          !exprNode_isDefaultLabel(l) && !exprNode_isLabel(l)) {
        llerror_optReport(FLG_CASEBREAK, cstring_copy("Fall through case (no preceeding break)"), e2->loc);
      }
    }
  }

  exprNode_mergeUsesAndSets(r, e2);

  /* The code after a label starts from the states of the gotos to it. */
  if (e2 != NULL && e2->kind == XPR_LABEL && e2->edata != exprData_undefined && !exprNode_isRechecking())
    usymtab_enterLabel(exprData_getLiteral(e2->edata), e1 == NULL || !exprNode_alwaysLeaves(e1));

  usymtab_setExitCode(r->exitCode);
  if (r->mustBreak) usymtab_setMustBreak();
  if (e2 != NULL && exprNode_releasesStatements()) exprNode_releaseFollowed(e1);
  return r;
}

exprNode exprNode_label(const char *name) {
  exprNode r = exprNode_newOfType(ctype_undefined);
  r->kind = XPR_LABEL;
  r->isJumpPoint = true;
  r->edata = exprData_makeLiteral(cstring_copy(name));
  usymtab_noteLabel(name);
  return r;
}

exprNode exprNode_caseLabel(exprNode e, lltok tok, bool fallthrough) {
  exprNode r = exprNode_partialCopy(e);
  r->kind = fallthrough ? XPR_CASE_FALLTHROUGH : XPR_CASE;
  if (e != NULL) {
    exprNode_checkUseState(r, e->sref, e->loc);
    usymtab_setExitCode(r->exitCode);
    r->isJumpPoint = true;
    r->edata = exprData_makeSingle(e);
  }
  return r;
}

exprNode exprNode_defaultLabel(lltok tok, bool fallthrough) {
  exprNode r = exprNode_token(tok);
  r->kind = fallthrough ? XPR_DEFAULT_FALLTHROUGH : XPR_DEFAULT;
  r->isJumpPoint = true;
  return r;
}

exprNode exprNode_lastStatement(exprNode e) {
  while (e != NULL) {
    if (e->kind == XPR_SEQUENCE && e->edata != exprData_undefined) {
      e = e->edata->b != NULL ? e->edata->b : e->edata->a;
    } else if (e->kind == XPR_COMPOUND && e->edata != exprData_undefined) {
      e = e->edata->a;
    } else {
      return e;
    }
  }
  return NULL;
}

cstring exprNode_firstPartText(exprNode e) {
  if (e == NULL) return cstring_copy(s_errorText);
  bool undefinedPart = false;
  exprNode first = firstPart(e, &undefinedPart);
  if (undefinedPart) return cstring_copy("...");
  return cstring_clip(exprNode_unparse(first), 20);
}

bool exprNode_isEmptyStatement(exprNode e) {
  return e != NULL && e->kind == XPR_TOKEN && e->edata != exprData_undefined && lltok_isSemi(e->edata->tok);
}

bool exprNode_mayEscape(exprNode e) {
  return e != NULL && e->exitCode >= XK_GOTO && e->exitCode <= XK_LAST;
}
