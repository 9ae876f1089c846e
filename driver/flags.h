/*
** flags.h: the flag table.
**
** Every finding belongs to a flag and every user setting is a flag.  The
** rows live in flags.def (one place for the whole table); the codes below
** are generated from it, so FLG_X is always the row index of flag "x".
**
** A row of flags.def reads
**   FLAG(code, name, main category, sub category, argument kind,
**        setsOthers, alwaysTrue, globalOnly, setByModes,
**        on by default, modes that turn it on, description, hint)
** with the argument kind 0 none, 1 number (or character), 2 string,
** 3 special word; the modes a mask of FLAGMODE_* bits; the description
** NULL for flags hidden from every listing and the hint NULL when the
** description serves.
*/
#ifndef GARVEK_FLAGS_H
#define GARVEK_FLAGS_H

#include "basic.h"

/* Flag categories (kinds).  Kinds 6, 33, 35, 36 and 55 have unnamed rows,
** 15 has no row at all, and 28 means "no category". */
typedef enum {
  FK_ABSTRACT = 0,
  FK_ALIASING = 1,
  FK_ALLUSE = 2,
  FK_ANSI = 3,
  FK_ARRAYS = 4,
  FK_BOOLEANS = 5,
  FK_HIDDEN6 = 6,
  FK_COMMENTS = 7,
  FK_COMPLETE = 8,
  FK_CONTROLFLOW = 9,
  FK_DECLARATIONS = 10,
  FK_DEFINITION = 11,
  FK_DIRECTORIES = 12,
  FK_DISPLAY = 13,
  FK_EFFECT = 14,
  FK_NOCAT15 = 15,
  FK_ERRORS = 16,
  FK_EXPORT = 17,
  FK_EXPOSURE = 18,
  FK_FILES = 19,
  FK_FORMAT = 20,
  FK_GLOBALS = 21,
  FK_HEADERS = 22,
  FK_HELP = 23,
  FK_IMPLICIT = 24,
  FK_INITIALIZATIONS = 25,
  FK_ITERATORS = 26,
  FK_LEAKS = 27,
  FK_NONE = 28,
  FK_LIBRARIES = 29,
  FK_LIMITS = 30,
  FK_MACROS = 31,
  FK_MEMORY = 32,
  FK_HIDDEN33 = 33,
  FK_MODIFICATION = 34,
  FK_HIDDEN35 = 35,
  FK_HIDDEN36 = 36,
  FK_NAMES = 37,
  FK_NULL = 38,
  FK_NUMBERS = 39,
  FK_OPERATIONS = 40,
  FK_PARAMETERS = 41,
  FK_PERFORMANCE = 42,
  FK_POINTERS = 43,
  FK_PREDICATES = 44,
  FK_PREFIXES = 45,
  FK_PREPROC = 46,
  FK_PROTOTYPES = 47,
  FK_RELEASED = 48,
  FK_RETURNVALS = 49,
  FK_SPECIFICATIONS = 50,
  FK_SUPPRESS = 51,
  FK_TYPEEQUIVALENCE = 52,
  FK_UNDEFINED = 53,
  FK_UNRECOGNIZED = 54,
  FK_HIDDEN55 = 55,
  FK_UNCONSTRAINED = 56,
} flagkind;

/* Argument kinds of a row. */
typedef enum { ARG_NONE = 0, ARG_NUMBER = 1, ARG_STRING = 2, ARG_SPECIAL = 3 } flagargkind;

/* The four modes, in table order, and their bits in a row's mode mask. */
#define NUMMODES 4
#define FLAGMODE_WEAK 1
#define FLAGMODE_STANDARD 2
#define FLAGMODE_CHECKS 4
#define FLAGMODE_STRICT 8


typedef enum {
#define FLAG(id, ...) id,
#include "flags.def"
#undef FLAG
  NUMFLAGS,
  INVALID_FLAG = -1, /* no such flag */
  SKIP_FLAG = -2     /* an obsolete name, skipped after its warning */
} flagcode_enum;

typedef int flagcode;

static_assert(NUMFLAGS == 395, "the flag table holds 395 rows");
static_assert(FLG_NOLIB == 165 && FLG_POSIXSTRICTLIB == 171, "library codes are fixed");
static_assert(FLG_MACROVARPREFIX == 281 && FLG_PROTOPARAMPREFIX == 303, "prefix codes are fixed");
static_assert(FLG_SPECIAL == 314, "special is fixed at 314");

/*
** Row queries.  Names, descriptions and hints are borrowed from the table.
*/
bool flagcode_isValid(flagcode f);              /* 0 <= f < NUMFLAGS */
const char *flagcode_unparse(flagcode f);       /* the name; "<invalid flag>" when invalid */
const char *flagcode_description(flagcode f);   /* NULL when hidden */
const char *flagcode_getHint(flagcode f);       /* hint, else description */
flagkind flagcode_mainCategory(flagcode f);
flagkind flagcode_subCategory(flagcode f);
bool flagcode_hasArgument(flagcode f);          /* argument kind not 0 */
bool flagcode_hasValue(flagcode f);             /* kind 1 */
bool flagcode_hasString(flagcode f);            /* kind 2 */
bool flagcode_isSpecial(flagcode f);            /* kind 3 */
bool flagcode_isModeFlag(flagcode f);
bool flagcode_isAlwaysTrue(flagcode f);
bool flagcode_globalOnly(flagcode f);
bool flagcode_setsOthers(flagcode f);
bool flagcode_isNamePrefixFlag(flagcode f);
bool flagcode_isNamesFlag(flagcode f);
/* Index 0..11 of a number flag, 0..20 of a string flag (table order);
** the value index of any other flag is -1. */
int flagcode_valueIndex(flagcode f);
int flagcode_stringIndex(flagcode f);

/*
** Defaults and modes (applied by the context).
*/
bool flagcode_isDefaultOn(flagcode f);          /* one of the 54 flags on by default */
/* The default value of a number flag; internal error for any other flag. */
int flagcode_defaultValue(flagcode f);
/* Mask of FLAGMODE_* bits: the modes that turn this flag on. */
unsigned flagcode_modes(flagcode f);
/* Index 0..3 of "weak", "standard", "checks", "strict"; -1 for any other. */
int flags_modeIndex(const char *name);
const char *flags_modeName(int index);
/* TRUE when the mode (by name) turns the flag on. */
bool flagcode_inMode(flagcode f, const char *mode);
bool flags_isModeName(const char *s);

/*
** Counters.
*/
void flagcode_recordError(flagcode f);
void flagcode_recordSuppressed(flagcode f);
int flagcode_numReported(flagcode f);
int flagcode_numSuppressed(flagcode f);

/*
** Lookup.  flags_lookup may rewrite name in place into its canonical
** spelling; it answers the code, INVALID_FLAG or SKIP_FLAG (an obsolete
** name whose warning was printed).
*/
flagcode flags_lookup(char *name);
/* Every row's code equals its index. */
void flags_checkTable(void);

/*
** Categories.
*/
flagkind flagcategory_lookup(const char *name); /* FK_NONE when none */
const char *flagcategory_name(flagkind kind);   /* "<No Category>" when none */
int flagcategory_count(flagkind kind);
bool flagcategory_hasRow(flagkind kind);

/*
** Help texts (printed as plain messages).
*/
/* False when the word names no flag, mode or obsolete flag. */
bool flags_describe(const char *word);
cstring flags_describeFull(flagcode f);         /* new string */
cstringSList flags_sortedNames(void);           /* shared names; free the list only */
void flags_printAll(void);
void flags_printFull(void);
void flags_printAlpha(void);
void flags_printCategories(void);
void flags_printCategory(flagkind kind);
void flags_describeModes(void);
void flags_printSummary(void);

#endif
