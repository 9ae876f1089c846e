/*
 * Exercises source locations end to end: making them, printing them, comparing them, moving and
 * updating them, and keeping them in lists and in an include stack. Tests register a file name to
 * get an id, build locations from that id, and check the text or the fields that come back. The
 * file table, the flags and the current location are global state, so the fixture needs a context
 * before any location is made. Tests that change the temporary directory, the line length or the
 * current location by hand save the old value and put it back.
 */
#include <gtest/gtest.h>

#include "basic.h"
#include "fileloc.h"
#include "fileTable.h"
#include "cstring.h"
#include "context.h"
#include "flags.h"
#include "test_support.h"

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

using namespace garvek_test;

namespace {

namespace fs = std::filesystem;

class filelocTest : public ::testing::Test {
 protected:
  // The context is built only when there is no file table yet, because another suite in the same
  // program may already have made one.
  static void SetUpTestSuite() {
    if (context_fileTable() == NULL) context_initMod();
  }
  void SetUp() override {
    showColumn = new FlagSetting(FLG_SHOWCOLUMN, true);
    paren = new FlagSetting(FLG_PARENFILEFORMAT, false);
  }
  void TearDown() override {
    delete paren;
    delete showColumn;
  }
  FlagSetting *showColumn = nullptr;
  FlagSetting *paren = nullptr;
};

}  // namespace

TEST_F(filelocTest, LocationTextInEveryForm) {
  int a = fileIdOf("a.c");
  struct { int line, col; bool showcol, paren; const char *text; } cases[] = {
      {12, 5, true, false, "a.c:12:5"},  {12, 0, true, false, "a.c:12"},
      {0, 0, true, false, "a.c"},        {0, 4, true, false, "a.c"},
      {12, 5, true, true, "a.c(12,5)"},  {12, 0, true, true, "a.c(12)"},
      {12, 5, false, false, "a.c:12"},   {12, 5, false, true, "a.c(12)"},
      {0, 5, false, true, "a.c"},
  };
  for (const auto &c : cases) {
    // Both flags are set again for each row, so no row depends on what the row before left behind.
    context_setFlag(FLG_SHOWCOLUMN, c.showcol, false);
    context_setFlag(FLG_PARENFILEFORMAT, c.paren, false);
    fileloc loc = fileloc_create(a, c.line, c.col);
    EXPECT_EQ(take(fileloc_unparse(loc)), c.text) << c.line << "," << c.col;
    fileloc_free(loc);
  }
}

// A null location is valid input to the printing calls, but each gives it a text of its own: "<
// Location unknown >", "<NULL>" for the file name and "<undef>" for the raw form.
TEST_F(filelocTest, SpecialKindTexts) {
  int a = fileIdOf("a.c");
  EXPECT_EQ(take(fileloc_unparse(NULL)), "< Location unknown >");
  EXPECT_EQ(take(fileloc_unparse(fileloc_builtin())), "Command Line");
  EXPECT_EQ(take(fileloc_unparse(fileloc_external())), "<external>");
  fileloc at = fileloc_create(a, 7, 3);
  // The result must be a record of its own, since the original is freed before this one is
  // printed. Column 3 is dropped, which leaves a.c:7.
  fileloc line = fileloc_lineOnly(at);
  fileloc_free(at);
  EXPECT_EQ(take(fileloc_unparse(line)), "a.c:7");
  fileloc lib = fileloc_createLib("lib/ansi.kvd");
  EXPECT_EQ(take(fileloc_unparse(lib)), "load file lib/ansi.kvd");
  EXPECT_EQ(take(fileloc_unparseFilename(lib)), "load file lib/ansi.kvd");
  EXPECT_TRUE(fileloc_isStandardLibrary(lib));
  fileloc imp = fileloc_createImport("imp/set.kvs", 3);
  EXPECT_EQ(take(fileloc_unparse(imp)), "import file imp/set.kvs:3");
  EXPECT_EQ(take(fileloc_unparseFilename(imp)), "import file imp/set.kvs");
  {
    // The prefix of an import stays as it is in this format; only the line moves into parentheses.
    FlagSetting p(FLG_PARENFILEFORMAT, true);
    EXPECT_EQ(take(fileloc_unparse(imp)), "import file imp/set.kvs(3)");
    EXPECT_EQ(take(fileloc_unparse(line)), "a.c(7)");
  }
  EXPECT_EQ(take(fileloc_unparseFilename(fileloc_builtin())), "# builtin #");
  EXPECT_EQ(take(fileloc_unparseFilename(NULL)), "<NULL>");
  EXPECT_EQ(take(fileloc_unparseRaw(NULL)), "<undef>");
  fileloc raw = fileloc_create(a, 4, 2);
  // The raw form starts with the numeric file id in place of the name: an id of 12 would give
  // 12:4:2.
  EXPECT_EQ(take(fileloc_unparseRaw(raw)), std::to_string(a) + ":4:2");
  EXPECT_EQ(take(fileloc_formatLine("f.c", 3)), "f.c:3");
  EXPECT_EQ(take(fileloc_formatLineCol("f.c", 3, 9)), "f.c:3:9");
  // The built-in and external locations are shared records, so they are not among those released
  // here.
  for (fileloc f : {line, lib, imp, raw}) fileloc_free(f);
}

TEST_F(filelocTest, TemporaryFileLocationNamesItsSource) {
  int src = fileIdOf("prog/main.c");
  std::string tmpdir = fs::temp_directory_path().string() + "/";
  cstring old = cstring_copy(context_getString(FLG_TMPDIR));
  // The directory has to be set while the temporary name is made and can go back right after. The
  // old value is copied first, because the setting is replaced here.
  context_setString(FLG_TMPDIR, cstring_copy(tmpdir.c_str()));
  int tmp = fileTable_addTempCFile(context_fileTable(), src);
  context_setString(FLG_TMPDIR, old);
  fileloc loc = fileloc_create(tmp, 3, 4);
  EXPECT_EQ(take(fileloc_unparse(loc)), "prog/main.c:3:4");
  EXPECT_STREQ(fileloc_filename(loc), "prog/main.c");
  EXPECT_STREQ(fileloc_getBase(loc), "main");
  fileloc inSource = fileloc_create(src, 9, 1);
  // Origin and module look through the temporary file to its source, so 3:4 in one and 9:1 in the
  // other agree. The same-file test compares the files themselves and therefore says no.
  EXPECT_TRUE(fileloc_sameOrigin(loc, inSource));
  EXPECT_TRUE(fileloc_sameModule(loc, inSource));
  EXPECT_FALSE(fileloc_sameFile(loc, inSource));
  unlink(fileTable_getName(context_fileTable(), tmp));
  fileloc_free(loc);
  fileloc_free(inSource);
}

TEST_F(filelocTest, KindsFollowTheFile) {
  fileloc spec = fileloc_create(fileIdOf("specs/set.kvi"), 1, 1);
  EXPECT_TRUE(fileloc_isSpec(spec));
  fileloc hdr = fileloc_create(fileIdOf("/usr/include/stdio.h"), 1, 1);
  EXPECT_EQ(hdr->kind, FL_STDHDR);
  EXPECT_TRUE(fileloc_isLibOrSystem(hdr));
  fileloc hdr2 = fileloc_create(fileIdOf("\\usr\\include\\ctype.h"), 1, 1);
  EXPECT_EQ(hdr2->kind, FL_STDHDR);
  fileloc code = fileloc_create(fileIdOf("code.c"), 1, 1);
  EXPECT_TRUE(fileloc_isCodeKind(code));
  fileloc stdlib = fileloc_createLib("/usr/include/x.kvd");
  EXPECT_TRUE(fileloc_isStdLibKind(stdlib));
  EXPECT_TRUE(fileloc_isSpecOrLib(stdlib));
  fileloc rc = fileloc_createFileOnly("opts/garvek.rc");
  EXPECT_EQ(rc->kind, FL_RC);
  /* the same options file twice keeps its one entry */
  fileloc rc2 = fileloc_createFileOnly("opts/garvek.rc");
  EXPECT_EQ(rc->fid, rc2->fid);
  for (fileloc f : {spec, hdr, hdr2, code, stdlib, rc, rc2}) fileloc_free(f);
  // Queries accept a null location: the kind test answers false, and line and column answer -1,
  // which cannot be mistaken for the 0 of an unknown part.
  EXPECT_FALSE(fileloc_isSpec(NULL));
  EXPECT_EQ(fileloc_lineno(NULL), -1);
  EXPECT_EQ(fileloc_column(NULL), -1);
}

TEST_F(filelocTest, Comparisons) {
  int a = fileIdOf("cmp/a.c");
  int b = fileIdOf("cmp/b.c");
  fileloc l10c0 = fileloc_create(a, 10, 0);
  fileloc l9c1 = fileloc_create(a, 9, 1);
  /* the column is compared before the line */
  EXPECT_GT(fileloc_compare(l9c1, l10c0), 0);
  // Null sorts before a real location and is equal to itself, so a collection with undefined
  // entries can still be sorted.
  EXPECT_LT(fileloc_compare(NULL, l9c1), 0);
  EXPECT_EQ(fileloc_compare(NULL, NULL), 0);
  EXPECT_TRUE(fileloc_lessthan(l9c1, l10c0));
  EXPECT_FALSE(fileloc_lessthan(l10c0, l9c1));
  EXPECT_TRUE(fileloc_notBefore(l9c1, l10c0));
  EXPECT_FALSE(fileloc_notBefore(l10c0, l9c1));
  fileloc other = fileloc_create(b, 1, 1);
  EXPECT_TRUE(fileloc_notBefore(l10c0, other));
  EXPECT_TRUE(fileloc_withinLines(l9c1, l10c0, 1));
  EXPECT_FALSE(fileloc_withinLines(l10c0, l9c1, 5));
  /* line numbers stop at INT_MAX: the window must not wrap around */
  fileloc last = fileloc_create(a, INT_MAX, 1);
  fileloc last2 = fileloc_create(a, INT_MAX, 7);
  EXPECT_TRUE(fileloc_withinLines(last, last2, 10));
  fileloc_free(last);
  fileloc_free(last2);

  fileloc same = fileloc_create(a, 10, 0);
  EXPECT_TRUE(fileloc_equal(l10c0, same));
  EXPECT_FALSE(fileloc_equal(l10c0, other));
  EXPECT_FALSE(fileloc_sameFileName(l10c0, other));
  EXPECT_TRUE(fileloc_sameFileName(l10c0, l9c1));
  EXPECT_FALSE(fileloc_sameModule(l10c0, other));

  /* places in a system library file are equal only as the same record */
  fileloc lib1 = fileloc_createLib("/usr/include/std.kvd");
  fileloc lib2 = fileloc_createLib("/usr/include/std.kvd");
  EXPECT_FALSE(fileloc_equal(lib1, lib2));
  EXPECT_TRUE(fileloc_equal(lib1, lib1));
  EXPECT_FALSE(fileloc_sameFile(lib1, lib2));
  for (fileloc f : {l10c0, l9c1, other, same, lib1, lib2}) fileloc_free(f);
}

// Some locations are shared records and others are owned by the caller. An update may write in
// place or hand back a different record, so callers must go on with the returned pointer and not
// with the one they passed in.
TEST_F(filelocTest, SharedLocationsAndUpdates) {
  int a = fileIdOf("upd/a.c");
  fileloc b = fileloc_builtin();
  EXPECT_EQ(fileloc_builtin(), b);
  EXPECT_EQ(fileloc_createBuiltinShared(), b);
  EXPECT_EQ(fileloc_copy(b), b);
  // Freeing the shared record has no effect. It is read on the next line and used again further
  // down.
  fileloc_free(b);
  EXPECT_EQ(b->kind, FL_BUILTIN);

  fileloc x = fileloc_create(a, 5, 6);
  fileloc y = fileloc_update(b, x);  /* the shared one is never written */
  EXPECT_NE(y, b);
  EXPECT_EQ(y->lineno, 5);
  EXPECT_EQ(b->lineno, 0);
  fileloc z = fileloc_create(a, 1, 1);
  // An owned record is written in place, so the pointer stays the same and takes over 5:6.
  EXPECT_EQ(fileloc_update(z, x), z);
  EXPECT_EQ(z->column, 6);
  // The result of an update to null is null, and z is neither used nor freed after this.
  EXPECT_EQ(fileloc_update(z, NULL), nullptr);
  /* an owned location updated to a shared one is released, not turned
  ** into a record that looks shared and is never freed */
  fileloc owned = fileloc_create(a, 2, 3);
  EXPECT_EQ(fileloc_update(owned, fileloc_external()), fileloc_external());
  EXPECT_EQ(fileloc_external()->kind, FL_EXTERNAL);

  // An owned record is reset in place to 1:1, so r and y are one record and only r is freed at the
  // end. A shared one cannot be written, so the call below it returns a new record.
  fileloc r = fileloc_resetToFile(y, a);
  EXPECT_EQ(r, y);
  EXPECT_EQ(r->lineno, 1);
  EXPECT_EQ(r->column, 1);
  fileloc fresh = fileloc_resetToFile(fileloc_external(), a);
  EXPECT_NE(fresh, fileloc_external());

  fileloc before = fileloc_lineOnlyBefore(x);
  EXPECT_EQ(before->lineno, 4);
  EXPECT_EQ(before->column, 0);
  // fileloc_decColumn leaves x alone and returns another record with column 6 - 2 = 4.
  // fileloc_subColumn changes x itself, 6 - 3 = 3, and accepts 0 as no change.
  fileloc d = fileloc_decColumn(x, 2);
  EXPECT_EQ(d->column, 4);
  fileloc_subColumn(x, 3);
  EXPECT_EQ(x->column, 3);
  fileloc_subColumn(x, 0);
  EXPECT_EQ(x->column, 3);

  /* the current location is not freed by fileloc_free */
  fileloc saved = g_currentloc;
  g_currentloc = fileloc_create(a, 2, 2);
  fileloc_free(g_currentloc);
  EXPECT_EQ(g_currentloc->lineno, 2);
  // The unconditional form is needed to release the current location, and the saved pointer goes
  // back at once so that the global does not keep pointing at freed storage.
  fileloc_freeAlways(g_currentloc);
  g_currentloc = saved;
  for (fileloc f : {x, r, fresh, before, d}) fileloc_free(f);
}

// A null entry in a list marks that some places were left out. It is kept in front, so adding it
// after 1:2 gives null, 1:2. A list holds at most one marker here, and filelocList_realSize does
// not count it.
TEST_F(filelocTest, ListMarkerAndUses) {
  int a = fileIdOf("uses/a.c");
  int b = fileIdOf("uses/b.c");
  filelocList l = filelocList_add(NULL, fileloc_create(a, 1, 2));
  l = filelocList_add(l, NULL);
  ASSERT_EQ(filelocList_size(l), 2);
  EXPECT_EQ(l->elements[0], nullptr);
  EXPECT_EQ(l->elements[1]->lineno, 1);
  EXPECT_TRUE(filelocList_hasUndefined(l));
  l = filelocList_addUndefined(l);
  EXPECT_EQ(filelocList_size(l), 2);
  EXPECT_EQ(filelocList_realSize(l), 1);
  filelocList_free(l);

  fileloc where = fileloc_create(a, 50, 1);
  fileloc elsewhere = fileloc_create(b, 3, 1);
  // A place in the same file as the first location is added itself, while one in another file is
  // recorded as the marker. Adding elsewhere twice therefore leaves two entries: the real place
  // and one marker.
  filelocList d = filelocList_addDifferentFile(NULL, where, where);
  EXPECT_EQ(filelocList_size(d), 1);
  EXPECT_FALSE(filelocList_hasUndefined(d));
  d = filelocList_addDifferentFile(d, where, elsewhere);
  EXPECT_TRUE(filelocList_hasUndefined(d));
  EXPECT_EQ(filelocList_size(d), 2);
  d = filelocList_addDifferentFile(d, where, elsewhere);
  EXPECT_EQ(filelocList_size(d), 2);

  filelocList u = NULL;
  u = filelocList_add(u, fileloc_create(a, 1, 2));
  u = filelocList_add(u, fileloc_create(a, 3, 4));
  filelocList more = filelocList_add(NULL, fileloc_create(a, 5, 6));
  more = filelocList_add(more, fileloc_create(b, 7, 8));
  // After this u holds the places of both lists, and more is not freed on its own.
  u = filelocList_append(u, more);
  EXPECT_EQ(filelocList_size(u), 4);
  // The file name is written once and later places in the same file follow as line,column. A new
  // file starts a new line indented by three spaces.
  EXPECT_EQ(take(filelocList_unparseUses(u)), "uses/a.c:1:2, 3,4, 5,6\n   uses/b.c:7:8");
  int oldlen = context_getValue(FLG_LINELEN);
  // With a short line length the places of one file wrap too, to a line indented by six spaces, so
  // that it cannot be taken for the start of another file.
  context_setValue(FLG_LINELEN, 25);
  EXPECT_EQ(take(filelocList_unparseUses(u)), "uses/a.c:1:2, 3,4\n      5,6\n   uses/b.c:7:8");
  context_setValue(FLG_LINELEN, oldlen);
  EXPECT_EQ(take(filelocList_unparseUses(NULL)), "<NULL>");
  // A list with nothing but the marker has no place to show and prints like a null list.
  filelocList onlyMarker = filelocList_addUndefined(NULL);
  EXPECT_EQ(take(filelocList_unparseUses(onlyMarker)), "<NULL>");
  filelocList_free(onlyMarker);
  filelocList_free(u);
  filelocList_free(d);
  fileloc_free(where);
  fileloc_free(elsewhere);
}

// The result of filelocStack_popPushFile tells whether a new file was entered. When the file is
// already on the stack, the entries above it are dropped and the answer is false.
TEST_F(filelocTest, IncludeStack) {
  int m = fileIdOf("inc/main.c");
  int h1 = fileIdOf("inc/one.h");
  int h2 = fileIdOf("inc/two.h");
  int h3 = fileIdOf("inc/three.h");
  filelocStack s = filelocStack_new();
  EXPECT_TRUE(filelocStack_popPushFile(s, fileloc_create(m, 1, 1)));
  EXPECT_TRUE(filelocStack_popPushFile(s, fileloc_create(h1, 1, 1)));
  EXPECT_TRUE(filelocStack_popPushFile(s, fileloc_create(h2, 1, 1)));
  EXPECT_EQ(filelocStack_size(s), 3);
  // The depth is one less than the size, since the main file at the bottom was not included by
  // anything.
  EXPECT_EQ(filelocStack_includeDepth(s), 2);
  EXPECT_EQ(filelocStack_nextTop(s)->fid, h1);
  /* back in the file second from the top: the top goes */
  EXPECT_FALSE(filelocStack_popPushFile(s, fileloc_create(h1, 20, 1)));
  EXPECT_EQ(filelocStack_size(s), 2);
  EXPECT_EQ(s->elements[1]->lineno, 20);
  EXPECT_TRUE(filelocStack_popPushFile(s, fileloc_create(h3, 1, 1)));
  // Going back to the main file from three.h drops two entries at once, three.h and one.h.
  EXPECT_FALSE(filelocStack_popPushFile(s, fileloc_create(m, 30, 1)));
  EXPECT_EQ(filelocStack_size(s), 1);
  filelocStack_clear(s);
  EXPECT_EQ(filelocStack_size(s), 0);
  filelocStack_free(s);
}

// Moving column 3 back by 5 would pass the start of the line. The call reports a failed assertion
// on standard error and still returns a location, with the column left at 3. The lambda answers
// true only when both the report and that location are there.
TEST_F(filelocTest, DecColumnPastStartIsReported) {
  int a = fileIdOf("dec/a.c");
  EXPECT_IN_CHILD([&] {
    fileloc l = fileloc_create(a, 1, 3);
    fileloc d = NULL;
    std::string err = compactStderr([&] { d = fileloc_decColumn(l, 5); });
    return err.find("llassertfailed:ret->column>x:decColumn:5") != std::string::npos
           && d != NULL && d->column == 3;
  });
}

/* A location moved back over an old record: the record is reused where it
** is one of its own, and otherwise the answer is fileloc_decColumn's, the
** report of a column past the start included. */
TEST_F(filelocTest, DecColumnOverReusesItsOwnRecord) {
  int a = fileIdOf("over/a.c");
  fileloc at = fileloc_create(a, 7, 9);
  fileloc old = fileloc_create(a, 1, 1);
  // The owned record changes from 1:1 to 7:6, as 9 - 3 = 6, and the source location keeps its
  // column. Since d and old are one record, only d is freed.
  fileloc d = fileloc_decColumnOver(old, at, 3);
  EXPECT_EQ(d, old);
  EXPECT_EQ(d->fid, a);
  EXPECT_EQ(d->lineno, 7);
  EXPECT_EQ(d->column, 6);
  EXPECT_EQ(at->column, 9);

  // With no old record to reuse, a new one is made, here with column 9 - 1 = 8.
  fileloc first = fileloc_decColumnOver(NULL, at, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, at);
  EXPECT_EQ(first->column, 8);
  /* a shared record is never written over */
  fileloc ext = fileloc_external();
  fileloc fromShared = fileloc_decColumnOver(ext, at, 2);
  EXPECT_NE(fromShared, ext);
  EXPECT_EQ(ext->kind, FL_EXTERNAL);
  EXPECT_EQ(fromShared->column, 7);
  // A null source gives null, and first is not freed again below, so the old record must not be
  // used after this call.
  EXPECT_EQ(fileloc_decColumnOver(first, NULL, 1), nullptr);
  fileloc_free(d);
  fileloc_free(fromShared);
  fileloc_free(at);

  /* written into a caller's record only where fileloc_decColumn would
  ** make a record of its own without a report */
  struct s_fileloc into = {};
  fileloc src = fileloc_create(a, 5, 4);
  // Column 1 is the lowest that can be reached: 4 - 3 = 1 is accepted, while 4 - 4 = 0 is refused
  // below.
  EXPECT_TRUE(fileloc_decColumnInto(&into, src, 3));
  EXPECT_EQ(into.fid, a);
  EXPECT_EQ(into.lineno, 5);
  EXPECT_EQ(into.column, 1);
  EXPECT_EQ(into.kind, src->kind);
  // The value 77 is a mark. The three refused calls, for a column past the start, a shared
  // location and a null one, must leave the caller's record untouched, so it is still there
  // afterwards.
  into.column = 77;
  EXPECT_FALSE(fileloc_decColumnInto(&into, src, 4));
  EXPECT_FALSE(fileloc_decColumnInto(&into, fileloc_external(), 0));
  EXPECT_FALSE(fileloc_decColumnInto(&into, NULL, 0));
  EXPECT_EQ(into.column, 77);
  fileloc_free(src);

  EXPECT_IN_CHILD([&] {
    fileloc l = fileloc_create(a, 1, 3);
    fileloc mine = fileloc_create(a, 4, 4);
    fileloc r = NULL;
    std::string err = compactStderr([&] { r = fileloc_decColumnOver(mine, l, 5); });
    return err.find("llassertfailed:ret->column>x:decColumn:5") != std::string::npos && r != NULL
           && r->column == 3 && r->lineno == 1;
  });
}
