/*
** Unit tests for the state words of the storage model.
*/
#include <gtest/gtest.h>

#include <string>

#include "basic.h"
#include "varKinds.h"
#include "qual.h"

// Pins the observable behaviour of the state words declared in varKinds.h: their printed names,
// their conversions from qualifiers and integers, their predicates, and the rules that combine two
// of them. Most checks walk a table of inputs and expected results, and the name and predicate
// loops cast plain integers to the enums, so the numeric value of each word is part of what is
// tested. Reordering an enum therefore breaks these tests even when its names stay the same. The
// tests share no state and can run in any order.
TEST(varKindsNames, EveryWordPrintsItsFixedText) {
  const char *ss[] = { "unknown", "unuseable", "undefined", "possibly undefined", "allocated",
                       "partially defined", "defined", "partial", "dead", "probably dead",
                       "unmodifiable", "reldef", "undefglob", "killed", "undefkilled", "special" };
  // The array index is the enum value, so inserting a word in the middle of sstate shifts every
  // later expectation.
  for (int i = 0; i < 16; i++) EXPECT_STREQ(sstate_unparse((sstate) i), ss[i]) << i;

  // This enum starts at -1, hence the i + 1 below: -1 reads ns[0], "<null error>", and 7 reads
  // ns[8]. Several values share a text, 1 and 2 both printing "notnull" and 4 to 7 "null", so the
  // text can't be turned back into a value.
  const char *ns[] = { "<null error>", "implicitly non-null", "notnull", "notnull", "relnull",
                       "null", "null", "null", "null" };
  for (int i = -1; i <= 7; i++) EXPECT_STREQ(nstate_unparse((nstate) i), ns[i + 1]) << i;

  const char *ak[] = { "unqualified", "<error>", "only", "implicitly only", "keep", "kept", "temp",
                       "implicitly temp", "shared", "unique", "returned", "fresh", "stack",
                       "refcounted", "refs", "killref", "newref", "owned", "dependent",
                       "implicitly dependent", "unqualified static", "local" };
  const char *akCap[] = { "Unqualified", "<Error>", "Only", "Implicitly only", "Keep", "Kept", "Temp",
                          "Implicitly temp", "Shared", "Unique", "Returned", "Fresh", "Stack",
                          "Refcounted", "Refs", "Killref", "Newref", "Owned", "Dependent",
                          "Implicitly dependent", "Unqualified static", "Local" };
  for (int i = 0; i <= 21; i++) {
    EXPECT_STREQ(alkind_unparse((alkind) i), ak[i]) << i;
    EXPECT_STREQ(alkind_capName((alkind) i), akCap[i]) << i;
  }

  // The columns are the plain name, the capitalised name and the wording for error messages. Only
  // the first two rows differ between the first and third columns.
  const char *ex[][3] = { { "unknown", "Unknown", "unqualified" },
                          { "unexposed", "Unexposed", "unqualifier" },
                          { "exposed", "Exposed", "exposed" },
                          { "observer", "Observer", "observer" } };
  for (int i = 0; i <= 3; i++) {
    EXPECT_STREQ(exkind_unparse((exkind) i), ex[i][0]);
    EXPECT_STREQ(exkind_capName((exkind) i), ex[i][1]);
    EXPECT_STREQ(exkind_unparseError((exkind) i), ex[i][2]);
  }

  const char *xk[] = { "<error>", "?", "never escape", "goto", "maygoto", "mayexit", "exits",
                       "trueexit", "falseexit", "mustreturn", "mayreturn", "mayreturnexit",
                       "mustreturnexit" };
  for (int i = 0; i <= 12; i++) EXPECT_STREQ(exitkind_unparse((exitkind) i), xk[i]) << i;
}

TEST(varKindsConversions, QualifiersMapToTheirWords) {
  // The mapping is not one to one: QU_KILLREF and QU_TEMPREF both give AK_KILLREF.
  struct { qual q; alkind a; } aliasTable[] = {
    { QU_ONLY, AK_ONLY }, { QU_IMPONLY, AK_IMPONLY }, { QU_KEEP, AK_KEEP }, { QU_KEPT, AK_KEPT },
    { QU_TEMP, AK_TEMP }, { QU_SHARED, AK_SHARED }, { QU_UNIQUE, AK_UNIQUE },
    { QU_REFCOUNTED, AK_REFCOUNTED }, { QU_REFS, AK_REFS }, { QU_NEWREF, AK_NEWREF },
    { QU_KILLREF, AK_KILLREF }, { QU_TEMPREF, AK_KILLREF }, { QU_OWNED, AK_OWNED },
    { QU_DEPENDENT, AK_DEPENDENT },
  };
  for (auto &c : aliasTable) EXPECT_EQ(alkind_fromQual(c.q), c.a) << (int) c.q;

  // Some pairs don't share a name: QU_OUT becomes SS_ALLOCATED, QU_IN becomes SS_DEFINED and
  // QU_UNDEF becomes SS_UNDEFGLOB.
  struct { qual q; sstate s; } defTable[] = {
    { QU_OUT, SS_ALLOCATED }, { QU_IN, SS_DEFINED }, { QU_PARTIAL, SS_PARTIAL },
    { QU_RELDEF, SS_RELDEF }, { QU_UNDEF, SS_UNDEFGLOB }, { QU_KILLED, SS_KILLED },
    { QU_SPECIAL, SS_SPECIAL },
  };
  for (auto &c : defTable) EXPECT_EQ(sstate_fromQual(c.q), c.s) << (int) c.q;

  EXPECT_EQ(exkind_fromQual(QU_EXPOSED), XO_EXPOSED);
  EXPECT_EQ(exkind_fromQual(QU_OBSERVER), XO_OBSERVER);

  struct { qual q; exitkind k; } exitTable[] = {
    { QU_EXITS, XK_MUSTEXIT }, { QU_MAYEXIT, XK_MAYEXIT }, { QU_TRUEEXIT, XK_TRUEEXIT },
    { QU_FALSEEXIT, XK_FALSEEXIT }, { QU_NEVEREXIT, XK_NEVERESCAPE },
  };
  for (auto &c : exitTable) EXPECT_EQ(exitkind_fromQual(c.q), c.k) << (int) c.q;
}

TEST(varKindsConversions, IntegersInRangeComeBackUnchanged) {
  // Apart from -1, which is the lowest nstate, these are the highest values of their enums that
  // the name loops reach, so a range check that is off by one at that end fails here.
  EXPECT_EQ(sstate_fromInt(15), SS_SPECIAL);
  EXPECT_EQ(nstate_fromInt(-1), NS_ERROR);
  EXPECT_EQ(nstate_fromInt(7), NS_ABSNULL);
  EXPECT_EQ(alkind_fromInt(21), AK_LOCAL);
  EXPECT_EQ(exkind_fromInt(3), XO_OBSERVER);
  EXPECT_EQ(exitkind_fromInt(12), XK_MUSTRETURNEXIT);
}

TEST(varKindsPredicates, RangesAndFamilies) {
  for (int i = -1; i <= 7; i++) {
    // The two predicates differ only at 3, "relnull", which may be null but is not counted as
    // null. The error value -1 is neither.
    EXPECT_EQ(nstate_isNull((nstate) i), i >= 4) << i;
    EXPECT_EQ(nstate_mayBeNull((nstate) i), i >= 3) << i;
  }
  alkind neutral[] = { AK_UNKNOWN, AK_ERROR, AK_RETURNED, AK_STACK, AK_REFCOUNTED, AK_REFS,
                       AK_KILLREF, AK_NEWREF, AK_LOCAL };
  // The count and the list work together: nine hits in all, and nine distinct kinds that must each
  // hit, leave no room for another neutral kind.
  int count = 0;
  for (int i = 0; i <= 21; i++) count += alkind_isNeutral((alkind) i);
  EXPECT_EQ(count, 9);
  for (alkind a : neutral) EXPECT_TRUE(alkind_isNeutral(a)) << (int) a;

  for (int i = 0; i <= 12; i++) {
    exitkind k = (exitkind) i;
    EXPECT_EQ(exitkind_couldEscape(k), i >= 3) << i;
    EXPECT_EQ(exitkind_couldGoto(k), i == 3 || i == 4) << i;
    EXPECT_EQ(exitkind_couldReturn(k), i >= 9) << i;
    // The goto kinds 3 and 4 count as possible exits too, while 9 and 10, the pure return kinds,
    // do not.
    EXPECT_EQ(exitkind_couldExit(k), (i >= 3 && i <= 8) || i == 11 || i == 12) << i;
  }
}

TEST(varKindsCombine, ExitKindsCombineAsymmetrically) {
  // Combining a kind with itself changes nothing, and this includes the error and unknown kinds.
  for (int i = 0; i <= 12; i++) EXPECT_EQ(exitkind_combine((exitkind) i, (exitkind) i), (exitkind) i) << i;

  // Argument order matters: goto with mustreturn gives maygoto, but mustreturn with goto gives
  // mayreturn. A "must" result survives only if both sides are certain, so mustreturn with exits
  // gives mustreturnexit, while mustreturn with trueexit drops to mayreturnexit. An error on
  // either side wins.
  struct { exitkind a, b, res; } cases[] = {
    { XK_GOTO, XK_MUSTRETURN, XK_MAYGOTO },
    { XK_MUSTRETURN, XK_GOTO, XK_MAYRETURN },
    { XK_GOTO, XK_MAYEXIT, XK_MAYRETURNEXIT },
    { XK_MAYEXIT, XK_GOTO, XK_MAYEXIT },
    { XK_NEVERESCAPE, XK_MUSTEXIT, XK_MAYEXIT },
    { XK_MUSTEXIT, XK_MUSTRETURN, XK_MUSTRETURNEXIT },
    { XK_MUSTRETURN, XK_MUSTEXIT, XK_MUSTRETURNEXIT },
    { XK_MUSTEXIT, XK_MAYRETURN, XK_MAYRETURNEXIT },
    { XK_MUSTEXIT, XK_NEVERESCAPE, XK_MAYEXIT },
    { XK_MUSTRETURN, XK_TRUEEXIT, XK_MAYRETURNEXIT },
    { XK_MUSTRETURN, XK_NEVERESCAPE, XK_MAYRETURN },
    { XK_MAYRETURN, XK_MUSTEXIT, XK_MAYRETURNEXIT },
    { XK_MUSTRETURNEXIT, XK_MUSTRETURN, XK_MUSTRETURNEXIT },
    { XK_MUSTRETURNEXIT, XK_MAYEXIT, XK_MAYRETURNEXIT },
    { XK_UNKNOWN, XK_GOTO, XK_MAYGOTO },
    { XK_MAYGOTO, XK_ERROR, XK_ERROR },
    { XK_ERROR, XK_MUSTEXIT, XK_ERROR },
  };
  for (auto &c : cases) {
    EXPECT_EQ(exitkind_combine(c.a, c.b), c.res) << exitkind_unparse(c.a) << " / " << exitkind_unparse(c.b);
  }
  // A certain or one-sided exit weakens to its "may" form, but a kind that never escapes has
  // nothing to weaken.
  EXPECT_EQ(exitkind_makeConditional(XK_TRUEEXIT), XK_MAYEXIT);
  EXPECT_EQ(exitkind_makeConditional(XK_MUSTRETURNEXIT), XK_MAYRETURNEXIT);
  EXPECT_EQ(exitkind_makeConditional(XK_NEVERESCAPE), XK_NEVERESCAPE);
}

TEST(varKindsCombine, AliasKindRules) {
  // Compatibility is directional: unique is accepted where temp is wanted, not the reverse.
  // Implicit temp goes with unknown in both orders, whereas explicit temp followed by unknown is
  // refused.
  struct { alkind a, b; bool res; } compat[] = {
    { AK_UNIQUE, AK_TEMP, true }, { AK_TEMP, AK_UNIQUE, false },
    { AK_ONLY, AK_KEEP, true }, { AK_KEEP, AK_ONLY, true }, { AK_FRESH, AK_IMPONLY, true },
    { AK_KEPT, AK_ONLY, false }, { AK_SHARED, AK_TEMP, false }, { AK_OWNED, AK_DEPENDENT, false },
    { AK_IMPTEMP, AK_UNKNOWN, true }, { AK_TEMP, AK_UNKNOWN, false }, { AK_STACK, AK_UNKNOWN, true },
    { AK_UNKNOWN, AK_IMPTEMP, true }, { AK_UNKNOWN, AK_ONLY, false }, { AK_KEPT, AK_ERROR, true },
    { AK_LOCAL, AK_REFS, true }, { AK_LOCAL, AK_ONLY, false }, { AK_DEPENDENT, AK_IMPDEPENDENT, true },
  };
  for (auto &c : compat) {
    EXPECT_EQ(alkind_isCompatible(c.a, c.b), c.res) << alkind_unparse(c.a) << " / " << alkind_unparse(c.b);
  }

  // The second kind often replaces the first, as shared does over only, but an unknown second kind
  // leaves temp standing, temp doesn't displace only, and stack holds against only.
  EXPECT_EQ(alkind_derive(AK_ONLY, AK_SHARED), AK_SHARED);
  EXPECT_EQ(alkind_derive(AK_ONLY, AK_TEMP), AK_ONLY);
  EXPECT_EQ(alkind_derive(AK_TEMP, AK_UNKNOWN), AK_TEMP);
  EXPECT_EQ(alkind_derive(AK_TEMP, AK_ONLY), AK_ONLY);
  EXPECT_EQ(alkind_derive(AK_STACK, AK_ONLY), AK_STACK);
  EXPECT_EQ(alkind_derive(AK_UNKNOWN, AK_KEEP), AK_KEEP);

  // Implicit only comes back unchanged, unlike the other two implicit kinds, so callers can't rely
  // on the result being explicit.
  EXPECT_EQ(alkind_makeExplicit(AK_IMPONLY), AK_IMPONLY);
  EXPECT_EQ(alkind_makeExplicit(AK_IMPTEMP), AK_TEMP);
  EXPECT_EQ(alkind_makeExplicit(AK_IMPDEPENDENT), AK_DEPENDENT);

  // Equality is looser than ==: implicit and explicit forms match, and the error kind matches
  // shared.
  EXPECT_TRUE(alkind_equal(AK_IMPONLY, AK_ONLY));
  EXPECT_TRUE(alkind_equal(AK_TEMP, AK_IMPTEMP));
  EXPECT_TRUE(alkind_equal(AK_ERROR, AK_SHARED));
  EXPECT_FALSE(alkind_equal(AK_ONLY, AK_KEEP));

  // An unknown or local kind gives way to the other side; between two definite kinds, as with keep
  // and temp, the first stays.
  EXPECT_EQ(alkind_combineConj(AK_UNKNOWN, AK_ONLY), AK_ONLY);
  EXPECT_EQ(alkind_combineConj(AK_ONLY, AK_LOCAL), AK_ONLY);
  EXPECT_EQ(alkind_combineConj(AK_LOCAL, AK_TEMP), AK_TEMP);
  EXPECT_EQ(alkind_combineConj(AK_KEEP, AK_TEMP), AK_KEEP);

  // The results are compared exactly, so returning some other negative or positive number would
  // fail.
  EXPECT_EQ(nstate_compare(NS_ERROR, NS_IMPLICITNOTNULL), -1);
  EXPECT_EQ(nstate_compare(NS_DEFNULL, NS_NOTNULL), 1);
  EXPECT_EQ(nstate_compare(NS_RELNULL, NS_RELNULL), 0);
}
