/*
** abstract.h: the syntax tree of specifications (operator forms, names,
** signatures and trait operators), its built-in names and the set of
** imported module names.
*/
#ifndef GARVEK_ABSTRACT_H
#define GARVEK_ABSTRACT_H

#include <vector>
#include "basic.h"
#include "lsymbol.h"
#include "ltoken.h"
#include "specLists.h"

/* Operator forms (a double underscore marks a place). */
enum opFormKind {
  OPF_IF = 0,        /* if __ then __ else __ */
  OPF_ANYOP,         /* operator alone */
  OPF_MANYOP,        /* __ op */
  OPF_ANYOPM,        /* op __ */
  OPF_MANYOPM,       /* __ op __ */
  OPF_MIDDLE,        /* open places close */
  OPF_MMIDDLE,       /* __ open places close */
  OPF_MIDDLEM,       /* open places close __ */
  OPF_MMIDDLEM,      /* __ open places close __ */
  OPF_BMIDDLE,       /* [ places ] */
  OPF_BMMIDDLE,      /* __ [ places ] */
  OPF_BMIDDLEM,      /* [ places ] __ */
  OPF_BMMIDDLEM,     /* __ [ places ] __ */
  OPF_SELECT,        /* \select field */
  OPF_MAP,           /* \field_arrow field */
  OPF_MSELECT,       /* __ \select field */
  OPF_MMAP,          /* __ \field_arrow field */
  OPF_KINDS
};

union opFormUnion {
  ltoken anyop; /* kinds 1-4 and 13-16: the operator or field token */
  int middle;   /* kinds 5-12: the number of places */
};

struct s_opFormNode {
  ltoken tok;   /* the form's first token as written, or NULL */
  int kind;
  union opFormUnion content;
  int key;
  ltoken close; /* the closing token of bracket forms, else NULL */
};
typedef struct s_opFormNode *opFormNode;

struct s_nameNode {
  bool isOpId;
  union {
    ltoken opid;
    opFormNode opform;
  } content;
};
typedef struct s_nameNode *nameNode;

struct s_sigNode {
  ltoken tok;
  ltokenList domain; /* sort-name tokens, owned */
  ltoken range;
  int key;
};

struct s_fyxOp {
  nameNode name;
  sigNode signature; /* shared, not freed with the operator */
};

/* The lists of tree nodes (nodeLists.h). */
typedef struct s_declaratorInvNodeList *declaratorInvNodeList;
typedef struct s_declaratorNodeList *declaratorNodeList;
typedef struct s_fcnNodeList *fcnNodeList;
typedef struct s_importNodeList *importNodeList;
typedef struct s_initDeclNodeList *initDeclNodeList;
typedef struct s_interfaceNodeList *interfaceNodeList;
typedef struct s_letDeclNodeList *letDeclNodeList;
typedef struct s_pairNodeList *pairNodeList;
typedef struct s_paramNodeList *paramNodeList;
typedef struct s_programNodeList *programNodeList;
typedef struct s_quantifierNodeList *quantifierNodeList;
typedef struct s_replaceNodeList *replaceNodeList;
typedef struct s_stDeclNodeList *stDeclNodeList;
typedef struct s_storeRefNodeList *storeRefNodeList;
typedef struct s_traitRefNodeList *traitRefNodeList;
typedef struct s_typeNameNodeList *typeNameNodeList;
typedef struct s_varDeclarationNodeList *varDeclarationNodeList;
typedef struct s_varNodeList *varNodeList;

typedef struct s_interfaceNode *interfaceNode;
typedef struct s_importNode *importNode;
typedef struct s_traitRefNode *traitRefNode;
typedef struct s_renamingNode *renamingNode;
typedef struct s_replaceNode *replaceNode;
typedef struct s_exportNode *exportNode;
typedef struct s_privateNode *privateNode;
typedef struct s_constDeclarationNode *constDeclarationNode;
typedef struct s_varDeclarationNode *varDeclarationNode;
typedef struct s_initDeclNode *initDeclNode;
typedef struct s_typeNode *typeNode;
typedef struct s_abstractNode *abstractNode;
typedef struct s_exposedNode *exposedNode;
typedef struct s_abstBodyNode *abstBodyNode;
typedef struct s_declaratorInvNode *declaratorInvNode;
typedef struct s_fcnNode *fcnNode;
typedef struct s_claimNode *claimNode;
typedef struct s_iterNode *iterNode;
typedef struct s_letDeclNode *letDeclNode;
typedef struct s_kviPredicateNode *kviPredicateNode;
typedef struct s_modifyNode *modifyNode;
typedef struct s_storeRefNode *storeRefNode;
typedef struct s_programNode *programNode;
typedef struct s_stmtNode *stmtNode;
typedef struct s_kviTypeSpecNode *kviTypeSpecNode;
typedef struct s_CTypesNode *CTypesNode;
typedef struct s_strOrUnionNode *strOrUnionNode;
typedef struct s_enumSpecNode *enumSpecNode;
typedef struct s_stDeclNode *stDeclNode;
typedef struct s_declaratorNode *declaratorNode;
typedef struct s_typeExpr *typeExpr;
typedef struct s_paramNode *paramNode;
typedef struct s_arrayQualNode *arrayQualNode;
typedef struct s_typeNameNode *typeNameNode;
typedef struct s_typeNamePack *typeNamePack;
typedef struct s_quantifiedTermNode *quantifiedTermNode;
typedef struct s_quantifierNode *quantifierNode;
typedef struct s_varNode *varNode;
typedef struct s_sortSigNode *sortSigNode;
typedef struct s_pairNode *pairNode;
typedef struct s_sortSet *sortSet;
typedef struct s_sortList *sortList;

/* Terms. */
enum termKind {
  TRM_LITERAL = 0, TRM_CONST, TRM_VAR, TRM_ZEROARY, TRM_APPLICATION, TRM_QUANTIFIER,
  TRM_UNCHANGEDALL, TRM_UNCHANGEDOTHERS, TRM_SIZEOF
};

typedef struct s_termNode *termNode;
typedef struct s_termNodeList *termNodeList;

struct s_termNode {
  int wrapped;          /* enclosing parentheses */
  int kind;
  int sort_;            /* the chosen sort */
  int given;            /* the sort written after ':', 0 for none */
  sortSet possibleSorts;
  bool errorReported;
  fyxOpSet possibleOps;
  nameNode name;        /* or NULL */
  termNodeList args;
  ltoken literal;
  storeRefNodeList unchanged;     /* TRM_UNCHANGEDOTHERS */
  quantifiedTermNode quantified;  /* TRM_QUANTIFIER */
  kviTypeSpecNode sizeofType;     /* TRM_SIZEOF */
  bool sortsComputed;   /* the possible sorts of an application are known */
  /* The sort the term takes where nothing asks for another of its possible
  ** sorts: a literal's own sort (an integer literal is an int), the result
  ** of the operators that fit the typed terms beside an application's
  ** literals best; NOSORT when none is preferred. */
  int preferred;
};

struct s_quantifiedTermNode {
  quantifierNodeList quantifiers;
  ltoken open;
  termNode body;
  ltoken close;
};

struct s_quantifierNode {
  ltoken quant;
  varNodeList vars;
};

struct s_varNode {
  ltoken varid;
  bool isObj;
  kviTypeSpecNode type;
  int sort_;
};

/* The signature of a specified function as the symbol table holds it. */
struct s_sortSigNode {
  ltoken tok;
  sortList domain;
  int range;
  int key;
};

struct s_pairNode {
  int sort_;
  ltoken tok;
};

/* Interface parts and declarations. */
enum interfaceKind { INF_IMPORTS = 0, INF_USES, INF_EXPORT, INF_PRIVATE };
struct s_interfaceNode {
  int kind;
  union {
    importNodeList imports;
    traitRefNodeList uses;
    exportNode export_;
    privateNode private_;
  } content;
};

enum importKind { IMPPLAIN = 0, IMPBRACKET, IMPQUOTE };
struct s_importNode {
  int kind;
  ltoken val;
};

struct s_traitRefNode {
  ltokenList traitid; /* trait names, owned */
  renamingNode rename;
};

struct s_typeNamePack {
  typeNameNodeList namelist;
  replaceNodeList replacelist;
};

struct s_renamingNode {
  bool is_replace;
  union {
    replaceNodeList replace;
    typeNamePack namereplace;
  } content;
};

struct s_replaceNode {
  ltoken tok;
  typeNameNode typename_;
  bool isCType;
  union {
    ltoken ctype;
    nameNode renamesortname;
  } content;
  sigNode signature;
};

enum exportKind { XPK_CONST = 0, XPK_VAR, XPK_TYPE, XPK_FCN, XPK_CLAIM, XPK_ITER };
union exportContent {
  constDeclarationNode constdeclaration;
  varDeclarationNode vardeclaration;
  typeNode type;
  fcnNode fcn;
  claimNode claim;
  iterNode iter;
};
struct s_exportNode {
  int kind;
  union exportContent content;
};
/* Kinds XPK_CONST to XPK_FCN only. */
struct s_privateNode {
  int kind;
  union exportContent content;
};

struct s_constDeclarationNode {
  kviTypeSpecNode type;
  initDeclNodeList decls;
};

enum declQualifier { QLF_NONE = 0, QLF_CONST, QLF_VOLATILE };
struct s_varDeclarationNode {
  bool isSpecial;
  sRef sref;       /* isSpecial only: shared, never freed */
  bool isGlobal;
  bool isPrivate;
  int qualifier;
  kviTypeSpecNode type;
  initDeclNodeList decls;
};

struct s_initDeclNode {
  declaratorNode declarator;
  termNode value; /* or NULL */
};

enum typeNodeKind { TK_ABSTRACT = 0, TK_EXPOSED };
struct s_typeNode {
  int kind;
  union {
    abstractNode abstract;
    exposedNode exposed;
  } content;
};

struct s_abstractNode {
  ltoken tok;
  bool isMutable;
  bool isRefCounted;
  ltoken name;
  int sort_;
  abstBodyNode body; /* or NULL */
};

struct s_exposedNode {
  ltoken tok;
  kviTypeSpecNode type;
  declaratorInvNodeList decls;
};

struct s_abstBodyNode {
  ltoken tok;
  kviPredicateNode typeinv; /* or NULL */
  fcnNodeList fcns;         /* or NULL */
};

struct s_declaratorInvNode {
  declaratorNode declarator;
  abstBodyNode body; /* a type invariant only, or NULL */
};

struct s_fcnNode {
  ltoken name;
  kviTypeSpecNode typespec; /* or NULL */
  declaratorNode declarator;
  varDeclarationNodeList globals;
  varDeclarationNodeList inits;
  letDeclNodeList lets;
  kviPredicateNode checks, require; /* or NULL */
  modifyNode modify;                /* or NULL */
  kviPredicateNode ensures, claim;  /* or NULL */
  int special; /* 0, or the qualifier code of printflike, scanflike or messagelike */
};

struct s_claimNode {
  ltoken name;
  paramNodeList params;
  varDeclarationNodeList globals;
  letDeclNodeList lets;
  kviPredicateNode require; /* or NULL */
  programNode body;         /* or NULL */
  kviPredicateNode ensure;  /* or NULL */
};

struct s_iterNode {
  ltoken name;
  paramNodeList params;
};

struct s_letDeclNode {
  ltoken varid;
  kviTypeSpecNode sortspec; /* or NULL */
  termNode term;
  int sort_;
};

enum kviPredicateKind { LPD_PLAIN = 0, LPD_CHECKS, LPD_REQUIRES, LPD_ENSURES, LPD_CLAIMS, LPD_CONSTRAINT };
struct s_kviPredicateNode {
  ltoken tok; /* or NULL */
  int kind;
  termNode predicate;
};

struct s_modifyNode {
  ltoken tok;
  bool modifiesNothing;
  bool hasStoreRefList;
  storeRefNodeList list; /* or NULL */
};

enum storeRefKind { SRN_TERM = 0, SRN_TYPE, SRN_OBJ, SRN_SPECIAL };
struct s_storeRefNode {
  int kind;
  union {
    termNode term;
    kviTypeSpecNode type;
    sRef ref; /* shared */
  } content;
};

enum programKind { ACT_SELF = 0, ACT_ITER, ACT_ALTERNATE, ACT_SEQUENCE };
struct s_programNode {
  int wrapped;
  int kind;
  union {
    stmtNode self;
    programNodeList programs;
  } content;
};

struct s_stmtNode {
  ltoken lhs; /* or NULL */
  ltoken operator_;
  termNodeList args;
};

/* Type specifiers and declarators. */
enum kviTypeSpecKind { LTS_TYPE = 0, LTS_STRUCTUNION, LTS_ENUM, LTS_CONJ };
struct s_kviTypeSpecNode {
  int kind;
  qualList quals;
  union {
    CTypesNode type;
    strOrUnionNode structorunion;
    enumSpecNode enumspec;
    struct {
      kviTypeSpecNode a, b;
    } conj;
  } content;
  int pointers;
  bool tooDeep; /* the depth its pointers give has been reported */
};

struct s_CTypesNode {
  unsigned int intfield; /* C type keyword bits, 0 for a type name */
  int sort_;
  ltokenList ctypes;     /* owned */
};

enum suKind { SU_STRUCT = 0, SU_UNION };
struct s_strOrUnionNode {
  int kind;
  ltoken tok;
  ltoken opttagid; /* or NULL */
  int sort_;
  stDeclNodeList structdecls;
};

struct s_enumSpecNode {
  ltoken tok;
  ltoken opttagid; /* or NULL */
  ltokenList enums; /* owned */
  int sort_;
};

struct s_stDeclNode {
  kviTypeSpecNode lcltypespec;
  declaratorNodeList declarators;
};

struct s_declaratorNode {
  ltoken id;
  typeExpr type;
  bool isRedecl;
};

enum typeExprKind { TEXPR_BASE = 0, TEXPR_PTR, TEXPR_ARRAY, TEXPR_FCN };
struct s_typeExpr {
  int wrapped; /* always below 100 */
  int kind;
  union {
    ltoken base;
    typeExpr pointer;
    struct {
      typeExpr elementtype;
      termNode size; /* or NULL */
    } array;
    struct {
      typeExpr returns;
      paramNodeList args;
    } function;
  } content;
  int sort_;
  bool tooDeep; /* the declarator's depth has been reported */
};

enum paramKind { PPLAIN = 0, PYIELD, PELIPSIS };
struct s_paramNode {
  kviTypeSpecNode type; /* NULL for ... */
  typeExpr paramdecl;   /* or NULL */
  int kind;
};

struct s_arrayQualNode {
  ltoken tok;
  termNode term; /* or NULL */
};

struct s_typeNameNode {
  bool isTypeName;
  struct s_typeNameType {
    bool isObj;
    kviTypeSpecNode type;
    typeExpr abstDecl; /* or NULL */
  } *typename_;       /* or NULL */
  opFormNode opform;  /* or NULL */
};

/* Frees; each accepts NULL. */
void interfaceNode_free(interfaceNode x);
void importNode_free(importNode x);
void traitRefNode_free(traitRefNode x);
void renamingNode_free(renamingNode x);
void replaceNode_free(replaceNode x);
void exportNode_free(exportNode x);
void privateNode_free(privateNode x);
void constDeclarationNode_free(constDeclarationNode x);
/* A special declaration (internal or file-system state) is left alone. */
void varDeclarationNode_free(varDeclarationNode x);
void initDeclNode_free(initDeclNode x);
void typeNode_free(typeNode x);
void abstractNode_free(abstractNode x);
void exposedNode_free(exposedNode x);
void abstBodyNode_free(abstBodyNode x);
void declaratorInvNode_free(declaratorInvNode x);
void fcnNode_free(fcnNode x);
void claimNode_free(claimNode x);
void iterNode_free(iterNode x);
void letDeclNode_free(letDeclNode x);
void kviPredicateNode_free(kviPredicateNode x);
void modifyNode_free(modifyNode x);
void storeRefNode_free(storeRefNode x);
void programNode_free(programNode x);
void kviTypeSpecNode_free(kviTypeSpecNode x);
void CTypesNode_free(CTypesNode x);
void strOrUnionNode_free(strOrUnionNode x);
void enumSpecNode_free(enumSpecNode x);
void stDeclNode_free(stDeclNode x);
void declaratorNode_free(declaratorNode x);
/* A base expression keeps its name token. */
void typeExpr_free(typeExpr x);
void paramNode_free(paramNode x);
void typeNameNode_free(typeNameNode x);
void quantifierNode_free(quantifierNode x);
void varNode_free(varNode x);
void sortSigNode_free(sortSigNode x);
void pairNode_free(pairNode x);

/* Copies (NULL copies to NULL); a strict copy reports a NULL result. */
termNode termNode_copy(termNode t);
termNode termNode_copySafe(termNode t);
typeExpr typeExpr_copy(typeExpr x);
declaratorNode declaratorNode_copy(declaratorNode x);
paramNode paramNode_copy(paramNode x);
/* Kind and content only: no qualifiers, no pointers. */
kviTypeSpecNode kviTypeSpecNode_copy(kviTypeSpecNode x);
kviTypeSpecNode kviTypeSpecNode_copySafe(kviTypeSpecNode x);
stDeclNode stDeclNode_copy(stDeclNode x);
varNode varNode_copy(varNode x);
quantifierNode quantifierNode_copy(quantifierNode x);
storeRefNode storeRefNode_copy(storeRefNode x);

/* Small accessors. */
bool initDeclNode_isRedeclaration(initDeclNode x);
ltoken termNode_errorToken(termNode t);
ltoken kviTypeSpecNode_errorToken(kviTypeSpecNode t);
/* The sorts of a signature's domain (a new list) and range. */
sortList sigNode_domain(sigNode s);
int sigNode_rangeSort(sigNode s);
/* The layers of a declarator in the order C applies them to the type
** written before it (the first makes the type of the declarator's
** outermost operator, the last is the one next to the name), and the
** function layer that makes the name a function, or NULL. */
std::vector<typeExpr> typeExpr_layers(typeExpr x);
typeExpr typeExpr_declaredFunction(typeExpr x);
/* The parameters of a function declarator (of the function it declares). */
paramNodeList typeExpr_toParamNodeList(typeExpr x);
/* A new copy of the declared name's text. */
cstring typeExpr_name(typeExpr x);
/* The declared name's token (borrowed). */
ltoken typeExpr_getTok(typeExpr x);
/* The same, or NULL for a declarator without a name. */
ltoken typeExpr_getName(typeExpr x);

/* Text forms of the records above (unparse.cpp). */
cstring kviTypeSpecNode_unparse(kviTypeSpecNode t);
cstring kviTypeSpecNode_unparseComments(kviTypeSpecNode t);
cstring kviTypeSpecNode_unparseAltComments(kviTypeSpecNode t);
cstring typeExpr_unparse(typeExpr x);
cstring typeExpr_unparseCode(typeExpr x);
cstring declaratorNode_unparse(declaratorNode x);
cstring declaratorNode_unparseCode(declaratorNode x);
cstring declaratorInvNode_unparse(declaratorInvNode x);
cstring paramNode_unparse(paramNode x);
cstring paramNode_unparseComments(paramNode x);
cstring typeNameNode_unparse(typeNameNode x);
cstring replaceNode_unparse(replaceNode x);
cstring renamingNode_unparse(renamingNode x);
cstring stDeclNode_unparse(stDeclNode x);
cstring storeRefNode_unparse(storeRefNode x);
cstring varNode_unparse(varNode x);
cstring quantifierNode_unparse(quantifierNode x);
cstring quantifiedTermNode_unparse(quantifiedTermNode x);
cstring programNode_unparse(programNode x);
cstring stmtNode_unparse(stmtNode x);
cstring fcnNode_unparse(fcnNode x);
cstring sortSigNode_unparse(sortSigNode x); /* ": %q -> %s" */

/* A term of kind with no fields set (its argument list empty). */
termNode termNode_new(int kind);
/* The record only: the fields stay with their owners. */
void termNode_free(termNode t);
/* The term's text; an application's argument count is checked against
** its form (a counted spec error when it does not match). */
cstring termNode_unparse(termNode t);

/* Module start; the import set. */
void abstract_init(void);
void abstract_initBool(void);
void resetImportSet(const char *root);
bool abstract_isImported(lsymbol name);
/* The import set (borrowed; NULL before the first file). */
lsymbolSet abstract_importSet(void);
/* The built-in names. */
lsymbol abstract_boolName(void);
lsymbol abstract_BoolName(void);
lsymbol abstract_trueName(void);
lsymbol abstract_falseName(void);
lsymbol abstract_ifThenElseName(void);
void abstract_setBoolName(lsymbol name);

/* Names: "=" and "\eq" are one name, so are "bool" and "Bool". */
bool lsymbol_equalName(lsymbol a, lsymbol b);
/* The symbol a key counts for a name ("=" counts as "\eq"). */
lsymbol abstract_keySymbol(lsymbol s);

/* Operator forms, names, signatures and trait operators. */
union opFormUnion opFormUnion_createAnyOp(ltoken t);
union opFormUnion opFormUnion_createMiddle(int middle);
opFormNode makeOpFormNode(ltoken tok, int kind, union opFormUnion content, ltoken close);
int opFormNode_computeKey(opFormNode op);
opFormNode opFormNode_copy(opFormNode op);
void opFormNode_free(opFormNode op);
nameNode makeNameNodeId(ltoken t);
nameNode makeNameNodeForm(opFormNode op);
nameNode nameNode_copy(nameNode n);
nameNode nameNode_copySafe(nameNode n);
bool nameNode_equal(nameNode a, nameNode b);
/* The key of an operator's name (the hash-table key). */
lsymbol nameNode_key(nameNode n);
ltoken nameNode_errorToken(nameNode n);
void nameNode_free(nameNode n);
sigNode makeSignatureNode(ltoken tok, ltokenList domain, ltoken range);
sigNode sigNode_copy(sigNode s);
bool sigNode_equal(sigNode a, sigNode b);
int sigNode_arity(sigNode s);
void sigNode_free(sigNode s);
/* The switch by which the signatures of a trait checker's output are
** entered as operators too (off until that reader exists). */
void abstract_setTraitImport(bool on);
bool abstract_traitImport(void);
fyxOp makeFyxOpNode(nameNode name, sigNode sig);
fyxOp fyxOp_copy(fyxOp op);
bool fyxOp_equal(fyxOp a, fyxOp b);
void fyxOp_free(fyxOp op);

/* Text forms. */
cstring opFormNode_unparse(opFormNode op);
cstring nameNode_unparse(nameNode n);
cstring sigNode_unparse(sigNode s);   /* ":%q -> %s" */
cstring sigNode_unparseText(sigNode s); /* "%q -> %s" */
cstring fyxOp_unparse(fyxOp op);

#endif
