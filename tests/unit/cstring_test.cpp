// Strings and string lists.  Ownership is checked by the sanitizer build:
// a consumed argument that is not released leaks, one released twice
// is a double free.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "basic.h"
#include "context.h"
#include "llmain.h"
#include "cstring.h"
#include "lsymbol.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

// Checks the string and string list functions, mostly with small tables of inputs and expected
// texts. A new heap string usually goes through take(), which ends the test's ownership of it, so
// it is not touched afterwards; "<NULL>" is the expected text where there is no string to give.
// Null arguments are tried throughout, since many functions treat null like an empty string. The
// list tests are written once against ListOps, which maps each list type to its own functions, and
// then run for both types.
TEST(CstringNull, UndefinedBehavesAsEmpty) {
  EXPECT_EQ(cstring_length(NULL), 0);
  EXPECT_TRUE(cstring_equal(NULL, ""));
  EXPECT_TRUE(cstring_equal("", NULL));
  EXPECT_FALSE(cstring_equal(NULL, "a"));
  // Null equals the empty string, yet it sorts after a non-empty one: the answer is 1 with null
  // first and -1 with null second.
  EXPECT_EQ(cstring_compare(NULL, "a"), 1);
  EXPECT_EQ(cstring_compare("a", NULL), -1);
  EXPECT_EQ(cstring_compare(NULL, ""), 0);
  // A copy of null stays null; it does not become an empty heap string.
  EXPECT_EQ(cstring_copy(NULL), nullptr);
  EXPECT_EQ(cstring_downcase(NULL), nullptr);
  EXPECT_EQ(cstring_beforeChar(NULL, 'x'), nullptr);
  EXPECT_FALSE(cstring_containsChar(NULL, 'a'));
  EXPECT_FALSE(cstring_containsString(NULL, "a"));
  EXPECT_FALSE(cstring_hasOddChar(NULL));
  EXPECT_EQ(cstring_toPosInt(NULL), 0);
  EXPECT_EQ(cstring_skipSpaces(NULL), nullptr);
  cstring_free(NULL);
}

TEST(CstringNull, ToCharsSafeSharesOneEmptyString) {
  char *a = cstring_toCharsSafe(NULL);
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a, "");
  // Both calls answer the same address, so the empty string belongs to no caller and must not be
  // freed. A real string comes back as the same pointer, not as a copy.
  EXPECT_EQ(a, cstring_toCharsSafe(NULL));
  char text[] = "x";
  EXPECT_EQ(cstring_toCharsSafe(text), text);
}

TEST(CstringCreate, CopiesAndParts) {
  cstring s = cstring_create(3);
  EXPECT_EQ(cstring_length(s), 0);
  // No terminator is written here, so reading "abc" back also shows that the byte after the third
  // character was already zero.
  s[0] = 'a'; s[1] = 'b'; s[2] = 'c';  // room for three characters
  EXPECT_EQ(take(s), "abc");

  EXPECT_EQ(take(cstring_newEmpty()), "");
  EXPECT_EQ(take(cstring_copyLength("abcdef", 3)), "abc");
  // Copying stops at the terminator even when more characters are asked for. Null gives an empty
  // string here, unlike cstring_copy.
  EXPECT_EQ(take(cstring_copyLength("ab", 5)), "ab");
  EXPECT_EQ(take(cstring_copyLength(NULL, 2)), "");
  EXPECT_EQ(take(cstring_prefix("abcdef", 2)), "ab");
  EXPECT_EQ(take(cstring_prefix("abc", 3)), "abc");
  EXPECT_EQ(take(cstring_beforeChar("key=value", '=')), "key");
  // Without the character there is no part before it, and the answer is not the whole text.
  EXPECT_EQ(take(cstring_beforeChar("novalue", '=')), "<NULL>");

  const char *base = "abcdef";
  // The suffix points into base, so it must not be freed or outlive it. Position 6 is the
  // terminator, which makes an empty suffix.
  EXPECT_EQ(cstring_suffix(base, 2), base + 2);  // shares storage
  EXPECT_EQ(cstring_suffix(base, 6), base + 6);

  cstring orig = cstring_copy("text");
  cstring dup = cstring_copy(orig);
  EXPECT_NE(orig, dup);
  EXPECT_EQ(take(dup), "text");
  EXPECT_EQ(take(orig), "text");
}

TEST(CstringConcat, ResultsAndOwnership) {
  EXPECT_EQ(take(cstring_concat("ab", "cd")), "abcd");
  EXPECT_EQ(take(cstring_concat(NULL, "cd")), "cd");
  EXPECT_EQ(take(cstring_concat("ab", NULL)), "ab");
  // Two nulls still give a new empty string, not null, so the caller has something to release in
  // each case.
  EXPECT_EQ(take(cstring_concat(NULL, NULL)), "");

  // Consumed arguments are heap copies; the borrowed ones are literals.
  EXPECT_EQ(take(cstring_concatFreeFirst(cstring_copy("ab"), "cd")), "abcd");
  EXPECT_EQ(take(cstring_concatFree1(cstring_copy("ab"), "cd")), "abcd");
  EXPECT_EQ(take(cstring_concatFree(cstring_copy("ab"), cstring_copy("cd"))), "abcd");
  EXPECT_EQ(take(cstring_concatFree(NULL, cstring_copy("cd"))), "cd");
  // The number limits what is taken from the second text: 2 takes "cd" out of "cdef", and 4 stops
  // at the end of "c". The first argument is consumed.
  EXPECT_EQ(take(cstring_concatLength(cstring_copy("ab"), "cdef", 2)), "abcd");
  EXPECT_EQ(take(cstring_concatLength(cstring_copy("ab"), "c", 4)), "abc");
  EXPECT_EQ(take(cstring_appendChar(cstring_copy("ab"), 'c')), "abc");
  EXPECT_EQ(take(cstring_appendChar(NULL, 'c')), "c");
  EXPECT_EQ(take(cstring_prependChar('x', "yz")), "xyz");
  EXPECT_EQ(take(cstring_prependChar('x', NULL)), "x");
  EXPECT_EQ(take(cstring_prependCharFree('x', cstring_copy("yz"))), "xyz");

  const char *kept = "kept";
  // The same pointer is passed twice, and the original reads unchanged afterwards, so the result
  // has storage of its own.
  EXPECT_EQ(take(cstring_concat(kept, kept)), "keptkept");
  EXPECT_STREQ(kept, "kept");
}

TEST(CstringAccess, PositionsAreOneBased) {
  EXPECT_EQ(cstring_firstChar("abc"), 'a');
  EXPECT_EQ(cstring_lastChar("abc"), 'c');
  EXPECT_EQ(cstring_getChar("abc", 1), 'a');
  EXPECT_EQ(cstring_getChar("abc", 3), 'c');
  cstring s = cstring_copy("abc");
  // Writes in place, so it needs a heap copy and not a literal. Position 2 is the 'b', which turns
  // "abc" into "aXc".
  cstring_setChar(s, 2, 'X');
  EXPECT_EQ(take(s), "aXc");
}

TEST(CstringAccess, Tests) {
  EXPECT_TRUE(cstring_containsChar("abc", 'b'));
  EXPECT_FALSE(cstring_containsChar("abc", 'd'));
  EXPECT_TRUE(cstring_containsChar("abc", '\0'));  // the terminator counts
  EXPECT_TRUE(cstring_containsChar("", '\0'));
  EXPECT_TRUE(cstring_containsString("hello world", "o w"));
  EXPECT_FALSE(cstring_containsString("hello", "world"));

  EXPECT_FALSE(cstring_hasOddChar(""));
  EXPECT_FALSE(cstring_hasOddChar("tmp/cl123.c"));
  EXPECT_FALSE(cstring_hasOddChar("C_file.9\\x"));
  EXPECT_TRUE(cstring_hasOddChar("a b"));
  EXPECT_TRUE(cstring_hasOddChar("a~b"));

  // Empty text and "0" both give 0, so a caller cannot tell them apart. Anything that is not a
  // plain non-negative number that fits gives -1.
  EXPECT_EQ(cstring_toPosInt(""), 0);
  EXPECT_EQ(cstring_toPosInt("0"), 0);
  EXPECT_EQ(cstring_toPosInt("1234"), 1234);
  EXPECT_EQ(cstring_toPosInt("12a"), -1);
  EXPECT_EQ(cstring_toPosInt("-3"), -1);
  EXPECT_EQ(cstring_toPosInt("99999999999999999999"), -1);  // does not fit

  const char *s = " \t\n x ";
  // Four characters are skipped: blank, tab, newline, blank. The answer points into the argument
  // and is not a new string.
  EXPECT_EQ(cstring_skipSpaces(s), s + 4);
  EXPECT_STREQ(cstring_skipSpaces("   "), "");
}

TEST(CstringChange, NewStrings) {
  EXPECT_EQ(take(cstring_downcase("MiXeD 12")), "mixed 12");
  EXPECT_EQ(take(cstring_capitalizeCopy("word")), "Word");
  EXPECT_EQ(take(cstring_capitalizeCopy("")), "<NULL>");
  EXPECT_EQ(take(cstring_capitalizeCopy(NULL)), "<NULL>");

  // Clipping leaves a text that fits alone; otherwise it keeps n - 4 characters and adds three
  // dots. For ten characters and n = 8 that is "abcd...", seven characters long. The dots appear
  // even when n is 0, so the result can be longer than n. Filling gives exactly n characters, cut
  // or padded with blanks.
  struct { const char *in; int n; const char *clip; const char *fill; } cases[] = {
      {"abcdefghij", 8, "abcd...", "abcdefgh"},
      {"abcdefgh", 8, "abcdefgh", "abcdefgh"},
      {"abc", 5, "abc", "abc  "},
      {"abcdef", 3, "...", "abc"},
      {"abcdef", 0, "...", ""},
  };
  for (auto &c : cases) {
    EXPECT_EQ(take(cstring_clip(c.in, c.n)), c.clip) << c.in << " " << c.n;
    EXPECT_EQ(take(cstring_fill(c.in, c.n)), c.fill) << c.in << " " << c.n;
  }
  EXPECT_EQ(take(cstring_clip(NULL, 3)), "<NULL>");
  EXPECT_EQ(take(cstring_fill(NULL, 5)), "     ");
}

TEST(CstringChange, InPlace) {
  cstring s = cstring_copy("word");
  // The same pointer comes back, so the string is still released just once, at the end of this
  // block.
  EXPECT_EQ(cstring_capitalize(s), s);
  EXPECT_STREQ(s, "Word");
  EXPECT_EQ(cstring_truncate(s, 2), s);
  EXPECT_STREQ(s, "Wo");
  // A length beyond the end changes nothing.
  cstring_truncate(s, 10);
  EXPECT_STREQ(s, "Wo");
  cstring_free(s);

  s = cstring_copy("a.b.c");
  cstring_replaceAll(s, '.', '/');
  EXPECT_EQ(take(s), "a/b/c");
  cstring_replaceAll(NULL, 'a', 'b');

  s = cstring_copy("a, b,, c");
  // The second argument is a set of characters, not a text to find: commas and blanks are dropped
  // wherever they stand.
  cstring_stripChars(s, ", ");
  EXPECT_EQ(take(s), "abc");
  cstring_stripChars(NULL, "x");
}

TEST(CstringChange, ReplaceAllString) {
  // Each round replaces the first match and searches again from the start, so a replacement can
  // take part in a new match. "abab" with "ab" to "ba" goes through "baab" and "baba" to "bbaa".
  // Identical texts need their own shortcut, since every round would find the same match again. No
  // new text here is longer than the old one, so the change fits the buffer of the copy.
  struct { const char *in, *old, *snew, *out; } cases[] = {
      {"aXXbXXc", "XX", "Y", "aYbYc"},
      {"aXXb", "XX", "", "ab"},
      {"abb", "ab", "a", "a"},  // each round starts again from the beginning
      {"xaaaay", "aa", "a", "xay"},
      {"abab", "ab", "ba", "bbaa"},
      {"none", "xy", "z", "none"},
      {"same", "am", "am", "same"},  // identical texts: nothing to do
      {"", "a", "", ""},
  };
  for (auto &c : cases) {
    cstring s = cstring_copy(c.in);
    cstring_replaceAllString(s, c.old, c.snew);
    EXPECT_EQ(take(s), c.out) << c.in << " / " << c.old << " / " << c.snew;
  }
}

TEST(CstringCompare, EqualityForms) {
  EXPECT_TRUE(cstring_equal("abc", "abc"));
  EXPECT_FALSE(cstring_equal("abc", "abd"));
  EXPECT_TRUE(cstring_equalLit("abc", "abc"));
  EXPECT_TRUE(cstring_equalFree(cstring_copy("x"), cstring_copy("x")));
  // Both arguments are consumed whatever the answer is, and null is accepted as one of them.
  EXPECT_FALSE(cstring_equalFree(cstring_copy("x"), NULL));
  EXPECT_TRUE(cstring_equalLen("abcX", "abcY", 3));
  EXPECT_FALSE(cstring_equalLen("abcX", "abcY", 4));
  EXPECT_TRUE(cstring_equalLen(NULL, "", 3));
  EXPECT_TRUE(cstring_equalPrefix("prefix.c", "prefix"));
  EXPECT_FALSE(cstring_equalPrefix("pre", "prefix"));
  EXPECT_TRUE(cstring_equalPrefix(NULL, ""));
  EXPECT_FALSE(cstring_equalPrefix(NULL, "a"));
}

TEST(CstringCompare, ByteOrder) {
  EXPECT_EQ(cstring_compare("abc", "abc"), 0);
  EXPECT_LT(cstring_compare("abc", "abd"), 0);
  EXPECT_GT(cstring_compare("abd", "abc"), 0);
  EXPECT_GT(cstring_compare("abcd", "abc"), 0);
  EXPECT_LT(cstring_compare("ab", "abc"), 0);
  // Byte 0xe9 is 233 and 'z' is 122. With a signed char the byte would be negative and sort first.
  EXPECT_GT(cstring_compare("\xe9", "z"), 0);  // bytes compare unsigned

  std::vector<cstring> v = {(cstring) "b", (cstring) "a"};
  // The comparison takes pointers to the elements, as a qsort callback does, not the strings
  // themselves.
  EXPECT_GT(cstring_xcompare(&v[0], &v[1]), 0);
}

TEST(CstringCompare, CompareClass) {
  // The answers are 0 for the same text, 1 for different, 2 for equal apart from case and 3 for
  // equal apart from look-alike characters; n = 0 sets no limit. Among differing positions the
  // lowest class wins. In "Io" against "lO" the first position is a look-alike (3) and the second
  // a case difference (2), so the answer is 2. In "Ab" against "a8" the second position simply
  // differs, which gives 1.
  struct { const char *a, *b; int n; bool ic, look; int want; } cases[] = {
      {"Id", "1d", 0, true, true, 3},
      {"ab", "AB", 0, true, true, 2},
      {"ab", "AB", 0, false, false, 1},
      {"Ab", "a8", 0, true, true, 1},
      {"abc", "abc", 0, false, false, 0},
      {"SOZ", "502", 0, false, true, 3},
      {"lo", "10", 0, false, true, 3},
      {"Io", "lO", 0, true, true, 2},  // a case difference outranks look-alikes
      {"ab", "abc", 0, true, true, 1},  // a ended first
      {"abc", "ab", 0, true, true, 1},
      {"abcX", "abcY", 3, false, false, 0},  // only n positions
      {"ab", "abc", 2, false, false, 0},
      {NULL, "", 0, true, true, 0},
      {NULL, "a", 0, true, true, 1},
      {"a", NULL, 0, true, true, 1},
  };
  for (auto &c : cases) {
    // Null rows need a substitute text in the message, because streaming a null char pointer is
    // undefined.
    EXPECT_EQ(cstring_compareClass(c.a, c.b, c.n, c.ic, c.look), c.want)
        << (c.a ? c.a : "NULL") << " vs " << (c.b ? c.b : "NULL");
  }
  EXPECT_TRUE(cstring_equalCaseInsensitive("MixEd", "mixed"));
  EXPECT_FALSE(cstring_equalCaseInsensitive("mixed", "mixes"));
  EXPECT_TRUE(cstring_equalCaseInsensitive(NULL, ""));
  EXPECT_TRUE(cstring_equalLenCaseInsensitive("ABCx", "abcy", 3));
  // The limit of 4 now reaches the x and y that the limit of 3 left out.
  EXPECT_FALSE(cstring_equalLenCaseInsensitive("ABCx", "abcy", 4));
}

TEST(CstringPath, IsPathPrefix) {
  // Drives are compared only when both sides have one, so C: against D: fails while a drive on one
  // side is skipped. The match is by characters, not by whole directories: "/usr/includes/x.h"
  // passes under "/usr/include", and a caller that needs a directory boundary has to check it.
  struct { const char *name, *dir; bool want; } cases[] = {
      {"\\usr\\include\\stdio.h", "\\usr\\include", true},
      {"/usr/include/stdio.h", "/usr/include", true},
      {"/usr/include/stdio.h", "/usr/include/", true},
      {"/usr/include", "/usr/include", false},  // the name must be longer
      {"/usr/include/", "/usr/include/", false},
      {"/usr/include/x.h", "\\usr\\include", true},  // either separator
      {"\\usr\\include\\x.h", "/usr/include", true},
      {"/usr/includes/x.h", "/usr/include", true},  // need not end at a separator
      {"/usr//include/x.h", "/usr/include", true},  // a doubled separator
      {"/usr/lib/x.h", "/usr/include", false},
      {"/us", "/usr/include", false},
      {"C:/usr/include/x.h", "/usr/include", true},  // drive prefix skipped
      {"/usr/include/x.h", "C:/usr/include", true},
      {"C:/usr/include/x.h", "C:/usr/include", true},
      {"C:/usr/include/x.h", "D:/usr/include", false},
      {"/usr/include/a:b.h", "/usr/include", true},  // a later ':' is no drive
      {"anything", "", true},
      {NULL, "", true},
      {NULL, "/usr", false},
  };
  for (auto &c : cases) {
    EXPECT_EQ(cstring_isPathPrefix(c.name, c.dir), c.want)
        << (c.name ? c.name : "NULL") << " under " << c.dir;
  }
}

TEST(CstringSearch, Bsearch) {
  const char *table[] = {"alpha", "beta", "delta", "gamma", "omega"};
  // Any leading part of a sorted table is sorted too, so one table serves for every size from 1 to
  // 5, odd and even, with each element looked up in turn.
  for (int n = 1; n <= 5; n++) {
    for (int i = 0; i < n; i++) {
      EXPECT_EQ(cstring_bsearch(table[i], table, n), table[i]) << n << " " << i;
      // The table's own element comes back, not an equal text.
      std::string key = table[i];
      EXPECT_EQ(cstring_bsearch(key.c_str(), table, n), table[i]);
    }
    // The misses fall before the first element, after the last and, once n reaches 3, between
    // "beta" and "delta".
    EXPECT_EQ(cstring_bsearch("aaa", table, n), nullptr);
    EXPECT_EQ(cstring_bsearch("zeta", table, n), nullptr);
    EXPECT_EQ(cstring_bsearch("chi", table, n), nullptr);
  }
  EXPECT_EQ(cstring_bsearch(NULL, table, 5), nullptr);
  EXPECT_EQ(cstring_bsearch("alpha", table, 0), nullptr);
}

TEST(CstringSymbol, InternsAndConsumes) {
  // The symbol function consumes its argument, hence the heap copy. Equal texts give equal
  // symbols, so symbols can be compared directly, and null gives the symbol of the empty text.
  lsymbol a = cstring_toSymbol(cstring_copy("cstring_test_name"));
  EXPECT_NE(a, lsymbol_undefined);
  EXPECT_EQ(a, lsymbol_fromChars("cstring_test_name"));
  EXPECT_EQ(cstring_toSymbol(NULL), lsymbol_fromChars(""));
}

// Both list types share every operation; the tests run over each.
template <typename L>
struct ListOps;

// The general template has no body, so a list type without a specialization does not compile.
// none() gives the null list, while create() gives an empty list with storage.
template <>
struct ListOps<cstringList> {
  static cstringList create() { return cstringList_create(); }
  static cstringList add(cstringList l, cstring s) { return cstringList_add(l, s); }
  static cstringList single(cstring s) { return cstringList_single(s); }
  static void sort(cstringList l) { cstringList_sort(l); }
  static cstring unparse(cstringList l) { return cstringList_unparse(l); }
  static cstring unparseSep(cstringList l, const char *s) { return cstringList_unparseSep(l, s); }
  static cstring unparseAbbrev(cstringList l) { return cstringList_unparseAbbrev(l); }
  static int size(cstringList l) { return cstringList_size(l); }
  static void free(cstringList l) { cstringList_free(l); }
  static cstringList none() { return cstringList_new(); }
};

// The member names and parameters have to match the other specialization, because the typed tests
// call them through either one.
template <>
struct ListOps<cstringSList> {
  static cstringSList create() { return cstringSList_create(); }
  static cstringSList add(cstringSList l, cstring s) { return cstringSList_add(l, s); }
  static cstringSList single(cstring s) { return cstringSList_single(s); }
  static void sort(cstringSList l) { cstringSList_sort(l); }
  static cstring unparse(cstringSList l) { return cstringSList_unparse(l); }
  static cstring unparseSep(cstringSList l, const char *s) { return cstringSList_unparseSep(l, s); }
  static cstring unparseAbbrev(cstringSList l) { return cstringSList_unparseAbbrev(l); }
  static int size(cstringSList l) { return cstringSList_size(l); }
  static void free(cstringSList l) { cstringSList_free(l); }
  static cstringSList none() { return cstringSList_new(); }
};

template <typename L>
class CstringLists : public ::testing::Test {};
using ListTypes = ::testing::Types<cstringList, cstringSList>;
TYPED_TEST_SUITE(CstringLists, ListTypes);

TYPED_TEST(CstringLists, CreateAndGrow) {
  using Ops = ListOps<TypeParam>;
  TypeParam l = Ops::create();
  EXPECT_EQ(l->nelements, 0);
  // nspace counts the free slots, not the capacity, which is nelements + nspace.
  EXPECT_EQ(l->nspace, 8);

  // Strings owned by the test: the list holds the pointers only.
  std::vector<std::string> texts;
  // All texts are made before any pointer is taken: a growing vector moves its strings, and the
  // c_str() pointers already in the list could then dangle.
  for (int i = 0; i < 20; i++) texts.push_back("s" + std::to_string(i));
  // Adding may create or move the list, so its result has to be assigned back.
  for (auto &t : texts) l = Ops::add(l, (cstring)t.c_str());
  EXPECT_EQ(Ops::size(l), 20);
  // The list doubles at the ninth and the seventeenth element; with 20 in use, 12 slots stay free.
  EXPECT_EQ(l->nelements + l->nspace, 32);  // 8, then by its length: 16, 32
  // Compares addresses, not texts, which shows that the list stored the pointers it was given.
  for (int i = 0; i < 20; i++) EXPECT_EQ(l->elements[i], texts[i].c_str());
  Ops::free(l);  // releases the list only

  TypeParam fresh = Ops::add(Ops::none(), (cstring) "x");  // NULL list: created
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(Ops::size(fresh), 1);
  Ops::free(fresh);
  Ops::free(Ops::none());
  EXPECT_EQ(Ops::size(Ops::none()), 0);
}

TYPED_TEST(CstringLists, FreeLeavesTheStrings) {
  using Ops = ListOps<TypeParam>;
  cstring owned = cstring_copy("owned");
  TypeParam l = Ops::single(owned);
  Ops::free(l);
  // If freeing the list released its strings as well, this read would touch freed memory and the
  // free below would be a second one.
  EXPECT_STREQ(owned, "owned");
  cstring_free(owned);
}

TYPED_TEST(CstringLists, SortAndUnparse) {
  using Ops = ListOps<TypeParam>;
  // A null list and an empty one print alike, so the text does not tell them apart.
  EXPECT_EQ(take(Ops::unparse(Ops::none())), "<NULL>");
  TypeParam empty = Ops::create();
  EXPECT_EQ(take(Ops::unparse(empty)), "<NULL>");
  Ops::free(empty);

  TypeParam l = Ops::none();
  for (const char *s : {"pear", "apple", "fig", "banana"}) l = Ops::add(l, (cstring)s);
  Ops::sort(l);
  EXPECT_EQ(take(Ops::unparse(l)), "apple, banana, fig, pear");
  EXPECT_EQ(take(Ops::unparseSep(l, "; ")), "apple; banana; fig; pear");
  Ops::free(l);
}

TYPED_TEST(CstringLists, PrintSpacedInColumns) {
  using Ops = ListOps<TypeParam>;
  ensureContext();
  TypeParam l = Ops::none();
  for (const char *s : {"one", "three", "five", "seven", "x"}) l = Ops::add(l, (cstring)s);
  // Width 5 per element, gap 1: (20 - 2) / 6 = 3 per row.
  testing::internal::CaptureStdout();
  // The print functions are not in ListOps, so the type picks the call here. The branch not taken
  // is not instantiated; a plain if would have to compile both calls for each list type.
  if constexpr (std::is_same_v<TypeParam, cstringList>) cstringList_printSpaced(l, 2, 1, 20);
  else cstringSList_printSpaced(l, 2, 1, 20);
  std::string out = testing::internal::GetCapturedStdout();
  // Rows fill from left to right. Every element is padded to 5, even the last, but the gap stands
  // only between elements: "five" ends its row with one blank of padding and "x" with four.
  EXPECT_EQ(out, "  one   three five \n  seven x    \n");

  // Fewer than two per row: one per row.
  testing::internal::CaptureStdout();
  if constexpr (std::is_same_v<TypeParam, cstringList>) cstringList_printSpaced(l, 0, 2, 10);
  else cstringSList_printSpaced(l, 0, 2, 10);
  out = testing::internal::GetCapturedStdout();
  // With a gap of 2, 10 / 7 leaves room for one per row, still padded to 5.
  EXPECT_EQ(out, "one  \nthree\nfive \nseven\nx    \n");
  Ops::free(l);
}

TYPED_TEST(CstringLists, UnparseAbbrev) {
  using Ops = ListOps<TypeParam>;
  TypeParam l = Ops::none();
  for (const char *s : {"a", "b", "c", "d", "e"}) l = Ops::add(l, (cstring)s);
  EXPECT_EQ(take(Ops::unparseAbbrev(l)), "a, b, c, d, e");
  l = Ops::add(l, (cstring) "f");
  // Five elements are printed in full. The sixth makes the output keep the first four, so "e"
  // disappears together with "f".
  EXPECT_EQ(take(Ops::unparseAbbrev(l)), "a, b, c, d, ...");
  Ops::free(l);
  EXPECT_EQ(take(Ops::unparseAbbrev(Ops::none())), "<NULL>");
}

}  // namespace

// Text of an outside file shown in a message: what would not print as a
// character of its own is written \xHH; ASCII and UTF-8 characters stay.
TEST(CstringPrintable, QuotesWhatDoesNotPrint) {
  // A broken sequence is quoted byte by byte, so the surrogate gives three escapes. The C1 control
  // is well-formed UTF-8 and is quoted all the same. Its literal is split before "1m" because a
  // hex escape would otherwise take the 1 as another digit.
  struct {
    const char *in;
    const char *out;
  } cases[] = {
      {"+boolint -modifies", "+boolint -modifies"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {"\tx\r\x7f", "\\x09x\\x0d\\x7f"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"\x89PNG \xff \xc3", "\\x89PNG \\xff \\xc3"},        /* no character, one cut short */
      {"\xc2\x9b" "1m \xc0\xaf \xed\xa0\x80", "\\xc2\\x9b1m \\xc0\\xaf \\xed\\xa0\\x80"}, /* C1, overlong, surrogate */
      {"", ""},
  };
  for (auto &c : cases) {
    cstring p = cstring_printable(c.in);
    EXPECT_STREQ(p, c.out) << c.in;
    cstring_free(p);
  }
  // Null gives an empty string that still has to be freed, not null.
  cstring p = cstring_printable(NULL);
  EXPECT_STREQ(p, "");
  cstring_free(p);
}
