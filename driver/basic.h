/*
** basic.h: what every module of the checker includes first.
**
** The checker is written as records with free functions named
** type_operation.  NULL is the undefined value of every pointer type and
** every operation accepts it.  This header gives the shared names of those
** record types (so headers can refer to each other's types without
** including each other), the checked allocator entry points, assertions
** and the code-point idiom.
*/
#ifndef GARVEK_BASIC_H
#define GARVEK_BASIC_H

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdarg>
#include <climits>

/* Plain NUL-terminated text; NULL is the undefined string. */
typedef char *cstring;
/* Plain text with its own small set of operations (general.h). */
typedef char *mstring;

/* Integer-valued shared types. */
typedef int ctype;      /* index into the type table */
typedef int flagcode;   /* index into the flag table; INVALID_FLAG is -1 */
typedef int usymId;     /* index into a symbol table */
typedef unsigned int lsymbol; /* interned name of the specification languages */
/* Index into the table of interned sets of abstract type ids; 0 is the
** empty set (typeIdSet.h). */
typedef int typeIdSet;

/* Records shared across modules: each is defined as struct s_NAME in the
** module that owns it. */
#define GARVEK_RECORD(name) typedef struct s_##name *name
GARVEK_RECORD(fileloc);
GARVEK_RECORD(cstringList);
GARVEK_RECORD(cstringSList);
GARVEK_RECORD(fileTable);
GARVEK_RECORD(tsource);
GARVEK_RECORD(hashTable);
GARVEK_RECORD(intSet);
GARVEK_RECORD(messageLog);
GARVEK_RECORD(flagMarker);
GARVEK_RECORD(flagMarkerList);
GARVEK_RECORD(ltoken);
GARVEK_RECORD(ltokenList);
GARVEK_RECORD(qualList);
GARVEK_RECORD(qtype);
GARVEK_RECORD(idDecl);
GARVEK_RECORD(idDeclList);
GARVEK_RECORD(multiVal);
GARVEK_RECORD(enumNameList);
GARVEK_RECORD(ctypeList);
GARVEK_RECORD(uentry);
GARVEK_RECORD(uentryList);
GARVEK_RECORD(specialClauses);
GARVEK_RECORD(globSet);
GARVEK_RECORD(usymIdSet);
GARVEK_RECORD(usymtab);
GARVEK_RECORD(sRef);
GARVEK_RECORD(sRefSet);
GARVEK_RECORD(sRefList);
GARVEK_RECORD(sRefTable);
GARVEK_RECORD(stateInfo);
GARVEK_RECORD(aliasTable);
GARVEK_RECORD(guardSet);
GARVEK_RECORD(exprNode);
GARVEK_RECORD(exprNodeList);
GARVEK_RECORD(macrocache);
#undef GARVEK_RECORD

/* The C token record is a small value (check/lltok.h), not a pointer. */
struct lltok;

/*
** Checked allocator (general.cpp).  Storage is zero-filled; running out of
** storage is fatal ("Out of memory.  Allocating %w bytes at %s:%d.").
*/
void *mem_allocBlock(size_t n, const char *file, int line);
void *mem_realloc(void *p, size_t n, const char *file, int line);
/* Releases a block that is not NULL; mem_free is the usual entry. */
void mem_release(void *p);

/* Freed blocks waiting for reuse, one list per size class (each block's
** first word links to the next).  The small classes 1 to 16 hold blocks of
** c * 16 bytes; the classes above them (general.cpp) hold blocks of 512
** bytes to 64 KiB.  general.cpp keeps the lists; they are here so that a
** request of a small size known at compile time (a record) takes a freed
** block inline, with its clearing reduced to a few plain stores. */
constexpr size_t MEM_SMALL_STEP = 16;
constexpr size_t MEM_SMALL_MAX = 256;
constexpr size_t MEM_CLASSES = MEM_SMALL_MAX / MEM_SMALL_STEP + 8;
extern void *g_memFreeBlocks[MEM_CLASSES + 1];

/* n zero-filled bytes (one when n is 0). */
inline void *mem_allocZeroed(size_t n, const char *file, int line) {
  if (__builtin_constant_p(n) && n >= 1 && n <= MEM_SMALL_MAX) {
    const size_t c = (n + MEM_SMALL_STEP - 1) / MEM_SMALL_STEP;
    void *p = g_memFreeBlocks[c];
    if (p != NULL) {
      g_memFreeBlocks[c] = *(void **)p;
      /* The whole block is cleared: a reallocation within its class
      ** keeps it in place and relies on the rest being zero. */
      memset(p, 0, c * MEM_SMALL_STEP);
      return p;
    }
  }
  return mem_allocBlock(n, file, line);
}

/* Releases p; NULL is ignored.  Released lists and records often hold
** NULL parts, which then cost no call. */
inline void mem_free(void *p) {
  if (p != NULL) mem_release(p);
}

#define dmalloc(n) mem_allocZeroed((n), __FILE__, __LINE__)
#define drealloc(p, n) mem_realloc((p), (n), __FILE__, __LINE__)
#define sfree(p) mem_free((void *)(p))
/* A zero-filled record: T must be a plain struct (no constructors). */
#define dnew(T) ((T *)mem_allocZeroed(sizeof(T), __FILE__, __LINE__))
#define dnewArray(T, n) ((T *)mem_allocZeroed(sizeof(T) * (size_t)(n), __FILE__, __LINE__))

/*
** Assertions.  A failed check prints "%s:%d: at source point" and reports
** the internal error "llassert failed: <condition>"; the run goes on.
*/
void llassert_fail(const char *condition, const char *file, int line);
#define llassert(tst) \
  do { if (!(tst)) llassert_fail(#tst, __FILE__, __LINE__); } while (0)
#define llassertprint(tst, msg) llassert(tst)

/* Code points: where the checker itself was before a call that may fail. */
void codePoint_set(const char *file, int line);
#define setCodePoint() codePoint_set(__FILE__, __LINE__)

/*
** Internal errors (llerror.cpp).  llbug consumes its text.  The impossible
** cases end the run at once with status 8.
*/
void llerror_internalBug(const char *file, int line, cstring text);
[[noreturn]] void llerror_impossible(const char *file, int line, const char *what);
#define llbug(s) llerror_internalBug(__FILE__, __LINE__, (s))
#define llcontbug(s) llbug(s)
#define BADDEFAULT llerror_impossible(__FILE__, __LINE__, "Unexpected default case reached!")
#define BADBRANCH llerror_impossible(__FILE__, __LINE__, "Reached dead code!")
#define BADEXIT BADBRANCH

#endif
