/*
** Naming checks: the prefix matcher, reserved names and C++ words, the
** namespace prefixes with their fallbacks and exclusions, and the
** national conventions.
*/
#include "test_support.h"

#include <memory>

#include "nameChecks.h"
#include "sRef.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"

using namespace garvek_test;

namespace {

// Entries made through keep live until the end of the test and are freed in TearDown. The settings
// in quiet are held by pointer so that they can be made in SetUp, after the context exists.
class nameChecksTest : public LocatedTest {
 protected:
  nameChecksTest() : LocatedTest("names_test.c") {}
  void SetUp() override {
    // The flags belong to the context, so it must be there before a FlagSetting changes one.
    ensureContext();
    LocatedTest::SetUp();
    // Hints and columns are switched off so that the texts compared hold only the message and the
    // short location.
    quiet.emplace_back(std::make_unique<FlagSetting>(FLG_HINTS, false));
    quiet.emplace_back(std::make_unique<FlagSetting>(FLG_SHOWCOLUMN, false));
  }
  void TearDown() override {
    for (uentry e : entries) uentry_free(e);
    entries.clear();
    // Clearing the list ends the settings here, before the base class tears down, rather than
    // later with the fixture object.
    quiet.clear();
    LocatedTest::TearDown();
  }
  // Hands the entry to the fixture and returns it, so a call that makes an entry can be wrapped in
  // place. A kept entry must not be freed by the test.
  uentry keep(uentry e) {
    entries.push_back(e);
    return e;
  }
  std::vector<uentry> entries;
  std::vector<std::unique_ptr<FlagSetting>> quiet;  /* no hints, no columns */
};

/* A prefix flag given a pattern for one test, then put back. */
struct StringFlag {
  flagcode f;
  bool wasOn;
  cstring old;
  // The old state is read in the initialisers, before the body changes anything. The old pattern
  // is copied so that it does not depend on what becomes of the context's own string when the new
  // one is set.
  StringFlag(flagcode code, const char *value)
      : f(code), wasOn(context_getFlag(code)), old(cstring_copy(context_getString(code))) {
    context_setFlag(f, true, false);
    context_setString(f, cstring_copy(value));
  }
  ~StringFlag() {
    // The copy is handed to the context, just as the new value was, so it is not freed here.
    context_setString(f, old);
    context_setFlagDirect(f, wasOn ? 1 : 0);  /* prefix flags cannot be turned off by the setter */
  }
};

TEST(nameChecksMatch, PrefixPatterns) {
  struct Case {
    const char *name, *pattern;
    bool match;
  } cases[] = {
      {"g", "g^*", true},       {"gA", "g^*", true},     {"gAB", "g^*", true},   {"gAb", "g^*", false},
      {"x", "g^*", false},      {"gCount", "g^", true},  {"gcount", "g^", false}, {"m_count", "m_", true},
      {"m", "m_", false},       {"abc", "ab", true},     {"", "*", true},        {"abc", "*", false},
      {"a1", "a#", true},       {"ab", "a#", false},     {"a_", "a%", true},     {"aX", "a%", false},
      {"aX", "a~", true},       {"ax", "a~", false},     {"ax", "a$", true},     {"a_", "a$", false},
      {"a9", "a/", true},       {"a-", "a/", false},     {"a-", "a?", true},     {"ab", "a&", true},
      {"aB", "a&", false},      {"abcD", "&*", false},   {"abcd", "&*", true},   {nullptr, "x", true},
      {"x", nullptr, true},
  };
  // In these patterns '^' takes an uppercase letter, '&' a lowercase one and '#' a digit. A star
  // repeats the class before it up to the end of the name: with "g^*", gAB passes and gAb fails at
  // the b. Without the star the rest is free, so gCount passes "g^". A name that ends before a
  // starred class passes (g), but one that lacks a plain character does not (m against "m_").
  for (const Case &c : cases) {
    EXPECT_EQ(nameChecks_matchPrefix(c.name, c.pattern), c.match)
        << (c.name ? c.name : "NULL") << " ~ " << (c.pattern ? c.pattern : "NULL");
  }
}

TEST(nameChecksMatch, NationalPrefixes) {
  // The Czech prefix is the text before the first underscore. A leading underscore gives an empty
  // prefix, which is kept apart from having no underscore at all.
  EXPECT_EQ(take(nameChecks_czechPrefix("stack_push")), "stack");
  EXPECT_EQ(take(nameChecks_czechPrefix("_x")), "");
  EXPECT_EQ(take(nameChecks_czechPrefix("push")), "<NULL>");
  // The Slovak prefix ends before the first uppercase letter, so "Push" has an empty one and
  // "push" has none.
  EXPECT_EQ(take(nameChecks_slovakPrefix("stackPush")), "stack");
  EXPECT_EQ(take(nameChecks_slovakPrefix("push")), "<NULL>");
  EXPECT_EQ(take(nameChecks_slovakPrefix("Push")), "");
}

TEST(nameChecksMatch, KindWordsAndExclusions) {
  EXPECT_STREQ(nameChecks_prefixKindWord(FLG_GLOBALPREFIX), "global variable");
  EXPECT_STREQ(nameChecks_prefixKindWord(FLG_EXTERNALPREFIX), "external");
  EXPECT_STREQ(nameChecks_prefixKindWord(FLG_TYPEPREFIX), "user-defined type");
  // An exclusion flag leads to the prefix flag whose pattern other kinds of names must not match.
  EXPECT_EQ(nameChecks_excludedPrefixFlag(FLG_MACROVARPREFIXEXCLUDE), FLG_MACROVARPREFIX);
  EXPECT_EQ(nameChecks_excludedPrefixFlag(FLG_ITERPREFIXEXCLUDE), FLG_ITERPREFIX);
}

/* Each name against the reserved-name rules: the rule it breaks (0 for
** none), told apart by a piece of its message. */
TEST_F(nameChecksTest, ReservedNameRules) {
  FlagSetting on(FLG_ANSIRESERVED, true);
  // The index is the rule number used in the cases below. Place 0 is null because rule 0 means
  // that no rule is broken.
  const char *ruleText[] = {
      nullptr,
      "is reserved for the standard library",
      "is in the implementation name space (any identifier beginning with underscore)",
      "extensions. Macros beginning with E and a digit or uppercase letter may be added to <errno.h>. (See ANSI, "
      "Section 4.13.1)",
      "extensions. Functions beginning with \"is\" or \"to\" and a lowercase letter may be added to <ctype.h>.",
      "Macros beginning with \"LC_\" and an uppercase letter may be added to <locale.h>. (See ANSI, Section 4.13.3)",
      "suffixed with 'f' or 'l' may be added to <math.h>. (See ANSI, Section 4.13.4)",
      "Macros that begin with SIG and an uppercase letter or SIG_ and an uppercase letter may be added to "
      "<signal.h>. (See ANSI, Section 4.13.5)",
      "Functions that begin with \"str\" and a lowercase letter may be added to <stdlib.h> or <string.h>.",
      "Functions that begin with \"mem\" or \"wcs\" and a lowercase letter letter may be added to <string.h>.",
  };
  // The names with rule 0 are near misses: Ex and SIGx have a lowercase letter where an uppercase
  // one is needed, memX the reverse, LC_ and "is" have nothing after the prefix, cos lacks the
  // suffix, and cosf2 goes on after it.
  struct Case {
    const char *name;
    int rule;
  } cases[] = {{"free", 1},  {"_x", 2},     {"EDOM2", 3}, {"E1", 3},    {"isx", 4},  {"tox", 4},
               {"LC_A", 5},  {"cosl", 6},   {"coshl", 6}, {"log10f", 6}, {"SIG_X", 7}, {"SIGX", 7},
               {"strx", 8},  {"memx", 9},   {"wcsx", 9},  {"LC_a", 0},  {"LC_", 0},  {"cosf2", 0},
               {"SIG_", 0},  {"SIGx", 0},   {"cos", 0},   {"Ex", 0},    {"is", 0},   {"memX", 0}};
  for (const Case &c : cases) {
    bool printed = false;
    std::string out = captureOut([&] { printed = nameChecks_checkReserved(c.name, moveOn()); });
    EXPECT_EQ(printed, c.rule != 0) << c.name;
    if (c.rule == 0) {
      // A permitted name must print nothing at all, not merely lack one of the messages.
      EXPECT_EQ(out, "") << c.name;
      continue;
    }
    EXPECT_NE(out.find(std::string("Name ") + c.name + " "), std::string::npos) << c.name << ": " << out;
    EXPECT_NE(out.find(ruleText[c.rule]), std::string::npos) << c.name << " rule " << c.rule << ": " << out;
    // Exactly one rule may speak for a name, so the texts of the eight others must be missing.
    for (int other = 1; other <= 9; other++) {
      if (other != c.rule) {
        EXPECT_EQ(out.find(ruleText[other]), std::string::npos) << c.name << " also " << other;
      }
    }
  }
  /* Two blanks after "extensions." in every rule but the errno one. */
  auto raw = [&](const char *name) {
    // captureOut gives a single blank where two are printed: the text for rule 4 above has one and
    // is found. Blanks can therefore be checked only on the plain output. The first flush keeps
    // earlier buffered text out of the capture, the second brings the message in.
    fflush(stdout);
    testing::internal::CaptureStdout();
    nameChecks_checkReserved(name, moveOn());
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
  };
  EXPECT_NE(raw("isx").find("extensions.  Functions beginning"), std::string::npos);
  EXPECT_NE(raw("EDOM2").find("extensions. Macros beginning with E"), std::string::npos);
}

TEST_F(nameChecksTest, ReservedNamesAreNotReportedAtBuiltInLocations) {
  FlagSetting on(FLG_ANSIRESERVED, true);
  bool printed = true;
  // The name "free" breaks rule 1 in the test above, so only the built-in location can explain the
  // silence. The result starts as true so that false must come from the call.
  std::string out = captureOut([&] { printed = nameChecks_checkReserved("free", fileloc_builtin()); });
  EXPECT_FALSE(printed);
  EXPECT_EQ(out, "");
}

TEST_F(nameChecksTest, CppWords) {
  FlagSetting on(FLG_CPPNAMES, true);
  bool printed = false;
  std::string out = captureOut([&] { printed = nameChecks_checkCppName("new", moveOn()); });
  EXPECT_TRUE(printed);
  EXPECT_NE(out.find("Name new is a keyword or reserved word in C++"), std::string::npos) << out;
  // Only whole words count: delete_me merely begins with a C++ word, and xor_eqq is xor_eq with
  // one letter more.
  out = captureOut([&] { printed = nameChecks_checkCppName("delete_me", moveOn()); });
  EXPECT_FALSE(printed);
  EXPECT_EQ(out, "");
  EXPECT_FALSE(nameChecks_checkCppName("xor_eqq", g_currentloc));
}

/* A datatype against typeprefix, falling back to externalprefix, and the
** exclusion of another kind's pattern; a printed message marks the entry
** and a marked entry is not checked again. */
TEST_F(nameChecksTest, PrefixesFallbacksAndExclusions) {
  // This exclusion is switched off so that it cannot add messages of its own to the output
  // compared below.
  FlagSetting noMacro(FLG_MACROVARPREFIXEXCLUDE, false);
  {
    // TCount fits "T^" because an uppercase C follows the T; count_t fails at its first letter.
    // The pattern is put back at the end of the block, so the next block starts without it.
    StringFlag type(FLG_TYPEPREFIX, "T^");
    uentry good = keep(uentry_makeDatatype("TCount", ctype_int, NO, NO, moveOn()));
    uentry bad = keep(uentry_makeDatatype("count_t", ctype_int, NO, NO, moveOn()));
    EXPECT_EQ(captureOut([&] { nameChecks_checkPrefixes(good); }), "");
    std::string out = captureOut([&] { nameChecks_checkPrefixes(bad); });
    EXPECT_NE(out.find("Datatype count_t name is not consistent with user-defined type namespace prefix \"T^\""),
              std::string::npos)
        << out;
    EXPECT_TRUE(bad->hasNameError);
    EXPECT_FALSE(good->hasNameError);
  }
  {
    // No type prefix is given in this block, so the datatype is held against the external one, and
    // the message names "external" instead of the user-defined type.
    StringFlag ext(FLG_EXTERNALPREFIX, "x_");
    uentry t = keep(uentry_makeDatatype("count_t", ctype_int, NO, NO, moveOn()));
    std::string out = captureOut([&] { nameChecks_checkPrefixes(t); });
    EXPECT_NE(out.find("Datatype count_t name is not consistent with external namespace prefix \"x_\""),
              std::string::npos)
        << out;
  }
  {
    // Here the match itself is the mistake: l_type fits the pattern meant for local variables, but
    // it is a datatype. The pattern and its exclusion flag must both be set for this message.
    StringFlag local(FLG_LOCALPREFIX, "l_");
    FlagSetting excl(FLG_LOCALPREFIXEXCLUDE, true);
    uentry t = keep(uentry_makeDatatype("l_type", ctype_int, NO, NO, moveOn()));
    std::string out = captureOut([&] { nameChecks_checkPrefixes(t); });
    EXPECT_NE(out.find("Datatype l_type name is not a local variable (it is a external), but matches the local "
                       "variable namespace prefix \"l_\""),
              std::string::npos)
        << out;
  }
}

TEST_F(nameChecksTest, DriverSkipsMarkedAndBuiltInEntries) {
  FlagSetting on(FLG_CPPNAMES, true);
  // "class" is a C++ word and would be reported, as the third entry shows. The first two stay
  // silent only because one is already marked and the other has a built-in location.
  uentry marked = keep(uentry_makeDatatype("class", ctype_int, NO, NO, moveOn()));
  uentry_setHasNameError(marked);
  EXPECT_EQ(captureOut([&] { uentry_checkNaming(marked); }), "");
  uentry builtin = keep(uentry_makeDatatype("class", ctype_int, NO, NO, fileloc_builtin()));
  EXPECT_EQ(captureOut([&] { uentry_checkNaming(builtin); }), "");
  uentry plain = keep(uentry_makeDatatype("class", ctype_int, NO, NO, moveOn()));
  std::string out = captureOut([&] { uentry_checkNaming(plain); });
  EXPECT_NE(out.find("Name class is a keyword or reserved word in C++"), std::string::npos) << out;
  // The driver marks the entry it reported, which keeps a second run from repeating the message.
  EXPECT_TRUE(plain->hasNameError);
  // A null entry must be accepted without harm.
  uentry_setHasNameError(nullptr);
}

TEST_F(nameChecksTest, CzechDatatypeUnderscores) {
  FlagSetting czech(FLG_CZECHTYPES, true);
  // An underscore passes as the second or third character (a_b, ab_c) but is reported as the first
  // or fourth (_ab, abc_d).
  struct Case {
    const char *name;
    bool ok;
  } cases[] = {{"a_b", true}, {"ab_c", true}, {"abc_d", false}, {"_ab", false}, {"abc", true}};
  for (const Case &c : cases) {
    uentry t = keep(uentry_makeDatatype(c.name, ctype_int, NO, NO, moveOn()));
    bool ok = false;
    std::string out = captureOut([&] { ok = nameChecks_checkCzech(t, FLG_CZECHTYPES, true); });
    EXPECT_EQ(ok, c.ok) << c.name;
    if (!c.ok) {
      EXPECT_NE(out.find("name violates Czech naming convention. Czech datatype names should not use the _ charater."),
                std::string::npos)
          << out;
    }
  }
}

/* Czech function names: the prefix before '_' must name a type (or a
** base type); with czechfcns off nothing is printed. */
TEST_F(nameChecksTest, CzechFunctionPrefixes) {
  // Makes a function that returns int and has an empty parameter list, kept by the fixture, so
  // that the cases differ only in name.
  auto fn = [&](const char *name) {
    return keep(uentry_makeFunction(name, ctype_makeFunction(ctype_int, uentryList_new()), typeIdSet_emptySet(),
                                    nullptr, nullptr, moveOn(), false));
  };
  FlagSetting czech(FLG_CZECHFCNS, true);
  // The prefix ends at the first of the two underscores, so the type looked for is nc and not
  // nc_zzq.
  uentry bad = fn("nc_zzq_push");
  bool ok = true;
  std::string out = captureOut([&] { ok = nameChecks_checkCzech(bad, FLG_CZECHFCNS, true); });
  EXPECT_FALSE(ok);
  EXPECT_NE(out.find("Function nc_zzq_push name violates Czech naming convention. Czech prefix nc is not the name "
                     "of a type."),
            std::string::npos)
      << out;
  EXPECT_TRUE(bad->hasNameError);
  // The prefix int is a base type, so it is accepted although no datatype of that name was
  // declared here.
  uentry good = fn("int_add");
  EXPECT_EQ(captureOut([&] { ok = nameChecks_checkCzech(good, FLG_CZECHFCNS, true); }), "");
  EXPECT_TRUE(ok);
  uentry quiet = fn("nc_other");
  // The flag is still on; the false passed as the last argument is what silences the message. The
  // answer is still false, but the entry is left unmarked.
  EXPECT_EQ(captureOut([&] { ok = nameChecks_checkCzech(quiet, FLG_CZECHFCNS, false); }), "");
  EXPECT_FALSE(ok);
  EXPECT_FALSE(quiet->hasNameError);
}

}  // namespace

/* ------------------------------------------------------------------ */
/* Distinguishable names (the table runs the checks as it adds entries) */
/* ------------------------------------------------------------------ */

namespace {

// The checks are not called directly here: adding a variable to the symbol table runs them against
// the names already there.
class distinctNamesTest : public nameChecksTest {
 protected:
  // Closes the scopes a test left open, innermost first, then the file scope, and only then lets
  // the base class clean up. Tests may therefore open scopes without closing them.
  void TearDown() override {
    while (usymtab_getLexLevel() > fileScope) usymtab_exitScope(nullptr);
    if (usymtab_inFileScope()) usymtab_exitFile();
    nameChecksTest::TearDown();
  }
  /* What adding a variable named name prints. */
  std::string add(const char *name) {
    // The entry goes to the symbol table and not through keep, so the fixture does not free it.
    uentry e = uentry_makeVariableLoc(name, ctype_int, moveOn(), false);
    return captureOut([&] { usymtab_supEntrySref(e); });
  }
};

TEST_F(distinctNamesTest, ExternalNamesInSixCharacters) {
  FlagSetting on(FLG_DISTINCTEXTERNALNAMES, true);
  EXPECT_EQ(add("nc_counter1"), "");
  std::string out = add("nc_counter2");
  // Both names are cut to nc_cou, and the message gives the new name first, then the earlier one.
  EXPECT_NE(out.find(": External identifier nc_counter2 is not distinguishable from nc_counter1 in the first 6 "
                     "characters (nc_cou)"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(": Declaration of nc_counter1"), std::string::npos) << out;
  /* A third: one message, then the note about the others. */
  out = add("nc_counter3");
  // The third name clashes with both earlier ones, but only nc_counter1 is named; the note stands
  // for the rest, so nc_counter2 must not appear.
  EXPECT_NE(out.find("External identifier nc_counter3 is not distinguishable from nc_counter1"), std::string::npos)
      << out;
  EXPECT_NE(out.find("One or more additional indistinguishable external names not reported"), std::string::npos)
      << out;
  EXPECT_EQ(out.find("from nc_counter2"), std::string::npos) << out;
  // Cut to six characters this is nc_oth, which differs from nc_cou, so nothing is printed.
  EXPECT_EQ(add("nc_other"), "");
}

TEST_F(distinctNamesTest, InternalNames) {
  FlagSetting on(FLG_DISTINCTINTERNALNAMES, true);
  int oldLen = context_getValue(FLG_INTERNALNAMELEN);
  // With a length of 8, abcdefgh_x and abcdefgh_y are both cut to abcdefgh and clash. The old
  // length is put back at the end of the test, since it is shared with other tests.
  context_setValue(FLG_INTERNALNAMELEN, 8);
  usymtab_enterFile();
  // The names go in two scopes below the file scope, where they are reported as internal and not
  // external.
  usymtab_enterScope();
  usymtab_enterScope();
  EXPECT_EQ(add("abcdefgh_x"), "");
  std::string out = add("abcdefgh_y");
  EXPECT_NE(out.find("Internal identifier abcdefgh_y is not distinguishable from abcdefgh_x in the first 8 "
                     "characters (abcdefgh)"),
            std::string::npos)
      << out;
  {
    FlagSetting nocase(FLG_INTERNALNAMECASEINSENSITIVE, true);
    // Mixed and mixed have five letters, fewer than the length of 8, so cutting plays no part.
    // They differ only in the case of the first letter, and the message speaks of case and gives
    // no length.
    EXPECT_EQ(add("Mixed"), "");
    out = add("mixed");
    EXPECT_NE(out.find("Internal identifier mixed is not distinguishable from Mixed without case sensitivity"),
              std::string::npos)
        << out;
  }
  context_setValue(FLG_INTERNALNAMELEN, oldLen);
}

}  // namespace
