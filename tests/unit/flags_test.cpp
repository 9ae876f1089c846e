// Tests of the flag table, flag lookup and categories.
#include <gtest/gtest.h>

#include "basic.h"
#include "flags.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

int countIf(bool (*pred)(flagcode))
{
  int n = 0;
  for (int f = 0; f < NUMFLAGS; f++) {
    if (pred(f)) n++;
  }
  return n;
}

// flags_lookup rewrites the word into its canonical spelling in place, so it needs a writable
// copy. The buffer has room for the word and its zero byte and no more, which means a canonical
// spelling must never be longer than the word given.
flagcode lookup(const std::string &name, std::string *canonical = nullptr)
{
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  flagcode f = flags_lookup(buf.data());
  if (canonical != nullptr) *canonical = buf.data();
  return f;
}

// The categories that have a printable name. The Categories test expects each one to hold at least
// one flag, and the length of the category listing further down follows from the number of names
// here.
const char *const kNamedCategories[] = {
  "abstract", "aliasing", "alluse", "ansi", "arrays", "booleans", "comments", "complete",
  "controlflow", "declarations", "definition", "directories", "display", "effect", "errors",
  "export", "exposure", "files", "format", "globals", "headers", "help", "implicit",
  "initializations", "iterators", "leaks", "libraries", "limits", "macros", "memory",
  "modification", "names", "null", "numbers", "operations", "parameters", "performance",
  "pointers", "predicates", "prefixes", "preproc", "prototypes", "released", "returnvals",
  "specifications", "suppress", "typeequivalence", "undefined", "unrecognized", "unconstrained",
};

} // namespace

// The totals are tied together: 355 + 12 + 21 + 7 = 395. A flag added to the table changes
// NUMFLAGS and one of the four kinds, and perhaps the counts of defaults below as well.
TEST(FlagsTable, ArgumentKindsAndDefaults)
{
  EXPECT_EQ(NUMFLAGS, 395);
  int plain = 0, number = 0, string = 0, special = 0;
  for (int f = 0; f < NUMFLAGS; f++) {
    // Each flag is counted once, under the first kind that fits, so the four sums can add up to
    // the size of the table. The check after the chain ties flagcode_hasArgument to the same three
    // kinds.
    if (flagcode_hasValue(f)) number++;
    else if (flagcode_hasString(f)) string++;
    else if (flagcode_isSpecial(f)) special++;
    else plain++;
    EXPECT_EQ(flagcode_hasArgument(f), flagcode_hasValue(f) || flagcode_hasString(f) || flagcode_isSpecial(f))
        << flagcode_unparse(f);
  }
  EXPECT_EQ(plain, 355);
  EXPECT_EQ(number, 12);
  EXPECT_EQ(string, 21);
  EXPECT_EQ(special, 7);
  EXPECT_EQ(countIf(flagcode_isDefaultOn), 54);
  EXPECT_EQ(countIf(flagcode_isAlwaysTrue), 17);
  EXPECT_EQ(countIf(flagcode_globalOnly), 33);
  EXPECT_EQ(countIf(flagcode_setsOthers), 28);
}

// A flag may belong to several modes, so the four counts add up to 413 although there are just 207
// mode flags. Whatever a mode turns on must itself be a mode flag.
TEST(FlagsTable, ModeMembership)
{
  EXPECT_EQ(countIf(flagcode_isModeFlag), 207);
  const std::pair<const char *, int> modes[] = {
    {"standard", 95}, {"weak", 25}, {"checks", 121}, {"strict", 172}};
  for (const auto &m : modes) {
    int n = 0;
    for (int f = 0; f < NUMFLAGS; f++) {
      if (flagcode_inMode(f, m.first)) {
        n++;
        EXPECT_TRUE(flagcode_isModeFlag(f)) << flagcode_unparse(f);
      }
    }
    EXPECT_EQ(n, m.second) << m.first;
  }
  // A mode flag no mode turns on, and flags of one mode only.
  EXPECT_TRUE(flagcode_isModeFlag(FLG_LOOPEXEC));
  // The modes come back as a set of bits, one for each mode: 0 when no mode turns the flag on, and
  // all four bits for FLG_IFEMPTY.
  EXPECT_EQ(flagcode_modes(FLG_LOOPEXEC), 0u);
  EXPECT_EQ(flagcode_modes(FLG_FORWARDDECL), (unsigned)FLAGMODE_WEAK);
  EXPECT_EQ(flagcode_modes(FLG_TOPUSE), (unsigned)FLAGMODE_STRICT);
  EXPECT_EQ(flagcode_modes(FLG_IFEMPTY),
            (unsigned)(FLAGMODE_WEAK | FLAGMODE_STANDARD | FLAGMODE_CHECKS | FLAGMODE_STRICT));
  EXPECT_FALSE(flagcode_inMode(FLG_NULLDEREF, "weak"));
  EXPECT_TRUE(flagcode_inMode(FLG_NULLDEREF, "standard"));
  // An unknown mode name contains no flags and is not an error. Mode names are matched with their
  // case, so "Strict" is no mode.
  EXPECT_FALSE(flagcode_inMode(FLG_NULLDEREF, "nonsense"));

  EXPECT_TRUE(flags_isModeName("weak"));
  EXPECT_TRUE(flags_isModeName("strict"));
  EXPECT_FALSE(flags_isModeName("Strict"));
  EXPECT_FALSE(flags_isModeName(nullptr));
  EXPECT_STREQ(flags_modeName(0), "weak");
  EXPECT_STREQ(flags_modeName(3), "strict");
  // Valid indices run from 0 to 3. The null after them lets a caller walk the names without
  // knowing how many there are.
  EXPECT_EQ(flags_modeName(4), nullptr);
}

// These numbers are checked as they stand, so a row put into the table ahead of them shifts the
// codes and fails here.
TEST(FlagsTable, FixedCodesAndHiddenRows)
{
  EXPECT_STREQ(flagcode_unparse(165), "nolib");
  EXPECT_STREQ(flagcode_unparse(171), "posixstrictlib");
  EXPECT_STREQ(flagcode_unparse(314), "special");
  const char *prefixes[] = {"macrovarprefix", "tagprefix", "enumprefix", "filestaticprefix",
                            "globalprefix", "typeprefix", "externalprefix", "localprefix",
                            "uncheckedmacroprefix", "constprefix", "iterprefix", "protoparamprefix"};
  int n = 0;
  for (int f = 0; f < NUMFLAGS; f++) {
    if (flagcode_isNamePrefixFlag(f)) {
      EXPECT_STREQ(flagcode_unparse(f), prefixes[n]);
      // The prefix flags sit on every second code: the first is 281, the next 283, and the twelfth
      // 281 + 2 * 11 = 303. Their order must be that of the array above.
      EXPECT_EQ(f, 281 + 2 * n);
      EXPECT_TRUE(flagcode_hasString(f));
      EXPECT_TRUE(flagcode_isAlwaysTrue(f));
      n++;
    }
  }
  EXPECT_EQ(n, 12);

  std::set<std::string> hidden;
  for (int f = 0; f < NUMFLAGS; f++) {
    // A missing description marks a row that the listings leave out. All other rows must give a
    // hint, if need be from the description itself.
    if (flagcode_description(f) == nullptr) hidden.insert(flagcode_unparse(f));
    else EXPECT_NE(flagcode_getHint(f), nullptr);
  }
  EXPECT_EQ(hidden, (std::set<std::string>{"control", "grammar", "nopp", "keep", "iter", "name",
                                           "special", "preproc"}));
  // A hidden flag can still have a hint: FLG_NAME is in the set above and is explained here.
  EXPECT_STREQ(flagcode_getHint(FLG_NAME), "Naming convention is violated.");
  EXPECT_STREQ(flagcode_description(FLG_OPTF), "load options file (default: HOME/garvek.rc, then ./garvek.rc)");
  EXPECT_STREQ(flagcode_description(FLG_INIT), "set KVI initilization file");
  // Without a hint the description serves.
  EXPECT_STREQ(flagcode_getHint(FLG_HELP), "-help <flags> will describe flags");
}

// Flags with a number and flags with a string are numbered separately, each from 0 in table order
// and without gaps. With 12 and 21 such flags the indices run to 11 and to 20. A new flag in the
// middle of the table therefore moves the index of those after it.
TEST(FlagsTable, ValueAndStringIndices)
{
  std::vector<int> values, strings;
  for (int f = 0; f < NUMFLAGS; f++) {
    if (flagcode_hasValue(f)) values.push_back(flagcode_valueIndex(f));
    if (flagcode_hasString(f)) strings.push_back(flagcode_stringIndex(f));
  }
  for (int i = 0; i < (int)values.size(); i++) EXPECT_EQ(values[i], i);
  for (int i = 0; i < (int)strings.size(); i++) EXPECT_EQ(strings[i], i);
  // -1 says that the flag takes no number. It can also be a real default, as for FLG_LIMIT below,
  // so the two calls must not be mixed up.
  EXPECT_EQ(flagcode_valueIndex(FLG_NULLDEREF), -1);
  EXPECT_EQ(flagcode_defaultValue(FLG_LINELEN), 80);
  EXPECT_EQ(flagcode_defaultValue(FLG_LIMIT), -1);
  // A character argument is kept as a number too, so its default is the code of the character.
  EXPECT_EQ(flagcode_defaultValue(FLG_COMMENTCHAR), '@');
  EXPECT_EQ(flagcode_defaultValue(FLG_STRINGLITERALLEN), 509);
}

// Looking up a name and asking for the name of the result must lead back to the same word. Unknown
// and null names both give FK_NONE.
TEST(FlagsTable, Categories)
{
  for (const char *name : kNamedCategories) {
    flagkind k = flagcategory_lookup(name);
    EXPECT_NE(k, FK_NONE) << name;
    EXPECT_STREQ(flagcategory_name(k), name);
    EXPECT_GT(flagcategory_count(k), 0) << name << " has no flags";
  }
  EXPECT_EQ(flagcategory_lookup("nonsense"), FK_NONE);
  EXPECT_EQ(flagcategory_lookup(nullptr), FK_NONE);
  // Categories without a printable name share one text, so that text cannot be looked up to find a
  // category again. Having a row is a separate matter: FK_HIDDEN55 has one and FK_NOCAT15 has
  // none, though flags are still counted under the latter.
  EXPECT_STREQ(flagcategory_name(FK_HIDDEN36), "<No Category>");
  EXPECT_STREQ(flagcategory_name(FK_NOCAT15), "<No Category>");
  EXPECT_FALSE(flagcategory_hasRow(FK_NOCAT15));
  EXPECT_TRUE(flagcategory_hasRow(FK_HIDDEN55));
  // A flag counts in its main and in its sub category.
  EXPECT_EQ(flagcode_mainCategory(FLG_USERELEASED), FK_MEMORY);
  EXPECT_EQ(flagcode_subCategory(FLG_USERELEASED), FK_RELEASED);
  EXPECT_EQ(flagcategory_count(FK_RELEASED), 2);
  EXPECT_EQ(flagcategory_count(FK_NULL), 6);
  EXPECT_EQ(flagcategory_count(FK_NOCAT15), 3);
  EXPECT_TRUE(flagcode_isNamesFlag(FLG_CZECH));
  EXPECT_FALSE(flagcode_isNamesFlag(FLG_NULLDEREF));
}

// The first rows show the steps of a lookup: separators are dropped, long words are shortened, and
// the result is sought in the table and among the aliases. So function-use becomes functionuse and
// then fcnuse. The rewritten word comes back even when no flag is found, as with functionfunction,
// which becomes fcnfcn. An alias changes the code but not the spelling: globunspec gives
// FLG_GLOBUSE and stays globunspec. Words that begin with an option letter, such as Dfunction_x=1,
// keep their text because the rest is an argument.
TEST(FlagsLookup, CanonicalSpellingAliasesAndLetters)
{
  struct Case { const char *word; int code; const char *canonical; };
  const Case cases[] = {
    {"nullderef", FLG_NULLDEREF, "nullderef"},
    {"null-deref", FLG_NULLDEREF, "nullderef"},
    {"null deref", FLG_NULLDEREF, "nullderef"},
    {"null_deref", FLG_NULLDEREF, "nullderef"},
    {"Null_Deref", INVALID_FLAG, "NullDeref"},      // case is kept
    {"modifies-nothing", INVALID_FLAG, "modsnothing"},
    {"function-use", FLG_FCNUSE, "fcnuse"},
    {"parameteruse", FLG_PARAMUSE, "paramuse"},
    {"return-val-int", FLG_RETVALINT, "retvalint"},
    {"system-dir-errors", FLG_SYSDIRERRORS, "sysdirerrors"},
    {"memory-checks", FLG_MEMCHECKS, "memchecks"},
    {"pointer arith", FLG_PTRARITH, "ptrarith"},
    {"infloops-unconstrained", FLG_INFLOOPSUNCON, "infloopsuncon"},
    {"evalorderunconst", FLG_EVALORDERUNCON, "evalorderuncon"},
    {"globals-implies-modifies-nothing", FLG_GLOBSIMPMODSNOTHING, "globsimpmodsnothing"},
    {"implicitimplied", INVALID_FLAG, "impimp"},    // both long words shortened
    {"functionfunction", INVALID_FLAG, "fcnfcn"},   // every occurrence
    {"export", FLG_EXPORTANY, "export"},
    {"globunspec", FLG_GLOBUSE, "globunspec"},
    {"globuncon", FLG_GLOBUSE, "globuncon"},
    {"global-unconstrained", INVALID_FLAG, "globaluncon"},
    {"modglobsnomods", FLG_MODGLOBSNOMODS, "modglobsnomods"}, // the table name first
    {"modglobsunspec", FLG_MODGLOBSUNCHECKED, "modglobsunspec"},
    {"modglobs-unconstrained", FLG_MODGLOBSUNCHECKED, "modglobsuncon"},
    {"pred", FLG_PREDBOOL, "pred"},
    {"modobserverstrict", FLG_MODOBSERVERUNCON, "modobserverstrict"},
    {"czechnames", FLG_CZECH, "czechnames"},
    {"slovaknames", FLG_SLOVAK, "slovaknames"},
    {"czechoslovaknames", FLG_CZECHOSLOVAK, "czechoslovaknames"},
    {"macrospec", FLG_SPECMACROS, "macrospec"},
    {"ansireservedlocal", FLG_ANSIRESERVEDINTERNAL, "ansireservedlocal"},
    {"warnposix", FLG_WARNPOSIXHEADERS, "warnposix"},
    {"defuse", FLG_FCNUSE, "defuse"},
    {"macroundef", FLG_MACROUNRECOG, "macroundef"},
    {"showcol", FLG_SHOWCOLUMN, "showcol"},
    {"intbool", FLG_BOOLINT, "intbool"},
    {"intchar", FLG_CHARINT, "intchar"},
    {"intenum", FLG_ENUMINT, "intenum"},
    {"isolib", FLG_ANSILIB, "isolib"},
    {"isostrictlib", FLG_STRICTLIB, "isostrictlib"},
    {"ansistrictlib", FLG_STRICTLIB, "ansistrictlib"},
    {"skipisoheaders", FLG_SKIPANSIHEADERS, "skipisoheaders"},
    {"isoreserved", FLG_ANSIRESERVED, "isoreserved"},
    {"isoreservedinternal", FLG_ANSIRESERVEDINTERNAL, "isoreservedinternal"},
    {"iso-limits", FLG_ANSILIMITS, "isolimits"},
    {"I", FLG_INCLUDEPATH, "I"},
    {"I/usr/local/include", FLG_INCLUDEPATH, "I/usr/local/include"},
    {"Sspecs", FLG_SPECPATH, "Sspecs"},
    {"Dfunction_x=1", FLG_DEFINE, "Dfunction_x=1"},   // never rewritten
    {"Ufoo", FLG_UNDEFINE, "Ufoo"},
    {"", INVALID_FLAG, ""},
    {"nonsense", INVALID_FLAG, "nonsense"},
    {"weak", INVALID_FLAG, "weak"},
    {"f", FLG_OPTF, "f"},
    {"i", FLG_INIT, "i"},
  };
  for (const Case &c : cases) {
    std::string canonical;
    EXPECT_EQ(lookup(c.word, &canonical), c.code) << c.word;
    EXPECT_EQ(canonical, c.canonical) << c.word;
  }
  // Null is answered directly with INVALID_FLAG. It is tested apart from the table because the
  // helper above needs a real string to copy.
  EXPECT_EQ(flags_lookup(nullptr), INVALID_FLAG);

  // Every flag is found by its own name.
  for (int f = 0; f < NUMFLAGS; f++) {
    // This also guards the aliases and the shortening rules: neither may take a word that is the
    // name of a different flag.
    std::string name = flagcode_unparse(f);
    EXPECT_EQ(lookup(name), f) << name;
  }
}

/*
** Help texts about flags (they read the defaults through the context).
*/

#include "context.h"
#include "cstring.h"
#include "llmain.h"
#include "fileloc.h"

#include "test_support.h"

namespace {

// The tests read defaults from the global context and some change flags. The mode is set after the
// reset, so that each next test starts from the settings of standard.
class FlagsHelpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { garvek_test::ensureContext(); }
  void TearDown() override
  {
    context_resetAllFlags();
    context_setMode("standard");
  }
  // Copies the text and frees the original. "<null>" stands for a missing result, unlike
  // "<invalid>", which flags_describeFull itself gives for INVALID_FLAG.
  static std::string full(flagcode f)
  {
    cstring s = flags_describeFull(f);
    std::string r = s == nullptr ? "<null>" : s;
    cstring_free(s);
    return r;
  }
  // Accepts anything that can be called without arguments. The flushes on both sides keep older
  // buffered text out of the capture and bring the last output in.
  template <typename F>
  static std::string printed(F print)
  {
    fflush(stdout);
    testing::internal::CaptureStdout();
    print();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }
};

} // namespace

// A mode flag lists its setting in every mode, while other flags show one default setting. The
// character with value 3 stands before the hint. It is not printed by flags_describe, where the
// hint is indented by six spaces and the other lines by three.
TEST_F(FlagsHelpTest, FullDescriptions)
{
  EXPECT_EQ(full(FLG_EXPORTLOCAL),
            "a declaration is exported but never used outside its module\n"
            "Category: alluse\n"
            "Mode Settings: weak -, standard +, checks +, strict +\n"
            "Set locally\n"
            "\3A declaration that only its own module uses could be made static.");
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the text begins this way.
  EXPECT_EQ(full(FLG_USERELEASED).rfind("storage is used after it was released\nCategories: memory, released\n", 0), 0u);
  EXPECT_EQ(full(FLG_COMMENTCHAR),
            "the character that marks stylized comments\n"
            "Category: initializations\n"
            "Default Setting: -\n"
            "Set locally\n"
            "Character Argument.  Default: @\n"
            "\3Sets the character that must follow the comment opener of a stylized comment.");
  EXPECT_NE(full(FLG_LINELEN).find("\nNumeric Argument.  Default: 80\n"), std::string::npos);
  EXPECT_NE(full(FLG_DUMP).find("\nSet globally only\nString Argument.  No default.\n"), std::string::npos);
  EXPECT_NE(full(FLG_BOOLTYPE).find("\nString Argument.  Default: lltX_bool\n"), std::string::npos);
  // Without a description the first line is empty, and as there is no hint either, the text ends
  // after the last setting with no line break.
  EXPECT_EQ(full(FLG_CONTROL), "\nCategory: controlflow\nDefault Setting: +\nSet locally");
  EXPECT_EQ(full(FLG_SYNTAX).find("Category:"), std::string::npos); // unnamed category
  EXPECT_EQ(full(INVALID_FLAG), "<invalid>");
}

// The word is repeated as it was typed, and the flag's own name is added only when the two differ.
TEST_F(FlagsHelpTest, DescribeAWord)
{
  EXPECT_EQ(printed([] { flags_describe("export-local"); }),
            "export-local (standardized name: exportlocal)\n"
            "   a declaration is exported but never used outside its module\n"
            "   Category: alluse\n"
            "   Mode Settings: weak -, standard +, checks +, strict +\n"
            "   Set locally\n"
            "      A declaration that only its own module uses could be made static.\n");
  // Fifteen characters cover the name (11), the line break and the three spaces of indentation,
  // enough to show that no standardized name is given.
  EXPECT_EQ(printed([] { flags_describe("exportlocal"); }).substr(0, 15), "exportlocal\n   ");
  // Another name of a flag is told with the flag's own name.
  EXPECT_EQ(printed([] { flags_describe("warnposix"); }).substr(0, 53),
            "warnposix (standardized name: warnposixheaders)\n   a ");
  // Mode names are not flags, and looking one up gives INVALID_FLAG, so they need an answer of
  // their own before a word is called invalid.
  EXPECT_EQ(printed([] { flags_describe("weak"); }),
            "weak: predefined mode (garvek -help modes shows the flags each mode sets)\n");
  EXPECT_EQ(printed([] { flags_describe("x.c"); }), "x.c: <invalid flag>\n");
  // Obsolete names: the warning only (warnflags is on by default).
  g_currentloc = fileloc_builtin();
  EXPECT_EQ(printed([] { flags_describe("ansi"); }),
            "Warning: ansi flag is obsolete.  You probably want noparams and/or oldstyle.\n");
  context_setFlagDirect(FLG_WARNFLAGS, 0);
  // With the warning turned off nothing is printed at all: an obsolete name is not reported as an
  // invalid flag instead. TearDown puts the flag back.
  EXPECT_EQ(printed([] { flags_describe("ansi"); }), "");
}

TEST_F(FlagsHelpTest, Listings)
{
  std::string all = printed([] { flags_printAll(); });
  EXPECT_NE(all.find("\nnullderef --- a possibly null pointer is dereferenced\n"), std::string::npos);
  EXPECT_EQ(all.find("control ---"), std::string::npos);
  size_t entries = 0;
  // Each entry has one separator between name and description, so counting separators counts
  // entries. The expected 387 is the 395 flags less the 8 hidden ones.
  for (size_t p = all.find(" --- "); p != std::string::npos; p = all.find(" --- ", p + 1)) entries++;
  EXPECT_EQ(entries, 387u);

  std::string cats = printed([] { flags_printCategories(); });
  EXPECT_EQ(cats.rfind("abstract (9 flags)\n   abstraction violations, representation access\n", 0), 0u);
  EXPECT_NE(cats.find("\nreleased (2 flags)\n   using storage that has been deallocated\n"), std::string::npos);
  // Each of the 50 named categories takes two lines, its heading and its explanation. Categories
  // without a name are not listed.
  EXPECT_EQ(std::count(cats.begin(), cats.end(), '\n'), 100);

  // A single category is printed with its flags indented by three spaces and their details by six.
  // A flag appears here through its sub category as well: usereleased has memory as its main one.
  std::string rel = printed([] { flags_printCategory(FK_RELEASED); });
  EXPECT_EQ(rel.rfind("released (2 flags)\n   using storage that has been deallocated\n   \n"
                      "   usereleased\n      storage is used after it was released\n"
                      "      Categories: memory, released\n",
                      0),
            0u)
      << rel;
  EXPECT_NE(rel.find("\n   strictusereleased\n"), std::string::npos);

  std::string modes = printed([] { flags_describeModes(); });
  EXPECT_EQ(modes.rfind("Flag                    weak     standard checks   strict   \n", 0), 0u) << modes.substr(0, 200);
  EXPECT_NE(modes.find("\nexportlocal                         +        +        +        \n"), std::string::npos);
  EXPECT_NE(modes.find("\nforwarddecl                +                                   \n"), std::string::npos);
  // A mode flag that no mode turns on still gets a row, with every column blank and padded to full
  // width.
  EXPECT_NE(modes.find("\nloopexec                                                       \n"), std::string::npos);
  // One heading line and one line for each of the 207 mode flags.
  EXPECT_EQ(std::count(modes.begin(), modes.end(), '\n'), 208);
}
