// Stored names of tags and parameters, made-up tags and their counter, and
// the printable text of a stored tag name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "basic.h"
#include "tagName.h"
#include "cstring.h"
#include "context.h"
#include "fileTable.h"
#include "fileloc.h"
#include "test_support.h"

namespace {

std::string take(cstring s) {
  std::string r = s == nullptr ? "<NULL>" : s;
  cstring_free(s);
  return r;
}

// The number of a made-up tag "!<n>".
unsigned long tagNumber(const std::string &tag) {
  EXPECT_EQ(tag.substr(0, 1), "!") << tag;
  return std::stoul(tag.substr(1));
}

// Internal errors happen at a fresh location each, far apart, so that the
// reporter's run-wide bug recovery never takes them for a cascade.  Their
// text names the code point by the build's source path, of any length: the
// lines are wide enough that the compared part is never wrapped.
class tagNameBugs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (context_fileTable() == nullptr) context_initMod();
  }
  std::string captureBug(const std::function<void()> &f) {
    static int line = 1000;
    int id = fileTable_lookup(context_fileTable(), "tagName_test.c");
    if (id < 0) id = fileTable_addSourceCopy(context_fileTable(), "tagName_test.c");
    fileloc saved = g_currentloc;
    fileloc here = fileloc_create(id, line += 100, 1);
    g_currentloc = here;
    garvek_test::WideLines wide;
    testing::internal::CaptureStderr();
    f();
    std::string err = testing::internal::GetCapturedStderr();
    g_currentloc = saved;
    fileloc_free(here);
    return err;
  }
};

}  // namespace

TEST(tagNameCounter, MadeUpTagsCountUpAndSetTagNoOnlyRaises) {
  unsigned long a = tagNumber(take(fakeTag()));
  EXPECT_GE(a, 2u) << "the counter starts at 1 and is raised before use";
  EXPECT_EQ(tagNumber(take(fakeTag())), a + 1);

  setTagNo((unsigned)(a + 10));
  EXPECT_EQ(tagNumber(take(fakeTag())), a + 11) << "raised to a loaded tag's number";
  setTagNo((unsigned)(a + 2));
  EXPECT_EQ(tagNumber(take(fakeTag())), a + 12) << "a lower number changes nothing";
}

TEST(tagNameCounter, MadeUpTagsAreRecognisedBareAndStored) {
  cstring tag = fakeTag();
  cstring stored = makeStruct(tag);
  EXPECT_TRUE(isFakeTag(tag));
  EXPECT_TRUE(isFakeTag(stored));
  EXPECT_EQ(take(plainTagName(stored)), "struct");
  cstring_free(stored);
  cstring_free(tag);
}

TEST(tagNameText, IsFakeTag) {
  struct Case {
    const char *name;
    bool fake;
  } cases[] = {
      {"!5", true}, {"@!5", true}, {"$!12", true}, {"&!3", true}, {"!", true}, {"x!", true},
      {"", false},  {nullptr, false}, {"@point", false}, {"point", false}, {"@p!", false},
  };
  for (const Case &k : cases) {
    EXPECT_EQ(isFakeTag(k.name), k.fake) << (k.name == nullptr ? "NULL" : k.name);
  }
}

TEST(tagNameText, PlainTagName) {
  struct Case {
    const char *name;
    const char *text;
  } cases[] = {
      {"@!5", "struct"},
      {"$!6", "union"},
      {"&!7", "enum"},
      {"!5", "<bad tag name: !5>"},
      {"@point", "struct point"},
      {"$value", "union value"},
      {"&color", "enum color"},
      {nullptr, "<missing tag name>"},
  };
  for (const Case &k : cases) {
    EXPECT_EQ(take(plainTagName(k.name)), k.text) << (k.name == nullptr ? "NULL" : k.name);
  }
}

TEST(tagNameText, PlainTagNameOfAnUnprefixedNameIsImpossible) {
  EXPECT_EXIT(plainTagName("point"), testing::ExitedWithCode(8), "Unexpected[[:space:]]+default[[:space:]]+case[[:space:]]+reached!");
}

TEST(tagNameText, PrefixesAndParameterNames) {
  EXPECT_EQ(take(makeStruct("point")), "@point");
  EXPECT_EQ(take(makeUnion("value")), "$value");
  EXPECT_EQ(take(makeEnum("color")), "&color");
  EXPECT_EQ(take(makeParam("x")), "%x");
  EXPECT_EQ(makeParam(nullptr), nullptr);

  char stored[] = "%count";
  EXPECT_EQ(fixParamName(stored), stored + 1) << "shares the given storage";
  EXPECT_STREQ(fixParamName(stored), "count");
  EXPECT_EQ(fixParamName(nullptr), nullptr);
}

TEST_F(tagNameBugs, DoublePrefixesAreReportedButStillAdded) {
  cstring s = nullptr;
  std::string err = captureBug([&] { s = makeStruct("@point"); });
  EXPECT_EQ(take(s), "@@point");
  EXPECT_NE(err.find("makeStruct: @point"), std::string::npos) << err;

  err = captureBug([&] { s = makeParam("%x"); });
  EXPECT_EQ(take(s), "%%x");
  EXPECT_NE(err.find("makeParam: %x"), std::string::npos) << err;

  // The other kinds are not checked.
  err = captureBug([&] { s = makeUnion("$u"); });
  EXPECT_EQ(take(s), "$$u");
  EXPECT_EQ(err, "");
}

TEST_F(tagNameBugs, FixParamNameOfEmptyAndUnprefixedNames) {
  garvek_test::WideLines wide; /* the report names the checker's source path, of any length */
  cstring r = nullptr;
  std::string err = captureBug([&] { r = fixParamName(""); });
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(err, "") << "the empty name is no error";

  const char *plain = "count";
  err = captureBug([&] { r = fixParamName(plain); });
  EXPECT_STREQ(r, "ount") << "the first character is dropped all the same";
  EXPECT_NE(err.find("fixParamName (no #): count"), std::string::npos) << err;
}
