/*
** flags.h: the flag table.
**
** Every finding belongs to a flag and every user setting is a flag.  The
** rows live in flags.def (one place for the whole table); the codes below
** are generated from it, so FLG_X is always the row index of flag "x".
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

typedef enum {
  INVALID_FLAG = -1,
  SKIP_FLAG = -2,
#define FLAG(id, ...) id,
#include "flags.def"
#undef FLAG
  NUMFLAGS
} flagcode_enum;

typedef int flagcode;

static_assert(NUMFLAGS == 395, "the flag table holds 395 rows");
static_assert(FLG_NOLIB == 165 && FLG_POSIXSTRICTLIB == 171, "library codes are fixed");
static_assert(FLG_MACROVARPREFIX == 281 && FLG_PROTOPARAMPREFIX == 303, "prefix codes are fixed");
static_assert(FLG_SPECIAL == 314, "special is fixed at 314");

#endif
