/*
** Unit tests of the declaration and clause parse state between runs: a run
** that ended in the middle of a declaration (a fatal error) leaves the
** state set, and the next run in the same process starts from nothing.
*/
#include <gtest/gtest.h>

#include <string>

#include "basic.h"
#include "clabstract.h"
#include "ctype.h"
#include "qual.h"
#include "qtype.h"
#include "sRef.h"
#include "sRefSet.h"
#include "cstring.h"
#include "test_support.h"
#include "uentry.h"
#include "uentryList.h"

using namespace garvek_test;

namespace {

class clabstractState : public LocatedTest {
 protected:
  clabstractState() : LocatedTest("clabstract_state.c") {}
};

}  // namespace

TEST_F(clabstractState, AResetForgetsWhatARunLeftPending) {
  /* What a run stopped inside a clause of a declaration leaves behind. */
  decl_beginVars(qtype_create(ctype_int));
  decl_setStorageClass(2);
  decl_setTypeNamesExpected(false);
  globMods_begin();
  globals_beginList();
  mods_set(sRefSet_single(sRef_makeNothing()));
  decl_setSpecialCode(QU_PRINTFLIKE);
  decl_setArgsUsed();
  iter_beginArgs(nullptr);

  clabstract_resetState();

  EXPECT_FALSE(decl_hasSpecialCode());
  EXPECT_FALSE(globMods_isProcessing());
  EXPECT_FALSE(processingIterVars());
  EXPECT_TRUE(decl_typeNamesExpected());
  /* The next declaration's clauses start clean: opening a globals list
  ** asserts that no globals or modifies are pending, and a second special
  ** code or ARGSUSED comment would be reported as a repeat. */
  std::string err;
  std::string out = captureOut([&] {
    err = compactStderr([&] {
      globals_beginList();
      globals_endList();
      decl_setSpecialCode(QU_SCANFLIKE);
      decl_setArgsUsed();
    });
  });
  EXPECT_EQ(err, "");
  EXPECT_EQ(out.find("Multiple"), std::string::npos) << out;
  clabstract_resetState();
}

/* A one-parameter list, as an identifier list of a header makes it. */
static uentryList oneParam(const char *name) {
  uentry p = uentry_makeVariableSrefParam(name, ctype_int);
  uentry_setParam(p);
  uentry_setSref(p, sRef_makeParam(0, ctype_int));
  return uentryList_single(p);
}

TEST_F(clabstractState, AParameterListThrownAwayIsNoLongerTheCurrentOne) {
  /* The parser frees a parameter list it throws away in error recovery;
  ** the state that borrowed it must not name it afterwards: a modifies
  ** clause then finds no parameter of that name. */
  uentryList mine = oneParam("kept_p");
  uentryList other = oneParam("other_p");
  params_set(mine);
  params_forget(other); /* not the current list: nothing changes */
  EXPECT_NE(mods_refOfName(cstring_copy("kept_p")), nullptr);

  params_forget(mine);
  uentryList_free(mine);
  std::string out = captureOut([&] { EXPECT_EQ(mods_refOfName(cstring_copy("kept_p")), nullptr); });
  EXPECT_NE(out.find("Unrecognized identifier in modifies comment: kept_p"), std::string::npos) << out;
  uentryList_free(other);
}
