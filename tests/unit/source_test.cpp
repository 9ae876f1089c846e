/*
 * Checks how a tsource turns a text, held in memory or in a file, into lines, and how it settles
 * its name and finds its file on a search path. A source is created from a name or a string,
 * opened, read with tsource_nextLine until that gives NULL, then closed or freed. Line number,
 * line length and close result are checked around that sequence. The tests share no state: files
 * live in a ScratchDir, and reports are caught from standard error.
 */
#include <gtest/gtest.h>

#include "basic.h"
#include "source.h"
#include "cstring.h"
#include "test_support.h"

#include <algorithm>
#include <string>
#include <vector>
#include <unistd.h>

using namespace garvek_test;

namespace {

// Each line is copied into a std::string as it is read, so the result does not depend on the
// source's own buffer. The copy stops at a NUL byte, which is why the long line test builds its
// strings from tsource_lineLength instead.
std::vector<std::string> readAll(tsource s) {
  std::vector<std::string> lines;
  char *l;
  while ((l = tsource_nextLine(s)) != NULL) lines.push_back(l);
  return lines;
}

}  // namespace

TEST(tsourceTest, CreateAddsSuffixOnlyWithoutDotInLastComponent) {
  // The dot in the directory a.b must not count as a suffix, whichever slash follows it. Only
  // x.kvi and y.spc have one in their last component and stay as they are.
  struct { const char *name; const char *expect; } cases[] = {
      {"specs\\a.b\\x", "specs\\a.b\\x.kvi"},
      {"specs/a.b/x", "specs/a.b/x.kvi"},
      {"x.kvi", "x.kvi"},
      {"dir/y.spc", "dir/y.spc"},
  };
  for (const auto &c : cases) {
    tsource s = tsource_create(c.name, ".kvi", 1);
    EXPECT_STREQ(tsource_getName(s), c.expect);
    EXPECT_EQ(tsource_kind(s), 1);
    EXPECT_EQ(tsource_lineNumber(s), 0);
    tsource_free(s);
  }
}

TEST(tsourceTest, StringSourceYieldsEveryLine) {
  tsource s = tsource_fromString("str", "first\nsecond");
  ASSERT_TRUE(tsource_open(s));
  EXPECT_EQ(readAll(s), (std::vector<std::string>{"first", "second"}));
  // The read that returned NULL is not counted: two lines give 2.
  EXPECT_EQ(tsource_lineNumber(s), 2);
  EXPECT_STREQ(s->line, "*** End of File ***");
  EXPECT_FALSE(tsource_close(s));  /* no file was open */
  /* reopening rewinds */
  ASSERT_TRUE(tsource_open(s));
  EXPECT_STREQ(tsource_nextLine(s), "first");
  tsource_free(s);

  std::string longline(2000, 'k');
  // The line end \r\n goes as a whole in a string source too, and the final newline does not start
  // a third, empty line.
  s = tsource_fromString("long", (longline + "\r\nnext\n").c_str());
  ASSERT_TRUE(tsource_open(s));
  EXPECT_EQ(readAll(s), (std::vector<std::string>{longline, "next"}));
  tsource_free(s);
}

TEST(tsourceTest, FileLinesDropNewlineAndCarriageReturn) {
  ScratchDir d("src");
  std::string name = d.file("opts.rc", "+a\r\n-b\n\nlast\r");
  tsource s = tsource_create(name.c_str(), ".rc", 0);
  // Close answers whether a file was open: false before the open, true once after it, false again.
  EXPECT_FALSE(tsource_close(s));
  ASSERT_TRUE(tsource_open(s));
  /* a CR not before a newline stays */
  EXPECT_EQ(readAll(s), (std::vector<std::string>{"+a", "-b", "", "last\r"}));
  EXPECT_EQ(tsource_lineNumber(s), 4);
  EXPECT_TRUE(tsource_close(s));
  EXPECT_FALSE(tsource_close(s));
  tsource_free(s);
}

/* Lines of any length are read whole, without a report (none is cut);
** a NUL byte inside a line does not end it. */
TEST(tsourceTest, LongFileLineIsReadWholeWithoutReport) {
  ScratchDir d("src");
  std::string longline(1000, 'z');
  std::string exact(798, 'q');
  // The explicit length 6 keeps the bytes after the NUL, which a plain literal would lose. Without
  // \r\n four bytes remain, the last entry of the lengths.
  std::string name = d.file("long.kvs", "a\n" + longline + "\n" + exact + "\nb\n" + std::string("n\0ul\r\n", 6));
  tsource s = tsource_create(name.c_str(), "", 0);
  ASSERT_TRUE(tsource_open(s));
  std::vector<std::string> lines;
  std::vector<size_t> lengths;
  std::string err = compactStderr([&] {
    while (char *l = tsource_nextLine(s)) {
      lengths.push_back(tsource_lineLength(s));
      lines.push_back(std::string(l, tsource_lineLength(s)));
    }
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"a", longline, exact, "b", std::string("n\0ul", 4)}));
  EXPECT_EQ(lengths, (std::vector<size_t>{1, 1000, 798, 1, 4}));
  EXPECT_EQ(tsource_lineNumber(s), 5);
  EXPECT_EQ(tsource_lineLength(s), 0u);
  EXPECT_EQ(err, "");
  tsource_free(s);
}

TEST(tsourceTest, OpenFailsForMissingFilesAndDirectories) {
  ScratchDir d("src");
  tsource s = tsource_create((d.path + "/missing").c_str(), ".rc", 0);
  EXPECT_FALSE(tsource_open(s));
  tsource_free(s);
  s = tsource_create(d.path.c_str(), "", 0);
  EXPECT_FALSE(tsource_open(s));
  tsource_free(s);
  tsource_free(NULL);
}

TEST(tsourceTest, GetPathReplacesNameByFullName) {
  ScratchDir d("src");
  std::string full = d.file("lib/ansi.kvd", "x\n");
  // The first entry does not exist, so the search has to go on to the second.
  std::string path = d.path + "/none;" + d.path + "/lib";
  tsource s = tsource_create("ansi", ".kvd", 0);
  EXPECT_TRUE(tsource_getPath(path.c_str(), s));
  EXPECT_EQ(std::string(tsource_getName(s)), full);
  tsource_free(s);
  s = tsource_create("other", ".kvd", 0);
  EXPECT_FALSE(tsource_getPath(path.c_str(), s));
  EXPECT_STREQ(tsource_getName(s), "other.kvd");
  tsource_free(s);
}

TEST(tsourceTest, FileNameSplitsRootAndDirectory) {
  struct { const char *name; const char *root; const char *dir; } cases[] = {
      {"a\\b/c.kvi", "c", "a\\b/"}, {"x.y.z", "x.y", ""}, {"/abs/noext", "noext", "/abs/"}};
  for (const auto &c : cases) {
    cstring dir = NULL;
    cstring root = tsource_fileName(c.name, &dir);
    EXPECT_STREQ(root, c.root);
    EXPECT_STREQ(dir, c.dir);
    cstring_free(root);
    cstring_free(dir);
  }
}

/* A search path entry too long for the name is skipped with a plain
** message; a name too long for any entry is an internal error (the names
** searched are Garvek's own). */
TEST(tsourceDeathTest, TooLongSearchCandidateIsReported) {
  // The body's bool carries the verdict out of the child, so both outcomes are joined into one
  // value.
  EXPECT_IN_CHILD([&] {
    tsource s = tsource_create("abc", ".kvd", 0);
    bool found = true;
    // The slash and 1030 letters make the 1031 characters named in the message, which is compared
    // without its blanks.
    std::string err = compactStderr([&] { found = tsource_getPath(("/" + std::string(1030, 'd')).c_str(), s); });
    tsource_free(s);
    bool skipped = err.find("Searchpathentryof1031charactersistoolongandisskipped:/ddd") != std::string::npos &&
                   err.find("InternalBug") == std::string::npos && !found;
    // With .kvd the name has 1027 characters, so even the short entry /etc cannot be put before
    // it.
    s = tsource_create(std::string(1023, 'n').c_str(), ".kvd", 0);
    found = true;
    err = compactStderr([&] { found = tsource_getPath("/etc", s); });
    tsource_free(s);
    return skipped && err.find("soure_getPath:Filenameplusdirectoryfromsearchpathtoolong") != std::string::npos &&
           !found;
  });
}
