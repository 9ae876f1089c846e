/*
** abstract.h: the syntax tree of specifications (operator forms, names,
** signatures and trait operators), its built-in names and the set of
** imported module names.
*/
#ifndef GARVEK_ABSTRACT_H
#define GARVEK_ABSTRACT_H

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
  bool errorReported;
  nameNode name;        /* or NULL */
  termNodeList args;
  ltoken literal;
};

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
