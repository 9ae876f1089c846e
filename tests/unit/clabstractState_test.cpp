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
#include "test_support.h"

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
