/*
** aliasChecks.h: storage transfer checks.
**
** Whenever storage moves (an assignment, an initialisation, an argument
** passed to a parameter, a returned value) the source's definition, null,
** alias and exposure states are compared with what the destination
** expects; inconsistencies are reported under the memory-transfer flags
** and both sides' states change so that later checks see the effect
** (released, kept, dependent, shared ...).  The walks below also find
** storage reachable from a reference that is not defined, released or
** destroyed when a function returns or a scope ends.
**
** Nodes may be NULL (no node) wherever a node is taken; references may be
** NULL too (a missing reference counts as alias kind error).  Texts
** returned by the text helpers are new strings owned by the caller.
*/
#ifndef GARVEK_ALIASCHECKS_H
#define GARVEK_ALIASCHECKS_H

#include "basic.h"
#include "varKinds.h"

typedef enum : unsigned char {
  TT_FCNRETURN = 0,
  TT_DOASSIGN = 1,
  TT_FIELDASSIGN = 2,
  TT_FCNPASS = 3,
  TT_GLOBPASS = 4,
  TT_GLOBRETURN = 5,
  TT_PARAMRETURN = 6,
  TT_LEAVETRANS = 7,
  TT_GLOBINIT = 8
} transferKind;

/* "Returned", "Assigned", ... (borrowed). */
const char *transferKind_unparse(transferKind tt);

/* ---- Entry points ---- */
void checkAssignTransfer(exprNode lhs, exprNode rhs);
void checkInitTransfer(exprNode lhs, exprNode rhs);
/* argno counts from 1; fcn is the call's function node. */
void checkPassTransfer(exprNode arg, uentry param, bool specified, exprNode fcn, int argno, int nargs);
void checkReturnTransfer(exprNode e, uentry fcn);
void checkStructTransfer(exprNode lhs, sRef slhs, exprNode rhs, sRef srhs, fileloc loc, transferKind tt);
/* One transfer of fref to tref with the aliases of both (the worker). */
void checkTransfer(exprNode fexp, sRef fref, exprNode texp, sRef tref, fileloc loc, transferKind tt);

/* A variable's or parameter's state at scope exit / return, a global's
** at return, against its declared state. */
void checkLeaveTrans(uentry actual);
void checkParamReturn(uentry actual);
void checkGlobReturn(uentry glob);
void checkVariableExit(uentry actual, transferKind tt);
void checkGlobalExit(uentry glob, transferKind tt);

/* Complete-destruction walks at scope exit or return. */
void checkReleasedParam(sRef s, fileloc loc);
void checkReleasedLocal(sRef s, fileloc loc);
void checkKilledGlobal(sRef s, fileloc loc);

/* ---- Alias helpers ---- */
/* The first non-external owned reference that may alias s, or NULL. */
sRef findOwnedAlias(sRef s);
/* The first non-external reference that may alias s takes s's alias
** kind; true when there was one.  The body form only takes a reference
** rooted in a variable of the function body. */
bool passKindToAlias(sRef s);
bool passKindToBodyAlias(sRef s);
/* s and the matching references of its aliases get their saved alias and
** exposure kinds back. */
void restoreAliasKinds(sRef s);

/* ---- Message texts ---- */
cstring transferText(exprNode fexp, exprNode texp, sRef tref, transferKind tt);
cstring transferAliasWords(transferKind tt, alkind dk);
cstring transferExposureWords(transferKind tt, exkind dx);
cstring transferNullWords(transferKind tt);
/* 0 "killed global", 1 "variable declared in this scope", 2 "released
** storage", 3 "released structure parameter" (borrowed). */
const char *destroyedReasonText(int reason);
cstring undefinedPartText(sRef s);

/* ---- The rules of one pair (fal, tal: the side is an alias) ---- */
void checkExposureTransfer(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal,
                           fileloc loc, transferKind tt);
void checkNullTransfer(exprNode fexp, sRef fref, exprNode texp, sRef tref, fileloc loc, transferKind tt);
void checkOverwrite(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal, fileloc loc);
void checkOnlyTransfer(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal,
                       fileloc loc, transferKind tt, alkind dk);
void checkFreshTransfer(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal,
                        fileloc loc, transferKind tt, alkind dk);
void checkOwnedTransfer(exprNode fexp, sRef fref, bool fal, exprNode texp, sRef tref, bool tal,
                        fileloc loc, transferKind tt, alkind dk);

/* ---- Walks ---- */
/* True when the storage reachable from fref is acceptable for tref. */
bool checkDefinitionTransfer(exprNode fexp, sRef fref, exprNode texp, sRef tref, bool top, bool isUnionField,
                             fileloc loc, transferKind tt, int depth, bool report);
/* True when nothing reachable from s leaks. */
bool checkCompletelyDestroyed(exprNode fexp, sRef s, bool top, fileloc loc, int depth, int reason);

#endif
