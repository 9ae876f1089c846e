// The message formatter: every conversion, widths and ownership.
#include <gtest/gtest.h>

#include <string>

#include "basic.h"
#include "context.h"
#include "flags.h"
#include "llmain.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "ctype.h"
#include "test_support.h"

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;
using namespace garvek_test;

namespace {

TEST(MessageFormat, PlainTextAndPercent) {
  EXPECT_EQ(take(message("")), "");
  EXPECT_EQ(take(message("no conversions")), "no conversions");
  EXPECT_EQ(take(message("100%% sure")), "100% sure");
  // Each pair of percent signs gives one, so four give two.
  EXPECT_EQ(take(message("%%%%")), "%%");
}

TEST(MessageFormat, Strings) {
  EXPECT_EQ(take(message("[%s]", "text")), "[text]");
  EXPECT_EQ(take(message("[%s]", (const char *)NULL)), "[]");
  // A width is exact for strings: shorter text is filled with blanks on the right, longer text is
  // cut. A null string counts as empty, so a width of 5 gives five blanks.
  EXPECT_EQ(take(message("[%5s]", "ab")), "[ab   ]");
  EXPECT_EQ(take(message("[%2s]", "abcd")), "[ab]");
  EXPECT_EQ(take(message("[%5s]", (const char *)NULL)), "[     ]");
  EXPECT_EQ(take(message("[%3 s]", "abcd")), "[abc]");  // blanks after the width are passed over

  // %q and %x release their argument (a leak or double free otherwise).
  EXPECT_EQ(take(message("%q-%x", cstring_copy("a"), cstring_copy("b"))), "a-b");
  // Only four characters are printed, but the whole argument is still released.
  EXPECT_EQ(take(message("[%4q]", cstring_copy("abcdef"))), "[abcd]");
  EXPECT_EQ(take(message("[%q]", (cstring)NULL)), "[]");
  cstring kept = cstring_copy("kept");
  // With %s the caller keeps the string, so it can be passed twice and freed afterwards.
  EXPECT_EQ(take(message("%s %s", kept, kept)), "kept kept");
  EXPECT_EQ(take(kept), "kept");
}

TEST(MessageFormat, Numbers) {
  EXPECT_EQ(take(message("%d|%u|%w", -5, 7, 123456)), "-5|7|123456");
  EXPECT_EQ(take(message("%f", 2.5)), "2.500000e+00");
  EXPECT_EQ(take(message("%f", 1.5)), "1.500000e+00");
  EXPECT_EQ(take(message("%f", -1e300)), "-1.000000e+300");
  EXPECT_EQ(take(message("%d", 2147483647)), "2147483647");
  EXPECT_EQ(take(message("%5d", 3)), "3");  // widths are for strings only
  EXPECT_EQ(take(message("%c%h", 'x', 'y')), "xy");
  EXPECT_EQ(take(message("%b %b", true, false)), "true false");
}

TEST(MessageFormat, PluralsAndRe) {
  // %p takes no argument. It looks at the last number and adds an "s" unless that was 1, so 0 also
  // gives the plural.
  EXPECT_EQ(take(message("%d error%p", 1)), "1 error");
  EXPECT_EQ(take(message("%d error%p", 2)), "2 errors");
  EXPECT_EQ(take(message("%d error%p", 0)), "0 errors");
  EXPECT_EQ(take(message("error%p")), "errors");  // no number yet
  // %r takes a number and prints "re" for 1 and nothing for 0.
  EXPECT_EQ(take(message("%rdeclared", 0)), "declared");
  EXPECT_EQ(take(message("%rdeclared", 1)), "redeclared");
  EXPECT_EQ(take(message("%rdeclared %p", 1)), "redeclared ");  // %r sets the last number
  // The nearest number before %p decides: with 1 and then 3 the plural is used, with 3 and then 1
  // it is not.
  EXPECT_EQ(take(message("%d, %d item%p", 1, 3)), "1, 3 items");
  EXPECT_EQ(take(message("%d, %d item%p", 3, 1)), "3, 1 item");
}

TEST(MessageFormat, LongResults) {
  std::string big(10000, 'x');
  // The result is 20002 characters long, so the formatter must make room as it goes.
  std::string want = "<" + big + big + ">";
  EXPECT_EQ(take(message("<%s%s>", big.c_str(), big.c_str())), want);
}

TEST(MessageFormat, Locations) {
  ensureContext();
  WideLines wide;
  EXPECT_EQ(take(message("%l: x", (fileloc)NULL)), "< Location unknown >: x");
  EXPECT_EQ(take(message("at %l", fileloc_builtin())), "at Command Line");
}

TEST(MessageFormat, Types) {
  ensureContext();
  WideLines wide;
  // The type table is rebuilt so that numbers 5 and 17 mean int and double, whatever types earlier
  // tests have added.
  cttable_reset();
  cttable_init();
  EXPECT_EQ(take(message("%t, %t", (ctype)5, (ctype)17)), "int, double");
}

// A bad conversion is an internal error; the text goes on after it.
TEST(MessageErrors, InvalidCodeAndTrailingPercent) {
  ensureContext();
  // Wide lines keep the error texts searched for below from being split by wrapping.
  WideLines wide;
  CaptureStdout();
  CaptureStderr();
  // The bad code takes no argument, so %d still gets the 4. The error quotes the rest of the
  // format after the bad letter, here "b%d".
  std::string got = take(message("a%zb%d", 4));
  std::string err = GetCapturedStderr();
  std::string out = GetCapturedStdout();
  EXPECT_EQ(got, "ab4");
  EXPECT_NE(err.find("Message: invalid code: z (b%d)"), std::string::npos) << err;
  EXPECT_NE(err.find("message: bad control flag"), std::string::npos) << err;
  EXPECT_NE(out.find("\tFormat string: a%zb%d\n"), std::string::npos) << out;

  CaptureStdout();
  CaptureStderr();
  // A percent sign at the very end has no letter to name, so only the general error appears.
  got = take(message("abc%"));
  err = GetCapturedStderr();
  out = GetCapturedStdout();
  EXPECT_EQ(got, "abc");
  EXPECT_EQ(err.find("invalid code"), std::string::npos) << err;
  EXPECT_NE(err.find("message: bad control flag"), std::string::npos) << err;
  EXPECT_NE(out.find("\tFormat string: abc%\n"), std::string::npos) << out;

  CaptureStdout();
  CaptureStderr();
  got = take(message("[%-5s]", "x"));  // a width must begin with a digit
  err = GetCapturedStderr();
  // The text is not needed, but the capture must be ended, since only one capture of stdout may be
  // open at a time.
  GetCapturedStdout();
  EXPECT_NE(err.find("Message: invalid code: -"), std::string::npos) << err;
}

}  // namespace
