/*
** osdhost.cpp: the host's values of the <limits.h> and <float.h> macros.
*/
#include "basic.h"
#include "osdhost.h"

#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Turns the compile-time values of <climits> and <cfloat> into the texts of macro definitions,
// each a name, a blank and the replacement. One function per header builds its list with small
// formatters that choose parentheses, suffixes and digit counts; a negative number is
// parenthesised so that it stays one operand wherever it is expanded. A table then keeps the
// strings together with the array of pointers handed out. Each table is built at the first request
// for its header and lasts until the program ends, so callers only borrow the pointers.
std::string integer(long long v) {
  return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v);
}

/* The limits of a signed type of int rank or above, written as its header
** does: the minimum as an expression over the maximum when it is one less
** than its negation. */
void addSigned(std::vector<std::string> &out, const char *prefix, long long min, long long max,
               const char *suffix) {
  std::string mx = std::to_string(max) + suffix;
  out.push_back(std::string(prefix) + "_MAX " + mx);
  // A minus sign in C is an operator on a positive constant, and 2147483648 does not fit a 32-bit
  // int. So INT_MIN becomes "(-2147483647 - 1)", which has type int throughout; for LONG the
  // suffix goes on both numbers.
  if (min == -max - 1) {
    out.push_back(std::string(prefix) + "_MIN (-" + mx + " - 1" + suffix + ")");
  } else {
    out.push_back(std::string(prefix) + "_MIN (" + std::to_string(min) + suffix + ")");
  }
}

/* A value of an unsigned type that does not promote to int keeps its
** type by a suffix. */
std::string unsignedValue(unsigned long long v, const char *suffix) {
  return std::to_string(v) + suffix;
}

std::vector<std::string> limitsMacros(void) {
  std::vector<std::string> out;
  out.push_back("CHAR_BIT " + integer(CHAR_BIT));
  out.push_back("MB_LEN_MAX " + integer(MB_LEN_MAX));
  out.push_back("SCHAR_MIN " + integer(SCHAR_MIN));
  out.push_back("SCHAR_MAX " + integer(SCHAR_MAX));
  // An unsigned char promotes to int when int holds all its values, so 255 is written bare; only
  // otherwise does it get the U suffix. USHRT_MAX follows the same rule.
  out.push_back("UCHAR_MAX " + (UCHAR_MAX <= INT_MAX ? integer(UCHAR_MAX) : unsignedValue(UCHAR_MAX, "U")));
  out.push_back("CHAR_MIN " + integer(CHAR_MIN));
  out.push_back("CHAR_MAX " + integer(CHAR_MAX));
  out.push_back("SHRT_MIN " + integer(SHRT_MIN));
  out.push_back("SHRT_MAX " + integer(SHRT_MAX));
  out.push_back("USHRT_MAX " + (USHRT_MAX <= INT_MAX ? integer(USHRT_MAX) : unsignedValue(USHRT_MAX, "U")));
  addSigned(out, "INT", INT_MIN, INT_MAX, "");
  out.push_back("UINT_MAX " + unsignedValue(UINT_MAX, "U"));
  addSigned(out, "LONG", LONG_MIN, LONG_MAX, "L");
  out.push_back("ULONG_MAX " + unsignedValue(ULONG_MAX, "UL"));
  addSigned(out, "LLONG", LLONG_MIN, LLONG_MAX, "LL");
  out.push_back("ULLONG_MAX " + unsignedValue(ULLONG_MAX, "ULL"));
  return out;
}

// The format prints one digit before the point and digits - 1 after it, so digits counts
// significant digits. With 9 and "F", FLT_MAX comes out as 3.40282347e+38F.
template <typename T>
std::string real(T v, int digits, const char *suffix) {
  char buf[128];
  (void)snprintf(buf, sizeof buf, "%.*Le%s", digits - 1, (long double)v, suffix);
  return buf;
}

std::vector<std::string> floatMacros(void) {
  std::vector<std::string> out;
  out.push_back("FLT_RADIX " + integer(FLT_RADIX));
  /* The rounding mode every program starts with: to nearest. */
  out.push_back("FLT_ROUNDS 1");
  out.push_back("FLT_EVAL_METHOD " + integer(FLT_EVAL_METHOD));
  out.push_back("DECIMAL_DIG " + integer(DECIMAL_DIG));
  // Values of all three types are held as long double, which represents every float and double
  // exactly, so one loop can serve them all.
  struct Kind {
    const char *prefix;
    const char *suffix;
    long long mant, dig, decimalDig, minExp, min10Exp, maxExp, max10Exp, subnorm;
    long double max, epsilon, min, trueMin;
  };
  const Kind kinds[] = {
      {"FLT", "F", FLT_MANT_DIG, FLT_DIG, FLT_DECIMAL_DIG, FLT_MIN_EXP, FLT_MIN_10_EXP, FLT_MAX_EXP,
       FLT_MAX_10_EXP, FLT_HAS_SUBNORM, FLT_MAX, FLT_EPSILON, FLT_MIN, FLT_TRUE_MIN},
      {"DBL", "", DBL_MANT_DIG, DBL_DIG, DBL_DECIMAL_DIG, DBL_MIN_EXP, DBL_MIN_10_EXP, DBL_MAX_EXP,
       DBL_MAX_10_EXP, DBL_HAS_SUBNORM, DBL_MAX, DBL_EPSILON, DBL_MIN, DBL_TRUE_MIN},
      {"LDBL", "L", LDBL_MANT_DIG, LDBL_DIG, LDBL_DECIMAL_DIG, LDBL_MIN_EXP, LDBL_MIN_10_EXP, LDBL_MAX_EXP,
       LDBL_MAX_10_EXP, LDBL_HAS_SUBNORM, LDBL_MAX, LDBL_EPSILON, LDBL_MIN, LDBL_TRUE_MIN},
  };
  for (const Kind &k : kinds) {
    std::string p = k.prefix;
    // This many significant digits are enough for the printed text to read back as the same value
    // of its type.
    int digits = (int)k.decimalDig;
    out.push_back(p + "_MANT_DIG " + integer(k.mant));
    out.push_back(p + "_DIG " + integer(k.dig));
    out.push_back(p + "_DECIMAL_DIG " + integer(k.decimalDig));
    out.push_back(p + "_MIN_EXP " + integer(k.minExp));
    out.push_back(p + "_MIN_10_EXP " + integer(k.min10Exp));
    out.push_back(p + "_MAX_EXP " + integer(k.maxExp));
    out.push_back(p + "_MAX_10_EXP " + integer(k.max10Exp));
    out.push_back(p + "_HAS_SUBNORM " + integer(k.subnorm));
    out.push_back(p + "_MAX " + real(k.max, digits, k.suffix));
    out.push_back(p + "_EPSILON " + real(k.epsilon, digits, k.suffix));
    out.push_back(p + "_MIN " + real(k.min, digits, k.suffix));
    out.push_back(p + "_TRUE_MIN " + real(k.trueMin, digits, k.suffix));
  }
  return out;
}

// The pointers refer into the strings of texts, so texts must not change once they are taken. A
// copied Table would still point into the strings of the one it was copied from.
struct Table {
  std::vector<std::string> texts;
  std::vector<const char *> pointers;
  explicit Table(std::vector<std::string> t) : texts(std::move(t)) {
    for (const std::string &s : texts) pointers.push_back(s.c_str());
    pointers.push_back(NULL);
  }
};

} // namespace

const char *const *osd_hostHeaderMacros(const char *header) {
  if (header == NULL) return NULL;
  if (strcmp(header, "limits.h") == 0) {
    // A function-local static is initialised once, when control first gets here, so later calls
    // answer the same pointers.
    static const Table t(limitsMacros());
    return t.pointers.data();
  }
  if (strcmp(header, "float.h") == 0) {
    static const Table t(floatMacros());
    return t.pointers.data();
  }
  return NULL;
}
