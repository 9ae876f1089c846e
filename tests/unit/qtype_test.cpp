// Qualified types: words, alternate types and the declarator operations.
#include <gtest/gtest.h>

#include "test_support.h"

#include <map>
#include <string>

#include "basic.h"
#include "cstring.h"
#include "flags.h"
#include "context.h"
#include "fileloc.h"
#include "fileTable.h"
#include "llmain.h"
#include "ctype.h"
#include "qtype.h"

namespace {

using garvek_test::take;

// Checks how a qtype, a C type joined with qualifier words, is built, changed and printed. Each
// test starts with the type table rebuilt and with known flag values; setFlag notes what it
// overrides and TearDown puts it back, so these settings do not carry over to the next test.
// Checks on messages run their calls through printed, which hands back the text written to stdout.
class qtypeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { garvek_test::ensureContext(); }
  void SetUp() override {
    cttable_reset();
    cttable_init();
    oldLineLen = context_getValue(FLG_LINELEN);
    // Wide lines keep a long message unbroken, so that a search for its whole text can match.
    context_setValue(FLG_LINELEN, 1000);
    setFlag(FLG_SYNTAX, true);
    setFlag(FLG_SHOWALLCONJS, false);
  }
  void TearDown() override {
    context_setValue(FLG_LINELEN, oldLineLen);
    for (auto &p : saved) context_setFlagDirect(p.first, p.second ? 1 : 0);
  }
  void setFlag(flagcode f, bool v) {
    // Only the first change of a flag saves its value. SetUp turns FLG_SYNTAX on and
    // AlternateTypes later turns it off, yet TearDown still restores the value from before SetUp.
    if (saved.find(f) == saved.end()) saved[f] = context_getFlag(f);
    context_setFlagDirect(f, v ? 1 : 0);
  }
  // Runs fn at a fresh location and answers what it printed.
  template <typename F>
  std::string printed(F fn) {
    static int line = 1;
    int id = fileTable_lookup(context_fileTable(), "alt.c");
    if (id < 0) id = fileTable_addSourceCopy(context_fileTable(), "alt.c");
    // The line number grows with each call, so no two calls report from the same location.
    fileloc loc = fileloc_create(id, line++, 1);
    fileloc old = g_currentloc;
    g_currentloc = loc;
    fflush(stdout);
    testing::internal::CaptureStdout();
    fn();
    fflush(stdout);
    std::string out = testing::internal::GetCapturedStdout();
    // The old location goes back before loc is freed, so g_currentloc is not left referring to a
    // freed location.
    g_currentloc = old;
    fileloc_free(loc);
    return out;
  }
  std::map<flagcode, bool> saved;
  int oldLineLen = 80;
};

TEST_F(qtypeTest, WordsAndTexts) {
  qtype q = qtype_create(ctype_int);
  EXPECT_EQ(take(qtype_unparse(q)), "int");
  qtype_addQual(q, QU_CONST);
  qtype_addQual(q, QU_NULL);
  EXPECT_EQ(take(qtype_unparse(q)), "const null int");

  qualList extra = qualList_add(NULL, QU_ONLY);
  qtype_addQualList(q, extra);
  EXPECT_EQ(qualList_size(qtype_getQuals(q)), 3);
  EXPECT_EQ(qualList_size(extra), 1) << "the list is copied in";
  qualList_free(extra);

  qtype c = qtype_copy(q);
  EXPECT_NE(qtype_getQuals(c), qtype_getQuals(q));
  EXPECT_EQ(take(qtype_unparse(c)), "const null only int");
  qtype_free(c);
  qtype_free(q);

  EXPECT_EQ(take(qtype_unparse(qtype_undefined)), "<undefined>");
  EXPECT_EQ(qtype_copy(NULL), (qtype)NULL);
  qtype_free(NULL);
  EXPECT_EQ(qtype_addQual(NULL, QU_CONST), (qtype)NULL);
}

TEST_F(qtypeTest, TypeOperations) {
  qtype u = qtype_unknown();
  EXPECT_EQ(qtype_getType(u), ctype_unknown);
  // Resolving turns the unknown type into int; combining int with unsigned int gives unsigned int,
  // and two pointer levels then print as two stars.
  qtype_resolve(u);
  EXPECT_EQ(qtype_getType(u), ctype_int);
  qtype_combine(u, ctype_uint);
  EXPECT_EQ(qtype_getType(u), ctype_uint);
  qtype_addPointers(2, u);
  EXPECT_EQ(take(qtype_unparse(u)), "unsigned int **");
  qtype_free(u);

  // A declarator built on the unknown type takes the declared base.
  qtype base = qtype_create(ctype_char);
  // The unknown type innermost in the array of pointers is replaced by char, and the pointer and
  // array layers stay around it.
  qtype_newBase(base, ctype_makeArray(ctype_makePointer(ctype_unknown)));
  EXPECT_EQ(take(qtype_unparse(base)), "char * []");

  qtype decl = qtype_create(ctype_makePointer(ctype_unknown));
  qtype specifier = qtype_addQual(qtype_create(ctype_double), QU_CONST);
  // The declarator takes both double and its const from specifier, which is still the caller's to
  // free.
  qtype_newQbase(decl, specifier);
  EXPECT_EQ(take(qtype_unparse(decl)), "const double *");
  EXPECT_EQ(take(qtype_unparse(specifier)), "const double") << "the second is not freed";
  qtype_free(specifier);
  qtype_free(decl);
  qtype_free(base);
}

TEST_F(qtypeTest, AlternateTypes) {
  // impconj on: an implicit conjunction; off: an explicit one.
  setFlag(FLG_IMPCONJ, true);
  qtype t = qtype_create(ctype_int);
  std::string out = printed([&] {
    t = qtype_mergeAlt(t, qtype_addQual(qtype_addQual(qtype_create(ctype_char), QU_CONST), QU_UNSIGNED));
  });
  EXPECT_EQ(out, "") << "const and unsigned are allowed";
  EXPECT_TRUE(ctype_isConj(qtype_getType(t)));
  EXPECT_FALSE(ctype_isExplicitConj(qtype_getType(t)));
  qtype_free(t);

  setFlag(FLG_IMPCONJ, false);
  t = qtype_create(ctype_int);
  // null is not accepted on an alternate type: the message names it, and the conjunction is made
  // all the same.
  out = printed([&] { t = qtype_mergeAlt(t, qtype_addQual(qtype_create(ctype_char), QU_NULL)); });
  EXPECT_TRUE(ctype_isExplicitConj(qtype_getType(t)));
  EXPECT_NE(out.find("Alternate type cannot use annotations null : null char"), std::string::npos) << out;
  qtype_free(t);

  // The implicit form always makes an implicit conjunction.
  t = qtype_create(ctype_int);
  // FLG_IMPCONJ is still off here, so the implicit conjunction comes from the function itself and
  // not from the flag.
  out = printed([&] { t = qtype_mergeImplicitAlt(t, qtype_addQual(qtype_create(ctype_float), QU_IMPONLY)); });
  EXPECT_EQ(out, "");
  EXPECT_FALSE(ctype_isExplicitConj(qtype_getType(t)));
  EXPECT_EQ(ctype_getConjB(qtype_getType(t)), ctype_float);
  qtype_free(t);

  // With syntax off the annotations pass without a message.
  setFlag(FLG_SYNTAX, false);
  t = qtype_create(ctype_int);
  out = printed([&] { t = qtype_mergeAlt(t, qtype_addQual(qtype_create(ctype_char), QU_OUT)); });
  EXPECT_EQ(out, "");
  qtype_free(t);

  EXPECT_EQ(qtype_mergeAlt(NULL, qtype_create(ctype_int)), (qtype)NULL);
}

}  // namespace
