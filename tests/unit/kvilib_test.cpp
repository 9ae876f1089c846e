// Library files as a whole: a library written, loaded and written again
// is the same file; alike entries share a line only when their texts are
// equal; long lines load; globals lists still name the right variables;
// and damaged libraries are refused with the corrupted-library message.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "basic.h"
#include "kvilib.h"
#include "ctype.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"
#include "sRef.h"
#include "globSet.h"
#include "typeIdSet.h"
#include "cstring.h"
#include "test_support.h"

using namespace garvek_test;

namespace {

std::string readAll(const std::string &name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string afterFirstLine(const std::string &s) {
  size_t nl = s.find('\n');
  return nl == std::string::npos ? std::string() : s.substr(nl + 1);
}

/* Empty type, type-id, symbol tables: as at the start of a run. */
void freshTables() {
  cttable_reset();
  typeIdSet_destroyMod();
  typeIdSet_initMod();
  usymtab_free();
  usymtab_initMod();
}

uentry addText(ekind kind, const std::string &text) {
  std::string line = text;
  char *cursor = line.data();
  uentry e = uentry_undump(kind, g_currentloc, &cursor);
  return usymtab_addEntryAlways(usymtab_getGlobalTab(), e);
}

/* A library state with an entry of each kind, two alike functions, two
** that differ only in their exit kind, a globals list and a struct whose
** line is longer than any fixed line buffer. */
void buildState() {
  freshTables();
  cttable_init();
  uentryList fields = uentryList_new();
  for (int i = 0; i < 1500; i++) {
    std::string name = "field_number_" + std::to_string(i);
    fields = uentryList_add(fields, uentry_makeVariableLoc(name.c_str(), ctype_int, g_currentloc, false));
  }
  ctype big = ctype_createStruct(cstring_copy("@big"), fields);
  ctype fn = ctype_makeFunction(ctype_void, uentryList_single(uentry_makeUnnamedVariable(ctype_void)));
  std::string f = std::to_string(fn);
  std::string b = std::to_string(big);

  addText(KVAR, "5|@1|^#counter");
  usymId counter = usymtab_getId("counter");
  addText(KFCN, f + "$$$@0#f2");
  addText(KFCN, f + "$$$@0#f1");
  addText(KFCN, f + "@6@0@6@0@0$$@0#die");
  addText(KFCN, f + "$$$@0#note");
  addText(KFCN, f + "$@1@g" + std::to_string(counter) + "@6@0,s1@1@g" + std::to_string(counter) + "$@0#uses");
  addText(KSTRUCTTAG, b + "@" + b + "#@big");
  addText(KCONST, "23@sx\\40y\\23z@0@0#S");
  addText(KENUMMEMBER, "5@i1@0@0#ONE");
  addText(KDATATYPE, "5@-@-@0@0@0@0@5#myint");
}

class kvilibFileTest : public LocatedTest {
 protected:
  kvilibFileTest() : LocatedTest("kvilib_test.c") {}
  ScratchDir dir{"kvilib"};

  /* The library written from buildState, as text. */
  std::string writeLibrary(const std::string &name) {
    std::string path = dir.path + "/" + name;
    EXPECT_IN_CHILD([&] {
      buildState();
      kvilib_dumpState(path.c_str());
      return true;
    });
    return readAll(path);
  }
};

TEST_F(kvilibFileTest, ReloadedLibraryIsWrittenTheSame) {
  std::string one = dir.path + "/one.kvd";
  std::string two = dir.path + "/two.kvd";
  EXPECT_IN_CHILD([&] {
    buildState();
    kvilib_dumpState(one.c_str());
    freshTables();
    kvilib_loadDump(one.c_str());
    /* The globals list still names counter after the dump sort. */
    uentry uses = usymtab_lookupGlobSafe("uses");
    bool ok = uses != nullptr && globSet_size(uses->info->fcn.globs) == 2;
    if (ok) {
      sRef g = uses->info->fcn.globs->elements[0];
      ok = sRef_isCvar(g) && cstring_equal(uentry_rawName(usymtab_getGlobalEntrySafe(sRef_getCvarIndex(g))), "counter");
    }
    uentry die = usymtab_lookupGlobSafe("die");
    ok = ok && die != nullptr && die->info->fcn.exitCode == XK_MUSTEXIT;
    uentry note = usymtab_lookupGlobSafe("note");
    ok = ok && note != nullptr && note->info->fcn.exitCode == XK_UNKNOWN;
    ok = ok && usymtab_lookupGlobSafe("f1") != nullptr && usymtab_lookupGlobSafe("f2") != nullptr;
    kvilib_dumpState(two.c_str());
    return ok;
  });
  std::string a = readAll(one);
  std::string b = readAll(two);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a.substr(0, a.find('\n')), ";;Garvek Dump: " + one);
  EXPECT_EQ(afterFirstLine(a), afterFirstLine(b));
  EXPECT_NE(a.find("$$$@0#f1#f2#note\n"), std::string::npos) << "alike entries share a line";
  EXPECT_NE(a.find("@6@0@6@0@0$$@0#die\n"), std::string::npos) << "an exiting function shares no line";
  EXPECT_NE(a.find("23@sx\\40y\\23z@0@0#S\n"), std::string::npos);
  EXPECT_NE(a.find("*2 (Enum member)\n"), std::string::npos);
  size_t longest = 0;
  for (size_t at = 0, nl; (nl = a.find('\n', at)) != std::string::npos; at = nl + 1) longest = std::max(longest, nl - at);
  EXPECT_GT(longest, 8192u) << "the struct's line is longer than any fixed buffer";
}

TEST_F(kvilibFileTest, DumpKeepsFilesThatAreNotLibraries) {
  std::string source = dir.file("t.c", "int x;\n");
  std::string lib = dir.file("old.kvd", ";;Garvek Dump: old.kvd\nwhatever\n");
  /* a link to a source is no library either; a link to a library has that
  ** library replaced, and stays a link */
  std::string toSource = dir.path + "/src.kvd";
  std::string toLib = dir.path + "/lib.kvd";
  ASSERT_EQ(symlink("t.c", toSource.c_str()), 0);
  ASSERT_EQ(symlink("old.kvd", toLib.c_str()), 0);
  EXPECT_IN_CHILD([&] {
    buildState();
    std::string out = captureOut([&] {
      kvilib_dumpState(source.c_str());
      kvilib_dumpState(toSource.c_str());
    });
    kvilib_dumpState(toLib.c_str());
    return out.find("Cannot open dump file for writing: " + source) != std::string::npos &&
           out.find("Cannot open dump file for writing: " + toSource) != std::string::npos;
  });
  EXPECT_EQ(readAll(source), "int x;\n");
  EXPECT_NE(readAll(lib).find(";;symTable"), std::string::npos) << "an older library is replaced";
  struct stat st;
  ASSERT_EQ(lstat(toLib.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

/* Loading text as a library, in a child: the library is refused with the
** corrupted-library message, nothing of it is kept and the run goes on. */
struct Damage {
  const char *what;
  std::string (*change)(const std::string &);
  const char *expected;
};

std::string replaceLine(const std::string &lib, const std::string &prefix, const std::string &with) {
  size_t at = lib.find("\n" + prefix);
  if (at == std::string::npos) return lib;
  size_t end = lib.find('\n', at + 1);
  return lib.substr(0, at + 1) + with + lib.substr(end);
}

std::string cutAfter(const std::string &lib, const std::string &marker, size_t extra) {
  size_t at = lib.find(marker);
  return at == std::string::npos ? lib : lib.substr(0, at + marker.size() + extra);
}

/* lib with the first text from, in the first line that holds marker,
** replaced by with (the nth one when nth is given). */
std::string changeInLine(const std::string &lib, const std::string &marker, const std::string &from,
                         const std::string &with, int nth = 1) {
  size_t at = lib.find(marker);
  if (at == std::string::npos) return lib;
  size_t begin = lib[at] == '\n' ? at + 1 : lib.rfind('\n', at) + 1;
  size_t end = lib.find('\n', begin);
  size_t pos = begin - 1;
  for (int i = 0; i < nth; i++) {
    pos = lib.find(from, pos + 1);
    if (pos == std::string::npos || pos >= end) return lib;
  }
  return lib.substr(0, pos) + with + lib.substr(pos + from.size());
}

const Damage kDamages[] = {
    /* type lines */
    {"function type without its parameter list", [](const std::string &l) { return changeInLine(l, "\n3 f", " (", " X"); },
     "Library function type has no parameter list"},
    {"struct type without its field list", [](const std::string &l) { return changeInLine(l, "S@big{", "{", "X"); },
     "Library type has no member list after its tag"},
    {"user type naming an entry that is not a type",
     [](const std::string &l) { return changeInLine(l, "\n;;tistable", ";;tistable", "0 s1|&\n;;tistable"); },
     "Library type [0-9]+ names an entry that is not a type: 1"},
    /* list lines */
    {"field list with a field without its type", [](const std::string &l) { return changeInLine(l, "S@big{", ",5|", ",|", 2); },
     "No int to read"},
    /* reference lines */
    {"bad letter in a globals list", [](const std::string &l) { return changeInLine(l, "#uses", "@1@g", "@1@X", 1); },
     "sRef_undumpGlobal: bad line: X"},
    {"bad letter in a modifies list", [](const std::string &l) { return changeInLine(l, "#uses", "@1@g", "@1@X", 2); },
     "sRef_undump: bad line: X"},
    {"modifies list naming an entry that is not a variable",
     [](const std::string &l) { return changeInLine(l, "#uses", "@1@g", "@1@g0,g", 2); },
     "Library reference names an entry that is not a variable: global 0"},
    /* entry lines */
    {"abstract type without an abstract type", [](const std::string &l) { return changeInLine(l, "#myint", "@-@-@", "@+@-@"); },
     "Library abstract type myint names no abstract type"},
    {"NUL in an entry line", [](const std::string &l) { return changeInLine(l, "#f1", "#f1", std::string("#f\0", 3) + "1"); },
     "Library line holds a NUL character"},
    /* section lines */
    {"damaged section line", [](const std::string &l) { return changeInLine(l, "\n;;tistable", ";;tistable", "X;tistable"); },
     "No int to read"},

    {"cut in the type table", [](const std::string &l) { return cutAfter(l, ";;ctTable\n", 200); },
     "Library [^ ]*bad\\.kvd ends before its last line"},
    {"cut in the type-id sets", [](const std::string &l) { return cutAfter(l, ";;tistable\n", 0); },
     "Library [^ ]*bad\\.kvd ends before its last line"},
    {"cut in the symbol table", [](const std::string &l) { return cutAfter(l, "*3 (Variable)\n", 3); },
     "Library [^ ]*bad\\.kvd ends before its last line"},
    {"cut in the module access", [](const std::string &l) { return cutAfter(l, ";; Modules access\n", 0); },
     "Library [^ ]*bad\\.kvd ends before its last line"},
    {"type index out of range", [](const std::string &l) { return replaceLine(l, "5|@1|^#counter", "99999|@1|^#counter"); },
     "Library type index out of range: 99999"},
    {"unknown kind", [](const std::string &l) { return replaceLine(l, "*3 (Variable)", "*42 (Bogus)"); },
     "ekind_fromInt: invalid: 42"},
    {"negative parameter number",
     [](const std::string &l) { return replaceLine(l, "5|@1|^#counter", "5|@1|^#counter\n*4 (Function)\n0$@0@@1@p-1$@0#bad"); },
     "sRef_undump: negative parameter number: -1"},
    {"no fixed entries",
     [](const std::string &l) {
       size_t from = l.find(";;ctTable\n") + 10;
       return l.substr(0, from) + "0 u!\n" + l.substr(l.find(";;tistable"));
     },
     "Library type table is corrupted"},
    {"name missing after '#'", [](const std::string &l) { return replaceLine(l, "5|@1|^#counter", "5|@1|^#counter#"); },
     "Library line lacks a name after '#'"},
    {"junk after an entry", [](const std::string &l) { return replaceLine(l, "5|@1|^#counter", "5|@1|^#counter junk"); },
     "Junk in load file"},
    {"entry before any group line", [](const std::string &l) { return replaceLine(l, "*0 (Datatype)", "5|@1|^#early\n*0 (Datatype)"); },
     "uentry_undump: invalid"},
    /* what a failed check of the reader found is told in words */
    {"definition state out of range", [](const std::string &l) { return replaceLine(l, "5|@1|^#counter", "5|@1|77@5@0&#counter"); },
     "A line holds a value out of range or text not in library form"},
    {"'#' missing before a name", [](const std::string &l) { return replaceLine(l, "5|@1|^#counter", "5|@1|^!counter"); },
     "Bad char, expecting #: !counter"},
    /* entries that no longer fit the types and names around them */
    {"struct tag naming a type of another kind",
     [](const std::string &l) {
       size_t at = l.find("#@big\n");
       if (at == std::string::npos) return l;
       size_t begin = l.rfind('\n', at) + 1;
       return l.substr(0, begin) + "5@5" + l.substr(at);
     },
     "Library tag struct big names type 5, which is not a struct type"},
    {"struct tag without its mark", [](const std::string &l) { return changeInLine(l, "#@big\n", "#@big", "#big"); },
     "Library tag entry has a name of another kind: big"},
    {"entry repeated", [](const std::string &l) { return replaceLine(l, "5|@1|^#counter", "5|@1|^#counter\n5|@1|^#counter"); },
     "Library declares counter twice"},
};

TEST_F(kvilibFileTest, DamagedLibrariesAreRefused) {
  std::string good = writeLibrary("good.kvd");
  ASSERT_NE(good.find(";;End"), std::string::npos);
  for (const Damage &d : kDamages) {
    std::string bad = d.change(good);
    ASSERT_NE(bad, good) << d.what;
    std::string path = dir.file("bad.kvd", bad);
    EXPECT_EXIT(
        {
          freshTables();
          kvilib_loadDump(path.c_str());
          /* nothing of the damaged library is left (the standard library,
          ** when it is found, stands in its place) */
          bool kept = usymtab_exists("counter") || usymtab_exists("myint") || usymtab_exists("f1");
          fprintf(stderr, kept ? "kept\n" : "refused\n");
          _exit(0);
        },
        ::testing::ExitedWithCode(0),
        /* the whole report: the library and what is wrong with it, with no
        ** point of the checker's own source before or in it, and no fatal
        ** error after it */
        "^load file [^ ]*bad\\.kvd:" + wrappable(" Library file appears to be corrupted.  Error: ") +
            wrappable(d.expected) + "[^/*]*\nrefused\n$")
        << d.what;
  }
}

/* The last line of a library is looked for from the end of its file: past
** empty lines and one carriage return of each line, and only that line
** decides whether the file is whole. */
TEST_F(kvilibFileTest, TheLastLineIsTheLastThatIsNotEmpty) {
  std::string good = writeLibrary("good.kvd");
  size_t end = good.rfind(";;End");
  ASSERT_NE(end, std::string::npos);
  /* A module access line first, so that the lines after the last are
  ** left unread once it is found. */
  std::string body = good.substr(0, end) + "mod#0@\n";
  const struct {
    const char *what;
    std::string ending;
    bool whole;
  } cases[] = {
      {"without a newline", ";;End", true},
      {"with a carriage return", ";;End\r\n", true},
      {"before empty lines longer than a read", ";;End\n\r\n" + std::string(1500, '\n'), true},
      {"followed by a line", ";;End\nx\n\n", false},
      {"longer", ";;End of it\n", false},
      {"shorter", ";;En\n", false},
      {"with two carriage returns", ";;End\r\r\n", false},
      {"with a blank", ";;End \n", false},
  };
  for (const auto &c : cases) {
    std::string path = dir.file("end.kvd", body + c.ending);
    /* a library cut short is reported, and nothing of it kept */
    EXPECT_EXIT(
        {
          freshTables();
          kvilib_loadDump(path.c_str());
          exit(usymtab_exists("counter") ? 0 : 1);
        },
        ::testing::ExitedWithCode(c.whole ? 0 : 1), c.whole ? "" : "ends before its last line")
        << c.what;
  }
}

/* The open descriptors of this process. */
static int openDescriptors(void) {
  int n = 0;
  if (DIR *d = opendir("/proc/self/fd")) {
    while (readdir(d) != NULL) n++;
    closedir(d);
  }
  return n;
}

/* A refused library's file is closed; one whose fatal error ends the run
** is left open, and a process that goes on (the fuzz targets) closes it
** with kvilib_closeLoadFile, here at the exit the fatal error makes. */
TEST_F(kvilibFileTest, TheFileOfALibraryIsClosedAfterItIsRefusedOrItsFatalError) {
  std::string good = writeLibrary("good.kvd");
  std::string damaged = dir.file("bad.kvd", replaceLine(good, "5|@1|^#counter", "5|@1|^#counter junk"));
  EXPECT_EXIT(
      {
        freshTables();
        int before = openDescriptors();
        kvilib_loadDump(damaged.c_str());
        fprintf(stderr, "left %d\n", openDescriptors() - before);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "left 0\n$");
  std::string obsolete = dir.file("old.kvd", replaceLine(good, "*0 (Datatype)", "$0 old"));
  EXPECT_EXIT(
      {
        freshTables();
        atexit([] {
          int before = openDescriptors();
          kvilib_closeLoadFile();
          kvilib_closeLoadFile();
          fprintf(stderr, "closed %d\n", before - openDescriptors());
        });
        kvilib_loadDump(obsolete.c_str());
      },
      ::testing::ExitedWithCode(8), "closed 1\n");
}

TEST_F(kvilibFileTest, ObsoleteSymbolLinesAreFatal) {
  std::string good = writeLibrary("good.kvd");
  std::string path = dir.file("old.kvd", replaceLine(good, "*0 (Datatype)", "$0 old"));
  EXPECT_EXIT(
      {
        freshTables();
        kvilib_loadDump(path.c_str());
      },
      ::testing::ExitedWithCode(8), "Library is in obsolete format.  Use garvek \\+whichlib");
}

TEST(kvilibLineTest, LinesAreReadWholeWithoutTheirEnds) {
  FILE *f = tmpfile();
  std::string longLine(20000, 'x');
  fputs((longLine + "\nshort\r\n\nlast").c_str(), f);
  rewind(f);
  std::string line;
  std::vector<std::string> got;
  while (kvilib_readLine(f, line)) got.push_back(line);
  fclose(f);
  EXPECT_EQ(got, (std::vector<std::string>{longLine, "short", "", "last"}));
}

}  // namespace
