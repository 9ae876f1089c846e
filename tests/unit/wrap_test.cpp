// Tests of the line cutter, the wrapper and the line printer.
#include <gtest/gtest.h>

#include "basic.h"
#include "wrap.h"
#include "cstring.h"

#include <climits>
#include <string>

namespace {

// Runs print on a scratch stream and answers what it wrote.
template <typename F>
std::string capture(F print)
{
  FILE *f = tmpfile();
  print(f);
  fflush(f);
  rewind(f);
  std::string out;
  int c;
  while ((c = fgetc(f)) != EOF) out += (char)c;
  fclose(f);
  return out;
}

std::string wrapped(const std::string &text, int width, int prefix)
{
  return capture([&](FILE *f) { llerror_printWrappedAt(f, cstring_copy(text.c_str()), width, prefix); });
}

std::string indented(const std::string &text, int indent, int width)
{
  return capture([&](FILE *f) { llerror_printIndentedAt(f, cstring_copy(text.c_str()), indent, width); });
}

std::string rep(char c, int n) { return std::string((size_t)n, c); }

// "file.c:10: w00abcdef w01abcdef ..." cut to n characters: blanks stand at
// 10, 20, 30, ...
std::string words(int n)
{
  std::string t = "file.c:10: ";
  for (int i = 0; (int)t.size() < n; i++) {
    char w[32];
    snprintf(w, sizeof w, "w%02dabcdef ", i);
    t += w;
  }
  return t.substr(0, (size_t)n);
}

} // namespace

TEST(WrapCutLine, BreakRules)
{
  struct Case {
    std::string text;
    int width;
    int indent;
    std::string line;
    const char *rest; // nullptr: no rest
    int indentAfter;
  };
  const std::string colon40 = rep('a', 40) + ": " + rep('b', 43);
  const std::string colon30 = rep('a', 30) + ": " + rep('b', 53);
  const std::string brace = rep('a', 40) + ": }" + rep('c', 10) + " " + rep('d', 20) + " " + rep('e', 30);
  const std::string semi = rep('a', 38) + ": " + rep('b', 5) + "; " + rep('c', 40);
  const Case cases[] = {
    {"short text", 20, 0, "short text", nullptr, 0},
    {"abcdefghij klmnopqr", 20, 0, "abcdefghij klmnopqr", nullptr, 0},        // W-1: whole
    {"abcdefghij klmnopqrs", 20, 0, "abcdefghij", "klmnopqrs", 0},           // exactly W
    {"aaaa bbbb cccc dddd eeee", 20, 0, "aaaa bbbb cccc dddd", "eeee", 0},   // blank at W-1
    {"aaaa bbbb cccc dddd eeee", 10, 0, "aaaa bbbb cccc dddd", "eeee", 0},   // 10 counts as 20
    {rep('x', 25), 20, 0, rep('x', 20), "xxxxx", 0},                          // hard cut
    {rep('x', 100), 80, 0, rep('x', 80), "xxxxxxxxxxxxxxxxxxxx", 0},
    {colon40, 80, 0, rep('a', 40) + ":", "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb", 0},
    {colon30, 80, 0, colon30.substr(0, 80), "bbbbb", 0},                    // ':' too early
    {brace, 80, 0, brace.substr(0, 74), "eeeeeeeeeeeeeeeeeeeeeeeeeeeeee", 0}, // ": }" is kept
    {semi, 80, 0, semi.substr(0, 46), "cccccccccccccccccccccccccccccccccccccccc", 0},
    {"first\n\2second line", 20, 0, "first", "second line", 2},
    {"first\nsecond", 20, 0, "first", "second", 0},
    {"abc\n", 20, 0, "abc", nullptr, 0},
    {rep('a', 25) + "\nb", 20, 0, rep('a', 20), "aaaaa\nb", 0},             // newline past W
    {"hello", 20, 3, "   hello", nullptr, 3},
    {"second line", 20, 2, "  second line", nullptr, 2},
  };
  for (const Case &c : cases) {
    int indent = c.indent;
    const char *rest = nullptr;
    cstring line = llerror_cutLine(c.text.c_str(), c.width, &indent, &rest);
    EXPECT_EQ(std::string(line), c.line) << c.text;
    if (c.rest == nullptr) {
      EXPECT_EQ(rest, nullptr) << c.text;
    } else {
      ASSERT_NE(rest, nullptr) << c.text;
      EXPECT_EQ(std::string(rest), c.rest) << c.text;
    }
    EXPECT_EQ(indent, c.indentAfter) << c.text;
    cstring_free(line);
  }
}

TEST(WrapCutLine, AlwaysMovesOnThroughTheText)
{
  // A long word after a few blanks of indentation is cut inside the word,
  // not at the indentation (which would never get anywhere).
  int indent = 3;
  const std::string word = rep('y', 30);
  const char *rest = nullptr;
  cstring line = llerror_cutLine(word.c_str(), 20, &indent, &rest);
  EXPECT_EQ(std::string(line), "   " + rep('y', 17));
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(rest, word.c_str() + 17);
  cstring_free(line);

  // Indentation that has built up past half the line is held there.
  indent = 12;
  const std::string xs = rep('x', 30);
  line = llerror_cutLine(xs.c_str(), 20, &indent, &rest);
  EXPECT_EQ(std::string(line), rep(' ', 10) + rep('x', 10));
  EXPECT_EQ(rest, xs.c_str() + 10);
  cstring_free(line);
}

TEST(WrapPrinter, LocatedMessages)
{
  struct Case {
    std::string text;
    int width;
    int prefix;
    std::string out;
  };
  const std::string t100 = words(100);
  const std::string t120 = words(120);
  const std::string t150 = words(150);
  const Case cases[] = {
    // Rule 1: the rest fits in the continuation column.
    {t100, 80, 10, t100.substr(0, 70) + "\n" + rep(' ', 15) + "w06abcdef w07abcdef w08abcdef\n"},
    // Rule 1: a rest too long for the column but short enough for one line.
    {t120, 80, 30,
     t120.substr(0, 70) + "\n    w06abcdef w07abcdef w08abcdef w09abcdef w10abcdef\n"},
    {t120, 80, 10,
     t120.substr(0, 70) + "\n" + rep(' ', 15) + "w06abcdef w07abcdef w08abcdef w09abcdef w10abcdef\n"},
    // Rule 3: long messages continue after four blanks at W - 4.
    {t150, 80, 10,
     t150.substr(0, 70) +
         "\n    w06abcdef w07abcdef w08abcdef w09abcdef w10abcdef w11abcdef w12abcdef\n    w13abcdef\n"},
    // Rule 2: a short message with its own line break.
    {"a.c:3: first part\nsecond part of the text", 40, 10,
     "a.c:3: first part\n" + rep(' ', 19) + "second part of the\n" + rep(' ', 19) + "text\n"},
    // The narrowest lines: the continuation column is cut at 20 all the same.
    {"x.c:1: aaaa bbbb cccc", 20, 10, "x.c:1: aaaa bbbb\n" + rep(' ', 15) + "cccc\n"},
    {"x.c:1: short", 80, 6, "x.c:1: short\n"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(wrapped(c.text, c.width, c.prefix), c.out) << c.text << " at " << c.width;
  }
}

TEST(WrapPrinter, IndentedLines)
{
  EXPECT_EQ(indented("abc", 2, 80), "  abc\n");
  EXPECT_EQ(indented("Head\n\3body text here\nmore", 0, 80), "Head\n   body text here\n   more\n");
  EXPECT_EQ(indented("one\n\2two\n\2three", 3, 80), "   one\n     two\n       three\n");
  EXPECT_EQ(indented("aaaa bbbb cccc dddd eeee", 0, 20), "aaaa bbbb cccc dddd\neeee\n");
  EXPECT_EQ(indented("X (2 flags)\n\3desc\n\n", 0, 80), "X (2 flags)\n   desc\n   \n");
}

TEST(WrapPrinter, IndentationNeverStopsTheListing)
{
  // Thirty indentation bytes of 7 in one text: the printer still ends,
  // keeps every word in order and never writes a line wider than W.
  std::string text;
  for (int i = 0; i < 30; i++) {
    text += "entry" + std::to_string(i) + " has a description long enough to wrap around\n\7";
  }
  std::string out = indented(text, 0, 40);
  size_t pos = 0;
  for (int i = 0; i < 30; i++) {
    size_t at = out.find("entry" + std::to_string(i) + " ", pos);
    ASSERT_NE(at, std::string::npos) << i;
    pos = at;
  }
  size_t start = 0;
  while (start < out.size()) {
    size_t nl = out.find('\n', start);
    ASSERT_NE(nl, std::string::npos);
    EXPECT_LE(nl - start, 40u);
    start = nl + 1;
  }
}

TEST(WrapPrinter, LargestLineLength)
{
  // No sum of the width and the location length may overflow.
  EXPECT_EQ(wrapped("x.c:1: short", INT_MAX, 10), "x.c:1: short\n");
  EXPECT_EQ(wrapped(words(100), INT_MAX, INT_MAX - 2), words(100) + "\n");
  EXPECT_EQ(indented("one\ntwo", 1, INT_MAX), " one\n two\n");
}

TEST(WrapPrinter, ManyShortLinesAtAGreatWidth)
{
  // Short lines at a width far beyond their length come out as they are
  // (the cutter stops at each newline instead of looking a whole width
  // ahead; tools/bench is where its speed is measured).
  std::string text;
  for (int i = 0; i < 3000; i++) text += "ab\n";
  std::string out = indented(text, 0, 10000000);
  EXPECT_EQ(out, text);
  EXPECT_EQ(out.substr(0, 6), "ab\nab\n");
}
