#include <gtest/gtest.h>
#include <string>
#include "basic.h"
#include "macrocache.h"
#include "fileloc.h"
#include "cstring.h"
#include "test_support.h"
#include "context.h"
#include "flags.h"
#include "usymtab.h"
#include "uentry.h"
#include "sRef.h"
#include "ynm.h"

using namespace garvek_test;

namespace {

class MacrocacheTest : public LocatedTest {
 protected:
  MacrocacheTest() : LocatedTest("mc_header.h") {}
  fileloc loc(int line, int col) { return fileloc_create(fid, line, col); }
};

/* An equal location replaces the text (the later one wins, an equal text
** changes nothing); the debug text lists every entry with its mark. */
TEST_F(MacrocacheTest, SameLocationKeepsTheLaterText) {
  macrocache m = macrocache_new();
  macrocache_addMacroText(m, loc(10, 1), cstring_copy("A 1"));
  macrocache_addCommentText(m, loc(12, 1), cstring_copy("+boolint"));
  macrocache_addMacroText(m, loc(10, 1), cstring_copy("A 2"));
  macrocache_addMacroText(m, loc(10, 1), cstring_copy("A 2"));
  macrocache_addMacroText(m, loc(10, 2), cstring_copy("B 1"));
  ASSERT_EQ(m->nentries, 3);
  EXPECT_FALSE(m->contents[0]->comment);
  EXPECT_TRUE(m->contents[1]->comment);
  EXPECT_EQ(take(macrocache_debugText(m)),
            "mc_header.h:10:1: A 2 [false]\nmc_header.h:12:1: +boolint [false]\nmc_header.h:10:2: B 1 [false]\n");
  macrocache_destroy(m);
  macrocache_destroy(nullptr);
  EXPECT_EQ(take(macrocache_debugText(nullptr)), "");
}

/* Thousands of entries keep their order and their locations; each one
** is still found again by its location after the array has grown. */
TEST_F(MacrocacheTest, ManyEntriesKeepOrderAndReplaceByLocation) {
  macrocache m = macrocache_new();
  const int n = 5000;
  for (int i = 1; i <= n; i++) {
    macrocache_addMacroText(m, loc(i, 1), cstring_copy(("M" + std::to_string(i)).c_str()));
  }
  macrocache_addMacroText(m, loc(7, 1), cstring_copy("late"));
  macrocache_addMacroText(m, loc(n, 1), cstring_copy("last"));
  ASSERT_EQ(m->nentries, n);
  EXPECT_GE(m->nspace, 0);
  for (int i = 0; i < n; i++) {
    EXPECT_EQ(fileloc_lineno(m->contents[i]->loc), i + 1);
  }
  EXPECT_STREQ(m->contents[6]->def, "late");
  EXPECT_STREQ(m->contents[n - 1]->def, "last");
  EXPECT_STREQ(m->contents[7]->def, "M8");
  macrocache_destroy(m);
}

/* Cached definitions are parsed at the end of the run, each at its own
** location.  A parameterized macro named like a datatype (declared
** outside the code) reports the type message, skips its line and leaves
** no scope behind: the file scope stays the current one (its declaration
** is in it and resolves in the next entry), the next entry is still
** checked and its constant is found afterwards. */
TEST_F(MacrocacheTest, TypeNamedMacroLeavesTheFileScope) {
  ScratchDir tmp("mc");
  cstring oldTmp = cstring_copy(context_getTmpDir());
  context_setString(FLG_TMPDIR, cstring_copy((tmp.path + "/").c_str()));
  fileloc libLoc = fileloc_createLib("mc_lib");
  usymtab_supGlobalEntry(uentry_makeDatatype("mcTypeName", ctype_int, NO, NO, libLoc));
  fileloc_free(libLoc);

  usymtab_enterFile();
  int level = usymtab_getLexLevel();
  /* a static of the file scope, used by the entry after the macro */
  fileloc varLoc = loc(2, 1);
  uentry fileVar = uentry_makeVariable("mcFileVar", ctype_int, varLoc, sRef_undefined, false, VKNORMAL);
  uentry_setStatic(fileVar);
  (void)usymtab_supEntry(fileVar);
  fileloc_free(varLoc);
  macrocache m = macrocache_new();
  macrocache_addMacroText(m, loc(5, 1), cstring_copy(" mcTypeName(x) long"));
  macrocache_addMacroText(m, loc(6, 1), cstring_copy(" mcAfterK (mcFileVar + 3)"));
  std::string out = captureOut([&] {
    macrocache_checkRemaining(m);
    EXPECT_EQ(usymtab_getLexLevel(), level);
  });
  macrocache_closeFile();
  EXPECT_NE(out.find("mc_header.h:5: Type implemented as macro: mcTypeName"), std::string::npos) << out;
  EXPECT_NE(out.find("mc_header.h:6: Unexpanded macro mcAfterK"), std::string::npos) << out;
  EXPECT_EQ(out.find("mcFileVar"), std::string::npos) << out;
  /* the file scope is still the current one: its declaration is there */
  usymtab cur = usymtab_getCurrentTab();
  ASSERT_NE(cur, nullptr);
  bool inCurrent = false;
  for (int i = 0; i < cur->nentries; i++) {
    if (cur->entries[i] != nullptr && cstring_equal(uentry_rawName(cur->entries[i]), "mcFileVar")) inCurrent = true;
  }
  EXPECT_TRUE(inCurrent);
  EXPECT_TRUE(uentry_isValid(usymtab_lookupSafe("mcAfterK")));
  EXPECT_EQ(take(macrocache_debugText(m)),
            "mc_header.h:5:1:  mcTypeName(x) long [true]\nmc_header.h:6:1:  mcAfterK (mcFileVar + 3) [true]\n");
  usymtab_exitFile();
  macrocache_destroy(m);
  context_setString(FLG_TMPDIR, oldTmp);
}

} // namespace
