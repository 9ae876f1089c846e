/*
** qual.cpp: qualifier codes and their keywords.
*/
#include "basic.h"
#include "qual.h"
#include "cstring.h"
#include "message.h"
#include "llerror.h"

// Turns qualifier codes into their words and sorts the codes into groups. The table is indexed by
// the code itself, so its order must follow that of the codes, and the range tests below depend on
// the same order.
static const char *const s_qualWords[] = {
  "unknown", "const", "volatile", "inline", "extern", "static", "auto",
  "register", "short", "long", "signed", "unsigned", "out", "in", "only",
  "only", "temp", "shared", "keep", "kept", "partial", "special", "null",
  "relnull", "exposed", "  returned", "observer", "unique", "owned",
  "dependent", "reldef", "yield", "neverexit", "exits", "mayexit",
  "trueexit", "falseexit", "unused", "external", "sef", "notnull",
  "abstract", "concrete", "mutable", "immutable", "refcounted", "refs",
  "newref", "killref", "tempref", "truenull", "falsenull", "checked",
  "unchecked", "checkedstrict", "checkmod", "undef", "killed",
  "printflike", "scanflike", "messagelike", "< last >"
};

// Catches a missing or extra word at compile time, but not two words in the wrong order.
static_assert(sizeof(s_qualWords) / sizeof(s_qualWords[0]) == QU_LAST + 1,
              "one keyword per qualifier code");

bool qual_isValid(qual q)
{
  return q <= QU_MESSAGELIKE;
}

qual qual_fromInt(int i)
{
  // Tested as an int, before the cast, so negative values are caught too.
  if (i < 0 || i > QU_MESSAGELIKE) {
    llbug(message("%s:%d: llassert failed: qual_isValid (q): %q", __FILE__, __LINE__,
                  message("Invalid qual: %d", i)));
  }
  return (qual)i;
}

const char *qual_unparse(qual q)
{
  // QU_LAST itself is accepted here and has its own table entry, though qual_isValid rejects it.
  if (q > QU_LAST) BADBRANCH;
  return s_qualWords[q];
}

bool qual_isAliasQual(qual q)
{
  // A new code placed inside either range joins this group without any edit here.
  return (q >= QU_ONLY && q <= QU_KEPT) || (q >= QU_UNIQUE && q <= QU_DEPENDENT);
}

bool qual_isExQual(qual q)
{
  return q == QU_EXPOSED || q == QU_OBSERVER;
}

bool qual_isAltOk(qual q)
{
  switch (q) {
    case QU_CONST: case QU_VOLATILE: case QU_INLINE: case QU_AUTO:
    case QU_REGISTER: case QU_SHORT: case QU_LONG: case QU_SIGNED:
    case QU_UNSIGNED: case QU_IMPONLY:
      return true;
    default:
      return false;
  }
}
