/*
 * Checks how a list of markers, made of local flag settings and ignore regions, decides whether a
 * message at some place is suppressed. The tests fill the fixture's list with markers and then ask
 * about a flag or an error at a location. Count regions also change the list when they suppress
 * something, and that record is later compared with the expected number. Refused markers and wrong
 * counts are reported on standard output, which the tests capture.
 */
#include <gtest/gtest.h>

#include "basic.h"
#include "context.h"
#include "cstring.h"
#include "fileloc.h"
#include "fileTable.h"
#include "flagMarker.h"
#include "flags.h"
#include "typeIdSet.h"

#include <functional>
#include <string>

namespace {

// Takes over the string: the text is copied before the cstring is freed, so the argument must not
// be used afterwards. Null gives "<null>".
std::string take(cstring s) {
  std::string r = s == NULL ? "<null>" : s;
  cstring_free(s);
  return r;
}

std::string captureOut(const std::function<void()> &f) {
  // Text still buffered from earlier would otherwise land in the capture. The second flush brings
  // in what f itself left in the buffer.
  fflush(stdout);
  testing::internal::CaptureStdout();
  f();
  fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

class flagMarkerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (typeIdSet_tableSize() == 0) typeIdSet_initMod();
    if (context_fileTable() == NULL) context_initMod();
  }
  void SetUp() override { list = flagMarkerList_new(); }
  // Locations made by at() stay with the fixture, which frees them after the list, so tests must
  // not free them.
  void TearDown() override {
    flagMarkerList_free(list);
    for (fileloc l : locs) fileloc_free(l);
  }
  // A negative id means the name is not in the table yet. Looking first lets a test ask for the
  // same name again without adding it twice.
  int file(const std::string &name) {
    int id = fileTable_lookup(context_fileTable(), name.c_str());
    return id >= 0 ? id : fileTable_addSourceCopy(context_fileTable(), name.c_str());
  }
  fileloc at(int fid, int line, int col) {
    fileloc l = fileloc_create(fid, line, col);
    locs.push_back(l);
    return l;
  }
  flagMarkerList list = nullptr;
  std::vector<fileloc> locs;
};

}  // namespace

// A count region covers the rest of its own line, here from 3:1 up to the end marker at 4:1. A
// setting or another region inside it is reported together with the start of the open region and
// is not added, so the size stays at 2.
TEST_F(flagMarkerTest, SettingsInsideACountRegionAreRefused) {
  int f = file("fm_count.c");
  flagMarkerList_add(list, flagMarker_createIgnoreCount(2, at(f, 3, 1)));
  flagMarkerList_add(list, flagMarker_createIgnoreOff(at(f, 4, 1)));
  std::string out = captureOut(
      [&] { flagMarkerList_add(list, flagMarker_createLocalSet(FLG_NULLDEREF, NO, at(f, 3, 20))); });
  EXPECT_NE(out.find("fm_count.c:3:20: Cannot set flag inside ignore count region."),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("fm_count.c:3:1: Ignore count region starts"), std::string::npos) << out;
  out = captureOut([&] { flagMarkerList_add(list, flagMarker_createIgnoreOn(at(f, 3, 30))); });
  EXPECT_NE(out.find("Cannot nest ignore regions."), std::string::npos) << out;
  EXPECT_NE(out.find("Previous ignore region starts"), std::string::npos) << out;
  EXPECT_EQ(flagMarkerList_size(list), 2);

  /* On the next line the region is over. */
  flagMarkerList_add(list, flagMarker_createLocalSet(FLG_NULLDEREF, NO, at(f, 4, 5)));
  EXPECT_EQ(flagMarkerList_size(list), 3);
  EXPECT_EQ(take(flagMarker_unparse(list->elements[2])), "fm_count.c:4:5: -nullderef");
}

TEST_F(flagMarkerTest, FlagAnswersFollowTheLatestSettingAndOpenRegions) {
  int f = file("fm_flags.c");
  int g = file("fm_other.c");
  flagMarkerList_add(list, flagMarker_createLocalSet(FLG_NULLDEREF, NO, at(f, 2, 1)));
  flagMarkerList_add(list, flagMarker_createIgnoreOn(at(f, 5, 1)));
  flagMarkerList_add(list, flagMarker_createLocalSet(FLG_BOOLOPS, YES, at(f, 6, 1)));
  flagMarkerList_add(list, flagMarker_createIgnoreOff(at(f, 8, 1)));
  flagMarkerList_add(list, flagMarker_createLocalSet(FLG_NULLDEREF, MAYBE, at(f, 10, 1)));
  flagMarkerList_add(list, flagMarker_createLocalSet(FLG_BOOLOPS, NO, at(f, 12, 1)));

  struct { flagcode flag; fileloc loc; ynm answer; } cases[] = {
      {FLG_NULLDEREF, at(f, 1, 1), MAYBE},  /* nothing before it */
      {FLG_NULLDEREF, at(f, 3, 1), YES},    /* "-" */
      {FLG_BOOLOPS, at(f, 7, 1), YES},      /* "+" inside an open region stays suppressed */
      {FLG_BOOLOPS, at(f, 9, 1), NO},       /* region closed: the "+" decides */
      {FLG_NULLDEREF, at(f, 9, 1), YES},    /* region closed, "-" still holds */
      {FLG_NULLDEREF, at(f, 11, 1), MAYBE}, /* "=": the global setting decides */
      {FLG_BOOLOPS, at(f, 13, 1), YES},
      {FLG_NULLDEREF, at(g, 50, 1), MAYBE}, /* another file */
  };
  for (const auto &c : cases) {
    EXPECT_EQ(flagMarkerList_suppressFlag(list, c.flag, c.loc), c.answer)
        << flagcode_unparse(c.flag) << " at " << take(fileloc_unparse(c.loc));
  }
  EXPECT_TRUE(flagMarkerList_suppressError(list, at(f, 6, 9)));
  EXPECT_FALSE(flagMarkerList_suppressError(list, at(f, 9, 1)));
}

TEST_F(flagMarkerTest, NamesFlagsAlsoFollowNamechecks) {
  int f = file("fm_names.c");
  ASSERT_TRUE(flagcode_isNamesFlag(FLG_CZECHFCNS));
  flagMarkerList_add(list, flagMarker_createLocalSet(FLG_NAMECHECKS, NO, at(f, 2, 1)));
  flagMarkerList_add(list, flagMarker_createIgnoreOn(at(f, 3, 1)));
  flagMarkerList_add(list, flagMarker_createIgnoreOff(at(f, 4, 1)));
  flagMarkerList_add(list, flagMarker_createLocalSet(FLG_CZECHFCNS, YES, at(f, 5, 1)));
  /* The search goes on past the closed region until namechecks is seen. */
  EXPECT_EQ(flagMarkerList_suppressFlag(list, FLG_CZECHFCNS, at(f, 6, 1)), YES);
  EXPECT_EQ(flagMarkerList_suppressFlag(list, FLG_NULLDEREF, at(f, 6, 1)), MAYBE);
}

TEST_F(flagMarkerTest, CountRegionsRecordWhatTheySuppress) {
  int f = file("fm_supp.c");
  flagMarkerList_add(list, flagMarker_createIgnoreCount(1, at(f, 3, 1)));
  flagMarkerList_add(list, flagMarker_createIgnoreOff(at(f, 4, 1)));
  flagMarkerList_add(list, flagMarker_createIgnoreCount(3, at(f, 9, 1)));
  flagMarkerList_add(list, flagMarker_createIgnoreOff(at(f, 10, 1)));
  EXPECT_EQ(flagMarkerList_suppressFlag(list, FLG_NULLDEREF, at(f, 3, 8)), YES);
  EXPECT_TRUE(flagMarkerList_suppressError(list, at(f, 9, 8)));
  // Each of the two suppressed messages added a marker to the four set above. It goes in right
  // after the start of its region, not at the end of the list, so the first one is at index 1.
  EXPECT_EQ(flagMarkerList_size(list), 6);
  EXPECT_EQ(take(flagMarker_unparse(list->elements[1])), "fm_supp.c:3:8: suppress nullderef");
  // The first region expects one message and suppressed one, so nothing is said about it. The
  // second expects three and found one.
  std::string out = captureOut([&] { flagMarkerList_checkSuppressCounts(list); });
  EXPECT_EQ(out.find("fm_supp.c:3:1"), std::string::npos) << out;
  EXPECT_NE(out.find("fm_supp.c:9:1: Line expects to suppress 3 errors, found 1 error"),
            std::string::npos)
      << out;
  EXPECT_EQ(take(flagMarkerList_unparse(NULL)), "[ ]");
}
