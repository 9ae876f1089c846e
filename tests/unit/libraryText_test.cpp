// Library texts of types and entries: the type-table section with its
// fixed entries, structure texts and their readers, entry texts of every
// kind read back to the same texts and states, string constants with
// separators inside, "(void)" kept apart from "()", and the reports for
// damaged text.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "basic.h"
#include "ctype.h"
#include "ctbase.h"
#include "uentry.h"
#include "uentryList.h"
#include "multiVal.h"
#include "sRef.h"
#include "kvilib.h"
#include "cstring.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

// Library texts are pushed through the undump readers and the dump writers here, and the result is
// compared with the text that went in. The entry tests go through one round-trip helper, which
// stores what it reads in a list that the fixture frees after the test. Tests that reset or reload
// the shared type table run their bodies through EXPECT_IN_CHILD and answer with a single bool.
// Damaged texts are read under output capture, and the reports are searched once the capture has
// ended.
class libraryTextTest : public LocatedTest {
 protected:
  libraryTextTest() : LocatedTest("libraryText_test.c") {}
  void TearDown() override {
    for (uentry e : made) {
      if (!uentry_isElipsisMarker(e)) uentry_free(e);
    }
    made.clear();
    LocatedTest::TearDown();
  }
  // The fixture owns what is pushed here: TearDown frees it, so a test must neither free such an
  // entry itself nor push it twice.
  std::vector<uentry> made;

  /* The entry of kind read from text, written again. */
  std::string entryRoundTrip(ekind kind, const std::string &text, uentry *out = nullptr) {
    // The reader advances a char pointer through writable text, so it gets a local copy that
    // outlives the cursor.
    std::string line = text;
    char *cursor = line.data();
    uentry e = uentry_undump(kind, g_currentloc, &cursor);
    EXPECT_EQ(*cursor, '\0') << text << " left " << cursor;
    if (e == nullptr) return "<none>";
    made.push_back(e);
    std::string back = take(uentry_dump(e, false));
    if (out != nullptr) *out = e;
    return back;
  }
};

/* The lines cttable_dump writes for the table as it stands. */
static std::vector<std::string> tableLines() {
  FILE *f = tmpfile();
  cttable_dump(f);
  // The stream was just written; C requires repositioning before reading from it, and the lines
  // are wanted from the start.
  rewind(f);
  std::vector<std::string> lines;
  std::string line;
  while (kvilib_readLine(f, line)) lines.push_back(line);
  fclose(f);
  return lines;
}

TEST_F(libraryTextTest, FixedTableDumpsFiftyEightLines) {
  EXPECT_IN_CHILD([] {
    cttable_reset();
    cttable_init();
    std::vector<std::string> lines = tableLines();
    return lines.size() == 58 && lines[0] == "0 u-2 19 38" && lines[2] == "0 b-2 21 40" &&
           lines[4] == "0 p4|-2 23 42" && lines[19] == "1 t0|0&" && lines[42] == "2 y4|4&" &&
           lines[57] == "-2 ?!";
  });
}

TEST_F(libraryTextTest, LoadedTableKeepsIndicesAndConjunctions) {
  EXPECT_IN_CHILD([] {
    cttable_reset();
    cttable_init();
    ctype ic = ctype_makeConj(ctype_int, ctype_char);
    ctype pp = ctype_makePointer(ctype_makePointer(ctype_char));
    ctype fixed = ctype_makeFixedArray(ctype_int, 10);
    ctype expl = ctype_makeExplicitConj(ctype_int, ctype_double);
    // Taken after the conjunctions, pointers and arrays are made, so the comparison covers them
    // and not just the fixed entries.
    std::vector<std::string> before = tableLines();

    FILE *f = tmpfile();
    fputs(";;ctTable\n", f);
    cttable_dump(f);
    // The load has to stop right after the ";;tistable" line; "next" stands behind it to show that
    // nothing further is consumed.
    fputs(";;tistable\nnext\n", f);
    rewind(f);
    cttable_load(f);
    char rest[16] = "";
    bool ok = fgets(rest, sizeof rest, f) != NULL && std::string(rest) == "next\n";
    fclose(f);
    // The order matters: the lines are compared before the make calls, which could add entries.
    // Asking again for the int and char conjunction and for the double pointer must then give the
    // old indices instead of new ones.
    return ok && tableLines() == before && ctype_makeArray(ctype_char) == 42 &&
           ctype_makeConj(ctype_int, ctype_char) == ic && ctype_makePointer(ctype_makePointer(ctype_char)) == pp &&
           ctype_isFixedArray(fixed) && ctype_isExplicitConj(expl) && !ctype_isExplicitConj(ic);
  });
}

TEST_F(libraryTextTest, TablesWithoutTheFixedEntriesAreRefused) {
  EXPECT_IN_CHILD([] {
    FILE *f = tmpfile();
    // Two entries stand where 58 are needed, so the load must refuse the table although its lines
    // have the usual shape.
    fputs("0 u-2 19 38\n0 p1|-2 20 39\n;;tistable\n", f);
    rewind(f);
    std::string err = rawStderr([f] { cttable_load(f); });
    fclose(f);
    /* The table is set up afresh with its fixed entries. */
    return err.find("lacks the 58 fixed entries") != std::string::npos && cttable_size() == 58;
  });
}

TEST_F(libraryTextTest, StructureTextsReadBack) {
  ctype fn = ctype_makeFunction(ctype_int, uentryList_new());
  struct Case {
    std::string text;
    std::string back;
  } cases[] = {
      {"u", "u"}, {"b", "b"}, {"p5|", "p5|"}, {"t4|", "t4|"}, {"y5|", "y5|"}, {"F5/12|", "F5/12|"},
      {"C0.5/4|", "C0.5/4|"}, {"C1.5/17|", "C1.5/17|"}, {"e&color{RED,GREEN}", "e&color{RED,GREEN}"},
      {"e{A}", "e{A}"}, {"f5 (void)", "f5 (void)"}, {"f5 ()", "f5 ()"}, {"f23 (5|$#,4|&#,)", "f23 (5|$#,4|&#,)"},
      {"S@pt{5|@1|$#x,5|@1|$#y,}", "S@pt{5|@1|$#x,5|@1|$#y,}"}, {"U$u{5|@1|^#i,}", "U$u{5|@1|^#i,}"},
      {"?", "?"},
  };
  for (const Case &c : cases) {
    std::string line = c.text;
    char *cursor = line.data();
    ctbase cb = ctbase_undump(&cursor);
    EXPECT_EQ(*cursor, '\0') << c.text;
    EXPECT_EQ(take(ctbase_dump(cb)), c.back) << c.text;
    // The parameter list itself is checked too: "(void)" must give a list marked void, while "()"
    // must give one that is not.
    if (c.text == "f5 (void)") {
      EXPECT_TRUE(uentryList_isVoid(cb->contents.fcn.params));
    }
    if (c.text == "f5 ()") {
      EXPECT_FALSE(uentryList_isVoid(cb->contents.fcn.params));
    }
    ctbase_free(cb);
  }
  EXPECT_EQ(take(ctype_dump(ctype_undefined)), "0");
  // A type is written as its decimal index in the table, so the expected text is computed from fn.
  EXPECT_EQ(take(ctype_dump(fn)), std::to_string(fn));
}

TEST_F(libraryTextTest, MadeUpTagsReadBackRaiseTheTagCounter) {
  // Reading tag number 900 must move the counter so that the next made-up tag is 901 and cannot
  // collide. This holds as long as the counter has not already passed 900 in this process.
  std::string line = "S!900{}";
  char *cursor = line.data();
  ctbase cb = ctbase_undump(&cursor);
  ctbase_free(cb);
  EXPECT_EQ(take(fakeTag()), "!901");
}

TEST_F(libraryTextTest, DamagedTypeTextsAreReported) {
  std::string out = captureOut([] {
    std::string line = "x5|&";
    char *cursor = line.data();
    ctbase cb = ctbase_undump(&cursor);
    EXPECT_TRUE(cb != nullptr && cb->type == CT_UNKNOWN);
    EXPECT_EQ(*cursor, '\0') << "the rest of the line is skipped";
  });
  EXPECT_NE(out.find("Bad Library line (type): x5|&"), std::string::npos) << out;

  std::string err = captureErr([] {
    // 99999 is meant to lie beyond the end of the table and -4 lies below its start; both must
    // come back as ctype_unknown.
    std::string line = "99999|";
    char *cursor = line.data();
    EXPECT_EQ(ctype_undump(&cursor), ctype_unknown);
    line = "-4|";
    // Assigning to line may move its buffer, so the cursor is taken anew.
    cursor = line.data();
    EXPECT_EQ(ctype_undump(&cursor), ctype_unknown);
  });
  EXPECT_NE(err.find("Library type index out of range: 99999"), std::string::npos) << err;
  EXPECT_NE(err.find("Library type index out of range: -4"), std::string::npos) << err;

  /* A function text without its parameter list: the line is given up
  ** (inside a library the internal error ends the run, see kvilib_test). */
  err = captureErr([] {
    std::string line = "f19 X464|$#,)!";
    char *cursor = line.data();
    ctbase cb = ctbase_undump(&cursor);
    EXPECT_TRUE(cb != nullptr && cb->type == CT_UNKNOWN);
    EXPECT_EQ(*cursor, '\0') << "the rest of the line is given up";
  });
  EXPECT_NE(err.find("Internal Bug"), std::string::npos) << err;
  EXPECT_NE(err.find("Library function type has no parameter list: f19 X464|$#,)!"), std::string::npos) << err;
  EXPECT_EQ(err.find("Fatal"), std::string::npos) << err;
}

TEST_F(libraryTextTest, EntryTextsOfEveryKindReadBack) {
  ctype fn = ctype_makeFunction(ctype_int, uentryList_new());
  // A function entry's text starts with its type index, which depends on what the table already
  // holds, so it cannot be written as a literal.
  std::string f = std::to_string(fn);
  // The text does not say which kind of entry it describes; the reader has to be told, so the kind
  // travels with each case.
  struct Case {
    ekind kind;
    std::string text;
  } cases[] = {
      {KVAR, "5|@1|$#x"},
      {KVAR, "5|@1|^#x"},
      {KVAR, "5|@1|&#x"},
      {KVAR, "23|&#"},
      {KVAR, "5|@1|6@5@2&#y"},
      {KVAR, "5|@0|6@5@2@3@2#z"},
      {KDATATYPE, "5@+@-@6@0@2@0@5#T"},
      {KDATATYPE, "23@=@+@0@0@0@0@23#S"},
      {KFCN, f + "$$$@0#f"},
      {KFCN, f + "@6@0@6@1@50$$@0#g"},
      {KFCN, f + "$^$@0#h"},
      {KFCN, f + "$@1@g3@6@1,s1@1@p0,tp1@2@3@0#k"},
      {KFCN, f + "$@0@@1@p0$@0#m"},
      {KFCN, f + "$$$@0@2.0.p0$1.3.tp0$#n"},
      {KITER, "5@0#it"},
      {KENDITER, "0@0#end_it"},
      {KCONST, "5$#C"},
      {KCONST, "5@i-42@0@6#D"},
      {KCONST, "4@c97@0@0#E"},
      {KENUMMEMBER, "5@i1@0@0#GREEN"},
      {KSTRUCTTAG, "5@5#@point"},
      {KUNIONTAG, "5@5#$u"},
      {KENUMTAG, "5@5#&color"},
  };
  for (const Case &c : cases) {
    uentry e = nullptr;
    EXPECT_EQ(entryRoundTrip(c.kind, c.text, &e), c.text);
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_EQ(e->ukind, c.kind) << c.text;
  }
  for (ekind k : {KVAR, KFCN, KCONST}) EXPECT_EQ(entryRoundTrip(k, "!."), "!.");
}

// A round trip cannot notice a reader and a writer that agree on the wrong meaning, so the fields
// are checked directly here.
TEST_F(libraryTextTest, ReadBackEntriesHoldTheStatesWritten) {
  uentry x = nullptr;
  entryRoundTrip(KVAR, "5|@1|$#x", &x);
  EXPECT_EQ(x->sref->defstate, SS_UNKNOWN);
  EXPECT_EQ(x->sref->aliaskind, AK_IMPTEMP);
  EXPECT_EQ(x->sref->oaliaskind, AK_IMPTEMP);
  EXPECT_EQ(x->info->var.kind, VKNORMAL);
  // Just one character differs from the text above: "$" gave AK_IMPTEMP, while "^" gives
  // AK_UNKNOWN. The first entry stays in made, so reusing x loses nothing.
  entryRoundTrip(KVAR, "5|@1|^#x", &x);
  EXPECT_EQ(x->sref->aliaskind, AK_UNKNOWN);

  ctype fn = ctype_makeFunction(ctype_int, uentryList_new());
  uentry k = nullptr;
  entryRoundTrip(KFCN, std::to_string(fn) + "@6@0@6@1@50$$@0#g", &k);
  EXPECT_EQ(k->info->fcn.exitCode, XK_MUSTEXIT);
  EXPECT_EQ(k->info->fcn.specialCode, SPC_PRINTFLIKE);
  EXPECT_EQ(k->info->fcn.nullPred, QU_TRUENULL);
  EXPECT_EQ(k->whereSpecified != nullptr, true);

  uentry tag = nullptr;
  entryRoundTrip(KENUMTAG, "5@5#&color", &tag);
  EXPECT_EQ(tag->info->datatype.mut, (signed char)MAYBE);
}

TEST_F(libraryTextTest, StringConstantsKeepTheirSeparators) {
  // Holds the separators of entry texts, plus one backslash and one real newline, so an unescaped
  // character would cut the value short or shift the fields after it.
  const std::string value = "a@b#c,d$e&f|g\\h\ni";
  uentry c = uentry_makeConstantAux("S", ctype_string, g_currentloc, false,
                                    multiVal_makeString(cstring_copy(value.c_str())));
  std::string text = take(uentry_dump(c, false));
  // Library texts are read line by line, so a raw newline would split the entry in two.
  EXPECT_EQ(text.find('\n'), std::string::npos) << text;
  // The name follows the last '#'; the '#' inside the value must not be taken for it.
  EXPECT_EQ(text.substr(text.size() - 2), "#S") << text;
  std::string line = text;
  char *cursor = line.data();
  uentry back = uentry_undump(KCONST, g_currentloc, &cursor);
  ASSERT_NE(back, nullptr);
  made.push_back(back);
  made.push_back(c);
  EXPECT_STREQ(uentry_rawName(back), "S");
  ASSERT_TRUE(multiVal_isString(back->info->uconst.val));
  EXPECT_EQ(std::string(back->info->uconst.val->value.sval), value);
  EXPECT_EQ(take(uentry_dump(back, false)), text);
}

TEST_F(libraryTextTest, ParametersAreWrittenWithoutNames) {
  uentry p = uentry_makeVariableParam("n", ctype_int, sRef_makeParam(0, ctype_int));
  made.push_back(p);
  std::string text = take(uentry_dumpParam(p));
  // The parameter is named "n", yet nothing may follow the '#'.
  EXPECT_EQ(text.back(), '#') << text;
  EXPECT_EQ(text.find("@2|"), std::string::npos) << "parameters carry no vkind: " << text;
}

TEST_F(libraryTextTest, DamagedEntryTextsAreReported) {
  std::string err = captureErr([this] {
    std::string line = "5|@1|$#x";
    char *cursor = line.data();
    EXPECT_EQ(uentry_undump(KELIPSIS, g_currentloc, &cursor), nullptr);
    // The refused call may have moved the cursor, so the second one starts again from the
    // beginning of the same text.
    cursor = line.data();
    EXPECT_EQ(uentry_undump(KINVALID, g_currentloc, &cursor), nullptr);
    // Differs from the valid text above just in having 99 where 1 stood, which ties the report to
    // that field.
    line = "5|@99|$#x";
    cursor = line.data();
    made.push_back(uentry_undump(KVAR, g_currentloc, &cursor));
  });
  EXPECT_NE(err.find("uentry_undump: elips marker"), std::string::npos) << err;
  EXPECT_NE(err.find("uentry_undump: invalid"), std::string::npos) << err;
  EXPECT_NE(err.find("vkind_fromInt: out of range: 99"), std::string::npos) << err;
}

}  // namespace
