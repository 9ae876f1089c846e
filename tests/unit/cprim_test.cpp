// Primitive types: codes, names and compatibility under each relaxing flag.
#include <gtest/gtest.h>

#include "test_support.h"

#include <initializer_list>
#include <map>
#include <string>

#include "basic.h"
#include "cstring.h"
#include "flags.h"
#include "context.h"
#include "cprim.h"

namespace {

using garvek_test::take;
using garvek_test::flat;
using garvek_test::WideLines;

// Checks how primitive type codes are named, converted and classified, and which pairs of them
// count as close enough under given flags. The fixture notes the flags of this array and clears
// them before each test, then puts the noted values back, so no result depends on settings left by
// earlier tests. A test turns on just the flags it needs with only(), which starts again from all
// cleared. The compatibility test walks a table of flag sets, type pairs and wanted answers. A
// flag used by a test has to be in this array, or it is neither cleared nor restored.
const flagcode kRelaxFlags[] = {
    FLG_CHARINT,          FLG_RELAXQUALS,      FLG_RELAXTYPES,
    FLG_IGNOREQUALS,      FLG_IGNORESIGNS,     FLG_FLOATDOUBLE,
    FLG_MATCHANYINTEGRAL, FLG_LONGINTEGRAL,    FLG_LONGUNSIGNEDINTEGRAL,
    FLG_LONGUNSIGNEDUNSIGNEDINTEGRAL,          FLG_LONGSIGNEDINTEGRAL,
};

// gtest builds a new fixture object for each test, so the saved values start empty and never pass
// from one test to the next.
class cprimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (flagcode f : kRelaxFlags) {
      // The value is read before the flag is cleared; in the other order 0 would be saved and
      // later restored for each flag.
      saved[f] = context_getFlag(f);
      context_setFlagDirect(f, 0);
    }
  }
  void TearDown() override {
    for (auto &p : saved) context_setFlagDirect(p.first, p.second ? 1 : 0);
  }
  // Clears first, so nothing stays on from the previous call: after a row with relaxquals and
  // charint, only({FLG_CHARINT}) leaves charint alone. An empty list leaves the whole array
  // cleared.
  static void only(std::initializer_list<flagcode> on) {
    for (flagcode f : kRelaxFlags) context_setFlagDirect(f, 0);
    for (flagcode f : on) context_setFlagDirect(f, 1);
  }
  std::map<flagcode, bool> saved;
};

TEST_F(cprimTest, NamesAndCodes) {
  WideLines wide;
  // The position in the array is the type's code, so names[5] is "int" and names[18] is "long
  // double". A new code needs its name at the matching place and a higher loop bound.
  const char *names[] = {"-", "void", "unknown prim", "unsigned char", "char", "int",
                         "unsigned int", "short int", "unsigned short int", "long int",
                         "unsigned long int", "long long", "unsigned long long",
                         "arbitrary integral type", "arbitrary unsigned integral type",
                         "arbitrary signed integral type", "float", "double", "long double"};
  for (int i = 0; i <= 18; i++) {
    EXPECT_EQ(take(cprim_unparse((cprim)i)), names[i]);
    EXPECT_EQ(cprim_fromInt(i), (cprim)i);
  }
  // A code far outside the range still gives a text, the same one as code 2.
  EXPECT_EQ(take(cprim_unparse((cprim)40)), "unknown prim");

  testing::internal::CaptureStderr();
  // 19 is the first code past the last name. The conversion both reports it on stderr and answers
  // a usable value, so the message has to be captured around the call.
  EXPECT_EQ(cprim_fromInt(19), CPRIM_UNKNOWN);
  std::string err = flat(testing::internal::GetCapturedStderr());
  EXPECT_NE(err.find("cprim_fromInt: out of range: 19"), std::string::npos) << err;

  EXPECT_TRUE(cprim_isAnyReal(CPRIM_LDOUBLE));
  // Holds because SetUp cleared charint; the last check of this test turns it on, and the char
  // family then counts as integers.
  EXPECT_FALSE(cprim_isAnyInt(CPRIM_CHAR));
  EXPECT_TRUE(cprim_isAnyInt(CPRIM_SIGNEDINTEGRAL));
  EXPECT_FALSE(cprim_isNumeric(CPRIM_VOID));
  only({FLG_CHARINT});
  EXPECT_TRUE(cprim_isAnyInt(CPRIM_UCHAR));
}

TEST_F(cprimTest, CloseEnoughUnderEachFlag) {
  // The order of the two types matters: under relaxquals a long int accepts an int, but an int
  // does not accept a long int. With deep set, that widening is refused, while the charint and
  // floatdouble equivalences still hold.
  struct Case {
    std::initializer_list<flagcode> flags;
    cprim expected, supplied;
    bool deep;
    bool want;
  } cases[] = {
      // No relaxation: only equal codes.
      {{}, CPRIM_INT, CPRIM_INT, false, true},
      {{}, CPRIM_LINT, CPRIM_INT, false, false},
      {{}, CPRIM_INT, CPRIM_CHAR, false, false},
      {{}, CPRIM_DOUBLE, CPRIM_FLOAT, false, false},
      // relaxquals: a wider expected type accepts a narrower one, not the reverse.
      {{FLG_RELAXQUALS}, CPRIM_LINT, CPRIM_INT, false, true},
      {{FLG_RELAXQUALS}, CPRIM_INT, CPRIM_LINT, false, false},
      {{FLG_RELAXQUALS}, CPRIM_LINT, CPRIM_INT, true, false},
      {{FLG_RELAXQUALS}, CPRIM_ULINT, CPRIM_UINT, false, true},
      {{FLG_RELAXQUALS}, CPRIM_ULINT, CPRIM_INT, false, false},
      {{FLG_RELAXQUALS}, CPRIM_LDOUBLE, CPRIM_FLOAT, false, true},
      {{FLG_RELAXQUALS}, CPRIM_INT, CPRIM_CHAR, false, false},
      {{FLG_RELAXQUALS, FLG_CHARINT}, CPRIM_INT, CPRIM_CHAR, false, true},
      {{FLG_RELAXQUALS, FLG_CHARINT}, CPRIM_LLINT, CPRIM_UCHAR, false, true},
      // charint alone: the char equivalences.
      {{FLG_CHARINT}, CPRIM_CHAR, CPRIM_INT, false, true},
      {{FLG_CHARINT}, CPRIM_INT, CPRIM_CHAR, true, true},
      {{FLG_CHARINT}, CPRIM_UCHAR, CPRIM_UINT, false, true},
      {{FLG_CHARINT}, CPRIM_UCHAR, CPRIM_INT, false, false},
      // relaxtypes: any two numeric types.
      {{FLG_RELAXTYPES}, CPRIM_INT, CPRIM_DOUBLE, false, true},
      {{FLG_RELAXTYPES}, CPRIM_INT, CPRIM_CHAR, false, false},
      {{FLG_RELAXTYPES}, CPRIM_VOID, CPRIM_INT, false, false},
      // ignorequals: decided by family.
      {{FLG_IGNOREQUALS}, CPRIM_INT, CPRIM_ULINT, false, true},
      {{FLG_IGNOREQUALS}, CPRIM_CHAR, CPRIM_UCHAR, false, true},
      {{FLG_IGNOREQUALS}, CPRIM_CHAR, CPRIM_INT, false, false},
      {{FLG_IGNOREQUALS, FLG_CHARINT}, CPRIM_CHAR, CPRIM_INT, false, true},
      {{FLG_IGNOREQUALS}, CPRIM_FLOAT, CPRIM_LDOUBLE, false, true},
      {{FLG_IGNOREQUALS}, CPRIM_FLOAT, CPRIM_INT, false, false},
      // ignoresigns: unsigned and signed twins, long long among them.
      {{FLG_IGNORESIGNS}, CPRIM_UINT, CPRIM_INT, false, true},
      {{FLG_IGNORESIGNS}, CPRIM_CHAR, CPRIM_UCHAR, false, true},
      {{FLG_IGNORESIGNS}, CPRIM_ULLINT, CPRIM_LLINT, false, true},
      {{FLG_IGNORESIGNS}, CPRIM_UINT, CPRIM_LINT, false, false},
      // floatdouble: either order, even deep.
      {{FLG_FLOATDOUBLE}, CPRIM_FLOAT, CPRIM_DOUBLE, false, true},
      {{FLG_FLOATDOUBLE}, CPRIM_DOUBLE, CPRIM_FLOAT, true, true},
      {{FLG_FLOATDOUBLE}, CPRIM_FLOAT, CPRIM_LDOUBLE, false, false},
      // Arbitrary integral types.
      {{}, CPRIM_SIGNEDINTEGRAL, CPRIM_INT, false, false},
      {{FLG_MATCHANYINTEGRAL}, CPRIM_SIGNEDINTEGRAL, CPRIM_UINT, false, true},
      {{FLG_MATCHANYINTEGRAL}, CPRIM_INT, CPRIM_SIGNEDINTEGRAL, false, true},
      {{FLG_MATCHANYINTEGRAL}, CPRIM_ANYINTEGRAL, CPRIM_FLOAT, false, false},
      {{FLG_MATCHANYINTEGRAL}, CPRIM_FLOAT, CPRIM_ANYINTEGRAL, false, false},
      {{FLG_IGNOREQUALS}, CPRIM_ANYINTEGRAL, CPRIM_SINT, false, true},
      {{FLG_IGNOREQUALS}, CPRIM_SINT, CPRIM_ANYINTEGRAL, false, false},
      {{FLG_LONGINTEGRAL}, CPRIM_ANYINTEGRAL, CPRIM_LINT, false, true},
      {{FLG_LONGINTEGRAL}, CPRIM_LINT, CPRIM_ANYINTEGRAL, false, true},
      {{FLG_LONGINTEGRAL}, CPRIM_ANYINTEGRAL, CPRIM_ULINT, false, false},
      {{FLG_LONGUNSIGNEDINTEGRAL}, CPRIM_ANYINTEGRAL, CPRIM_ULINT, false, true},
      {{FLG_LONGUNSIGNEDINTEGRAL}, CPRIM_UNSIGNEDINTEGRAL, CPRIM_ULINT, false, false},
      {{FLG_LONGUNSIGNEDUNSIGNEDINTEGRAL}, CPRIM_UNSIGNEDINTEGRAL, CPRIM_ULINT, false, true},
      {{FLG_LONGUNSIGNEDUNSIGNEDINTEGRAL}, CPRIM_ULINT, CPRIM_UNSIGNEDINTEGRAL, false, true},
      {{FLG_LONGSIGNEDINTEGRAL}, CPRIM_SIGNEDINTEGRAL, CPRIM_LINT, false, true},
      {{FLG_LONGSIGNEDINTEGRAL}, CPRIM_SIGNEDINTEGRAL, CPRIM_ULINT, false, false},
      // relaxquals widens through the long-width comparison of an arbitrary type.
      {{FLG_LONGINTEGRAL, FLG_RELAXQUALS}, CPRIM_ANYINTEGRAL, CPRIM_INT, false, true},
  };
  // Counts rows from 0 so that a failure message can be matched to its table row; a failed EXPECT
  // does not stop the loop.
  int i = 0;
  for (const Case &k : cases) {
    only(k.flags);
    EXPECT_EQ(cprim_closeEnoughAux(k.expected, k.supplied, k.deep), k.want)
        << "case " << i << ": " << k.expected << " <- " << k.supplied << (k.deep ? " deep" : "");
    i++;
  }
  // The two short forms must agree with the deep flag of the table: long int from int is accepted
  // when shallow and refused when deep.
  only({FLG_RELAXQUALS});
  EXPECT_TRUE(cprim_closeEnough(CPRIM_LINT, CPRIM_INT));
  EXPECT_FALSE(cprim_closeEnoughDeep(CPRIM_LINT, CPRIM_INT));
}

}  // namespace
