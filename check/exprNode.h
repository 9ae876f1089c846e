/*
** exprNode.h: expression and statement nodes.
**
** Every C expression and statement the grammar's actions (or the
** scanner's literal rules) reduce becomes one exprNode, built by the
** constructors below.  NULL is the error node: every constructor accepts
** it for any operand and every query answers for it.  Constructors take
** over their operand nodes and return a new node owned by the caller;
** most start from a partial copy of their first operand.  Each node
** records the storage it reads (uses), may write (sets) and certainly
** writes (msets), and merges its children's sets.  A node's text is built
** on first request and kept.
*/
#ifndef GARVEK_EXPRNODE_H
#define GARVEK_EXPRNODE_H

#include "basic.h"
#include "lltok.h"
#include "varKinds.h"

typedef enum {
  XPR_PARENTHESIZED = 0, XPR_ASSIGNMENT = 1, XPR_CALL = 2, XPR_EMPTY = 3,
  XPR_IDENTIFIER = 4, XPR_BINARY = 5, XPR_POSTFIX = 6, XPR_PREFIX = 7,
  XPR_SIZEOF_TYPE = 8, XPR_SIZEOF_EXPR = 9, XPR_ALIGNOF_TYPE = 10,
  XPR_ALIGNOF_EXPR = 11, XPR_OFFSETOF = 12, XPR_CAST = 13, XPR_INDEX = 14,
  XPR_VA_ARG = 15, XPR_ITERATION = 16, XPR_FOR = 17, XPR_FORPRED = 18,
  XPR_GOTO = 19, XPR_CONTINUE = 20, XPR_BREAK = 21, XPR_RETURN_VALUE = 22,
  XPR_RETURN_VOID = 23, XPR_COMMA = 24, XPR_CONDITIONAL = 25, XPR_IF = 26,
  XPR_IF_ELSE = 27, XPR_DO_WHILE = 28, XPR_WHILE = 29, XPR_STATEMENT = 30,
  XPR_SEQUENCE = 31, XPR_SWITCH = 32, XPR_DECL_INIT = 33,
  XPR_DOT_FIELD = 34, XPR_ARROW_FIELD = 35, XPR_CONSTANT_NAME = 36,
  XPR_STRING_LITERAL = 37, XPR_NUMBER_LITERAL = 38, XPR_BODY = 39,
  XPR_NODE = 40, XPR_ITER_HEAD = 41, XPR_TOKEN = 42, XPR_WHILEPRED = 43,
  XPR_CASE = 44, XPR_CASE_FALLTHROUGH = 45, XPR_DEFAULT = 46,
  XPR_DEFAULT_FALLTHROUGH = 47, XPR_COMPOUND = 48, XPR_BRACE_LIST = 49,
  XPR_LABEL = 50
} exprNodeKind;

/* The per-kind payload (exprNode.cpp); NULL is the undefined payload. */
typedef struct s_exprData *exprData;
#define exprData_undefined ((exprData)NULL)

struct s_exprNode {
  bool isJumpPoint : 1; /* control may arrive here from elsewhere */
  bool canBreak : 1;    /* some path leaves by break */
  /* Some path may leave the loop around the statement: by a break of that
  ** loop or by a goto.  A continue goes on with the loop's next turn, and
  ** a break inside an inner loop or switch leaves only that one. */
  bool canExitLoop : 1;
  bool mustBreak : 1;   /* every path ends in break */
  /* A statement of a function body that a later statement follows: its
  ** expression tree, value, sets, guards and text were let go of (see
  ** exprNode_sequence); kind, flags, exit kind, type and location stay,
  ** and a list or block keeps its statements. */
  bool isReleased : 1;
  ctype typ;
  exitkind exitCode;    /* XK_NEVERESCAPE when made */
  multiVal val;         /* owned; NULL: no known constant */
  sRef sref;            /* not owned */
  sRefSet uses;         /* owned */
  sRefSet sets;         /* owned */
  sRefSet msets;        /* owned */
  guardSet guards;      /* owned */
  exprNodeKind kind;
  fileloc loc;          /* owned */
  exprData edata;       /* owned */
  cstring etext;        /* owned; built on first request */
};

#define exprNode_undefined ((exprNode)NULL)

/* Lists of nodes.  exprNodeList owns its elements and has a cursor;
** exprNodeSList (the flattened statements of a switch body) does not own
** them.  NULL is the empty exprNodeSList. */
struct s_exprNodeList {
  int nelements;
  int nspace;
  int current;
  exprNode *elements;
};
#define exprNodeListBASESIZE 4

typedef struct s_exprNodeSList *exprNodeSList;
struct s_exprNodeSList {
  int nelements;
  int nspace;
  exprNode *elements;
};
#define exprNodeSListBASESIZE 4

/*
** Payload makers (each a new payload) and getters (borrowed; a getter on
** the undefined payload is an internal error).
*/
exprData exprData_makeSingle(exprNode a);
exprData exprData_makeLiteral(cstring s);            /* name shape; s taken over */
exprData exprData_makeType(qtype q);                 /* q taken over */
exprData exprData_makeTok(lltok t);
exprData exprData_makePair(exprNode a, exprNode b);
exprData exprData_makeTriple(exprNode a, exprNode b, exprNode c);
exprData exprData_makeOp(exprNode a, exprNode b, lltok op);
exprData exprData_makeUop(exprNode a, lltok op);
exprData exprData_makeCast(lltok tok, exprNode e, qtype q);
exprData exprData_makeCall(exprNode fcn, exprNodeList args);
exprData exprData_makeIter(uentry sname, exprNodeList args, exprNode body, uentry ename);
exprData exprData_makeIterCall(uentry iter, exprNodeList args);
exprData exprData_makeInit(idDecl t, exprNode e);
exprData exprData_makeField(exprNode rec, cstring field);
exprData exprData_makeOffsetof(qtype q, cstringList fields);

exprNode exprData_getSingle(exprData data);
cstring exprData_getLiteral(exprData data);
cstring exprData_getId(exprData data);
qtype exprData_getType(exprData data);
lltok exprData_getTok(exprData data);
exprNode exprData_getPairA(exprData data);
exprNode exprData_getPairB(exprData data);
exprNode exprData_getTriplePred(exprData data);
exprNode exprData_getTripleTrue(exprData data);
exprNode exprData_getTripleFalse(exprData data);
exprNode exprData_getTripleInit(exprData data);
exprNode exprData_getTripleTest(exprData data);
exprNode exprData_getTripleInc(exprData data);
exprNode exprData_getOpA(exprData data);
exprNode exprData_getOpB(exprData data);
lltok exprData_getOpTok(exprData data);
exprNode exprData_getUopNode(exprData data);
lltok exprData_getUopTok(exprData data);
exprNode exprData_getCastNode(exprData data);
lltok exprData_getCastTok(exprData data);
qtype exprData_getCastType(exprData data);
exprNode exprData_getFcn(exprData data);
exprNodeList exprData_getArgs(exprData data);
uentry exprData_getIterSname(exprData data);
exprNodeList exprData_getIterAlist(exprData data);
exprNode exprData_getIterBody(exprData data);
uentry exprData_getIterEname(exprData data);
uentry exprData_getIterCallIter(exprData data);
exprNodeList exprData_getIterCallArgs(exprData data);
idDecl exprData_getInitId(exprData data);
exprNode exprData_getInitNode(exprData data);
exprNode exprData_getFieldNode(exprData data);
cstring exprData_getFieldName(exprData data);
qtype exprData_getOffsetType(exprData data);
cstringList exprData_getOffsetName(exprData data);

/* Releases the payload of a node of the given kind with what it owns;
** children deeply (exprNode_free) / shallowly (exprNode_freeShallow). */
void exprData_free(exprData data, exprNodeKind kind);
void exprData_freeShallow(exprData data, exprNodeKind kind);
/* Releases the payload record alone (with its token's location copy),
** none of the nodes, names or types it holds. */
void exprData_releaseRecord(exprData data);

/* Before the first C file is checked (after the libraries are loaded):
** the special types and entries; frees them at the end of the run. */
void exprNode_initModule(void);
void exprNode_destroyModule(void);

/* The special types cstring, ctype and fileloc (the unknown type when not
** declared) and the special parameter entries of the format checks. */
ctype exprNode_cstringType(void);
ctype exprNode_ctypeType(void);
ctype exprNode_filelocType(void);
uentry exprNode_unknownParam(void);      /* printf-like arguments */
uentry exprNode_outUnknownParam(void);   /* out pointer: scanf-like */
uentry exprNode_onlyNullCstringParam(void);
uentry exprNode_nullCstringParam(void);

/* The re-check mark: while set (a for loop's increment and test being
** rebuilt and checked again) freeing a node releases it shallowly, so
** the leaves the rebuild shares with the old tree stay intact. */
void exprNode_setRecheck(bool on);
bool exprNode_isRechecking(void);

/*
** Making nodes (each new, owned by the caller).
*/
exprNode exprNode_alloc(void);
exprNode exprNode_newOfType(ctype t);
exprNode exprNode_newAt(ctype t, fileloc loc);      /* loc taken over */
exprNode exprNode_newHere(ctype t);
exprNode exprNode_newUnknownHere(void);
exprNode exprNode_partialCopy(exprNode e);
exprNode exprNode_partialCopyAt(exprNode e, fileloc loc); /* loc taken over */
exprNode exprNode_valueCopy(exprNode e);
exprNode exprNode_setsCopy(exprNode e);
void exprNode_copySets(exprNode dst, exprNode src);
/* For a constructor that takes src over as its operand: dst (a fresh
** node) gets src's uses, sets and must-sets, which src gives up unless
** it must keep them (see exprNode.cpp); copies otherwise. */
void exprNode_takeSets(exprNode dst, exprNode src);
/* Whether e, an operand of the node being built, may give that node its
** uses, sets and must-sets instead of keeping them. */
bool exprNode_givesSets(exprNode e);
/* exprNode_partialCopy with the sets taken from e as above. */
exprNode exprNode_partialTake(exprNode e);
exprNode exprNode_partialTakeAt(exprNode e, fileloc loc); /* loc taken over */
exprNode exprNode_addParens(lltok tok, exprNode e);
exprNode exprNode_braceList(exprNodeList list, fileloc loc); /* loc copied */
/* The one shared node of a call that never returns (exit kind exits). */
exprNode exprNode_mustExitNode(void);

/* Changing nodes. */
exprNode exprNode_setLocation(exprNode e, fileloc loc);    /* loc copied */
exprNode exprNode_markNotReached(exprNode e);
void exprNode_clearStorage(exprNode e);

/*
** Queries.
*/
inline bool exprNode_isDefined(exprNode e) { return e != NULL; }
inline bool exprNode_isError(exprNode e) { return e == NULL; }
/* The node's location (borrowed); the current location for no node. */
fileloc exprNode_loc(exprNode e);
/* The node's storage reference; a new unknown one (alias kind error) is
** made and kept when it has none.  NULL for no node. */
sRef exprNode_storageRef(exprNode e);
/* The guards of the node (borrowed); none for no node. */
guardSet exprNode_getGuards(exprNode e);
ctype exprNode_getType(exprNode e);
exitkind exprNode_getExitCode(exprNode e);
multiVal exprNode_constantValue(exprNode e);   /* borrowed */
bool exprNode_hasIntValue(exprNode e);
bool exprNode_hasCharValue(exprNode e);
bool exprNode_isZeroConstant(exprNode e);
bool exprNode_isNonNegativeConstant(exprNode e);
long exprNode_intValueOrZero(exprNode e);
bool exprNode_isUnvaluedConstant(exprNode e);
/* The value of an integer constant expression of constants with known
** values (an enum member's initializer); false when it has none. */
bool exprNode_integerConstantValue(exprNode e, long long *v);
/* The identifier under e, through parentheses and assignment left sides
** (borrowed); NULL for anything else. */
cstring exprNode_rootName(exprNode e);
/* The entry of the identifier at the root of the node, or none. */
uentry exprNode_lookupEntry(exprNode e);
bool exprNode_isAssignment(exprNode e);
bool exprNode_isCompound(exprNode e);
bool exprNode_isLabel(exprNode e);
bool exprNode_isCaseLabel(exprNode e);
bool exprNode_isDefaultLabel(exprNode e);
bool exprNode_exitIsError(exprNode e);
bool exprNode_mustBreak(exprNode e);
bool exprNode_canBreak(exprNode e);
/* Some path leaves the loop around e early (a break of that loop, a goto). */
bool exprNode_canExitLoop(exprNode e);
bool exprNode_isJumpPoint(exprNode e);
/* Control always leaves the node (goto, exits, must return, must break). */
bool exprNode_alwaysLeaves(exprNode e);
/* Exit information of res from two alternative branches a and b. */
void exprNode_combineBranchExits(exprNode res, exprNode a, exprNode b);

/* Text: the node's printed text (borrowed, kept); "<error>" for no node. */
cstring exprNode_unparse(exprNode e);
cstring exprNode_buildText(exprNode e);   /* new */

/* Freeing (shallow while the re-check mark is set; the shallow free does
** nothing then). */
void exprNode_free(exprNode e);
void exprNode_freeShallow(exprNode e);

/*
** Lists.
*/
exprNodeList exprNodeList_new(void);
exprNodeList exprNodeList_singleton(exprNode e);
exprNodeList exprNodeList_push(exprNodeList list, exprNode e);
void exprNodeList_append(exprNodeList list, exprNode e);
void exprNodeList_grow(exprNodeList list);
int exprNodeList_size(exprNodeList list);
/* The argument at position n (from 0); out of range is an internal error
** and gives no node. */
exprNode exprNodeList_nth(exprNodeList list, int n);
exprNode exprNodeList_getN(exprNodeList list, int n);
exprNode exprNodeList_head(exprNodeList list);
void exprNodeList_reset(exprNodeList list);
exprNode exprNodeList_current(exprNodeList list);
void exprNodeList_advance(exprNodeList list);
cstring exprNodeList_unparse(exprNodeList list);   /* new */
exprNodeList exprNodeList_copyRechecked(exprNodeList list);
void exprNodeList_free(exprNodeList list);
void exprNodeList_freeShallow(exprNodeList list);

exprNodeSList exprNodeSList_singleton(exprNode e);
exprNodeSList exprNodeSList_append(exprNodeSList list, exprNode e);
exprNodeSList exprNodeSList_concat(exprNodeSList a, exprNodeSList b);
int exprNodeSList_size(exprNodeSList list);
exprNode exprNodeSList_getN(exprNodeSList list, int n);
void exprNodeSList_free(exprNodeSList list);
cstring exprNodeSList_unparse(exprNodeSList list);  /* new */

/*
** Identifiers and literals.
*/
exprNode exprNode_fromIdentifier(uentry e);
exprNode exprNode_fromEntry(uentry e);
exprNode exprNode_identifierNode(uentry e);
/* An undeclared name (consumed). */
exprNode exprNode_fromNewIdentifier(cstring name);
void exprNode_checkGlobalUse(uentry e, bool fromCall, exprNode node);
/* text (with its quotes) and loc taken over. */
exprNode exprNode_stringLiteral(cstring text, fileloc loc);
/* text copied, loc taken over. */
exprNode exprNode_charLiteral(char c, const char *text, fileloc loc);
exprNode exprNode_floatLiteral(double d, ctype t, const char *text, fileloc loc);
exprNode exprNode_numLiteral(ctype t, const char *text, fileloc loc, long val);

/*
** Uses and sets of storage.
*/
void exprNode_addUse(exprNode e, sRef s);
void exprNode_addUseIfKnown(exprNode e, sRef s);
/* Checks the use of the node's own storage at the node's location. */
void exprNode_checkUse(exprNode e);
void exprNode_checkUseState(exprNode e, sRef s, fileloc loc);
/* Records that the node sets (must set) the storage s. */
void exprNode_recordSet(exprNode e, sRef s);
void exprNode_recordMustSet(exprNode e, sRef s);
void exprNode_mergeUsesAndSets(exprNode e, exprNode child);
/* The same for e's last part, whose sets e takes over where it may: a
** chain of else-if arms then holds what its arms use once, not once at
** every arm. */
void exprNode_mergeTakingSets(exprNode e, exprNode last);
/* Whether e may have assigned s itself or storage s is reached through
** (p or p->next, for p->next); a write through s (s->x = 1) leaves s as it
** was.  True when e records no sets to tell. */
bool exprNode_mayHaveSet(exprNode e, sRef s);
void exprNode_addUnconstrainedSet(exprNode e, cstring fname);
void exprNode_checkMacroParens(exprNode e);
void exprNode_updateAssignedStorage(exprNode target, exprNode value);
void exprNode_checkAliasExposure(sRef alias, sRef aliasRoot, exprNode target,
                                 exprNode value, ctype abstractType, sRef valueRoot);

/*
** Function calls and their arguments.
*/
exprNode exprNode_functionCall(exprNode f, exprNodeList args);
exprNode exprNode_callFunction(exprNode f, ctype t, exprNodeList args);
int exprNode_checkArgs(uentry fcn, exprNode f, ctype t, exprNodeList args, exprNode res);
int exprNode_checkArgList(uentry fcn, exprNode f, uentryList params,
                          exprNodeList args, bool isIter, exprNode res);
bool exprNode_matchArgType(ctype t, exprNode e);
void exprNode_checkPrintfArgs(exprNode f, uentry fcn, exprNodeList args, exprNode res, int argno);
void exprNode_checkScanfArgs(exprNode f, uentry fcn, exprNodeList args, exprNode res, int argno);
void exprNode_checkMessageArgs(exprNode f, uentry fcn, exprNodeList args, int argno);
bool exprNode_isFormatFlag(char c);
void checkModGlobs(exprNode f, uentry fcn, exprNodeList args, exprNode res, int formatStart);
void exprNode_checkCallArgsAndMods(exprNode f, cstring fname, uentryList params,
                                   exprNodeList args, bool hasMods, sRefSet mods,
                                   bool specified, int formatStart);
void exprNode_checkCallArgsUnconstrained(exprNode f, uentryList params, exprNodeList args);
void exprNode_checkOneArg(uentry param, exprNode arg, exprNode f, bool specified,
                          int argno, int nargs);
void exprNode_checkUniqueAliasing(exprNode f, exprNode arg, exprNodeList args,
                                  int argno, uentry param);
void exprNode_checkArgsEvalOrder(exprNode f, exprNodeList args);
void exprNode_checkArgEvalOrder(exprNode f, exprNodeList args, exprNode a, int n);
void exprNode_checkBinaryEvalOrder(exprNode left, exprNode right, lltok op);
void exprNode_checkOperandSets(exprNode left, exprNode right, sRefSet lset,
                               sRefSet rset, lltok op, flagcode flag);

/*
** Field access and array fetch (name taken over).
*/
exprNode exprNode_fieldAccess(exprNode e, cstring name);
exprNode exprNode_arrowAccess(exprNode e, cstring name);
exprNode exprNode_arrayFetch(exprNode a, exprNode i);
/* The same field and element nodes for checking an initializer block:
** the base e stays as it is, and the node is released with
** exprNode_freeAccessNode. */
exprNode exprNode_accessNodeField(exprNode e, cstring name);
exprNode exprNode_accessNodeElement(exprNode e, exprNode index);
void exprNode_freeAccessNode(exprNode e);

/*
** Statement sequences, blocks, labels and exit kinds.
*/
exprNode exprNode_expressionStatement(exprNode e, lltok tok);
exprNode exprNode_statement(exprNode e);
exprNode exprNode_unterminatedStatement(exprNode e);
exprNode exprNode_token(lltok tok);
exprNode exprNode_block(lltok tok, exprNode e);
exprNode exprNode_sequence(exprNode e1, exprNode e2);
exprNode exprNode_label(const char *name);              /* name copied */
exprNode exprNode_caseLabel(exprNode e, lltok tok, bool fallthrough);
exprNode exprNode_defaultLabel(lltok tok, bool fallthrough);
exprNode exprNode_lastStatement(exprNode e);        /* borrowed */
cstring exprNode_firstPartText(exprNode e);         /* new */
bool exprNode_isEmptyStatement(exprNode e);
bool exprNode_mayEscape(exprNode e);

/*
** Binary operators, assignments and storage transfers.
*/
exprNode exprNode_testExpression(exprNode e);
exprNode exprNode_binaryOp(exprNode e1, exprNode e2, lltok op);
exprNode exprNode_buildBinaryOp(exprNode e1, exprNode e2, lltok op);
exprNode exprNode_assign(exprNode e1, exprNode e2, lltok op);
bool exprNode_transferAssign(exprNode lhs, exprNode rhs, bool isInit);
bool exprNode_constantFits(ctype t, exprNode e);
bool exprNode_comparableTypes(exprNode e1, exprNode e2);
void exprNode_addNullGuard(exprNode e, bool isNotEqual);
bool exprNode_isFalseConstant(exprNode e);

/*
** Unary operators, casts, sizeof, alignof, offsetof and va_arg.
*/
exprNode exprNode_preOp(exprNode e, lltok op);
exprNode exprNode_postOp(exprNode e, lltok op);
exprNode exprNode_cast(lltok tok, exprNode e, qtype q);
exprNode exprNode_sizeofType(qtype q);
exprNode exprNode_alignofType(qtype q);
exprNode exprNode_sizeofExpr(exprNode e);
exprNode exprNode_alignofExpr(exprNode e);
exprNode exprNode_offsetof(qtype q, cstringList fields);
exprNode exprNode_vaArg(lltok tok, exprNode e, qtype q);
ctype exprNode_sizeResultType(void);

/*
** Conditionals and switch.
*/
exprNode exprNode_if(exprNode pred, exprNode body);
exprNode exprNode_ifElse(exprNode pred, exprNode tbody, exprNode ebody);
exprNode exprNode_cond(exprNode pred, exprNode ifclause, exprNode elseclause);
exprNode exprNode_switch(lltok tok, exprNode e, exprNode body);
void exprNode_mergeBranchSets(exprNode node, exprNode a, exprNode b);
exprNode exprNode_firstStatement(exprNode e);            /* borrowed */
exprNodeSList exprNode_flattenStatements(exprNode e);     /* new list */
/* The case and default labels of a switch body in source order, also those
** inside its blocks, branches and loops (a nested switch keeps its own);
** with firstOnly, at most the first.  The list does not own them. */
exprNodeSList exprNode_switchLabels(exprNode body, bool firstOnly); /* new list */
bool exprNode_holdsSwitchLabel(exprNode e);
bool exprNode_checkSwitchCases(exprNode e, exprNode body, bool *allPaths);

/*
** Loops and jumps.  Break annotations are token codes: LLTOK_BADTOK for
** none, or QSWITCHBREAK, QLOOPBREAK, QINNERBREAK, QSAFEBREAK; continue
** annotations LLTOK_BADTOK or QINNERCONTINUE.
*/
exprNode exprNode_whilePred(exprNode test);
exprNode exprNode_while(exprNode t, exprNode body);
exprNode exprNode_doWhile(exprNode body, exprNode test);
exprNode exprNode_forPred(exprNode init, exprNode test, exprNode inc);
exprNode exprNode_for(exprNode header, exprNode body);
/* The guard set of the test of a for-statement header (borrowed). */
guardSet exprNode_forTestGuards(exprNode pred);
/* Whether a while or for header has no test or a constant nonzero one:
** its loop ends only by a jump out of it. */
bool exprNode_isEndlessLoopPred(exprNode pred);
exprNode exprNode_break(lltok tok, int annotation);
exprNode exprNode_continue(lltok tok, int annotation);
exprNode exprNode_goto(const char *label);               /* label copied */
/* at: where the return statement starts (the storage checks of the return
** are reported there), NULL for the current location. */
exprNode exprNode_returnValue(exprNode e, fileloc at = NULL);
exprNode exprNode_returnVoid(lltok tok);
void exprNode_checkInfiniteLoop(exprNode test, exprNode body);
exprNode exprNode_copyRechecked(exprNode e);

/*
** Initializers, comma expressions and iterators.
*/
exprNode exprNode_initialization(idDecl t, exprNode e);
bool exprNode_checkInitBlock(exprNode el, exprNode val);
bool exprNode_fitsType(ctype t, exprNode e);
exprNode exprNode_comma(exprNode e1, exprNode e2);
exprNode exprNode_iter(uentry name, exprNodeList args, exprNode body, uentry end);
exprNode exprNode_iterHead(uentry iter, exprNodeList args);
exprNode exprNode_iterId(uentry ue);
exprNode exprNode_iterNewId(cstring name);           /* name consumed */
exprNode checkIterParam(exprNode e);

#endif
