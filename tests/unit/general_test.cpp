// Checked allocator, library-line readers, plain strings, integer helpers
// and file names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <set>
#include <vector>
#include <string>

#include "basic.h"
#include "context.h"
#include "flags.h"
#include "llmain.h"
#include "cstring.h"
#include "general.h"
#include "test_support.h"

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
using namespace garvek_test;

namespace {

TEST(GeneralAlloc, ZeroFilledAndNeverNull) {
  unsigned char *p = (unsigned char *)dmalloc(64);
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 64; i++) EXPECT_EQ(p[i], 0);
  sfree(p);

  void *z = dmalloc(0);  // a zero-byte request still gets storage
  EXPECT_NE(z, nullptr);
  sfree(z);

  char *r = (char *)drealloc(NULL, 8);  // NULL: a fresh zero-filled block
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r[7], 0);
  memcpy(r, "abcdefg", 8);
  r = (char *)drealloc(r, 100);
  EXPECT_STREQ(r, "abcdefg");
  r = (char *)drealloc(r, 0);  // keeps a valid block
  EXPECT_NE(r, nullptr);
  sfree(r);
  sfree(NULL);

  struct rec { int a; char *b; };
  rec *x = dnew(rec);
  EXPECT_EQ(x->a, 0);
  EXPECT_EQ(x->b, nullptr);
  sfree(x);
}

/*
** Blocks of every size class and above: each live block is distinct from
** every other, a block handed out after others were freed is zero-filled
** and never one still in use, and freed storage is used again.
*/
TEST(GeneralAlloc, FreedBlocksComeBackZeroedNeverLive) {
  const size_t sizes[] = {1, 15, 16, 17, 72, 80, 255, 256, 257, 1000};
  struct block { unsigned char *p; size_t n; };
  std::vector<block> live;
  for (int round = 0; round < 40; round++) {
    for (size_t n : sizes) {
      unsigned char *p = (unsigned char *)dmalloc(n);
      ASSERT_NE(p, nullptr);
      live.push_back({p, n});
      memset(p, 0xA5, n);
    }
  }
  std::set<unsigned char *> freed;
  std::vector<block> kept;
  for (size_t i = 0; i < live.size(); i++) {
    if (i % 2 == 0) {
      freed.insert(live[i].p);
      sfree(live[i].p);
    } else {
      kept.push_back(live[i]);
    }
  }
  size_t reused = 0;
  for (int round = 0; round < 20; round++) {
    for (size_t n : sizes) {
      unsigned char *p = (unsigned char *)dmalloc(n);
      for (size_t j = 0; j < n; j++) ASSERT_EQ(p[j], 0) << "size " << n << " byte " << j;
      if (freed.count(p) > 0) reused++;
      kept.push_back({p, n});
      memset(p, 0x5A, n);
    }
  }
  /* No two live blocks overlap. */
  std::sort(kept.begin(), kept.end(), [](const block &a, const block &b) { return a.p < b.p; });
  for (size_t i = 1; i < kept.size(); i++) {
    EXPECT_LE(kept[i - 1].p + kept[i - 1].n, kept[i].p) << "blocks " << i - 1 << " and " << i;
  }
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_GT(reused, 0u);  /* a sanitizer build keeps freed blocks apart */
#endif
  (void) reused;
  for (const block &b : kept) sfree(b.p);
}

/*
** Every request size up to the largest class, and one past it: a block
** written over in full and given back comes back zero-filled in full when
** the same size is asked for again, and (outside sanitizer builds, which
** keep freed blocks apart) it is the very block given back.
*/
TEST(GeneralAlloc, EverySizeComesBackWhollyZeroedAndReused) {
  size_t reused = 0;
  for (size_t n = 1; n <= 257; n++) {
    unsigned char *p = (unsigned char *)dmalloc(n);
    ASSERT_NE(p, nullptr);
    memset(p, 0xFF, n);
    sfree(p);
    unsigned char *q = (unsigned char *)dmalloc(n);
    ASSERT_NE(q, nullptr);
    for (size_t j = 0; j < n; j++) ASSERT_EQ(q[j], 0) << "size " << n << " byte " << j;
    if (q == p) reused++;
    sfree(q);
  }
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_GE(reused, 256u);  /* every pool size */
#endif
  (void) reused;
}

/*
** The C++ library's storage shares the small blocks: a small object given
** back by delete is the one the next new of its size gets (outside
** sanitizer builds), and one the checker's own allocator takes next; the
** array, no-throw and large forms and the standard containers work.
*/
TEST(GeneralAlloc, CxxStorageIsGivenBackAndReused) {
  size_t reused = 0;
  for (size_t n = 1; n <= 256; n += 15) {
    char *p = new char[n];
    memset(p, 0x77, n);
    delete[] p;
    char *q = new char[n];
    if (q == p) reused++;
    delete[] q;
  }
  struct rec {
    long a[6];
  };
  rec *r = new rec;
  uintptr_t given = (uintptr_t)r;
  delete r;
  void *mine = dmalloc(sizeof(rec));  /* the same class: the block delete gave back */
  unsigned char *bytes = (unsigned char *)mine;
  for (size_t j = 0; j < sizeof(rec); j++) ASSERT_EQ(bytes[j], 0) << j;
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_GE(reused, 17u);
  EXPECT_EQ((uintptr_t)mine, given);
#endif
  (void) reused;
  sfree(mine);

  int *none = new (std::nothrow) int(7);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(*none, 7);
  delete none;
  char *empty1 = new char[0];
  char *empty2 = new char[0];
  EXPECT_NE(empty1, empty2);
  delete[] empty1;
  delete[] empty2;
  std::vector<std::string> words;
  for (int i = 0; i < 2000; i++) words.push_back(std::string(i % 300, (char)('a' + i % 26)));
  for (int i = 0; i < 2000; i++) ASSERT_EQ(words[(size_t)i], std::string(i % 300, (char)('a' + i % 26)));
  char *big = new char[1 << 20];
  big[(1 << 20) - 1] = 1;
  delete[] big;
}

/* Growing and shrinking keeps the contents, within the small sizes, across
** into the large ones and back; a block the C library made itself is
** released and resized by the same calls. */
TEST(GeneralAlloc, ReallocKeepsContentsAcrossSizes) {
  const size_t steps[] = {10, 16, 17, 250, 300, 4000, 20, 8, 100};
  size_t have = 1;
  unsigned char *p = (unsigned char *)dmalloc(have);
  p[0] = 1;
  for (size_t n : steps) {
    p = (unsigned char *)drealloc(p, n);
    ASSERT_NE(p, nullptr);
    for (size_t j = 0; j < std::min(have, n); j++) ASSERT_EQ(p[j], (unsigned char)(j + 1)) << n;
    for (size_t j = 0; j < n; j++) p[j] = (unsigned char)(j + 1);
    have = n;
  }
  sfree(p);

  char *c = (char *)malloc(8);
  ASSERT_NE(c, nullptr);
  memcpy(c, "library", 8);
  c = (char *)drealloc(c, 64);
  EXPECT_STREQ(c, "library");
  sfree(c);
  sfree(strdup("released by the C library"));
}

TEST(GeneralAlloc, NewHandlerIsInstalled) {
  EXPECT_NE(std::get_new_handler(), nullptr);
  std::new_handler ours = std::get_new_handler();
  mem_installNewHandler();  // again: harmless
  EXPECT_EQ(std::get_new_handler(), ours);
}

// Each case: the line, the value, and the text left at the cursor.
TEST(GeneralReaders, GetInt) {
  struct { const char *line; int value; const char *rest; } cases[] = {
      {"  42 ,", 42, ","},
      {"-12", -12, ""},
      {"-7 x", -7, "x"},
      {"42\n", 42, ""},  // newlines after the number are skipped too
      {"7 \t\n 8", 7, "8"},
      {"0", 0, ""},
      {"2147483647", 2147483647, ""},
      {"-2147483648", -2147483647 - 1, ""},
      {"99999999999999", 2147483647, ""},  // held at the limit
  };
  for (auto &c : cases) {
    const char *cursor = c.line;
    EXPECT_EQ(getInt(&cursor), c.value) << c.line;
    EXPECT_STREQ(cursor, c.rest) << c.line;
  }
  char line[] = "5|6";
  char *cursor = line;
  EXPECT_EQ(getInt(&cursor), 5);
  EXPECT_EQ(*cursor, '|');
}

TEST(GeneralReaders, WordsCharsAndReals) {
  const char *cursor = "abc#def";
  EXPECT_EQ(take(reader_word(&cursor)), "abc");
  EXPECT_EQ(*cursor, '#');  // left on the terminator

  cursor = ",abc";
  EXPECT_EQ(take(reader_word(&cursor)), "<NULL>");
  EXPECT_EQ(*cursor, ',');

  for (const char *t : {"w\tx", "w\nx", "w x", "w,x", "w"}) {
    cursor = t;
    EXPECT_EQ(take(reader_word(&cursor)), "w") << t;
    EXPECT_EQ(cursor, t + 1);
  }

  cursor = "2.5e1 rest";
  EXPECT_DOUBLE_EQ(reader_double(&cursor), 25.0);
  EXPECT_STREQ(cursor, " rest");

  cursor = "ab";
  EXPECT_FALSE(reader_skipChar(&cursor, 'b'));
  EXPECT_STREQ(cursor, "ab");
  EXPECT_TRUE(reader_skipChar(&cursor, 'a'));
  EXPECT_STREQ(cursor, "b");

  cursor = "   x y";
  EXPECT_EQ(reader_nextNonBlank(&cursor), 'x');
  EXPECT_STREQ(cursor, " y");
  cursor = "\tx";  // only blanks are skipped
  EXPECT_EQ(reader_nextNonBlank(&cursor), '\t');
  const char *end = "  ";
  cursor = end;
  EXPECT_EQ(reader_nextNonBlank(&cursor), '\0');
  EXPECT_EQ(cursor, end + 2);  // never past the end of the line

  cursor = "@rest";
  checkChar(&cursor, '@', __FILE__, __LINE__);
  EXPECT_STREQ(cursor, "rest");
}

TEST(GeneralMstring, Operations) {
  EXPECT_EQ(take(mstring_spaces(3)), "   ");
  EXPECT_EQ(take(mstring_spaces(0)), "");
  mstring m = mstring_create(4);
  EXPECT_STREQ(m, "");
  sfree(m);
  EXPECT_EQ(take(mstring_copy("abc")), "abc");
  EXPECT_EQ(mstring_copy(NULL), nullptr);
  EXPECT_EQ(take(mstring_concat("ab", "cd")), "abcd");
  EXPECT_EQ(take(mstring_concatFreeFirst(mstring_copy("ab"), "cd")), "abcd");
  EXPECT_EQ(take(mstring_concatFreeBoth(mstring_copy("ab"), mstring_copy("cd"))), "abcd");
  EXPECT_EQ(take(mstring_appendChar(mstring_copy("ab"), 'c')), "abc");

  EXPECT_TRUE(mstring_equal(NULL, NULL));
  EXPECT_FALSE(mstring_equal(NULL, ""));  // NULL is not the empty string here
  EXPECT_FALSE(mstring_equal("", NULL));
  EXPECT_TRUE(mstring_equal("ab", "ab"));
  EXPECT_FALSE(mstring_equal("ab", "abc"));

  EXPECT_TRUE(mstring_equalPrefix("prefix", "pre"));
  EXPECT_FALSE(mstring_equalPrefix("pre", "prefix"));
  EXPECT_TRUE(mstring_hasPrefix("prefix", "pre"));
  EXPECT_TRUE(mstring_hasPrefix("prefix", ""));
  EXPECT_FALSE(mstring_hasPrefix("pr", "pre"));
}

TEST(GeneralNumbers, Helpers) {
  EXPECT_EQ(take(int_toString(-42)), "-42");
  EXPECT_EQ(take(int_toString(0)), "0");

  struct { int n, digits; } cases[] = {
      {0, 1}, {9, 1}, {10, 1}, {11, 2}, {99, 2}, {100, 2}, {101, 2}, {111, 3}, {1000, 3}, {-5, 1},
  };
  for (auto &c : cases) EXPECT_EQ(int_digits(c.n), c.digits) << c.n;

  EXPECT_EQ(char_fromInt('a'), 'a');
  EXPECT_EQ(char_fromInt(0), '\0');
  EXPECT_EQ(int_toNonNegative(7), 7);
  general_doNothing();
}

TEST(GeneralOutput, Char) {
  FILE *f = tmpfile();
  ASSERT_NE(f, nullptr);
  output_char('x', f);
  output_char((char)0xe9, f);  // a byte above 127 written back as itself
  rewind(f);
  EXPECT_EQ(fgetc(f), 'x');
  EXPECT_EQ(fgetc(f), 0xe9);
  fclose(f);
}

TEST(GeneralPath, Names) {
  EXPECT_STREQ(path_stripCurrentDir("./a.c"), "a.c");
  EXPECT_STREQ(path_stripCurrentDir(".\\./a.c"), "a.c");
  EXPECT_STREQ(path_stripCurrentDir(".//a.c"), "a.c");
  EXPECT_STREQ(path_stripCurrentDir("/usr/include/x.h"), "/usr/include/x.h");  // stays absolute
  EXPECT_STREQ(path_stripCurrentDir("../a.c"), "../a.c");
  EXPECT_STREQ(path_stripCurrentDir(".a.c"), ".a.c");

  EXPECT_EQ(take(path_addExtension("ansi", ".kvd")), "ansi.kvd");
  EXPECT_EQ(take(path_addExtension("ansi.kvd", ".kvd")), "ansi.kvd");
  EXPECT_EQ(take(path_addExtension("..\\lib\\ansi", ".kvd")), "..\\lib\\ansi");

  struct { const char *name; const char *noExt; const char *ext; } cases[] = {
      {"a.c", "a", ".c"},
      {"dir/a.b.c", "dir/a.b", ".c"},
      {"noext", "noext", NULL},
      {"dir.d/noext", "dir.d/noext", NULL},  // a '.' in a directory is no extension
      {"dir.d\\noext", "dir.d\\noext", NULL},
      {"../lib/ansi", "../lib/ansi", NULL},
      {"x.", "x", "."},
  };
  for (auto &c : cases) {
    EXPECT_EQ(take(path_removeExtension(c.name)), c.noExt) << c.name;
    const char *ext = path_extension(c.name);
    if (c.ext == NULL) EXPECT_EQ(ext, nullptr) << c.name;
    else EXPECT_STREQ(ext, c.ext) << c.name;
  }
  const char *n = "f.kvi";
  EXPECT_EQ(path_extension(n), n + 1);  // a pointer into the name

  EXPECT_EQ(take(path_removeGivenExtension("f.kvi", ".kvi")), "f");
  EXPECT_EQ(take(path_removeGivenExtension("f.c", ".kvi")), "f.c");
  EXPECT_EQ(take(path_removeGivenExtension("f", ".kvi")), "f");

  EXPECT_EQ(take(path_afterBackslash("a\\b\\c.h")), "c.h");
  EXPECT_EQ(take(path_afterBackslash("a/b\\c/d.h")), "d.h");
  EXPECT_EQ(take(path_afterBackslash("plain")), "plain");
  EXPECT_EQ(take(path_afterBackslash("dir/")), "");

  EXPECT_EQ(take(path_stripDirectory(cstring_copy("/a/b\\c.h"))), "c.h");
  EXPECT_EQ(take(path_stripDirectory(cstring_copy("c:\\x/y"))), "y");
  cstring plain = cstring_copy("plain.c");
  cstring same = path_stripDirectory(plain);
  EXPECT_EQ(same, plain);  // no separator: returned as it is
  cstring_free(same);
  EXPECT_EQ(path_stripDirectory(NULL), nullptr);
}

TEST(GeneralPath, Kinds) {
  for (const char *h : {"a.h", "A.H", "x/y.kvh"}) EXPECT_TRUE(path_isHeader(h)) << h;
  for (const char *h : {"a.c", "a.hh", "h", "a.h/b"}) EXPECT_FALSE(path_isHeader(h)) << h;

  for (const char *e : {".kvi", ".spc", ".kq"}) EXPECT_FALSE(path_isCExtension(e)) << e;
  for (const char *e : {".c", ".h", ".KVI", ""}) EXPECT_TRUE(path_isCExtension(e)) << e;

  for (const char *f : {"a.kvi", "a.spc", "a.kq", "noext", "../dir/noext"})
    EXPECT_TRUE(path_isSpecFile(f)) << f;
  for (const char *f : {"a.c", "a.h", "a.kvh", "x.kvi.c"}) EXPECT_FALSE(path_isSpecFile(f)) << f;
}

// The reports of failed checks and bad library text go to standard error;
// the run goes on after them.
TEST(GeneralErrors, FailedAssertionIsReportedAndRunGoesOn) {
  ensureContext();
  WideLines wide;
  CaptureStderr();
  int line = __LINE__ + 1;
  llassert(1 + 1 == 3);
  std::string err = GetCapturedStderr();
  EXPECT_NE(err.find("general_test.cpp:" + std::to_string(line) + ": at source point"), std::string::npos) << err;
  EXPECT_NE(err.find("llassert failed: 1 + 1 == 3"), std::string::npos) << err;
  EXPECT_NE(err.find("Internal Bug"), std::string::npos) << err;
}

TEST(GeneralErrors, BadIntegers) {
  ensureContext();
  WideLines wide;
  const char *cursor = "-x5";
  CaptureStderr();
  int v = getInt(&cursor);
  std::string err = GetCapturedStderr();
  EXPECT_EQ(v, 5);  // the bad character is passed over, then 5 is read
  EXPECT_NE(err.find("getInt: bad int: x5"), std::string::npos) << err;
  EXPECT_EQ(err.find("No int to read"), std::string::npos) << err;

  cursor = "-a";
  CaptureStderr();
  v = getInt(&cursor);
  err = GetCapturedStderr();
  EXPECT_EQ(v, 0);
  EXPECT_NE(err.find("getInt: bad int: a"), std::string::npos) << err;
  EXPECT_NE(err.find("No int to read: "), std::string::npos) << err;
  EXPECT_STREQ(cursor, "");

  const char *end = "-";  // a minus at the end of the line
  cursor = end;
  CaptureStderr();
  v = getInt(&cursor);
  GetCapturedStderr();
  EXPECT_EQ(v, 0);
  EXPECT_EQ(cursor, end + 1);  // on the terminator, not past it

  cursor = "abc";
  CaptureStderr();
  v = getInt(&cursor);
  err = GetCapturedStderr();
  EXPECT_EQ(v, 0);
  EXPECT_NE(err.find("No int to read: abc"), std::string::npos) << err;
  EXPECT_STREQ(cursor, "abc");
}

// The bad-character count lives for the run, so each case runs in a child.
TEST(GeneralErrorsDeathTest, SixthBadCharacterEndsTheRun) {
  ensureContext();
  WideLines wide;
  EXPECT_EXIT(
      {
        for (int i = 0; i < 5; i++) {
          const char *cursor = "xyz";
          checkChar(&cursor, '@', "reader.cpp", 10 + i);
          if (*cursor != 'x') _exit(1);  // the cursor stays
        }
        fputs("FIVE REPORTED\n", stderr);
        const char *cursor = "xyz";
        checkChar(&cursor, '@', "reader.cpp", 20);
        _exit(0);
      },
      testing::ExitedWithCode(8),
      "checkChar: reader.cpp:14: Bad char, expecting @: xyz(.|\n)*FIVE REPORTED(.|\n)*"
      "checkChar: Too many errors.  Check library is up to date.");
}

TEST(GeneralCodePoints, PrintsCurrentAndPrevious) {
  ensureContext();
  WideLines wide;
  codePoint_set("first.cpp", 11);
  codePoint_set("second.cpp", 22);
  CaptureStderr();
  codePoint_print();
  std::string err = GetCapturedStderr();
  EXPECT_EQ(err, "*** Last code point: second.cpp:22\n*** Previous code point: first.cpp:11\n");
}

TEST(GeneralOutput, Line) {
  ensureContext();
  WideLines wide;
  FILE *f = tmpfile();
  ASSERT_NE(f, nullptr);
  output_line(f, "abc");
  output_line(f, "");
  output_line(f, NULL);
  rewind(f);
  char buf[32] = {0};
  size_t n = fread(buf, 1, sizeof(buf) - 1, f);
  EXPECT_EQ(std::string(buf, n), "abc\n\n\n");
  fclose(f);
}

#if defined(__SANITIZE_ADDRESS__)
#define GARVEK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GARVEK_UNDER_ASAN 1
#endif
#endif

// Running out of storage ends the run with status 8.  The sanitizers
// stop the program themselves on such requests, so these run without them.
TEST(GeneralAllocDeathTest, OutOfMemoryIsFatal) {
#ifdef GARVEK_UNDER_ASAN
  GTEST_SKIP() << "the address sanitizer handles failed allocations itself";
#else
  ensureContext();
  WideLines wide;
  volatile size_t huge = SIZE_MAX / 2;
  EXPECT_EXIT(
      {
        void *p = mem_allocZeroed(huge, "big.cpp", 7);
        fprintf(stderr, "%p", p);
        _exit(0);
      },
      testing::ExitedWithCode(8),
      "Out of memory.  Allocating " + std::to_string((size_t)huge) + " bytes at big.cpp:7.");
  EXPECT_EXIT(
      {
        char *p = (char *)mem_allocZeroed(16, "big.cpp", 8);
        p = (char *)mem_realloc(p, huge, "big.cpp", 9);
        fprintf(stderr, "%p", (void *)p);
        _exit(0);
      },
      testing::ExitedWithCode(8), "Out of memory.  Allocating [0-9]+ bytes at big.cpp:9.");
  // The C++ library's own allocations end the same way.
  EXPECT_EXIT(
      {
        char *p = new char[huge];
        fprintf(stderr, "%p", (void *)p);
        _exit(0);
      },
      testing::ExitedWithCode(8), "Out of memory.");
#endif
}

}  // namespace
