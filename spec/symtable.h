/*
** symtable.h: the symbol table of the specification languages, and
** mapping, a small map from one interned name to another.
*/
#ifndef GARVEK_SYMTABLE_H
#define GARVEK_SYMTABLE_H

#include <unordered_map>
#include <vector>

#include "basic.h"
#include "lsymbol.h"
#include "ltoken.h"
#include "abstract.h"
#include "source.h"

typedef struct s_symtable *symtable;
typedef struct s_mapping *mapping;

/* A sort: a handle into the run's sort table. */
typedef int sort;

/* Scope kinds. */
#define SPE_GLOBAL 0
#define SPE_FCN 1
#define SPE_QUANT 2
#define SPE_CLAIM 3
#define SPE_ABSTRACT 4
#define SPE_FILEMARK 5

/* Variable kinds. */
enum varKind {
  VRK_CONST = 0, VRK_ENUM, VRK_VAR, VRK_PRIVATE, VRK_GLOBAL, VRK_LET, VRK_PARAM, VRK_QUANT
};

/* Entry kinds. */
enum symKind { SYK_FCN = 0, SYK_SCOPE, SYK_TYPE, SYK_VAR };

struct s_scopeInfo {
  int kind;
};
typedef struct s_scopeInfo *scopeInfo;

struct s_typeInfo {
  ltoken id;
  sort basedOn;
  bool abstract;
  bool modifiable;
  bool export_;
  bool fromLibrary; /* a type of the loaded library, named in a spec */
};
typedef struct s_typeInfo *typeInfo;

struct s_varInfo {
  ltoken id;
  sort sort_;
  int kind;
  bool export_;
  bool fromLibrary; /* a variable of the loaded library, named in a spec */
};
typedef struct s_varInfo *varInfo;

struct s_fcnInfo {
  ltoken id;
  bool export_;
  sortSigNode signature; /* owned (may be NULL) */
  pairNodeList globals;  /* owned, with their tokens (may be NULL) */
};
typedef struct s_fcnInfo *fcnInfo;

/* The run's table (the driver makes and frees it). */
extern symtable g_symtab;

symtable symtable_new(void);
void symtable_free(symtable t);
void symtable_export(symtable t, bool on);

/* Pushes a scope marker of kind (taken over). */
void symtable_enterScope(symtable t, scopeInfo si);
void symtable_exitScope(symtable t);
/* The innermost scope (borrowed). */
scopeInfo symtable_scopeInfo(symtable t);
/* A new scopeInfo of kind. */
scopeInfo scopeInfo_create(int kind);

/* Each returns whether the name was redeclared where it is reported. */
bool symtable_enterVar(symtable t, varInfo v); /* copies v */
void symtable_enterType(symtable t, typeInfo ti); /* takes ti over */
bool symtable_enterFct(symtable t, fcnInfo f);   /* takes f over */

bool symtable_exists(symtable t, lsymbol name);
typeInfo symtable_typeInfo(symtable t, lsymbol name);
varInfo symtable_varInfo(symtable t, lsymbol name);
varInfo symtable_varInfoInScope(symtable t, lsymbol name);
/* Whether the newest entry of name is a type (NULL table: false). */
bool symtable_isTypeName(symtable t, lsymbol name);
/* The sort name the type name stands for. */
lsymbol symtable_lookupTypeSort(symtable t, lsymbol name);
/* Binds a type name to its sort's name in the type-name map. */
void symtable_bindTypeSort(symtable t, lsymbol type, lsymbol sortName);
/* Entries in use (the global marker counts). */
int symtable_size(symtable t);
/* Import mode: no redeclaration checks. */
void symtable_setImportMode(symtable t, bool on);

/* An operator: its name and every signature declared for it. */
struct s_opInfo {
  nameNode name;
  sigNodeSet signatures;
  /* The signatures by the sorts of their arguments (positions in
  ** signatures, in order), up to the first `indexed` signatures: a lookup
  ** by argument sorts reads only the ones that fit. */
  struct domainHash {
    size_t operator()(const std::vector<int> &d) const {
      size_t h = d.size();
      for (int s : d) h = h * 1000003u + (size_t)s;
      return h;
    }
  };
  size_t indexed = 0;
  std::unordered_map<std::vector<int>, std::vector<size_t>, domainHash> byDomain;
};
typedef struct s_opInfo *opInfo;

/* Takes name and sig over; true when the signature is new. */
bool symtable_enterOp(symtable t, nameNode name, sigNode sig);
opInfo symtable_opInfo(symtable t, nameNode name);
sigNodeSet symtable_possibleOps(symtable t, nameNode name);
bool symtable_opExistsWithArity(symtable t, nameNode name, int n);
/* A new set of the operators {a copy of name; a signature} whose
** signatures take the argument sorts (one sort set per argument) and give
** qual (0: any range). */
struct s_sortSetList;
fyxOpSet symtable_opsWithLegalDomain(symtable t, nameNode name, struct s_sortSetList *argSorts, sort qual);
/* The operators entered, and their signatures. */
int symtable_opCount(symtable t);
int symtable_signatureCount(symtable t);
/* The operators in the order they were entered (borrowed). */
opInfo symtable_opAt(symtable t, int i);

/* Struct, union and enumeration tags. */
enum tagKind { TAG_ENUM = 0, TAG_STRUCT, TAG_UNION, TAG_FWDSTRUCT, TAG_FWDUNION };
typedef struct s_stDeclNodeList *stDeclNodeList;
struct s_tagInfo {
  ltoken id;
  int kind;
  bool imported;
  sort sort_;
  stDeclNodeList content; /* the member declarations (not freed here) */
};
typedef struct s_tagInfo *tagInfo;

/* Take ti over; true when the tag is new (or replaced an imported one). */
bool symtable_enterTag(symtable t, tagInfo ti);
bool symtable_enterTagForward(symtable t, tagInfo ti);
tagInfo symtable_tagInfo(symtable t, lsymbol name);

/* The id-table entry i (0 is the global scope marker): its kind and its
** info record (borrowed). */
int symtable_entryKind(symtable t, int i);
void *symtable_entryInfo(symtable t, int i);
/* The operators and tags in the order of their hash chains: bucket 0 to
** 255, each chain from its newest element; exactly one of op and tag is
** given to visit for each. */
void symtable_forEachHashed(symtable t, void (*visit)(opInfo op, tagInfo tag, void *closure), void *closure);

/* The interface-symbol file section of the table (its listing form
** without forImport). */
void symtable_dump(symtable t, FILE *f, bool forImport);
/* Reads the section from source, its names' sorts renamed by renaming;
** tok locates the fatal errors. */
void symtable_import(tsource source, ltoken tok, mapping renaming);
/* Forgets the reader's pending function (at the start of the front end). */
void symtable_resetImport(void);

mapping mapping_create(void);
void mapping_bind(mapping m, lsymbol domain, lsymbol range);
lsymbol mapping_find(mapping m, lsymbol key);
lsymbol mapping_lookup(mapping m, lsymbol key);
int mapping_count(mapping m);
void mapping_free(mapping m);

#endif
