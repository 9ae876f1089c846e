/*
** cpphash.h: the preprocessor's macro table and macro definitions.
**
** Every macro lives in one hash table of 1403 buckets, each a doubly linked
** chain of nodes (newest first).  A definition records its parameters, its
** replacement text (stored with a token separator "@ " at both ends) and
** the places where parameters are substituted.  The same hash with 37
** buckets interns #line file names.
*/
#ifndef GARVEK_CPPHASH_H
#define GARVEK_CPPHASH_H

#include "basic.h"

#define PP_HASHSIZE 1403
#define PP_FILENAME_HASHSIZE 37

/* Node kinds (numbers as stored). */
typedef enum {
  T_SPECLINE = 16,
  T_DATE = 17,
  T_FILE = 18,
  T_BASE_FILE = 19,
  T_INCLUDE_LEVEL = 20,
  T_VERSION = 21,
  T_SIZE_TYPE = 22,
  T_PTRDIFF_TYPE = 23,
  T_WCHAR_TYPE = 24,
  T_USER_LABEL_PREFIX_TYPE = 25,
  T_REGISTER_PREFIX_TYPE = 26,
  T_TIME = 27,
  T_CONST = 28,
  T_MACRO = 29,
  T_DISABLED = 30,
  T_SPEC_DEFINED = 31,
  T_PCSTRING = 32,
  T_UNUSED = 33
} ppNodeType;

/* One place where a parameter is substituted. */
typedef struct ppReflist {
  struct ppReflist *next;
  bool stringify;
  bool raw_before;  /* ## stands before it */
  bool raw_after;   /* ## stands after it */
  bool rest_args;
  int nchars;       /* text characters before it (since the previous one) */
  int argno;
} ppReflist;

typedef struct ppMacroDef {
  int nargs;        /* -1 for an object-like macro */
  int length;       /* of the replacement text */
  bool predefined;  /* made from a command-line option */
  char *expansion;  /* the replacement text (same allocation) */
  int line;
  cstring file;     /* nominal name of the defining file, NULL for options */
  bool noExpand;    /* kept for the checker */
  bool expandUses;  /* kept, yet its uses are expanded (an empty function-like
                    ** macro, which may stand where no call can) */
  bool rest_args;
  ppReflist *pattern;
  struct {
    char *argnames; /* the parameter names joined by ", " */
  } args;
} ppMacroDef;

typedef union {
  int ival;
  char *cpval;
  ppMacroDef *defn;
} ppHashValue;

typedef struct ppHashNode {
  struct ppHashNode *next;
  struct ppHashNode *prev;
  struct ppHashNode **bucket_hdr;
  int type;         /* ppNodeType */
  int length;
  char *name;       /* same allocation, NUL-terminated */
  ppHashValue value;
} ppHashNode;

/* The keep state set by control comments (consumed by the keep decision). */
typedef struct {
  bool notparseable;
  bool notfunction;
  bool expectiter;
  bool expectenditer;
  bool expectconstant;
} ppKeepState;

extern ppKeepState g_cppKeep;

/* hash over name[0..len) modulo size */
int cpphash_hashName(const char *name, int len, int size);
/* The same hash taken a character at a time from 0, and its bucket. */
inline unsigned int cpphash_hashStep(unsigned int h, unsigned char c) { return (h << 2) + c; }
inline int cpphash_bucketOf(unsigned int h, int size) { return (int)((h & 0x7fffffffu) % (unsigned int)size); }
/* len -1: up to the first non-identifier character; bucket -1: computed. */
ppHashNode *cpphash_lookup(const char *name, int len, int bucket);
/* As lookup, but a macro kept for the checker is not found. */
ppHashNode *cpphash_lookupExpand(const char *name, int len, int bucket);
/* Makes a node at the head of its bucket. */
ppHashNode *cpphash_install(const char *name, int len, int type, int ivalue, char *value, int bucket);
void cpphash_deleteMacro(ppHashNode *hp);
/* Removes every node of the name; with warn, a built-in first gets the
** warning "Undefining preprocessor builtin: %s". */
void cpphash_removeAll(const char *name, int len, bool warnBuiltin);

/* The length of the identifier at the start of text; reports
** "invalid %s name" and friends (usage is "macro"). */
int cpphash_checkMacroName(const char *text, const char *usage);

/* Parses a definition from text[0..len) (the text after `define', or the
** text made from a D option) and installs it.  predefined: made from an
** option; noExpand: kept for the checker; expandUses: kept, yet expanded
** where it is used.  0, or 1 when rejected. */
int cpphash_define(const char *text, size_t len, bool predefined, bool noExpand, bool hasLocation,
                   bool expandUses = false);

/* The keep decision for a #define line (text[0..len) starts at '#'):
** whether the definition is kept for the checker; *expandUses tells a
** kept one whose uses are expanded all the same. */
bool cpphash_keepDefinition(const char *text, size_t len, bool *expandUses);
/* A use of the kept macro name, expanded all the same, is a use of its
** entry. */
void cpphash_noteExpandedUse(const char *name);
/* No longer switches anything: the keep decision always holds.  Kept
** until its last callers are gone. */
void cpphash_setKeepEnabled(bool on);

/* The clean-up of a macro buffer: re-enables the macro being expanded
** (or releases a node deleted while its expansion was read). */
void cpphash_releaseNode(ppHashNode *hp);

/* Entries of the symbol table for a predefined macro. */
void cpphash_declarePredefined(const char *name, int type);

/* The saved table. */
void cpphash_saveTable(void);
void cpphash_restoreTable(void);
bool cpphash_hasSavedTable(void);

/* Interns a #line file name: every use of a name shares one copy. */
cstring cpphash_internFileName(const char *name, size_t len);

/* Frees every node, the saved table and the interned names (end of run,
** tests). */
void cpphash_clearTable(void);

/* A deep copy of a definition, and its release. */
ppMacroDef *cpphash_copyDefinition(ppMacroDef *d);
void cpphash_freeDefinition(ppMacroDef *d);

/* Compares two definitions as the redefinition rule does: true when they
** differ. */
bool cpphash_compareDefs(ppMacroDef *d1, ppMacroDef *d2);

#endif
