/*
** specLists.h: small lists and sets of the specification front end:
** interned names, tokens, trait operators and operator signatures.
**
** NULL is the empty (undefined) container everywhere a text is asked.
** The containers grow geometrically.
*/
#ifndef GARVEK_SPECLISTS_H
#define GARVEK_SPECLISTS_H

#include <unordered_map>
#include <vector>

#include "basic.h"
#include "lsymbol.h"
#include "ltoken.h"

typedef struct s_lsymbolList *lsymbolList;
typedef struct s_lsymbolSet *lsymbolSet;
typedef struct s_fyxOpList *fyxOpList;
typedef struct s_fyxOpSet *fyxOpSet;
typedef struct s_sigNodeSet *sigNodeSet;
typedef struct s_sigNode *sigNode;
typedef struct s_fyxOp *fyxOp;

struct s_lsymbolList {
  std::vector<lsymbol> elements;
};
lsymbolList lsymbolList_new(void);
void lsymbolList_addh(lsymbolList l, lsymbol s);
void lsymbolList_free(lsymbolList l);

struct s_lsymbolSet {
  std::vector<lsymbol> elements;
};
lsymbolSet lsymbolSet_new(void);
bool lsymbolSet_member(lsymbolSet s, lsymbol x);
/* True when x was added. */
bool lsymbolSet_insert(lsymbolSet s, lsymbol x);
cstring lsymbolSet_unparse(lsymbolSet s);
void lsymbolSet_free(lsymbolSet s);

/* Tokens are borrowed: the list frees only itself. */
struct s_ltokenList {
  std::vector<ltoken> elements;
  int current = 0;
};
ltokenList ltokenList_new(void);
ltokenList ltokenList_singleton(ltoken t);
ltokenList ltokenList_push(ltokenList s, ltoken t);
ltoken ltokenList_head(ltokenList s);
ltoken ltokenList_current(ltokenList s);
void ltokenList_removeCurrent(ltokenList s);
void ltokenList_reset(ltokenList s);
void ltokenList_advance(ltokenList s);
bool ltokenList_isFinished(ltokenList s);
int ltokenList_size(ltokenList s);
ltokenList ltokenList_copy(ltokenList s); /* copies of the tokens */
bool ltokenList_equal(ltokenList a, ltokenList b);
cstring ltokenList_unparse(ltokenList s);
void ltokenList_free(ltokenList s);
/* Frees the tokens too. */
void ltokenList_freeWithTokens(ltokenList s);

/* Operators are borrowed. */
struct s_fyxOpList {
  std::vector<fyxOp> elements;
};
fyxOpList fyxOpList_new(void);
void fyxOpList_add(fyxOpList l, fyxOp op);
cstring fyxOpList_unparse(fyxOpList l);
void fyxOpList_free(fyxOpList l);

/* Owns its operators; an equal one is not added (it is freed). */
struct s_fyxOpSet {
  std::vector<fyxOp> elements;
};
fyxOpSet fyxOpSet_new(void);
fyxOpSet fyxOpSet_newSized(int n);
bool fyxOpSet_insert(fyxOpSet s, fyxOp op);
bool fyxOpSet_member(fyxOpSet s, fyxOp op);
int fyxOpSet_size(fyxOpSet s);
fyxOpSet fyxOpSet_copy(fyxOpSet s);
cstring fyxOpSet_unparse(fyxOpSet s);
void fyxOpSet_free(fyxOpSet s);

/* Owns its signatures; an equal one is not added (it is freed).  The
** signatures are indexed by a hash of their names, so that a set of many
** signatures (sizeof has one per sort) is not searched whole. */
struct s_sigNodeSet {
  std::vector<sigNode> elements;
  std::unordered_map<size_t, std::vector<size_t>> byHash;
};
sigNodeSet sigNodeSet_new(void);
sigNodeSet sigNodeSet_singleton(sigNode sig);
bool sigNodeSet_insert(sigNodeSet s, sigNode sig);
int sigNodeSet_size(sigNodeSet s);
/* The signatures joined by "; ", at most seven of nine or more. */
cstring sigNodeSet_unparse(sigNodeSet s);
/* The numbers of domain sorts of the signatures ("1, 2 or 3"). */
cstring sigNodeSet_unparseDomain(sigNodeSet s);
/* The signatures' own texts ("%q -> %s" each) joined by ", ". */
cstring sigNodeSet_unparseSomeSigs(sigNodeSet s);
void sigNodeSet_free(sigNodeSet s);

#endif
