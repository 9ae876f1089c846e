/*
** sort.h: the sorts of the specification languages: the run's sort table,
** the makers that derive sorts from sorts (and declare their operators),
** sameness, text forms, and lists and sets of sorts.
*/
#ifndef GARVEK_SORT_H
#define GARVEK_SORT_H

#include <vector>

#include "basic.h"
#include "lsymbol.h"
#include "ltoken.h"
#include "symtable.h"

enum sortKind {
  SRT_FIRST = 0, SRT_NONE, SRT_HOF, SRT_PRIM, SRT_SYN, SRT_PTR, SRT_OBJ, SRT_ARRAY, SRT_VECTOR,
  SRT_STRUCT, SRT_TUPLE, SRT_UNION, SRT_UNIONVAL, SRT_ENUM, SRT_LAST
};

#define NOSORT 0

/* A member of a struct, union, tuple, union value or enumeration. */
struct s_smemberInfo {
  lsymbol name;
  sort sort_;
  lsymbol sortName;
  struct s_smemberInfo *next;
};
typedef struct s_smemberInfo *smemberInfo;

struct sortNode {
  int kind;
  sort handle;
  lsymbol name;
  lsymbol tag;
  bool realtag;
  sort baseSort;
  sort objSort;
  smemberInfo members;
  bool export_;
  bool mutable_;
  bool abstract;
  bool imported;
  /* Pointer, array and vector makers between the sort and the one it is
  ** made from by them (kept by the run only). */
  int levels;
};

void sort_init(void);
void sort_destroyMod(void);
/* Entries in the table. */
int sort_tableSize(void);
/* The most pointer and array levels a sort may have: the names and the
** operators of deeper sorts would grow with the square of their depth. */
const int SORT_MAXLEVELS = 32;
int sort_levels(sort s);

sortNode sort_lookup(sort s);
sortNode sort_quietLookup(sort s);
sort sort_lookupName(lsymbol name);
lsymbol sort_getLsymbol(sort s);
const char *sort_getName(sort s);
sort sort_getUnderlying(sort s);
bool sort_equal(sort a, sort b);
bool sort_equalRef(const sort *a, const sort *b);
bool sort_compatible(sort a, sort b);
bool sort_isValidSort(sort s);
bool sort_isHOFSortKind(sort s);
bool sort_isMutable(sort s);
bool sort_isMutableKind(sort s);
const char *sort_kindName(int kind);
cstring sort_unparse(sort s);
bool sort_setExporting(bool on);

sort sort_makeNoSort(void);
sort sort_makeSortNoOps(ltoken t, lsymbol name);
sort sort_makeSort(ltoken t, lsymbol name);
sort sort_fromLsymbol(lsymbol name);
sort sort_makeImmutable(ltoken t, lsymbol name);
sort sort_makeMutable(ltoken t, lsymbol name);
sort sort_makeSyn(ltoken t, sort base, lsymbol name);
sort sort_makeObj(sort s);
sort sort_makePtr(ltoken t, sort s);
sort sort_makePtrN(sort s, int n);
sort sort_makeArr(ltoken t, sort s);
sort sort_makeVec(ltoken t, sort a);
sort sort_makeVal(sort s);
sort sort_makeGlobal(sort s);
sort sort_makeFormal(sort s);
sort sort_makeStructSort(ltoken tag);
sort sort_makeUnionSort(ltoken tag);
sort sort_makeEnumSort(ltoken tag);
/* Take the member list over; false when the sort had members already. */
bool sort_updateStr(sort s, smemberInfo members);
bool sort_updateUnion(sort s, smemberInfo members);
bool sort_updateEnum(sort s, smemberInfo members);
sort sort_makeTuple(ltoken t, sort s);
sort sort_makeUnion(ltoken t, sort s);
sort sort_makeHOFSort(sort result);
/* Whether a value of s holds one of target by value (through members,
** arrays, objects and synonyms, not through pointers); target is a struct
** or union that has no members yet. */
bool sort_holds(sort s, sort target);
/* Whether target is from itself or is reached from it along the sorts
** each is built from (bases, and the array of a vector). */
bool sort_linksTo(sort from, sort target);
/* A member of holder that makes held hold itself (held is holder or an
** aggregate that holder is held in). */
struct sortHeldCycle {
  sort holder;
  lsymbol member;
  sort held;
};
/* Finds, from the structs and unions roots, the members whose sorts make
** an aggregate hold itself by value; each such member loses its sort, so
** that no aggregate holds itself any more.  The members cut, in the order
** met. */
std::vector<sortHeldCycle> sort_cutHeldCycles(const std::vector<sort> &roots);
/* A new member in front of next. */
smemberInfo smemberInfo_make(lsymbol name, sort s, smemberInfo next);

/* Sorts read from an interface-symbol file.  An entry of the name and
** kind is overwritten in place (members taken over), one of another kind
** is a redefinition error (the members released, the entry kept). */
sort sort_importEntry(lsymbol name, int kind, sort base, lsymbol tag, bool mutable_, sort objSort,
                      smemberInfo members);
/* An abstract sort: OBJ when mutable, else PRIMITIVE; an existing entry
** of the name is kept. */
sort sort_importAbstract(lsymbol name, bool mutable_, sort base);

/* The sort section of an interface-symbol file (its listing form without
** forImport). */
void sort_dump(FILE *f, bool forImport);
/* Reads the section from source, sort names renamed by renaming; tok
** locates the fatal errors. */
void sort_import(tsource source, ltoken tok, mapping renaming);
/* Forgets the reader's pending aggregates (at the start of the front
** end). */
void sort_resetImport(void);

/* The built-in sorts. */
sort sort_bool(void);
sort sort_capBool(void);
sort sort_int(void);
sort sort_char(void);
sort sort_void(void);
sort sort_float(void);
sort sort_double(void);
sort sort_cstring(void);
sort sort_charArray(void);
sort sort_charVector(void);

/* Lists and sets of sorts. */
struct s_sortList {
  std::vector<sort> elements;
  int current = 0;
};
typedef struct s_sortList *sortList;
sortList sortList_new(void);
void sortList_addh(sortList l, sort s);
void sortList_reset(sortList l);
void sortList_advance(sortList l);
sort sortList_current(sortList l);
cstring sortList_unparse(sortList l);
void sortList_free(sortList l);

struct s_sortSet {
  std::vector<sort> elements;
};
typedef struct s_sortSet *sortSet;
sortSet sortSet_new(void);
sortSet sortSet_newSized(int n);
sortSet sortSet_copy(sortSet s);
bool sortSet_insert(sortSet s, sort x);
bool sortSet_member(sortSet s, sort x);
sort sortSet_choose(sortSet s);
int sortSet_size(sortSet s);
cstring sortSet_unparse(sortSet s);
cstring sortSet_unparseClean(sortSet s);
cstring sortSet_unparseOr(sortSet s);
void sortSet_free(sortSet s);

struct s_sortSetList {
  std::vector<sortSet> elements;
  int current = 0;
};
typedef struct s_sortSetList *sortSetList;
sortSetList sortSetList_new(void);
void sortSetList_addh(sortSetList l, sortSet s);
void sortSetList_reset(sortSetList l);
void sortSetList_advance(sortSetList l);
sortSet sortSetList_current(sortSetList l);
sortSet sortSetList_head(sortSetList l);
cstring sortSetList_unparse(sortSetList l);
void sortSetList_free(sortSetList l);

#endif
