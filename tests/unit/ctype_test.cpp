// The type table: fixed entries, interning, cached texts, matching, type
// arithmetic and the type queries.
#include <gtest/gtest.h>

#include "test_support.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "basic.h"
#include "cstring.h"
#include "message.h"
#include "flags.h"
#include "context.h"
#include "ctype.h"
#include "ctbase.h"
#include "enumNameList.h"
#include "ynm.h"
#include "fileloc.h"
#include "fileTable.h"
#include "llmain.h"
#include "usymtab.h"
#include "uentry.h"
#include "uentryList.h"
#include "sRef.h"
#include "varKinds.h"

namespace {

using garvek_test::take;
using garvek_test::flat;
using garvek_test::WideLines;

// The return by value copies the text into a std::string, so the comparisons are by content and
// the result does not depend on the table keeping its cached text unchanged.
std::string text(ctype c) { return ctype_unparse(c); }

// A fresh table with its fixed entries; every flag the test changes is
// put back afterwards.
class ctypeTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so the context is shared by all of them. That is
  // why a flag changed in one test must be put back before the next.
  static void SetUpTestSuite() { garvek_test::ensureContext(); }
  // Reset comes before init, so each test starts with just the 58 fixed entries, indices 0 to 57.
  // The literal indices used below, such as 58 for the first type a test makes itself, rely on
  // this.
  void SetUp() override {
    cttable_reset();
    cttable_init();
    // A known starting point for the flags the type modules read.
    for (flagcode f : {FLG_SHOWALLCONJS, FLG_CHARINT, FLG_BOOLINT, FLG_ENUMINT, FLG_RELAXQUALS,
                       FLG_RELAXTYPES, FLG_IGNOREQUALS, FLG_IGNORESIGNS, FLG_FLOATDOUBLE,
                       FLG_VOIDABSTRACT, FLG_CASTFCNPTR, FLG_FORWARDDECL, FLG_MATCHANYINTEGRAL,
                       FLG_LONGINTEGRAL, FLG_LONGUNSIGNEDINTEGRAL}) {
      // Going through setFlag rather than writing the flag directly records the value it had
      // before the test, which TearDown needs.
      setFlag(f, false);
    }
  }
  // Restores with direct writes from the recorded values. Flags missing from the list in SetUp,
  // such as FLG_DUPLICATEQUALS or FLG_PARAMIMPTEMP, are covered too, provided the test changed
  // them through setFlag.
  void TearDown() override {
    for (auto &p : saved) context_setFlagDirect(p.first, p.second ? 1 : 0);
    saved.clear();
  }
  // Only the first change of a flag records its old value. When a test switches FLG_SHOWALLCONJS
  // on and off again, SetUp has already stored the value from outside, and the later calls must
  // not replace it with one of the test's own.
  void setFlag(flagcode f, bool v) {
    if (saved.find(f) == saved.end()) saved[f] = context_getFlag(f);
    context_setFlagDirect(f, v ? 1 : 0);
  }
  // Holds for each flag touched the value it had before the current test; emptied in TearDown.
  std::map<flagcode, bool> saved;
};

// Pins the layout of the fixed entries: 19 plain types at 0 to 18, their pointers at 19 to 37,
// their arrays at 38 to 56 and the undefined entry at 57, which makes 3 * 19 + 1 = 58. Other tests
// here use these numbers directly, so a change of layout shows up in this test first.
TEST_F(ctypeTest, FixedEntriesIndicesAndTexts) {
  EXPECT_EQ(cttable_size(), 58);

  // The negative keys are marker values, not positions in the table, yet they have texts as well.
  // Index 2 is left out because the name of the boolean type is not a fixed string.
  const std::map<ctype, std::string> texts = {
      {0, "?"},
      {1, "void"},
      {3, "unsigned char"},
      {4, "char"},
      {5, "int"},
      {6, "unsigned int"},
      {7, "short int"},
      {8, "unsigned short int"},
      {9, "long int"},
      {10, "unsigned long int"},
      {11, "long long"},
      {12, "unsigned long long"},
      {13, "arbitrary integral type"},
      {14, "arbitrary unsigned integral type"},
      {15, "arbitrary signed integral type"},
      {16, "float"},
      {17, "double"},
      {18, "long double"},
      {19, "? *"},
      {20, "void *"},
      {23, "char *"},
      {24, "int *"},
      {37, "long double *"},
      {38, "? []"},
      {42, "char []"},
      {56, "long double []"},
      {57, "<<undef>>"},
      {-23, "..."},
      {-37, "-"},
  };
  for (const auto &p : texts) EXPECT_EQ(text(p.first), p.second) << "type " << p.first;
  // The printed name of the boolean type comes from the context, so the expected text is asked for
  // there instead of being written out.
  EXPECT_EQ(text(ctype_bool), context_printBoolName());

  // The links of the fixed entries follow a plain offset. For int, index 5, the pointer is 19 + 5
  // = 24 and the array is 38 + 5 = 43; for long double, index 18, they are 37 and 56.
  for (int i = 0; i <= 18; i++) {
    EXPECT_EQ(ctype_makePointer(i), 19 + i);
    EXPECT_EQ(ctype_makeArray(i), 38 + i);
  }
  EXPECT_EQ(cttable_size(), 58) << "the fixed links add no entries";

  // Index 19 is "? *", already a pointer, and has no fixed pointer of its own. The first request
  // therefore appends an entry at 58, and the second follows the stored link back to it.
  ctype pp = ctype_makePointer(19);
  EXPECT_EQ(pp, 58);
  EXPECT_EQ(ctype_makePointer(19), 58);
  EXPECT_EQ(text(ctype_makePointer(ctype_string)), "char **");
  EXPECT_EQ(text(ctype_makePointer(ctype_makePointer(ctype_string))), "char ***");
}

TEST_F(ctypeTest, TableListingShowsCachedTexts) {
  std::string listing = take(cttable_unparse());
  // A line holds the index, a tab, the text padded to 20 columns (3 letters and 17 blanks for
  // int), and then the links to base, pointer and array. For int these are -2, as a plain type has
  // no base, then 24 and 43.
  EXPECT_NE(listing.find("5\tint" + std::string(17, ' ') + " [-2] [24] [43]\n"), std::string::npos) << listing;
  EXPECT_EQ(listing.find("23\t"), std::string::npos) << "char * is not printed yet";
  // Called only for its side effect: printing char * fills the cached text of entry 23, and from
  // then on the listing includes it.
  text(ctype_string);
  listing = take(cttable_unparse());
  // The base of char * is 4, char. The two -1 values say that neither a pointer to it nor an array
  // of it has been made yet, so this check must come before anything that builds char **.
  EXPECT_NE(listing.find("23\tchar *" + std::string(14, ' ') + " [4] [-1] [-1]\n"), std::string::npos) << listing;
}

TEST_F(ctypeTest, KindsOfEntries) {
  WideLines wide;
  EXPECT_EQ(ctype_getKind(ctype_int), CTK_PLAIN);
  EXPECT_EQ(ctype_getKind(ctype_string), CTK_PTR);
  // 42 is the fixed char [], that is 38 + 4.
  EXPECT_EQ(ctype_getKind(42), CTK_ARRAY);
  EXPECT_EQ(ctype_getKind(ctype_sentinel), CTK_INVALID);
  EXPECT_EQ(ctype_getKind(ctype_makeConj(ctype_int, ctype_char)), CTK_COMPLEX);
  EXPECT_EQ(ctype_getKind(ctype_makeFixedArray(ctype_int, 3)), CTK_ARRAY);

  // An integer outside the kinds is reported on stderr and answered with CTK_INVALID. The value -3
  // is a real kind, CTK_EMPTY, so negative input is not refused as such.
  testing::internal::CaptureStderr();
  EXPECT_EQ(ctkind_fromInt(4), CTK_INVALID);
  EXPECT_EQ(ctkind_fromInt(-3), CTK_EMPTY);
  std::string err = flat(testing::internal::GetCapturedStderr());
  EXPECT_NE(err.find("ctkind_fromInt: out of range: 4"), std::string::npos) << err;
}

TEST_F(ctypeTest, SpecialValuesAnswerAsUnknown) {
  WideLines wide;
  // Pairs an index that names no entry with the report its lookup must give. The three special
  // values and a number past the end of the table each have a report of their own.
  struct Case {
    ctype c;
    const char *report;
  } cases[] = {
      {-2, "ctype_getCtentry: ctype invalid (ctype_undefined)"},
      {-1, "ctype_getCtentry: ctype dne"},
      {-3, "ctype_getCtentry: ctype unknown"},
      {999, "ctype_getCtentry: ctype out of range: 999"},
  };
  for (const Case &k : cases) {
    testing::internal::CaptureStderr();
    // After the report the lookup carries on as if it had been given the unknown type, so the
    // answer is the pointer to type 0, 19 + 0 = 19. Nothing may be stored for the bad index, which
    // the size check after the loop confirms.
    EXPECT_EQ(ctype_makePointer(k.c), 19) << k.c;
    std::string err = flat(testing::internal::GetCapturedStderr());
    EXPECT_NE(err.find(k.report), std::string::npos) << err;
  }
  EXPECT_EQ(cttable_size(), 58);
}

TEST_F(ctypeTest, StructureLookupOutsideTheTableIsFatal) {
  // Unlike the entry lookup in the test above, which reports and goes on, this one ends the
  // process with exit code 8. EXPECT_EXIT runs the call in a child process, so the test program
  // itself survives, and matches the message against what the child writes to stderr.
  EXPECT_EXIT(ctype_getCtbase(-37), testing::ExitedWithCode(8),
              "ctype_getCtbase: ctype out of range: -37");
}

TEST_F(ctypeTest, EmptyTableHandsOutItsOwnEntry) {
  // Between reset and init the table has no entries at all. A lookup then answers with a
  // stand-alone empty entry, of kind CTK_EMPTY, instead of reaching into the table.
  cttable_reset();
  EXPECT_EQ(ctype_getKind(5), CTK_EMPTY);
  EXPECT_EQ(text(5), "<<undef>>");
  // After init index 5 must be int again, so the answer given while the table was empty must not
  // have been kept anywhere.
  cttable_init();
  EXPECT_EQ(text(5), "int");
}

TEST_F(ctypeTest, ResetAndInitAgainRebuildsTheFixedEntries) {
  // This is the first type made after init, so it takes index 58.
  ctype c = ctype_makeConj(ctype_int, ctype_char);
  EXPECT_EQ(c, 58);
  cttable_reset();
  cttable_init();
  EXPECT_EQ(cttable_size(), 58);
  EXPECT_EQ(ctype_makeConj(ctype_int, ctype_char), 58) << "the memo names the new table";
  // The index alone proves little, since a remembered 58 from the old table would look the same.
  // Only a conjunction really stored at 58 in the new table passes this check.
  EXPECT_TRUE(ctype_isConj(58));
}

TEST_F(ctypeTest, UserAndAbstractTypesAreMadeOncePerIdAndTable) {
  // One id can name both a user type and an abstract type, so the kind has to be part of the
  // lookup and the two must get different indices.
  ctype u = ctype_createUser(7);
  ctype a = ctype_createAbstract(7);
  EXPECT_NE(u, a);
  /* many other entries in between do not hide them */
  for (int i = 0; i < 300; i++) (void)ctype_createUser(100 + i);
  EXPECT_EQ(ctype_createUser(7), u);
  EXPECT_EQ(ctype_createAbstract(7), a);
  EXPECT_NE(ctype_createUser(8), u);
  /* a new table forgets them */
  cttable_reset();
  cttable_init();
  // The order of creation is swapped on purpose. The abstract type, made second in the old table,
  // now comes first and must take the first free index; a remembered index would be one higher or
  // belong to no entry.
  ctype again = ctype_createAbstract(7);
  EXPECT_EQ(again, ctype_firstFree);
  EXPECT_TRUE(ctype_isAbstract(again));
  EXPECT_EQ(ctype_createUser(7), ctype_firstFree + 1);
}

// Shows the ways in which a type asked for twice is or is not shared: through a remembered slot,
// through a search of the most recent entries, or not at all. Code that compares types by index
// alone must know which case it is in.
TEST_F(ctypeTest, InterningWindow) {
  // The memo: int | char always gives one index.
  ctype ic = ctype_makeConj(ctype_int, ctype_char);
  EXPECT_EQ(ctype_makeConj(ctype_int, ctype_char), ic);

  // char | int has no slot: found again within the window ...
  ctype ci = ctype_makeConj(ctype_char, ctype_int);
  EXPECT_NE(ci, ic);
  EXPECT_EQ(ctype_makeConj(ctype_char, ctype_int), ci);
  // ... but not once 16 newer entries lie after it.
  for (int i = 0; i < 16; i++) ctype_makeFixedArray(ctype_int, i);
  EXPECT_NE(ctype_makeConj(ctype_char, ctype_int), ci);

  // 15 newer entries keep it in the window.
  ctype e1 = ctype_makeExplicitConj(ctype_int, ctype_float);
  for (int i = 0; i < 14; i++) ctype_makeFixedArray(ctype_int, i);
  EXPECT_EQ(ctype_makeExplicitConj(ctype_int, ctype_float), e1);

  // Explicit and implicit conjunctions are different types.
  EXPECT_NE(ctype_makeConj(ctype_int, ctype_float), ctype_makeExplicitConj(ctype_int, ctype_float));

  // Fixed arrays and functions are always new.
  EXPECT_NE(ctype_makeFixedArray(ctype_int, 10), ctype_makeFixedArray(ctype_int, 10));
  EXPECT_NE(ctype_makeFunction(ctype_int, NULL), ctype_makeFunction(ctype_int, NULL));

  // Two enums made separately are never the same type.
  ctype en1 = ctype_createEnum(cstring_copy("color"), enumNameList_single(cstring_copy("red")));
  ctype en2 = ctype_createEnum(cstring_copy("color"), enumNameList_single(cstring_copy("red")));
  EXPECT_NE(en1, en2);
  EXPECT_LT(ctype_compare(en1, en2), 0) << "enums sort by creation";
  EXPECT_GT(ctype_compare(en2, en1), 0);
}

TEST_F(ctypeTest, StructsWithDifferentTagsStayDifferent) {
  // A NULL field list makes a structure known by its tag alone, so the tag is the only thing that
  // can keep a and b apart in texts, matching and interning.
  ctype a = ctype_createStruct(cstring_copy("a"), NULL);
  ctype b = ctype_createStruct(cstring_copy("b"), NULL);
  EXPECT_NE(a, b);
  EXPECT_EQ(text(a), "struct a");
  EXPECT_EQ(text(b), "struct b");
  EXPECT_FALSE(ctype_match(a, b));
  EXPECT_TRUE(ctype_match(a, a));
  EXPECT_EQ(ctype_createStruct(cstring_copy("a"), NULL), a) << "same tag and fields";
  EXPECT_TRUE(ctype_isStruct(a));
  EXPECT_FALSE(ctype_isUnion(a));
  // Structs and unions with the same tag and the same fields are still different types, as the
  // kind takes part in the comparison.
  ctype u = ctype_createUnion(cstring_copy("a"), NULL);
  EXPECT_NE(u, a);
  EXPECT_EQ(text(u), "union a");
  EXPECT_TRUE(ctype_isStructOrUnion(u));
}

// Covers conjunctions with two, three and four alternatives that the memo remembers. Each repeated
// request must give the index of the first.
TEST_F(ctypeTest, ConjunctionMemoSlots) {
  ctype ib = ctype_makeConj(ctype_int, ctype_bool);
  ctype iv = ctype_makeConj(ctype_int, ctype_voidPointer);
  EXPECT_EQ(ctype_makeConj(ctype_int, ctype_bool), ib);
  ctype ibf = ctype_makeConj(ib, ctype_float);
  EXPECT_EQ(ctype_makeConj(ib, ctype_float), ibf);
  // Two routes lead to the alternatives int, void *, bool and float. The route adding bool before
  // float is built first, so its index is the one the other route must return, although the order
  // of the last two alternatives differs.
  ctype ivb = ctype_makeConj(iv, ctype_bool);
  ctype ivbf = ctype_makeConj(ivb, ctype_float);
  ctype ivf = ctype_makeConj(iv, ctype_float);
  EXPECT_EQ(ctype_makeConj(ivf, ctype_bool), ivbf) << "ivb|float and ivf|bool share a slot";
  ctype cuc = ctype_makeConj(ctype_char, ctype_uchar);
  // 20 new entries move cuc out of the search of recent entries, which leaves the memo as the only
  // way to find it again.
  for (int i = 0; i < 20; i++) ctype_makeFixedArray(ctype_int, i);
  EXPECT_EQ(ctype_makeConj(ctype_char, ctype_uchar), cuc) << "slots work beyond the window";
  EXPECT_EQ(ctype_makeConj(ctype_int, ctype_voidPointer), iv);
}

TEST_F(ctypeTest, TextsOfDerivedTypes) {
  ctype arr10 = ctype_makeFixedArray(ctype_int, 10);
  EXPECT_EQ(text(arr10), "int [10]");
  // Declarators nest arrays in the order the grammar meets them.
  EXPECT_EQ(text(ctype_makeFixedArray(ctype_makeArray(ctype_int), 10)), "int [] [10]");
  EXPECT_EQ(text(ctype_makeArray(ctype_string)), "char * []");
  // The text of an expected-function type shows its base as a pointer, so int is printed as "int
  // *" inside the brackets.
  EXPECT_EQ(text(ctype_makeExpFcn(ctype_int)), "<expf: int *>");

  // In a declaration the name goes inside the type text: after the stars, before the array
  // brackets, and once for each alternative of an explicit conjunction.
  struct Decl {
    ctype c;
    const char *name;
    const char *want;
  } decls[] = {
      {ctype_int, "x", "int x"},
      {ctype_intPointer, "p", "int *p"},
      {ctype_makePointer(ctype_string), "pp", "char **pp"},
      {ctype_makeArray(ctype_int), "a", "int a[]"},
      {arr10, "a", "int a[10]"},
      {ctype_unknown, "u", "? u"},
      {ctype_makeExplicitConj(ctype_int, ctype_char), "v", "int v | char v"},
  };
  for (const Decl &d : decls) {
    EXPECT_EQ(take(ctype_unparseDeclaration(d.c, cstring_copy(d.name))), d.want);
  }
}

TEST_F(ctypeTest, ConjunctionTextsFollowShowallconjs) {
  // The set holds an implicit conjunction, an explicit one, one of two pointers, and a pointer
  // whose base is a conjunction. The last depends on the flag only through its base, so its cached
  // text has to follow the flag too.
  ctype ic = ctype_makeConj(ctype_int, ctype_char);
  ctype ex = ctype_makeExplicitConj(ctype_int, ctype_char);
  ctype pp = ctype_makeConj(ctype_intPointer, ctype_string);
  ctype ptrToConj = ctype_makePointer(ic);

  // With the flag off an implicit conjunction shows only its first alternative, while an explicit
  // one shows both whatever the flag says. These calls also fill the text caches, which makes the
  // checks after the change of flag meaningful.
  EXPECT_EQ(text(ic), "int");
  EXPECT_EQ(text(ptrToConj), "int *");
  EXPECT_EQ(text(ex), "int | char");
  EXPECT_EQ(text(pp), "int *");

  setFlag(FLG_SHOWALLCONJS, true);
  EXPECT_EQ(text(ic), "int | char") << "a cached text never goes stale";
  EXPECT_EQ(text(ptrToConj), "int | char *");
  // Alternatives that are pointers are put in angle brackets, so that a star can be assigned to
  // the right one.
  EXPECT_EQ(text(pp), "<int *> | <char *>");
  EXPECT_EQ(take(ctype_unparseDeclaration(ic, cstring_copy("v"))), "int v | char v");

  // Switching back matters as much as switching on: the long texts just cached must not be handed
  // out now.
  setFlag(FLG_SHOWALLCONJS, false);
  EXPECT_EQ(text(ic), "int");
  EXPECT_EQ(take(ctype_unparseDeclaration(ic, cstring_copy("v"))), "int v");
}

TEST_F(ctypeTest, DeepTextKeepsItsOwnCache) {
  // The two forms differ in spacing for nested pointers, "char * *" against "char **", which makes
  // a mix-up of the two caches visible. Asking deep, plain and deep again catches an overwrite in
  // either direction.
  ctype pp = ctype_makePointer(ctype_string);
  EXPECT_EQ(std::string(ctype_unparseDeep(pp)), "char * *");
  EXPECT_EQ(text(pp), "char **") << "a deep print leaves the plain text alone";
  EXPECT_EQ(std::string(ctype_unparseDeep(pp)), "char * *");

  ctype ex = ctype_makeExplicitConj(ctype_int, ctype_char);
  // The deep text of an explicit conjunction names its first alternative only, while the plain
  // text keeps both.
  EXPECT_EQ(std::string(ctype_unparseDeep(ex)), "int");
  EXPECT_EQ(text(ex), "int | char");
}

TEST_F(ctypeTest, MatchingEntryPoints) {
  // The array without a size and the one of 10 elements separate two questions in the table:
  // whether an array stands for a pointer, and whether the size matters.
  ctype ia = ctype_makeArray(ctype_int);
  ctype fa = ctype_makeFixedArray(ctype_int, 10);

  struct Case {
    const char *what;
    // The entry points share one signature, so a row can name the function it calls. ctype_match
    // lets "..." meet the unknown type and arrays meet pointers; ctype_forceMatch refuses the
    // first and ctype_matchDef the second, though ctype_matchDef still ignores the array size.
    bool (*fn)(ctype, ctype);
    ctype a, b;
    bool want;
  } cases[] = {
      {"... vs unknown", ctype_match, ctype_elipsMarker, ctype_unknown, true},
      {"unknown vs ...", ctype_match, ctype_unknown, ctype_elipsMarker, true},
      {"... vs int", ctype_match, ctype_elipsMarker, ctype_int, false},
      {"force ... vs unknown", ctype_forceMatch, ctype_elipsMarker, ctype_unknown, false},
      {"force unknown vs ...", ctype_forceMatch, ctype_unknown, ctype_elipsMarker, false},
      {"force ... vs ...", ctype_forceMatch, ctype_elipsMarker, ctype_elipsMarker, true},
      {"int * vs int []", ctype_match, ctype_intPointer, ia, true},
      {"def int * vs int []", ctype_matchDef, ctype_intPointer, ia, false},
      {"int [10] vs int []", ctype_match, fa, ia, true},
      {"int [10] vs int *", ctype_match, fa, ctype_intPointer, true},
      {"def int [10] vs int *", ctype_matchDef, fa, ctype_intPointer, false},
      {"def int [10] vs int []", ctype_matchDef, fa, ia, true},
      {"unknown vs char *", ctype_match, ctype_unknown, ctype_string, true},
      {"int vs char", ctype_match, ctype_int, ctype_char, false},
      {"int * vs char *", ctype_match, ctype_intPointer, ctype_string, false},
      {"void * vs char *", ctype_match, ctype_voidPointer, ctype_string, true},
      {"char * vs void *", ctype_match, ctype_string, ctype_voidPointer, true},
      {"arg int vs int", ctype_matchArg, ctype_int, ctype_int, true},
  };
  for (const Case &k : cases) EXPECT_EQ(k.fn(k.a, k.b), k.want) << k.what;

  // With its four switches off the general matcher refuses "..." against the unknown type and
  // accepts "..." against itself, the same answers as the ctype_forceMatch rows above.
  EXPECT_FALSE(ctype_genMatch(ctype_elipsMarker, ctype_unknown, false, false, false, false));
  EXPECT_TRUE(ctype_genMatch(ctype_elipsMarker, ctype_elipsMarker, false, false, false, false));
}

TEST_F(ctypeTest, MatchDefLeavesRelaxqualsAsItWas) {
  setFlag(FLG_RELAXQUALS, true);
  EXPECT_TRUE(ctype_match(ctype_lint, ctype_int));
  EXPECT_FALSE(ctype_matchDef(ctype_lint, ctype_int)) << "definitions compare without relaxquals";
  // The flag is global, so a definition match that works without it must leave it on. The flag and
  // the behaviour that depends on it are both checked.
  EXPECT_TRUE(context_getFlag(FLG_RELAXQUALS));
  EXPECT_TRUE(ctype_match(ctype_lint, ctype_int));
}

TEST_F(ctypeTest, GenMatchStepOrder) {
  // A conjunction, an enum, a function and a pointer to it cover the special cases that are
  // decided before types are compared as they stand.
  ctype ic = ctype_makeConj(ctype_int, ctype_char);
  ctype en = ctype_createEnum(cstring_copy("e"), enumNameList_single(cstring_copy("A")));
  ctype fcn = ctype_makeFunction(ctype_int, NULL);
  ctype fptr = ctype_makePointer(fcn);

  // Conjunctions match through either alternative, on either side.
  EXPECT_TRUE(ctype_match(ic, ctype_char));
  EXPECT_TRUE(ctype_match(ic, ctype_int));
  EXPECT_TRUE(ctype_match(ctype_char, ic));
  EXPECT_FALSE(ctype_match(ic, ctype_double));

  // Unknown against any other kind.
  EXPECT_TRUE(ctype_match(ctype_intPointer, ctype_unknown));

  // bool against an integral primitive: boolint decides (char only with charint).
  EXPECT_FALSE(ctype_match(ctype_bool, ctype_int));
  // boolint opens int to bool in both directions, but char stays closed until charint is on as
  // well.
  setFlag(FLG_BOOLINT, true);
  EXPECT_TRUE(ctype_match(ctype_bool, ctype_int));
  EXPECT_TRUE(ctype_match(ctype_int, ctype_bool));
  EXPECT_FALSE(ctype_match(ctype_bool, ctype_char));
  setFlag(FLG_CHARINT, true);
  EXPECT_TRUE(ctype_match(ctype_bool, ctype_char));
  // Switched off again so that the enum checks below depend on enumint alone and not on char
  // counting as an integer.
  setFlag(FLG_CHARINT, false);

  // enum against an integral primitive: enumint decides.
  EXPECT_FALSE(ctype_match(en, ctype_int));
  setFlag(FLG_ENUMINT, true);
  EXPECT_TRUE(ctype_match(en, ctype_int));
  EXPECT_TRUE(ctype_match(ctype_int, en));

  // A pointer to a function against the function.
  EXPECT_TRUE(ctype_match(fptr, fcn));
  EXPECT_TRUE(ctype_match(fcn, fptr));

  // Pointers to void and to functions: castfcnptr decides.
  EXPECT_TRUE(ctype_match(ctype_voidPointer, fptr));
  setFlag(FLG_CASTFCNPTR, true);
  EXPECT_FALSE(ctype_match(ctype_voidPointer, fptr));
  EXPECT_FALSE(ctype_match(fptr, ctype_voidPointer));

  // A pointer to a pointer against a pointer to a function.
  EXPECT_FALSE(ctype_match(ctype_makePointer(ctype_intPointer), ctype_makePointer(fptr)));

  // Under pointers the comparison is deep: relaxquals does not widen there.
  setFlag(FLG_RELAXQUALS, true);
  // relaxquals works in one direction only. long as the first type accepts int, but int as the
  // first type does not accept long, so the order of the arguments matters to callers.
  EXPECT_TRUE(ctype_match(ctype_lint, ctype_int));
  EXPECT_FALSE(ctype_match(ctype_int, ctype_lint));
  EXPECT_FALSE(ctype_match(ctype_makePointer(ctype_lint), ctype_intPointer));
  // A fixed array keeps the depth it was asked with.
  EXPECT_TRUE(ctype_match(ctype_makeFixedArray(ctype_lint, 2), ctype_makeFixedArray(ctype_int, 3)));
  // An array without a size is compared deeply, like a pointer, so its element types have to match
  // without the help of relaxquals. For fixed arrays the help still applies, and their sizes 2 and
  // 3 do not count.
  EXPECT_FALSE(ctype_match(ctype_makeArray(ctype_lint), ctype_makeArray(ctype_int)));
}

TEST_F(ctypeTest, SameAltTypesAndSameName) {
  // The alternatives are char, int in one conjunction and int, char in the other. They have
  // different indices, and the comparison has to treat them as sets.
  ctype a = ctype_makeConj(ctype_char, ctype_int);
  ctype b = ctype_makeConj(ctype_int, ctype_char);
  ctype c = ctype_makeConj(ctype_int, ctype_double);
  EXPECT_TRUE(ctype_sameAltTypes(a, b));
  EXPECT_TRUE(ctype_sameAltTypes(a, a));
  EXPECT_FALSE(ctype_sameAltTypes(a, c));

  EXPECT_TRUE(ctype_sameName(ctype_int, ctype_int));
  // This holds because showallconjs is off, so b prints only its first alternative. Names are
  // compared as printed texts, not as types.
  EXPECT_TRUE(ctype_sameName(b, ctype_int)) << "both print as int";
  EXPECT_FALSE(ctype_sameName(ctype_int, ctype_char));
}

TEST_F(ctypeTest, AlmostEqualAndCompare) {
  // Near-equality overlooks the size of an array, and whether it has one, but not the element
  // type. It also gives no leeway to plain types: int and long stay different.
  ctype f10 = ctype_makeFixedArray(ctype_int, 10);
  ctype f20 = ctype_makeFixedArray(ctype_int, 20);
  EXPECT_TRUE(ctype_almostEqual(f10, ctype_makeArray(ctype_int)));
  EXPECT_TRUE(ctype_almostEqual(ctype_makeArray(ctype_int), f10));
  EXPECT_TRUE(ctype_almostEqual(f10, f20));
  EXPECT_FALSE(ctype_almostEqual(f10, ctype_makeArray(ctype_char)));
  EXPECT_FALSE(ctype_almostEqual(ctype_int, ctype_lint));

  // Complex types sort after all others.
  ctype conj = ctype_makeConj(ctype_int, ctype_char);
  // The answer is exactly 1 or -1, not merely a sign, and turns round with the arguments. For two
  // plain types the order agrees with the index: int, 5, comes after char, 4.
  EXPECT_EQ(ctype_compare(conj, ctype_int), 1);
  EXPECT_EQ(ctype_compare(ctype_int, conj), -1);
  EXPECT_EQ(ctype_compare(ctype_int, ctype_char), 1);
  EXPECT_EQ(ctype_compare(ctype_elipsMarker, conj), -1);
  // char | int has no memo slot, but the second request comes directly after the first and finds
  // the same entry among the recent ones, so a type is compared with itself.
  EXPECT_EQ(ctype_compare(ctype_makeConj(ctype_char, ctype_int), ctype_makeConj(ctype_char, ctype_int)), 0);
}

TEST_F(ctypeTest, CombineWordsWithoutMessages) {
  WideLines wide;
  // t is the type built so far, q the next word to add and want the result. Adding unsigned to
  // long gives unsigned long, a second long gives long long, and long on double gives long double.
  // An unknown type on either side leaves the other as it is, and float added to char is dropped.
  struct Case {
    ctype t, q, want;
  } cases[] = {
      {ctype_int, ctype_uint, ctype_uint},
      {ctype_lint, ctype_uint, ctype_ulint},
      {ctype_sint, ctype_uint, ctype_usint},
      {ctype_char, ctype_uint, ctype_uchar},
      {ctype_llint, ctype_uint, ctype_ullint},
      {ctype_int, ctype_lint, ctype_lint},
      {ctype_uint, ctype_lint, ctype_ulint},
      {ctype_double, ctype_lint, ctype_ldouble},
      {ctype_lint, ctype_lint, ctype_llint},
      {ctype_ulint, ctype_lint, ctype_ullint},
      {ctype_int, ctype_sint, ctype_sint},
      {ctype_uint, ctype_sint, ctype_usint},
      {ctype_int, ctype_llint, ctype_llint},
      {ctype_uint, ctype_llint, ctype_ullint},
      {ctype_int, ctype_ulint, ctype_ulint},
      {ctype_int, ctype_usint, ctype_usint},
      {ctype_unknown, ctype_lint, ctype_lint},
      {ctype_lint, ctype_unknown, ctype_lint},
      {ctype_char, ctype_float, ctype_char},
  };
  for (const Case &k : cases) {
    EXPECT_EQ(ctype_combine(k.t, k.q), k.want) << k.t << " with " << k.q;
  }

  // The words of "unsigned long long" and "long long unsigned", met right to left.
  EXPECT_EQ(ctype_combine(ctype_combine(ctype_lint, ctype_lint), ctype_uint), ctype_ullint);
  EXPECT_EQ(ctype_combine(ctype_combine(ctype_uint, ctype_lint), ctype_lint), ctype_ullint);
  EXPECT_EQ(ctype_combine(ctype_combine(ctype_lint, ctype_uint), ctype_lint), ctype_ullint);

  // An enum counts as int; a conjunction combines its first alternative.
  ctype en = ctype_createEnum(cstring_copy("e"), enumNameList_single(cstring_copy("A")));
  EXPECT_EQ(ctype_combine(en, ctype_uint), ctype_uint);
  ctype conj = ctype_makeExplicitConj(ctype_int, ctype_char);
  // Only int is combined with long. The char alternative is untouched, and the result has to stay
  // an explicit conjunction, or its text would lose the second alternative.
  ctype cc = ctype_combine(conj, ctype_lint);
  EXPECT_TRUE(ctype_isExplicitConj(cc));
  EXPECT_EQ(ctype_getConjA(cc), ctype_lint);
  EXPECT_EQ(ctype_getConjB(cc), ctype_char);

  // Each of the four sign and size words stands for a complete type when used alone, so "unsigned"
  // means unsigned int.
  struct Word {
    qual q;
    ctype want;
  } words[] = {{QU_SIGNED, ctype_int}, {QU_UNSIGNED, ctype_uint}, {QU_LONG, ctype_lint}, {QU_SHORT, ctype_sint}};
  for (const Word &w : words) EXPECT_EQ(ctype_fromQual(w.q), w.want);
  testing::internal::CaptureStderr();
  // const says nothing about size or sign, so no type can be made of it. The call reports the word
  // and answers with the unknown type.
  EXPECT_EQ(ctype_fromQual(QU_CONST), ctype_unknown);
  std::string err = flat(testing::internal::GetCapturedStderr());
  EXPECT_NE(err.find("ctype_fromQual: invalid qualifier: const"), std::string::npos) << err;
}

TEST_F(ctypeTest, ArithmeticResult) {
  ctype en = ctype_createEnum(cstring_copy("e"), enumNameList_single(cstring_copy("A")));
  // The rows follow the usual arithmetic conversions of C, with char kept as char: two shorts give
  // int, but two chars give char. long long with unsigned long gives unsigned long long, because
  // the signed type is not taken to hold every value of the other. Enums count as int, and an
  // unknown operand yields to the other one.
  struct Case {
    ctype a, b, want;
  } cases[] = {
      {ctype_float, ctype_int, ctype_float},
      {ctype_int, ctype_float, ctype_float},
      {ctype_float, ctype_double, ctype_double},
      {ctype_double, ctype_ldouble, ctype_ldouble},
      {ctype_double, ctype_lint, ctype_double},
      {ctype_lint, ctype_uint, ctype_lint},
      {ctype_ulint, ctype_lint, ctype_ulint},
      {ctype_int, ctype_uint, ctype_uint},
      {ctype_llint, ctype_int, ctype_llint},
      {ctype_ullint, ctype_llint, ctype_ullint},
      {ctype_sint, ctype_char, ctype_int},
      {ctype_sint, ctype_sint, ctype_int},
      {ctype_usint, ctype_usint, ctype_int},
      {ctype_sint, ctype_usint, ctype_int},
      {ctype_usint, ctype_uint, ctype_uint},
      {ctype_llint, ctype_ulint, ctype_ullint},
      {ctype_ulint, ctype_llint, ctype_ullint},
      {ctype_uint, ctype_llint, ctype_llint},
      {en, en, ctype_int},
      {ctype_char, ctype_char, ctype_char},
      {ctype_uchar, ctype_int, ctype_int},
      {ctype_char, ctype_uchar, ctype_uchar},
      {en, ctype_char, ctype_int},
      {ctype_char, en, ctype_int},
      {ctype_int, ctype_int, ctype_int},
      {ctype_unknown, ctype_intPointer, ctype_intPointer},
      {ctype_string, ctype_unknown, ctype_string},
  };
  for (const Case &k : cases) {
    EXPECT_EQ(ctype_arithmeticResult(k.a, k.b), k.want) << k.a << " op " << k.b;
  }
  EXPECT_TRUE(ctype_isRealNumeric(en)) << "an enumeration is a number";
}

TEST_F(ctypeTest, WiderOf) {
  // Between signed and unsigned of one size the unsigned type wins in either order, and double
  // wins over int. For unsigned long and unsigned long long the first argument is the answer, so
  // the result can depend on the order.
  struct Case {
    ctype a, b, want;
  } cases[] = {
      {ctype_int, ctype_uint, ctype_uint},
      {ctype_uint, ctype_int, ctype_uint},
      {ctype_int, ctype_double, ctype_double},
      {ctype_int, ctype_lint, ctype_lint},
      {ctype_sint, ctype_int, ctype_int},
      {ctype_int, ctype_sint, ctype_int},
      {ctype_llint, ctype_ullint, ctype_ullint},
      {ctype_ulint, ctype_ullint, ctype_ulint},
  };
  for (const Case &k : cases) EXPECT_EQ(ctype_widerOf(k.a, k.b), k.want) << k.a << ", " << k.b;
  // A conjunction that contains the first type does not count as wider than it, and the plain type
  // is returned.
  EXPECT_EQ(ctype_widerOf(ctype_int, ctype_makeConj(ctype_int, ctype_char)), ctype_int);
}

TEST_F(ctypeTest, ConjunctionNarrowing) {
  ctype iv = ctype_makeConj(ctype_int, ctype_voidPointer);
  // The narrowing functions write through the pointer, so each check works on the copy v and looks
  // at both the answer and the new value. For int | void * only int is integral, and v becomes
  // int.
  ctype v = iv;
  EXPECT_TRUE(ctype_conjNarrowInt(&v));
  EXPECT_EQ(v, ctype_int);

  // The numeric alternative stands second here, so narrowing must look at both sides and not just
  // at the first.
  v = ctype_makeConj(ctype_voidPointer, ctype_double);
  EXPECT_TRUE(ctype_conjNarrowNumeric(&v));
  EXPECT_EQ(v, ctype_double);

  // charint makes char integral too. With both alternatives acceptable there is nothing to drop,
  // so the answer is true and v keeps the conjunction.
  setFlag(FLG_CHARINT, true);
  v = ctype_makeConj(ctype_int, ctype_char);
  ctype before = v;
  EXPECT_TRUE(ctype_conjNarrowInt(&v));
  EXPECT_EQ(v, before) << "both alternatives are integral: unchanged";

  // A type without an integral alternative gives false, and the caller's variable must be left as
  // it was.
  v = ctype_string;
  EXPECT_FALSE(ctype_conjNarrowInt(&v));
  EXPECT_EQ(v, ctype_string);
}

TEST_F(ctypeTest, IntegralAndCharacterQueries) {
  ctype en = ctype_createEnum(cstring_copy("e"), enumNameList_single(cstring_copy("A")));

  // First round with the integer flags off, as SetUp leaves them. The unknown type already counts
  // as int, while char, enums and bool do not; for isNumeric an enum counts without a flag.
  EXPECT_TRUE(ctype_isInt(ctype_unknown));
  EXPECT_FALSE(ctype_isInt(ctype_char));
  EXPECT_FALSE(ctype_isInt(en));
  EXPECT_FALSE(ctype_isInt(ctype_bool));
  EXPECT_TRUE(ctype_isNumeric(en));
  EXPECT_TRUE(ctype_isCharLike(ctype_uchar));
  EXPECT_FALSE(ctype_isCharLike(ctype_int));
  // The three flags stay on for the rest of the test, so the rows of the table below are answered
  // with char, enums and bool accepted as integers.
  setFlag(FLG_CHARINT, true);
  setFlag(FLG_ENUMINT, true);
  setFlag(FLG_BOOLINT, true);
  EXPECT_TRUE(ctype_isInt(ctype_char));
  EXPECT_TRUE(ctype_isInt(en));
  EXPECT_TRUE(ctype_isInt(ctype_bool));
  EXPECT_TRUE(ctype_isCharLike(ctype_int));
  EXPECT_TRUE(ctype_isBool(ctype_int));
  EXPECT_TRUE(ctype_isRealInt(en));

  // A query with a type and the answer expected of it. Going by the answers, isIntOrShortKind
  // accepts long but not long long, isPlainChar accepts the unknown type, and isUnsignedIntegral
  // refuses the arbitrary integral type that does not state a sign.
  struct Case {
    bool (*fn)(ctype);
    const char *name;
    ctype c;
    bool want;
  } cases[] = {
      {ctype_isUnsigned, "isUnsigned", ctype_ullint, true},
      {ctype_isUnsigned, "isUnsigned", ctype_ulint, true},
      {ctype_isUnsigned, "isUnsigned", ctype_unsignedintegral, true},
      {ctype_isUnsigned, "isUnsigned", ctype_llint, false},
      {ctype_isSigned, "isSigned", ctype_ullint, false},
      {ctype_isIntOrShortKind, "isIntOrShortKind", ctype_lint, true},
      {ctype_isIntOrShortKind, "isIntOrShortKind", ctype_llint, false},
      {ctype_isPlainChar, "isPlainChar", ctype_unknown, true},
      {ctype_isUnsignedChar, "isUnsignedChar", ctype_uchar, true},
      {ctype_isRealPrim, "isRealPrim", ctype_float, true},
      {ctype_isDoubleOrLongDouble, "isDoubleOrLongDouble", ctype_float, false},
      {ctype_isCharPointer, "isCharPointer", ctype_string, true},
      {ctype_isCharPointer, "isCharPointer", ctype_makePointer(ctype_uchar), true},
      {ctype_isArbitraryIntegral, "isArbitraryIntegral", ctype_signedintegral, true},
      {ctype_isSignedIntegral, "isSignedIntegral", ctype_signedintegral, true},
      {ctype_isUnsignedIntegral, "isUnsignedIntegral", ctype_anyintegral, false},
      {ctype_isIntCompatible, "isIntCompatible", ctype_sint, false},
      {ctype_isIntCompatible, "isIntCompatible", ctype_char, true},
      {ctype_isManifestBool, "isManifestBool", ctype_bool, true},
      {ctype_isManifestBool, "isManifestBool", ctype_int, false},
  };
  for (const Case &k : cases) EXPECT_EQ(k.fn(k.c), k.want) << k.name << " " << k.c;

  setFlag(FLG_RELAXQUALS, true);
  // The same question was answered false in the table above; only relaxquals has changed in
  // between.
  EXPECT_TRUE(ctype_isIntCompatible(ctype_sint)) << "int accepts short under relaxquals";
}

TEST_F(ctypeTest, KindQueries) {
  ctype fa = ctype_makeFixedArray(ctype_int, 4);
  ctype conjPA = ctype_makeConj(ctype_int, ctype_intPointer);
  ctype fcn = ctype_makeFunction(ctype_int, NULL);

  EXPECT_TRUE(ctype_isPointer(ctype_string));
  // "..." is a marker value and not an entry, so the kind queries must answer false for it.
  EXPECT_FALSE(ctype_isPointer(ctype_elipsMarker));
  EXPECT_FALSE(ctype_isArray(ctype_elipsMarker));
  EXPECT_FALSE(ctype_isFunction(ctype_elipsMarker));
  // A conjunction is a pointer as soon as one alternative is. Callers that need the pointer
  // alternative itself must still pick it out.
  EXPECT_TRUE(ctype_isPointer(conjPA)) << "an alternative is a pointer";
  EXPECT_TRUE(ctype_isRealPointer(conjPA));
  EXPECT_TRUE(ctype_isArray(fa));
  EXPECT_TRUE(ctype_isFixedArray(fa));
  EXPECT_FALSE(ctype_isIncompleteArray(fa));
  EXPECT_TRUE(ctype_isIncompleteArray(ctype_makeArray(ctype_int)));
  EXPECT_TRUE(ctype_isFunction(fcn));
  // A pointer to a function passes as a function as well, so a true answer does not mean that the
  // type itself is of function kind.
  EXPECT_TRUE(ctype_isFunction(ctype_makePointer(fcn)));
  EXPECT_TRUE(ctype_isRealFunction(fcn));
  EXPECT_EQ(ctype_baseFunction(fcn), ctype_int);
  EXPECT_TRUE(ctype_isVoidPointer(ctype_voidPointer));
  EXPECT_FALSE(ctype_isVoidPointer(ctype_string));
  EXPECT_TRUE(ctype_isConj(conjPA));
  EXPECT_FALSE(ctype_isExplicitConj(conjPA));
  EXPECT_FALSE(ctype_isConj(ctype_int));

  // Only the first alternative is asked about void: void | int passes and int | void does not. The
  // deep array query two lines down differs, as it finds an array in the second alternative.
  EXPECT_TRUE(ctype_isVoidDeep(ctype_makeConj(ctype_void, ctype_int)));
  EXPECT_FALSE(ctype_isVoidDeep(ctype_makeConj(ctype_int, ctype_void)));
  EXPECT_TRUE(ctype_isRealVoid(ctype_void));
  EXPECT_TRUE(ctype_isArrayDeep(ctype_makeConj(ctype_int, fa)));
  EXPECT_TRUE(ctype_isArrayOrPointerDeep(conjPA));
  EXPECT_TRUE(ctype_isStructOrArrayDeep(fa));
  EXPECT_TRUE(ctype_isMutable(ctype_string));
  EXPECT_FALSE(ctype_isMutable(ctype_int));
  // Through typedefs the unknown type counts as mutable, so callers must not take a true answer as
  // proof of a known pointer type.
  EXPECT_TRUE(ctype_isMutableThroughTypedefs(ctype_unknown));
  EXPECT_TRUE(ctype_isMutableThroughTypedefs(ctype_string));
  EXPECT_FALSE(ctype_isMutableThroughTypedefs(ctype_int));
  EXPECT_FALSE(ctype_isAbstract(ctype_int));
  EXPECT_FALSE(ctype_isRefCounted(ctype_int));
}

TEST_F(ctypeTest, Navigation) {
  ctype fa = ctype_makeFixedArray(ctype_int, 10);
  // A type that is neither pointer nor array has no base to give, and the unknown type is the
  // answer instead of an error.
  EXPECT_EQ(ctype_baseArrayPtr(ctype_int), ctype_unknown);
  EXPECT_EQ(ctype_baseArrayPtr(ctype_string), ctype_char);
  EXPECT_EQ(ctype_baseArrayPtr(fa), ctype_int);
  // For int * | char * both alternatives lose a level, and the result int | char comes from the
  // memo, which is why the indices can be compared.
  EXPECT_EQ(ctype_baseArrayPtr(ctype_makeConj(ctype_intPointer, ctype_string)),
            ctype_makeConj(ctype_int, ctype_char));
  // Only the pointer alternative has a base. int contributes nothing, so the result is plain char
  // and not a conjunction.
  EXPECT_EQ(ctype_baseArrayPtr(ctype_makeConj(ctype_int, ctype_string)), ctype_char);

  // The size is dropped on the way, so an array of 10 int becomes the fixed int *. Anything that
  // is not an array is returned unchanged.
  EXPECT_EQ(ctype_arrayToPointer(fa), ctype_intPointer);
  EXPECT_EQ(ctype_arrayToPointer(ctype_int), ctype_int);

  // Three levels, pointer to array of pointer to double, show that both functions go all the way
  // down, through arrays as well as pointers.
  ctype deep = ctype_makePointer(ctype_makeArray(ctype_makePointer(ctype_double)));
  EXPECT_EQ(ctype_getBaseType(deep), ctype_double);
  EXPECT_EQ(ctype_stripPointers(deep), ctype_double);
  // The base type of a conjunction is taken from its first alternative, so char does not appear in
  // the result.
  EXPECT_EQ(ctype_getBaseType(ctype_makeConj(ctype_intPointer, ctype_char)), ctype_int);

  // Rebuilding on a new base: the array of 3 pointers to char on int.
  ctype a3 = ctype_makeFixedArray(ctype_string, 3);
  // char * [3] put on int: the innermost char is replaced, while the pointer and the array of 3
  // around it are built again, giving int * [3].
  ctype r = ctype_newBase(a3, ctype_int);
  EXPECT_TRUE(ctype_isFixedArray(r));
  EXPECT_EQ(ctype_baseArrayPtr(r), ctype_intPointer);
  EXPECT_EQ(text(r), "int * [3]");
  // The undefined type has no structure to rebuild, so the new base itself is the result. In the
  // next line "? *" on char gives char *, and as pointers are shared this is the fixed entry.
  EXPECT_EQ(ctype_newBase(ctype_undefined, ctype_char), ctype_char);
  EXPECT_EQ(ctype_newBase(ctype_makePointer(ctype_unknown), ctype_char), ctype_string);

  // A conjunction as the new base distributes over it.
  ctype nb = ctype_newBase(ctype_makePointer(ctype_unknown), ctype_makeExplicitConj(ctype_int, ctype_char));
  EXPECT_TRUE(ctype_isExplicitConj(nb));
  EXPECT_EQ(ctype_getConjA(nb), ctype_intPointer);
  EXPECT_EQ(ctype_getConjB(nb), ctype_char);

  // A declarator "(*x)()" leaves an expected-function placeholder as the
  // function's result; on the base int it becomes a pointer to a function
  // returning int.
  ctype declarator = ctype_makeFunction(ctype_makeExpFcn(ctype_makePointer(ctype_unknown)), NULL);
  ctype fp = ctype_newBase(declarator, ctype_int);
  // The kind is checked directly because ctype_isFunction also says yes for a plain function and
  // could not show that the pointer was built.
  EXPECT_EQ(ctype_getKind(fp), CTK_PTR);
  EXPECT_TRUE(ctype_isFunction(fp));
  EXPECT_EQ(ctype_baseFunction(fp), ctype_int);
  EXPECT_EQ(take(ctype_unparseDeclaration(fp, cstring_copy("x"))), "int x()");

  // The pointers go below the array, onto its element: 2 pointers added to int [] give an array of
  // int **, not a pointer to a pointer to an array.
  EXPECT_EQ(ctype_addBasePointers(2, ctype_makeArray(ctype_int)), ctype_makeArray(ctype_makePointer(ctype_intPointer)));
  ctype fcn = ctype_makeFunction(ctype_char, NULL);
  ctype fcn2 = ctype_addBasePointers(1, fcn);
  // A function type is never changed in place. The pointer is added to the result in a new entry,
  // char becoming char *, and other users of fcn keep theirs.
  EXPECT_NE(fcn2, fcn);
  EXPECT_EQ(ctype_baseFunction(fcn2), ctype_string) << "the result gets the pointer";
  // Only the unknown type is replaced by int; a known type passes through.
  EXPECT_EQ(ctype_orInt(ctype_unknown), ctype_int);
  EXPECT_EQ(ctype_orInt(ctype_char), ctype_char);
}

TEST_F(ctypeTest, FailedAccessorsAnswerSafeValues) {
  WideLines wide;
  // One capture spans all four calls, so the reports pile up and two of them are looked for. Each
  // accessor must still return something the caller can go on with: the unknown type for a missing
  // alternative, NULL for a missing list or tag.
  testing::internal::CaptureStderr();
  EXPECT_EQ(ctype_getConjA(ctype_int), ctype_unknown);
  EXPECT_EQ(ctype_getConjB(ctype_string), ctype_unknown);
  EXPECT_EQ(ctype_enumMembers(ctype_int), (enumNameList)NULL);
  EXPECT_EQ(ctype_enumTag(ctype_int), (cstring)NULL);
  std::string err = flat(testing::internal::GetCapturedStderr());
  EXPECT_NE(err.find("ctype_getConjA: not a conj"), std::string::npos) << err;
  EXPECT_NE(err.find("ctype_isEnum (c)"), std::string::npos) << err;
}

TEST_F(ctypeTest, EnumTextsAndMembers) {
  enumNameList m = enumNameList_single(cstring_copy("red"));
  // The list returned by the add is assigned back, so m is the complete list when the enum is
  // made.
  m = enumNameList_add(m, cstring_copy("green"));
  ctype en = ctype_createEnum(cstring_copy("color"), m);
  EXPECT_EQ(text(en), "enum color { red, green }");
  EXPECT_EQ(std::string(ctype_enumTag(en)), "color");
  // Compared with the very list passed in: the type holds m itself and not a copy, so m must not
  // be changed or freed after the enum has been made.
  EXPECT_EQ(ctype_enumMembers(en), m);
  EXPECT_EQ(take(ctype_unparseDeclaration(en, cstring_copy("c"))), "enum color { red, green } c");
  // A tag starting with "!" marks an enum without a name of its own, and the plain text leaves it
  // out.
  ctype anon = ctype_createEnum(cstring_copy("!7"), enumNameList_single(cstring_copy("x")));
  EXPECT_EQ(text(anon), "enum { x }");
  EXPECT_TRUE(ctype_isEnum(anon));
}

// Types named by datatype entries of the symbol table.
TEST_F(ctypeTest, TypedefNamesResolveToTheirRealTypes) {
  // The entry is put into the symbol table, which the fixture does not reset between tests. Names
  // therefore carry a prefix, and a new test should pick names that no other test uses. The third
  // argument declares the type mutable and the fourth abstract, as later tests show.
  ctype myint = usymtab_supTypeEntry(uentry_makeDatatype("ct_myint", ctype_int, NO, NO, NULL));
  ctype cptr = usymtab_supTypeEntry(uentry_makeDatatype("ct_cptr", ctype_string, YES, NO, NULL));
  // Asserted rather than expected, because the rest of the test makes sense only if the name
  // became a user type.
  ASSERT_TRUE(ctype_isUA(myint));
  ASSERT_TRUE(ctype_isUser(myint));

  EXPECT_EQ(text(myint), "ct_myint");
  EXPECT_EQ(take(ctype_unparseDeclaration(myint, cstring_copy("x"))), "ct_myint x");
  // For a type name that is not abstract the three ways to resolve it agree; the next test has a
  // type for which they do not.
  EXPECT_EQ(ctype_realType(myint), ctype_int);
  EXPECT_EQ(ctype_realishType(myint), ctype_int);
  EXPECT_EQ(ctype_forceRealType(myint), ctype_int);
  EXPECT_TRUE(ctype_match(myint, ctype_int));
  EXPECT_TRUE(ctype_match(ctype_int, myint));
  EXPECT_FALSE(ctype_match(myint, ctype_char));
  EXPECT_FALSE(ctype_isInt(myint)) << "an index test";
  EXPECT_TRUE(ctype_isRealInt(myint));
  EXPECT_TRUE(ctype_isRealNumeric(myint));
  // int with char gives int, and since myint stands for int the result keeps the name. With
  // unsigned int on the next line the result is not int, so the name is not used.
  EXPECT_EQ(ctype_arithmeticResult(myint, ctype_char), myint) << "the operand of the result's type names it";
  EXPECT_EQ(ctype_arithmeticResult(ctype_uint, myint), ctype_uint);
  EXPECT_EQ(ctype_arithmeticResult(myint, myint), myint);
  EXPECT_EQ(ctype_promote(myint), myint);
  // The short typedef is the counterpart: promotion changes its type to int, so the name
  // ct_myshort can no longer describe the result and plain int is returned.
  ctype myshort = usymtab_supTypeEntry(uentry_makeDatatype("ct_myshort", ctype_sint, NO, NO, NULL));
  EXPECT_EQ(ctype_promote(myshort), ctype_int);
  EXPECT_EQ(ctype_arithmeticResult(myshort, myshort), ctype_int);
  EXPECT_EQ(ctype_promote(ctype_usint), ctype_int);
  EXPECT_EQ(ctype_promote(ctype_char), ctype_char) << "the char model";
  EXPECT_EQ(ctype_promote(ctype_ulint), ctype_ulint);

  // ctype_isPointer looks at the entry itself, a user type, and says no. The real and deep queries
  // first resolve the name to char *, so the choice between them decides whether typedefs count.
  EXPECT_FALSE(ctype_isPointer(cptr));
  EXPECT_TRUE(ctype_isRealPointer(cptr));
  EXPECT_TRUE(ctype_isArrayOrPointerDeep(cptr));
  EXPECT_EQ(ctype_baseArrayPtr(cptr), ctype_char);

  // A typedef name of an array counts, and so does one of a conjunction
  // holding an array.
  ctype arrT = usymtab_supTypeEntry(uentry_makeDatatype("ct_arr_t", ctype_makeFixedArray(ctype_int, 3), NO, NO, NULL));
  ctype conjT = usymtab_supTypeEntry(uentry_makeDatatype("ct_conj_t", ctype_makeConj(ctype_int, ctype_makeFixedArray(ctype_int, 2)), NO, NO, NULL));
  EXPECT_TRUE(ctype_isStructOrArrayDeep(arrT));
  EXPECT_TRUE(ctype_isStructOrArrayDeep(conjT));
  EXPECT_TRUE(ctype_isMutable(cptr)) << "declared mutable";
  EXPECT_FALSE(ctype_isMutable(myint));
  EXPECT_TRUE(ctype_match(ctype_string, cptr));

  // One type id has one index however many entries lie between.
  typeId id = ctype_typeId(myint);
  for (int i = 0; i < 40; i++) ctype_makeFixedArray(ctype_int, i);
  EXPECT_EQ(ctype_createUser(id), myint);
}

TEST_F(ctypeTest, HiddenAbstractTypesStayAbstract) {
  // The fourth argument and the abstract entry function together declare an abstract type
  // represented by int.
  ctype abs = usymtab_supAbstractTypeEntry(uentry_makeDatatype("ct_abs_t", ctype_int, NO, YES, NULL));
  ASSERT_TRUE(ctype_isAbstract(abs)) << text(abs);
  EXPECT_TRUE(ctype_isAbstractDeep(abs));
  EXPECT_TRUE(ctype_isAbstract(ctype_makeConj(ctype_int, abs)));
  // Resolving stops at the abstract name, and matching against int fails for the same reason. Only
  // ctype_forceRealType looks through to int, so using it in ordinary checks would give the
  // abstraction away.
  EXPECT_EQ(ctype_realType(abs), abs) << "the representation is not accessible here";
  EXPECT_FALSE(ctype_match(abs, ctype_int));
  EXPECT_TRUE(ctype_match(abs, abs));
  EXPECT_EQ(ctype_forceRealType(abs), ctype_int) << "as seen from everywhere";

  // A pointer to void against a pointer to an abstract type.
  ctype pabs = ctype_makePointer(abs);
  EXPECT_FALSE(ctype_match(ctype_voidPointer, pabs));
  EXPECT_FALSE(ctype_match(pabs, ctype_voidPointer));
  // Without this flag a pointer to void does not reach a pointer to an abstract type in either
  // direction; with it both directions match.
  setFlag(FLG_VOIDABSTRACT, true);
  EXPECT_TRUE(ctype_match(ctype_voidPointer, pabs));
  EXPECT_TRUE(ctype_match(pabs, ctype_voidPointer));
}

// Combining type words reports duplicates under duplicatequals and
// contradictions as syntax errors (both silenced by ignorequals).
TEST_F(ctypeTest, CombineWordsWithMessages) {
  // The result must be the same whether or not the message is shown, so want is checked in both
  // passes. Duplicates and misplaced words have quiet false in most rows and keep their message
  // under ignorequals, while contradictory words have it true.
  struct Case {
    ctype t, q, want;
    const char *msg;  // "" when there is none
    bool quiet;       // silenced by ignorequals
  } cases[] = {
      {ctype_uchar, ctype_uint, ctype_uint, "Duplicate unsigned qualifier", false},
      {ctype_uint, ctype_uint, ctype_uint, "Duplicate unsigned qualifier", false},
      {ctype_ullint, ctype_uint, ctype_ullint, "Duplicate unsigned qualifier", false},
      {ctype_double, ctype_uint, ctype_double, "Type qualifier unsigned used with double", false},
      {ctype_float, ctype_llint, ctype_float, "Duplicate long qualifier on non-int", false},
      {ctype_sint, ctype_lint, ctype_lint, "Contradictory long and short type qualifiers", true},
      {ctype_usint, ctype_lint, ctype_lint, "Contradictory long and short type qualifiers", true},
      {ctype_ldouble, ctype_lint, ctype_lint, "Duplicate long qualifier", false},
      {ctype_llint, ctype_lint, ctype_llint, "Duplicate long qualifier", false},
      {ctype_ullint, ctype_lint, ctype_ullint, "Duplicate long qualifier", false},
      {ctype_sint, ctype_sint, ctype_sint, "Duplicate short qualifier", false},
      {ctype_lint, ctype_sint, ctype_lint, "Contradictory long and short type qualifiers", true},
      {ctype_char, ctype_sint, ctype_char, "Type qualifier short used with char", true},
      {ctype_lint, ctype_ulint, ctype_ulint, "Duplicate long qualifier", false},
      {ctype_usint, ctype_ulint, ctype_ulint, "Duplicate unsigned qualifier", false},
      {ctype_sint, ctype_ulint, ctype_sint, "Contradictory long and short type qualifiers", true},
      {ctype_char, ctype_ulint, ctype_char, "Type qualifiers unsigned long used with char", true},
      {ctype_sint, ctype_usint, ctype_usint, "Duplicate short qualifier", false},
      {ctype_uint, ctype_usint, ctype_usint, "Duplicate unsigned qualifier", false},
      {ctype_llint, ctype_usint, ctype_llint, "Contradictory long and short type qualifiers", true},
      {ctype_double, ctype_usint, ctype_double, "Type qualifiers unsigned short used with double", true},
      {ctype_lint, ctype_lint, ctype_llint, "", false},
      {ctype_combine(ctype_lint, ctype_lint), ctype_uint, ctype_ullint, "", false},
      {ctype_combine(ctype_uint, ctype_lint), ctype_lint, ctype_ullint, "", false},
  };

  // A negative id means that the name is not registered yet. Looking first lets the test run
  // repeatedly in one process without adding the file a second time.
  int id = fileTable_lookup(context_fileTable(), "combine.c");
  if (id < 0) id = fileTable_addSourceCopy(context_fileTable(), "combine.c");
  // This local hides the map of the same name in the fixture. setFlag is a member function and
  // still uses the map, but inside this test the plain name means the location to restore.
  fileloc saved = g_currentloc;
  setFlag(FLG_DUPLICATEQUALS, true);
  setFlag(FLG_SYNTAX, true);
  WideLines wide;
  int line = 1;
  for (bool ignore : {false, true}) {
    setFlag(FLG_IGNOREQUALS, ignore);
    for (const Case &k : cases) {
      fileloc loc = fileloc_create(id, line++, 1);
      g_currentloc = loc;
      // Empties the buffer before the capture starts, so that earlier output cannot end up in it.
      // The flush after the call does the reverse, making sure the message has reached the capture
      // before it is read.
      fflush(stdout);
      testing::internal::CaptureStdout();
      ctype got = ctype_combine(k.t, k.q);
      fflush(stdout);
      std::string out = testing::internal::GetCapturedStdout();
      // The global must stop pointing at loc before loc is freed on the next line.
      g_currentloc = saved;
      fileloc_free(loc);

      std::string which = text(k.t) + " with " + text(k.q) + (ignore ? " (ignorequals)" : "");
      EXPECT_EQ(got, k.want) << which;
      // For long with short a message is expected in the first pass only, as the row is quiet. For
      // unsigned with unsigned it is expected in both. Rows with an empty text expect none in
      // either.
      bool expectMsg = *k.msg != '\0' && !(ignore && k.quiet);
      if (expectMsg) {
        EXPECT_NE(out.find(std::string(": ") + k.msg), std::string::npos) << which << ": " << out;
      } else {
        // The whole output has to be empty, so any unexpected message fails the row and not only
        // the ones listed.
        EXPECT_EQ(out, "") << which;
      }
    }
  }

  // With duplicatequals off the duplicates are silent; contradictions are
  // reported whatever the syntax flag says.
  setFlag(FLG_IGNOREQUALS, false);
  setFlag(FLG_DUPLICATEQUALS, false);
  setFlag(FLG_SYNTAX, false);
  fileloc loc = fileloc_create(id, line++, 1);
  g_currentloc = loc;
  testing::internal::CaptureStdout();
  // Both calls share one capture: the first would give a duplicate message, the second a
  // contradiction. The checks below expect just the second kind.
  EXPECT_EQ(ctype_combine(ctype_uint, ctype_uint), ctype_uint);
  EXPECT_EQ(ctype_combine(ctype_lint, ctype_sint), ctype_lint);
  fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  g_currentloc = saved;
  fileloc_free(loc);
  EXPECT_EQ(out.find("Duplicate"), std::string::npos) << out;
  EXPECT_NE(out.find("Contradictory long and short type qualifiers"), std::string::npos) << out;
}

// ---- Types with fields, parameters and tags ----------------------------

// Field lists and parameter lists for the structure and function types.
uentryList fieldList(std::initializer_list<std::pair<const char *, ctype>> fs) {
  uentryList l = uentryList_new();
  // The lists are built in the order given, and that order shows in the printed fields. The list
  // returned by each add replaces l.
  for (const auto &f : fs) l = uentryList_add(l, uentry_makeVariableLoc(f.first, f.second, g_currentloc, false));
  return l;
}

// Parameters are named p0, p1 and so on. "..." becomes a marker entry and takes no number, so
// {char *, ...} gives p0 followed by the marker.
uentryList paramList(std::initializer_list<ctype> ts) {
  uentryList l = uentryList_new();
  int n = 0;
  for (ctype t : ts) {
    if (t == ctype_elipsMarker) {
      l = uentryList_add(l, uentry_makeElipsisMarker());
      continue;
    }
    std::string name = "p" + std::to_string(n++);
    l = uentryList_add(l, uentry_makeVariableParam(name.c_str(), t, sRef_makeType(t)));
  }
  return l;
}

// Builds the list of "(void)": a single unnamed entry of type void. This is not the same as
// passing NULL, which stands for a function without any parameter list.
uentryList voidParams() { return uentryList_single(uentry_makeUnnamedVariable(ctype_void)); }

std::string deep(ctype c) { return ctype_unparseDeep(c); }
std::string decl(ctype c, const char *name) { return take(ctype_unparseDeclaration(c, cstring_copy(name))); }

TEST_F(ctypeTest, StructUnionAndEnumTexts) {
  ctype pt = ctype_createStruct(cstring_copy("pt"), fieldList({{"x", ctype_int}, {"s", ctype_string}}));
  ctype un = ctype_createUnion(cstring_copy("num"), fieldList({{"i", ctype_int}, {"d", ctype_double}}));
  // Tags beginning with "!" are the made-up ones of types without a name. They are passed by hand
  // here so that the expected deep texts can contain them.
  ctype anonS = ctype_createStruct(cstring_copy("!901"), fieldList({{"x", ctype_int}, {"s", ctype_string}}));
  ctype anonU = ctype_createUnion(cstring_copy("!902"), fieldList({{"i", ctype_int}}));
  enumNameList rg = enumNameList_single(cstring_copy("red"));
  rg = enumNameList_add(rg, cstring_copy("green"));
  ctype color = ctype_createEnum(cstring_copy("color"), rg);
  ctype anonE = ctype_createEnum(cstring_copy("!903"), enumNameList_single(cstring_copy("x")));

  struct Case {
    ctype c;
    // The plain text of an unnamed struct or union spells out the fields, while the deep text
    // shows the made-up tag and "{ ... }". The deep text of a struct ends in a blank and that of a
    // union does not, so the strings must be kept exactly.
    const char *plain, *deepText, *declText;  // declarations of the name v
  } cases[] = {
      {pt, "struct pt", "struct pt { ... } ", "struct pt v"},
      {un, "union num", "union num { ... }", "union num v"},
      {anonS, "struct { int x; char *s; }", "struct !901 { ... } ", "struct { int x; char *s; } v"},
      {anonU, "union { int i; }", "union !902 { ... }", "union { int i; } v"},
      {color, "enum color { red, green }", "enum color { red, green }", "enum color { red, green } v"},
      {anonE, "enum { x }", "enum !903 { x }", "enum { x } v"},
      {ctype_makePointer(pt), "struct pt *", "struct pt *", "struct pt *v"},
      {ctype_makePointer(ctype_makePointer(anonU)), "union { int i; } **", "union { int i; } * *",
       "union { int i; } **v"},
      {ctype_makeFixedArray(pt, 4), "struct pt [4]", "struct pt [4]", "struct pt v[4]"},
  };
  for (const Case &k : cases) {
    EXPECT_EQ(text(k.c), k.plain);
    EXPECT_EQ(deep(k.c), k.deepText) << k.plain;
    EXPECT_EQ(decl(k.c, "v"), k.declText) << k.plain;
  }
  // Asked again after the deep text has been made for the same entry, so a shared cache would be
  // noticed here.
  EXPECT_EQ(text(pt), "struct pt") << "the deep text does not replace the plain one";
  EXPECT_EQ(uentryList_size(ctype_getFields(pt)), 2);
}

TEST_F(ctypeTest, FunctionAndArrayTexts) {
  ctype f1 = ctype_makeFunction(ctype_int, paramList({ctype_int}));
  ctype f2 = ctype_makeFunction(ctype_string, paramList({ctype_int, ctype_string}));
  ctype fv = ctype_makeFunction(ctype_void, voidParams());
  // A parameter list with "..." at the end, which must appear as the last item in both the plain
  // and the declaration text.
  ctype fva = ctype_makeFunction(ctype_int, paramList({ctype_string, ctype_elipsMarker}));
  ctype fnone = ctype_makeFunction(ctype_int, NULL);
  ctype pf2 = ctype_makePointer(ctype_makeFunction(ctype_int, paramList({ctype_char})));

  struct Case {
    ctype c;
    // The plain text describes a function in words, whereas the declaration puts the name before
    // the parameters. A pointer to a function is declared with the same text as the function
    // itself, "int x(int)", so that text does not tell the two apart.
    const char *name, *plain, *declText;
  } cases[] = {
      {f1, "x", "[function (int) returns int]", "int x(int)"},
      {ctype_makePointer(f1), "x", "[function (int) returns int] *", "int x(int)"},
      {f2, "f", "[function (int, char *) returns char *]", "char *f(int, char *)"},
      {fv, "g", "[function (void) returns void]", "void g(void)"},
      {fva, "pr", "[function (char *, ...) returns int]", "int pr(char *, ...)"},
      {fnone, "h", "[function () returns int]", "int h()"},
      {ctype_makeArray(pf2), "t", "[function (char) returns int] * []", "int t(char)[]"},
      // Arrays nest in the order the declarator is read: int a[][10].
      {ctype_makeFixedArray(ctype_makeArray(ctype_int), 10), "a", "int [] [10]", "int a[][10]"},
      {ctype_makeFixedArray(ctype_makeFixedArray(ctype_int, 3), 4), "a", "int [3] [4]", "int a[3][4]"},
      {ctype_makeArray(ctype_string), "a", "char * []", "char *a[]"},
      {ctype_makePointer(ctype_makeArray(ctype_int)), "a", "int [] *", "int *a[]"},
  };
  for (const Case &k : cases) {
    EXPECT_EQ(text(k.c), k.plain);
    EXPECT_EQ(decl(k.c, k.name), k.declText) << k.plain;
  }
  EXPECT_EQ(deep(f1), "[function (int) returns int]");

  WideLines wide;
  testing::internal::CaptureStderr();
  // "..." is not a type that can declare a name. The failed assertion is only reported, and the
  // bare name comes back.
  EXPECT_EQ(decl(ctype_elipsMarker, "e"), "e");
  std::string err = flat(testing::internal::GetCapturedStderr());
  EXPECT_NE(err.find("llassert failed: !(ctype_isElips (c) || ctype_isMissingParamsMarker (c))"), std::string::npos)
      << err;
}

TEST_F(ctypeTest, PointerToAFunctionTypedefIsAFunctionPointer) {
  // typedef int (ct_cb_t) (char); ct_cb_t *p points to a function as
  // int (*p) (char) does: called, its parameters and result are the
  // typedef's.
  ctype fcn = ctype_makeFunction(ctype_int, paramList({ctype_char}));
  ctype cbT = usymtab_supTypeEntry(uentry_makeDatatype("ct_cb_t", fcn, NO, NO, NULL));
  ctype ptr = ctype_makePointer(cbT);
  EXPECT_FALSE(ctype_isFunction(cbT)) << "the name itself is a user type";
  EXPECT_TRUE(ctype_isRealFunction(cbT));
  EXPECT_TRUE(ctype_isFunction(ptr));
  EXPECT_TRUE(ctype_isPointer(ptr));
  EXPECT_EQ(ctype_baseFunction(ptr), ctype_int);
  // Asserted, because the next line reads parameter 0 and needs it to exist. The list is reached
  // through the pointer and the typedef name, and must be the one of fcn.
  ASSERT_EQ(uentryList_size(ctype_argsFunction(ptr)), 1);
  EXPECT_EQ(uentry_getType(uentryList_getN(ctype_argsFunction(ptr), 0)), ctype_char);
  EXPECT_FALSE(ctype_isMutable(ptr)) << "no storage is reached through it";

  // A typedef of a typedef of the function type, and one of the pointer.
  ctype cb2T = usymtab_supTypeEntry(uentry_makeDatatype("ct_cb2_t", cbT, NO, NO, NULL));
  // Resolving must follow a chain of names: cb2T leads to cbT and from there to the function type.
  EXPECT_TRUE(ctype_isFunction(ctype_makePointer(cb2T)));
  ctype refT = usymtab_supTypeEntry(uentry_makeDatatype("ct_cbref_t", ptr, NO, NO, NULL));
  EXPECT_TRUE(ctype_isRealFunction(refT));

  // Pointers to other typedef names, and two levels of pointers, are not.
  ctype myint = usymtab_supTypeEntry(uentry_makeDatatype("ct_notfn_t", ctype_int, NO, NO, NULL));
  EXPECT_FALSE(ctype_isFunction(ctype_makePointer(myint)));
  EXPECT_FALSE(ctype_isFunction(ctype_makePointer(ptr)));
}

TEST_F(ctypeTest, FunctionTypesWithParameters) {
  ctype f1 = ctype_makeFunction(ctype_int, paramList({ctype_int, ctype_string}));
  // The size is taken after f1, so the increase by one below shows that f2 got an entry although
  // an equal type was directly before it.
  int size = cttable_size();
  ctype f2 = ctype_makeFunction(ctype_int, paramList({ctype_int, ctype_string}));
  EXPECT_NE(f1, f2) << "function types are never interned";
  EXPECT_EQ(cttable_size(), size + 1);
  ctype other = ctype_makeFunction(ctype_int, paramList({ctype_int, ctype_int}));
  ctype shorter = ctype_makeFunction(ctype_int, paramList({ctype_int}));
  ctype result = ctype_makeFunction(ctype_char, paramList({ctype_int, ctype_string}));
  // No parameter list at all, as opposed to the "(void)" list on the next line. The table below
  // depends on the difference.
  ctype none = ctype_makeFunction(ctype_int, NULL);
  ctype vparams = ctype_makeFunction(ctype_int, voidParams());

  EXPECT_EQ(ctype_compare(f1, f2), 0);
  EXPECT_NE(ctype_compare(f1, other), 0);
  // The order of two types that differ in a parameter is not fixed here, only that it turns round
  // with the arguments, which sorting needs.
  EXPECT_EQ(ctype_compare(f1, other), -ctype_compare(other, f1));
  EXPECT_EQ(ctype_compare(f1, shorter), -1) << "the longer parameter list first";
  EXPECT_EQ(ctype_compare(shorter, f1), 1);
  EXPECT_TRUE(ctype_sameName(f1, f2));

  struct Case {
    const char *what;
    ctype a, b;
    // A function without a parameter list matches whatever parameters the other has, while
    // "(void)" is a real list and does not match one with an int. Matching is tried in both orders
    // and must agree; the third column is the answer for near-equality.
    bool match, almost;
  } cases[] = {
      {"equal parameters", f1, f2, true, true},
      {"a parameter differs", f1, other, false, false},
      {"fewer parameters", f1, shorter, false, false},
      {"the result differs", f1, result, false, false},
      {"no parameter list", f1, none, true, true},
      {"(void) against parameters", vparams, shorter, false, false},
      {"(void) against no list", vparams, none, true, true},
  };
  for (const Case &k : cases) {
    EXPECT_EQ(ctype_match(k.a, k.b), k.match) << k.what;
    EXPECT_EQ(ctype_match(k.b, k.a), k.match) << k.what << " (reversed)";
    EXPECT_EQ(ctype_almostEqual(k.a, k.b), k.almost) << k.what;
  }
  EXPECT_TRUE(ctype_matchArg(f1, f2));
  EXPECT_TRUE(ctype_matchDef(f1, f2));
  EXPECT_TRUE(ctype_match(ctype_makePointer(f1), ctype_makePointer(f2)));
  EXPECT_FALSE(ctype_match(ctype_makePointer(f1), ctype_makePointer(other)));

  // A parameter list of a char pointer matches the same list only when
  // charint does not cross the pointer.
  ctype fc = ctype_makeFunction(ctype_int, paramList({ctype_int, ctype_makePointer(ctype_uchar)}));
  EXPECT_FALSE(ctype_match(f1, fc));

  // A function returning a pointer to a function keeps that result and
  // takes its own parameter list (int (*pick(double))(char)).
  ctype fr = ctype_makeFunction(ctype_int, paramList({ctype_char}));
  ctype g = ctype_makeFunction(ctype_makePointer(fr), paramList({ctype_double}));
  EXPECT_EQ(text(g), "[function (double) returns [function (char) returns int] *]");
  // The base of g is the pointer to fr. Looking further, through to the int that fr returns, would
  // lose the inner function.
  EXPECT_EQ(ctype_baseFunction(g), ctype_makePointer(fr));
  EXPECT_EQ(text(uentry_getType(uentryList_getN(ctype_argsFunction(g), 0))), "double");

  // Parameters of a function made from a parameter list get the implicit
  // temp annotation only under paramimptemp.
  for (bool on : {false, true}) {
    // Set before the function is made, as the annotation is given to the parameters at that
    // moment. A new function entry results in each pass, so the second does not see the parameter
    // of the first.
    setFlag(FLG_PARAMIMPTEMP, on);
    ctype pf = ctype_makeParamsFunction(ctype_int, paramList({ctype_string}));
    uentry p = uentryList_getN(ctype_argsFunction(pf), 0);
    EXPECT_EQ(sRef_getAliasKind(uentry_getSref(p)), on ? AK_IMPTEMP : AK_UNKNOWN) << on;
  }
}

TEST_F(ctypeTest, StructTypesWithFields) {
  // A function and not a shared list, so that each type is made from a field list of its own,
  // equal in content.
  auto xy = [] { return fieldList({{"x", ctype_int}, {"y", ctype_int}}); };
  ctype s1 = ctype_createStruct(cstring_copy("pt"), xy());
  int size = cttable_size();
  EXPECT_EQ(ctype_createStruct(cstring_copy("pt"), xy()), s1) << "equal tag and fields";
  EXPECT_EQ(cttable_size(), size) << "the second structure was dropped";

  // Each of these differs from s1 in one respect: a field's type, a field's name, the number of
  // fields, the tag, or struct against union. Any one of them is enough for a separate entry.
  ctype longY = ctype_createStruct(cstring_copy("pt"), fieldList({{"x", ctype_int}, {"y", ctype_lint}}));
  ctype named = ctype_createStruct(cstring_copy("pt"), fieldList({{"x", ctype_int}, {"z", ctype_int}}));
  ctype fewer = ctype_createStruct(cstring_copy("pt"), fieldList({{"x", ctype_int}}));
  ctype otherTag = ctype_createStruct(cstring_copy("qt"), xy());
  ctype asUnion = ctype_createUnion(cstring_copy("pt"), xy());
  for (ctype c : {longY, named, fewer, otherTag, asUnion}) EXPECT_NE(c, s1) << text(c);

  EXPECT_EQ(ctype_compare(fewer, s1), -1) << "the shorter field list first";
  EXPECT_EQ(ctype_compare(s1, fewer), 1);
  EXPECT_EQ(ctype_compare(s1, named), -ctype_compare(named, s1));
  EXPECT_NE(ctype_compare(s1, named), 0);

  // Matching and near-equality go by the tag.
  EXPECT_TRUE(ctype_match(s1, longY));
  EXPECT_TRUE(ctype_almostEqual(s1, longY));
  EXPECT_FALSE(ctype_match(s1, otherTag)) << "different tags, equal fields";
  EXPECT_FALSE(ctype_almostEqual(s1, otherTag));
  EXPECT_FALSE(ctype_match(s1, asUnion));
  EXPECT_TRUE(ctype_match(ctype_makePointer(s1), ctype_makePointer(longY)));

  // Beyond the window an equal structure gets a new index, but it is the
  // same type to matching.
  for (int i = 0; i < 16; i++) ctype_makeFixedArray(ctype_int, i);
  ctype again = ctype_createStruct(cstring_copy("pt"), xy());
  EXPECT_NE(again, s1);
  EXPECT_EQ(ctype_compare(again, s1), 0);
  EXPECT_TRUE(ctype_match(again, s1));
}

TEST_F(ctypeTest, UnnamedStructsAndUnionsShareEqualTypes) {
  // Gives a new list with equal fields on each call, so that types are found by what the list
  // holds and not by which list it is.
  auto ab = [] { return fieldList({{"ua_a", ctype_int}, {"ua_b", ctype_string}}); };
  ctype s1 = ctype_createUnnamedStruct(ab());
  ASSERT_TRUE(ctype_isStruct(s1));
  EXPECT_EQ(text(s1), "struct { int ua_a; char *ua_b; }");
  EXPECT_EQ(ctype_createUnnamedStruct(ab()), s1) << "found again through its made-up tag";
  // 20 entries exceed the search of recent ones. Unnamed types are found through the symbol table,
  // so they stay shared where a tagged struct would get a second entry.
  for (int i = 0; i < 20; i++) ctype_makeFixedArray(ctype_int, i);
  EXPECT_EQ(ctype_createUnnamedStruct(ab()), s1) << "whatever lies between";
  // The two lookups only read the list. It goes into no type and stays with the test, which frees
  // it below.
  uentryList probe = ab();
  EXPECT_EQ(usymtab_structFieldsType(probe), s1);
  // The fields are known for a struct only. This has to be asked before the union with the same
  // fields is made further down, after which the answer would be different.
  EXPECT_EQ(usymtab_unionFieldsType(probe), ctype_undefined);
  uentryList_free(probe);

  ctype s2 = ctype_createUnnamedStruct(fieldList({{"ua_a", ctype_int}}));
  EXPECT_NE(s2, s1);
  EXPECT_FALSE(ctype_match(s1, s2)) << "two made-up tags";
  EXPECT_TRUE(ctype_match(s1, s1));

  ctype u1 = ctype_createUnnamedUnion(ab());
  EXPECT_TRUE(ctype_isUnion(u1));
  EXPECT_NE(u1, s1);
  EXPECT_EQ(text(u1), "union { int ua_a; char *ua_b; }");
  EXPECT_EQ(ctype_createUnnamedUnion(ab()), u1);
  EXPECT_EQ(take(ctype_unparseDeclaration(u1, cstring_copy("v"))), "union { int ua_a; char *ua_b; } v");
}

TEST_F(ctypeTest, ForwardStructsAndUnions) {
  // Declares the tag without fields. Until the struct is completed the type is abstract, and a
  // struct tag is entered in the symbol table along with it.
  ctype fs = ctype_createForwardStruct(cstring_copy("fw_s"));
  ASSERT_TRUE(ctype_isAbstract(fs)) << text(fs);
  EXPECT_EQ(text(fs), "struct fw_s");
  EXPECT_EQ(text(ctype_makePointer(fs)), "struct fw_s *");
  EXPECT_EQ(decl(ctype_makePointer(fs), "p"), "struct fw_s *p");
  uentry tag = usymtab_lookupStructTag("fw_s");
  ASSERT_NE(tag, (uentry)NULL);
  EXPECT_TRUE(uentry_isStructTag(tag));
  EXPECT_EQ(uentry_getAbstractType(tag), fs);
  // The type is filed under the tag with "@" in front, which separates it from an ordinary type
  // name fw_s.
  EXPECT_EQ(ctype_typeId(fs), usymtab_getTypeId("@fw_s"));
  EXPECT_EQ(ctype_createForwardStruct(cstring_copy("fw_s")), fs) << "declared again: the same type";

  ctype fu = ctype_createForwardUnion(cstring_copy("fw_s"));
  ASSERT_TRUE(ctype_isAbstract(fu));
  EXPECT_NE(fu, fs) << "tags of unions and structs are kept apart";
  EXPECT_EQ(text(fu), "union fw_s");
  EXPECT_TRUE(uentry_isUnionTag(usymtab_lookupUnionTag("fw_s")));

  // The forward declarations of a completed struct: an abstract pointer
  // type to the forward struct, and to a typedef name of it.
  ctype ptrT = usymtab_supAbstractTypeEntry(
      uentry_makeDatatype("fw_ptr_t", ctype_makePointer(fs), NO, YES, NULL));
  ctype nameT = usymtab_supTypeEntry(uentry_makeDatatype("fw_name_t", fs, NO, NO, NULL));
  ctype namePtrT = usymtab_supAbstractTypeEntry(
      uentry_makeDatatype("fw_nameptr_t", ctype_makePointer(nameT), NO, YES, NULL));
  ctype otherT = usymtab_supAbstractTypeEntry(
      uentry_makeDatatype("fw_other_t", ctype_intPointer, NO, YES, NULL));
  ASSERT_TRUE(ctype_isAbstract(ptrT));
  ASSERT_TRUE(ctype_isAbstract(namePtrT));
  ctype ps = ctype_makePointer(fs);

  struct Case {
    const char *what;
    ctype a, b;
    // The expected answer with forwarddecl on. With the flag off every row must fail, in both
    // orders, which the loop checks first.
    bool withFlag;
  } cases[] = {
      {"pointer type", ptrT, ps, true},
      {"pointer type through a typedef name", namePtrT, ps, true},
      {"pointer to another type", otherT, ps, false},
      {"pointer type against an array", ptrT, ctype_makeArray(fs), true},
  };
  for (const Case &k : cases) {
    setFlag(FLG_FORWARDDECL, false);
    EXPECT_FALSE(ctype_match(k.a, k.b)) << k.what;
    EXPECT_FALSE(ctype_match(k.b, k.a)) << k.what;
    setFlag(FLG_FORWARDDECL, true);
    EXPECT_EQ(ctype_match(k.a, k.b), k.withFlag) << k.what << " with forwarddecl";
    EXPECT_EQ(ctype_match(k.b, k.a), k.withFlag) << k.what << " with forwarddecl (reversed)";
  }
  // Switched off so that the matches after the struct is completed are due to the completion and
  // not to the flag.
  setFlag(FLG_FORWARDDECL, false);

  // Completing the struct: the forward type now stands for it.
  ctype full = ctype_createStruct(cstring_copy("fw_s"), fieldList({{"n", ctype_int}}));
  // Entering the tag with its full type is what completes the struct. From here on the existing
  // index fs resolves to full, and types built on it earlier, such as ps, follow without being
  // rebuilt.
  usymtab_supReturnTypeEntry(uentry_makeStructTag("fw_s", full, NULL));
  EXPECT_EQ(ctype_realType(fs), full);
  EXPECT_TRUE(ctype_match(fs, full));
  EXPECT_TRUE(ctype_match(ctype_makePointer(full), ps));
  EXPECT_FALSE(ctype_match(fs, ctype_int));
  EXPECT_EQ(text(fs), "struct fw_s");
  // Defined, the struct is no longer abstract (only a pointer type
  // declared abstract is); the union tag of that name is not defined yet.
  EXPECT_FALSE(ctype_isAbstract(fs));
  EXPECT_FALSE(ctype_isAbstractDeep(ctype_makePointer(fs)));
  EXPECT_TRUE(ctype_isAbstract(ptrT));
  EXPECT_TRUE(ctype_isAbstract(fu));

  // Near-equality, which compares field lists: the forward type, as a
  // field of the struct itself holds it, names that struct and no other.
  ctype other = ctype_createStruct(cstring_copy("fw_t"), fieldList({{"n", ctype_int}}));
  ctype asUnion = ctype_createUnion(cstring_copy("fw_s"), fieldList({{"n", ctype_int}}));
  struct Near {
    const char *what;
    ctype a, b;
    // The last row holds although the union tag has not been entered as defined, so near-equality
    // cannot depend on resolving the forward type.
    bool almost;
  } near[] = {
      {"the struct of the tag", fs, full, true},
      {"pointers to it", ps, ctype_makePointer(full), true},
      {"a struct of another tag", fs, other, false},
      {"a union of the same tag", fs, asUnion, false},
      {"the union's own forward type", fu, asUnion, true},
  };
  for (const Near &k : near) {
    EXPECT_EQ(ctype_almostEqual(k.a, k.b), k.almost) << k.what;
    EXPECT_EQ(ctype_almostEqual(k.b, k.a), k.almost) << k.what << " (reversed)";
  }
}

}  // namespace

// The table grows past many reallocations of its array: every entry keeps
// its index and its structure, and each new entry takes the next index.
TEST_F(ctypeTest, LongTablesKeepTheirEntriesWhileGrowing) {
  // The starting size is also the index of the next entry, so array i is expected at start + i.
  int start = cttable_size();
  std::vector<ctype> made;
  for (int i = 0; i < 5000; i++) {
    ctype a = ctype_makeFixedArray(ctype_int, i);
    // Fixed arrays are never shared, which is why the indices run without a gap. ASSERT stops at
    // the first wrong one instead of reporting thousands of failures that follow from it.
    ASSERT_EQ(a, start + i);
    made.push_back(a);
  }
  EXPECT_EQ(cttable_size(), start + 5000);
  // The size of each array equals its place in the vector, so the text identifies the entry:
  // made[256] must print "int [256]". These entries are read after all growth is over, which would
  // show a structure lost or moved on the way.
  for (int i : { 0, 1, 255, 256, 257, 1000, 4999 }) {
    EXPECT_EQ(text(made[i]), "int [" + std::to_string(i) + "]");
    EXPECT_EQ(ctype_baseArrayPtr(made[i]), ctype_int);
  }
}
