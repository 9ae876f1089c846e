/*
** spec_support.h: the specification front end's modules for unit tests of
** its tree, sorts and traits.
*/
#ifndef GARVEK_SPEC_SUPPORT_H
#define GARVEK_SPEC_SUPPORT_H

#include <gtest/gtest.h>

#include "test_support.h"
#include "abstract.h"
#include "fyxscan.h"
#include "kviscan.h"
#include "lsymbol.h"
#include "sort.h"
#include "symtable.h"
#include "traits.h"

namespace garvek_test {

/* Starts what a run starts before its first specification file: the
** interned names, both scanners' tables, the spec symbol table, the sorts
** and the start-up operators (the C base trait's among them). */
inline void startSpecTree(void) {
  lsymbol_initMod();
  KVISynTableInit();
  KVITokenTableReset();
  KVIScanLineInit();
  KVIScanLineReset();
  FYXSynTableInit();
  FYXTokenTableReset();
  FYXScanLineInit();
  g_symtab = symtable_new();
  sort_init();
  abstract_init();
  abstract_initBool();
}

/* Frees what startSpecTree made. */
inline void stopSpecTree(void) {
  traits_cleanup();
  symtable_free(g_symtab);
  g_symtab = NULL;
  sort_destroyMod();
  KVISynTableCleanup();
  KVITokenTableCleanup();
  KVIScanLineCleanup();
  FYXSynTableCleanup();
  FYXTokenTableCleanup();
  FYXScanCleanup();
  lsymbol_destroyMod();
}

/* A test of the spec front end: the tree started (and stopped after the
** test), locations with their columns. */
class SpecTreeFixture : public testing::Test {
 protected:
  void SetUp() override {
    ensureContext();
    savedShowColumn = context_getFlag(FLG_SHOWCOLUMN);
    context_setFlagDirect(FLG_SHOWCOLUMN, 1);
    startSpecTree();
  }
  void TearDown() override {
    stopSpecTree();
    context_setFlagDirect(FLG_SHOWCOLUMN, savedShowColumn ? 1 : 0);
  }
  bool savedShowColumn = false;
};

}  // namespace garvek_test

#endif
