/*
 * Checks a table that gives each source, header and temporary file a numeric id, remembers which
 * source a temporary came from, and creates and deletes the temporaries on disk. The fixture gives
 * every test a fresh table and a scratch folder, set as the temporary directory in the global
 * context, and restarts the counter behind the temporary names. Tests then add entries, look them
 * up by name or id, and inspect the folder itself for existence, mode and content. The counter and
 * the directory setting are process-wide, so both have to be set up before a test can predict a
 * name.
 */
#include <gtest/gtest.h>

#include "basic.h"
#include "fileTable.h"
#include "cstring.h"
#include "context.h"
#include "flags.h"
#include "test_support.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace garvek_test;

namespace {

namespace fs = std::filesystem;

// Uses lstat so that a link counts as itself and is not followed: a link whose target is absent
// still exists.
bool exists(const std::string &name) {
  struct stat st;
  return lstat(name.c_str(), &st) == 0;
}

// Permission bits only. A file that can't be examined gives 0, which matches none of the expected
// modes, so a missing file fails the check.
unsigned modeOf(const std::string &name) {
  struct stat st;
  if (stat(name.c_str(), &st) != 0) return 0;
  return st.st_mode & 0777;
}

class fileTableTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The context is global and may have been set up by another suite in the same process; it is
    // initialised only if there is no file table yet.
    if (context_fileTable() == NULL) context_initMod();
  }
  void SetUp() override {
    // A copy, because the setting is replaced two lines down and TearDown needs the old text.
    oldTmpDir = cstring_copy(context_getString(FLG_TMPDIR));
    ft = fileTable_create();
    context_setString(FLG_TMPDIR, cstring_copy(dir.c_str()));
    // Restarts the name counter, so that the first temporary of each test carries AAA whatever ran
    // before.
    fileTable_resetTempNames();
  }
  void TearDown() override {
    fileTable_free(ft);
    context_setString(FLG_TMPDIR, oldTmpDir);
  }
  cstring oldTmpDir = NULL;
  // Must stay declared before dir, which is built from its path: members are initialised in the
  // order of their declaration.
  ScratchDir scratch{"ft"};
  const std::string dir = scratch.path + "/";
  fileTable ft = NULL;
};

}  // namespace

TEST_F(fileTableTest, EntersAndFindsNames) {
  int a = fileTable_addSourceCopy(ft, "src/a.c");
  int h = fileTable_addHeader(ft, "inc/b.h");
  EXPECT_EQ(a, 0);
  EXPECT_EQ(h, 1);
  EXPECT_EQ(fileTable_lookup(ft, "inc/b.h"), h);
  // The two lookups answer differently for an unknown name, -23 here and -1 from fileTable_lookup,
  // so a caller can't swap one for the other without changing its test.
  EXPECT_EQ(fileTable_getIndex(ft, "nothere.c"), -23);
  EXPECT_EQ(fileTable_lookup(ft, "nothere.c"), -1);
  EXPECT_EQ(fileTable_getIndex(NULL, "src/a.c"), -23);
  EXPECT_TRUE(fileTable_exists(ft, "src/a.c"));
  EXPECT_STREQ(fileTable_getName(ft, a), "src/a.c");
  EXPECT_STREQ(fileTable_getSourceName(ft, a), "src/a.c");
  EXPECT_STREQ(fileTable_getBaseName(ft, a), "a");
  EXPECT_STREQ(fileTable_getBaseName(ft, h), "b");
  EXPECT_TRUE(fileTable_isHeader(ft, h));
  EXPECT_FALSE(fileTable_isHeader(ft, a));
  EXPECT_FALSE(fileTable_isHeader(ft, -1));
  EXPECT_EQ(fileTable_originId(ft, "src/a.c"), a);
  EXPECT_EQ(fileTable_originId(ft, "nothere.c"), -1);
  EXPECT_STREQ(fileTable_getSourceName(NULL, 0), "<no file table>");
  EXPECT_STREQ(fileTable_getBaseName(NULL, 0), "<no file table>");

  /* grows past its first 64 slots and keeps every id */
  std::vector<std::string> names;
  // Two entries exist already, so the new ids start at 2. The names are looked up in a second
  // loop, after all the growth, to show that moving the entries lost none of them.
  for (int i = 0; i < 300; i++) names.push_back("many/f" + std::to_string(i) + ".c");
  for (int i = 0; i < 300; i++) EXPECT_EQ(fileTable_addSourceCopy(ft, names[(size_t)i].c_str()), i + 2);
  for (int i = 0; i < 300; i++) EXPECT_EQ(fileTable_lookup(ft, names[(size_t)i].c_str()), i + 2);
}

TEST_F(fileTableTest, SystemAndSpecialBits) {
  int sys = fileTable_addHeader(ft, "/usr/include/stdio.h");
  int own = fileTable_addHeader(ft, "local.h");
  EXPECT_TRUE(fileTable_isSystemFile(ft, sys));
  EXPECT_FALSE(fileTable_isSystemFile(ft, own));

  int gc = fileTable_addSourceCopy(ft, "gram/g.c");
  int tmp = fileTable_addTempCFile(ft, gc);
  EXPECT_FALSE(fileTable_isSpecialFile(ft, gc));
  // Adding the grammar g.y also changes the g.c entered earlier, which was not special two lines
  // above: the bit spreads to the C file of the same base name.
  int gy = fileTable_addSourceCopy(ft, "gram/g.y");
  EXPECT_TRUE(fileTable_isSpecialFile(ft, gy));
  EXPECT_TRUE(fileTable_isSpecialFile(ft, gc));
  // This name is special by itself, with no matching source in the table.
  int lex = fileTable_addSourceCopy(ft, "lex.yy.c");
  EXPECT_TRUE(fileTable_isSpecialFile(ft, lex));
  EXPECT_FALSE(fileTable_isSpecialFile(ft, own));
  EXPECT_FALSE(fileTable_isSpecialFile(ft, -1));
  (void)tmp;
}

TEST_F(fileTableTest, TemporaryCFileIsDerivedFromItsSource) {
  int src = fileTable_addSourceCopy(ft, "dir/a.c");
  int tmp = fileTable_addTempCFile(ft, src);
  std::string name = fileTable_getName(ft, tmp);
  // A search from the end limited to position 0 is a test for a prefix: the name must start with
  // the folder and "cl".
  EXPECT_EQ(name.rfind(dir + "cl", 0), 0u) << name;
  EXPECT_EQ(name.substr(name.size() - 2), ".c");
  /* the name is taken: the file exists, empty, for the owner only */
  EXPECT_TRUE(exists(name));
  EXPECT_EQ(modeOf(name), 0600u);
  EXPECT_EQ(fs::file_size(name), 0u);
  EXPECT_STREQ(fileTable_getSourceName(ft, tmp), "dir/a.c");
  EXPECT_STREQ(fileTable_getBaseName(ft, tmp), "a");
  EXPECT_TRUE(fileTable_isTemp(ft, tmp));
  EXPECT_EQ(fileTable_originId(ft, name.c_str()), src);
  EXPECT_TRUE(fileTable_sameOrigin(ft, src, tmp));
  /* a temporary made from a temporary names the first source */
  int tmp2 = fileTable_addTempCFile(ft, tmp);
  EXPECT_STREQ(fileTable_getSourceName(ft, tmp2), "dir/a.c");
  EXPECT_TRUE(fileTable_sameOrigin(ft, tmp, tmp2));
  int other = fileTable_addSourceCopy(ft, "dir/b.c");
  EXPECT_FALSE(fileTable_sameOrigin(ft, other, tmp));
  EXPECT_FALSE(fileTable_sameOrigin(ft, -1, tmp));
  EXPECT_TRUE(fileTable_sameOrigin(ft, other, other));
}

TEST_F(fileTableTest, TempNamesFollowTheCounterAndSkipTakenNames) {
  std::string pid = std::to_string(getpid() % 100);
  // Only the first name after a reset carries the process number, at most two digits, in front of
  // the counter; the next one is plain clBAA.c.
  std::string n1 = take(fileTable_makeTempName(dir.c_str(), "cl", ".c"));
  EXPECT_EQ(n1, dir + "cl" + pid + "AAA.c");
  std::string n2 = take(fileTable_makeTempName(dir.c_str(), "cl", ".c"));
  EXPECT_EQ(n2, dir + "clBAA.c");

  /* a file that is there already is passed over and left alone */
  std::ofstream(dir + "clCAA.c") << "someone else's\n";
  /* so is a link planted at a candidate name */
  std::string target = dir + "target";
  // The target does not exist, so opening the candidate name through this link would create it.
  // The check on target further down shows that the link was not followed.
  ASSERT_EQ(symlink(target.c_str(), (dir + "lmxEAA.kqm").c_str()), 0);
  std::string n3 = take(fileTable_makeTempName(dir.c_str(), "cl", ".c"));
  EXPECT_EQ(n3, dir + "clDAA.c");
  // One counter serves every prefix. D went to the cl file, E is blocked by the link, and so this
  // name gets F.
  std::string n4 = take(fileTable_makeTempName(dir.c_str(), "lmx", ".kqm"));
  EXPECT_EQ(n4, dir + "lmxFAA.kqm");
  EXPECT_FALSE(exists(target));
  std::ifstream in(dir + "clCAA.c");
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "someone else's");
  for (const std::string &n : {n1, n2, n3, n4}) EXPECT_EQ(modeOf(n), 0600u) << n;
}

// The counter works like an odometer read from the left: in ZAA the Z wraps to A and carries into
// the second letter, giving ABA; ZZA carries twice, giving AAB.
TEST(fileTableNextMsgTest, FirstLetterChangesFastest) {
  struct { const char *from; const char *to; } cases[] = {
      {"AAA", "BAA"}, {"YAA", "ZAA"}, {"ZAA", "ABA"}, {"ZBA", "ACA"}, {"ZZA", "AAB"}, {"YZZ", "ZZZ"}};
  for (const auto &c : cases) {
    char counter[4];
    strcpy(counter, c.from);
    nextMsg(counter);
    EXPECT_STREQ(counter, c.to) << c.from;
  }
}

TEST(fileTableNextMsgDeathTest, ExhaustedCounterIsReportedAndStaysThreeLetters) {
  EXPECT_IN_CHILD([&] {
    // The three letters are followed by zero bytes up to the end of the array, so a carry running
    // past the third letter would show in counter[3] and not damage other memory.
    char counter[8] = "ZZZ\0\0\0\0";
    std::string err = compactStderr([&] { nextMsg(counter); });
    return err.find("nextMsg:outofuniquenames!!!") != std::string::npos
           && strcmp(counter, "AAA") == 0 && counter[3] == '\0';
  });
}

TEST_F(fileTableTest, CleanupRemovesTemporaryFilesOnly) {
  int src = fileTable_addSourceCopy(ft, "c/a.c");
  int tmpc = fileTable_addTempCFile(ft, src);
  int mac = fileTable_addTempMacros(ft);
  int fyx = fileTable_addTempFyx(ft);
  int kept = fileTable_addTempCFile(ft, src);
  /* A trait file removed by its reader stays in the table, left alone. */
  int removed = fileTable_addTempFyx(ft);
  std::string removedName = fileTable_getName(ft, removed);
  // Stands in for the reader that deletes the file itself. Marking the entry afterwards keeps the
  // cleanup from trying to delete it again, which the empty error output below confirms.
  ASSERT_EQ(unlink(removedName.c_str()), 0);
  fileTable_markRemoved(ft, removedName.c_str());
  std::string tmpcName = fileTable_getName(ft, tmpc);
  std::string macName = fileTable_getName(ft, mac);
  std::string fyxName = fileTable_getName(ft, fyx);
  std::string keptName = fileTable_getName(ft, kept);
  EXPECT_EQ(macName.substr(macName.size() - 4), ".kqm");
  EXPECT_EQ(fyxName.substr(fyxName.size() - 4), ".fyx");
  // Takes one temporary out of the cleanup, though it was made the same way as the one that goes.
  fileTable_keep(ft, keptName.c_str());
  for (const std::string &n : {tmpcName, macName, fyxName, keptName}) EXPECT_TRUE(exists(n)) << n;
  testing::internal::CaptureStderr();
  fileTable_cleanup(ft);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(exists(tmpcName));
  EXPECT_FALSE(exists(macName));
  EXPECT_FALSE(exists(fyxName));
  EXPECT_TRUE(exists(keptName));
  EXPECT_EQ(fileTable_lookup(ft, removedName.c_str()), removed);
}

TEST_F(fileTableTest, CleanupProgressOnlyForMoreThan40Entries) {
  bool old = context_getFlag(FLG_SHOWSCAN);
  context_setFlag(FLG_SHOWSCAN, true, false);
  // Exactly 40 entries, the largest table that is cleaned without a progress line; the one added
  // below makes 41.
  for (int i = 0; i < 40; i++) fileTable_addSourceCopy(ft, ("p/" + std::to_string(i) + ".c").c_str());
  testing::internal::CaptureStderr();
  fileTable_cleanup(ft);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  fileTable_addSourceCopy(ft, "p/last.c");
  testing::internal::CaptureStderr();
  fileTable_cleanup(ft);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "< cleaning .......... >\n");
  context_setFlag(FLG_SHOWSCAN, old, false);
}

TEST_F(fileTableTest, PrintTemps) {
  int src = fileTable_addSourceCopy(ft, "p/a.c");
  int tmpc = fileTable_addTempCFile(ft, src);
  int mac = fileTable_addTempMacros(ft);
  testing::internal::CaptureStderr();
  fileTable_printTemps(ft);
  std::string out = testing::internal::GetCapturedStderr();
  // Temporaries are listed under the source they came from; the macro file was made from none and
  // falls under "[no file]".
  EXPECT_EQ(out, std::string("  p/a.c:1\n\t") + fileTable_getName(ft, tmpc) + ":1\n" +
                     "[no file]\n\t" + fileTable_getName(ft, mac) + ":1\n");
}

/* The trait checker is run with its arguments as they are (no shell): a
** folder whose name holds a blank, a '-' or a ';' is as good as any, and
** only the file's own name, which the trait is named after, must be a
** plain word. */
TEST_F(fileTableTest, TraitTempNamesInAFolderWithOddCharactersAreKept) {
  std::string odd = dir + "odd dir-x;y/";
  fs::create_directories(odd);
  context_setString(FLG_TMPDIR, cstring_copy(odd.c_str()));
  testing::internal::CaptureStderr();
  int first = fileTable_addTempFyx(ft);
  int second = fileTable_addTempFyx(ft);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "");
  for (int id : {first, second}) {
    std::string name = fileTable_getName(ft, id);
    // Compares the folder and the two letters after it, hence the size plus 2.
    ASSERT_EQ(name.compare(0, odd.size() + 2, odd + "fy"), 0) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".fyx");
    EXPECT_TRUE(exists(name));
  }
  // One side is made a std::string so that the texts are compared and not the two pointers.
  EXPECT_NE(std::string(fileTable_getName(ft, first)), fileTable_getName(ft, second));
}

TEST(fileTableKindDeathTest, Unparse) {
  EXPECT_STREQ(fileEntryKind_unparse(FILE_NORMAL), "normal");
  EXPECT_STREQ(fileEntryKind_unparse(FILE_LTEMP), "ltemp");
  EXPECT_STREQ(fileEntryKind_unparse(FILE_NODELETE), "normal");
  EXPECT_STREQ(fileEntryKind_unparse(FILE_HEADER), "header");
  EXPECT_STREQ(fileEntryKind_unparse(FILE_MACROS), "macros");
  // A value outside the enumeration ends the process with status 8, so this runs as a death test.
  // The pattern allows any white space between the words, as the message may be wrapped.
  EXPECT_EXIT(fileEntryKind_unparse((fileEntryKind)9), ::testing::ExitedWithCode(8),
              "Reached[[:space:]]+dead[[:space:]]+code!");
}

TEST_F(fileTableTest, DuplicateNameIsReportedAndKeepsItsId) {
  EXPECT_IN_CHILD([&] {
    int a = fileTable_addSourceCopy(ft, "dup.c");
    // Starts as an id no entry can have, so that a == b holds only if the second call really
    // returned the first id.
    int b = -1;
    std::string err = compactStderr([&] { b = fileTable_addSourceCopy(ft, "dup.c"); });
    return err.find("fileTable_addFilePrim:duplicateentry:dup.c") != std::string::npos
           && a == b && fileTable_size(ft) == 1;
  });
}
