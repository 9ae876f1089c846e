/*
** cppexp.cpp: evaluation of #if and #elif expressions.
**
** The text has been macro-expanded by the reader.  A small lexer turns it
** into tokens and a recursive-descent parser computes the value in 64-bit
** integers.  The right operands of && and || and the branch of ?: that is
** not taken are parsed without being evaluated, so a division by zero
** there is not reported.  Any error makes the whole condition 0.
*/
#include "basic.h"
#include "cppexp.h"
#include "cpperror.h"
#include "cpphash.h"
#include "cpplib.h"
#include "cstring.h"
#include "message.h"

#include <climits>
#include <string>

namespace {

// Computes the value of an integer expression held in a text range. The lexer keeps one token of
// lookahead in tok_, and next() replaces it; the parsing methods descend from expr through cond,
// binary and unary to primary, and leave tok_ at the first token they did not use. Two flags
// travel down with them: eval is false in operands whose value is not wanted, and right tells that
// an operator stands to the left, which selects the wording of messages. A thrown SyntaxError
// unwinds to run(), which answers 0. Character constants and their escapes are read by the free
// functions at the end.
enum TokKind {
  TK_END,
  TK_NUM,     /* number or character constant: val */
  TK_OP,      /* an operator: op */
  TK_LPAREN,
  TK_RPAREN,
  TK_ERROR
};

/* Operator codes (two-character ones get codes of their own). */
enum {
  // Starting at 256 keeps these codes clear of the one-character operators, which use their
  // character as code.
  OP_ANDAND = 256,
  OP_OROR,
  OP_LSH,
  OP_RSH,
  OP_EQ,
  OP_NE,
  OP_LE,
  OP_GE
};

// op has a meaning for TK_OP and val for TK_NUM; next() resets both before it reads a token.
struct Token {
  TokKind kind;
  int op;
  ppExpValue val;
};

// Carries no text, because the message has been printed by the time it is thrown.
struct SyntaxError {};

class Parser {
public:
  // The text is not copied, so it must outlive the parser.
  Parser(const char *text, size_t len) : p_(text), end_(text + len) {}

  long long run() {
    try {
      next();
      if (tok_.kind == TK_END) {
        error("syntax error");
        return 0;
      }
      // The parser stops at the first token it cannot use, and that token selects the message: `1
      // )' leaves a ')', `1 : 2' leaves a ':', and a complete expression leaves TK_END.
      ppExpValue v = expr(true, false);
      if (tok_.kind == TK_RPAREN) {
        error("mismatched parentheses in #if");
        return 0;
      }
      if (tok_.kind == TK_OP && tok_.op == ':') {
        error("syntax error ':' without preceding '?'");
        return 0;
      }
      if (tok_.kind != TK_END) {
        error("syntax error in #if");
        return 0;
      }
      return v.value;
    } catch (SyntaxError &) {
      return 0;
    }
  }

private:
  const char *p_;
  const char *end_;
  Token tok_;
  int depth_ = 0;

  /* Nesting of parentheses, unary operators and ?: is bounded, so that
  ** no expression can exhaust the stack. */
  static const int MAX_DEPTH = 1000;
  // Counts one level for the life of a call, so the count is restored on normal return and on
  // unwinding. cond and unary both hold one, so a pair of parentheses costs two levels. Recursion
  // in binary needs no count, since the precedence rises with each step and ends at 10. A throw
  // from the constructor leaves the count raised, which does no harm as the parse ends there.
  struct Nest {
    Parser &p;
    explicit Nest(Parser &parser) : p(parser) {
      if (++p.depth_ > MAX_DEPTH) p.error("#if expression nested too deeply");
    }
    ~Nest() { p.depth_--; }
  };

  [[noreturn]] void error(const char *text) {
    cppReader_error(cstring_copy(text));
    throw SyntaxError();
  }

  // For use when the message has already been printed; error() would add a second one.
  [[noreturn]] void fail(void) { throw SyntaxError(); }

  /* ---- lexer ---- */

  void skipSpace() {
    while (p_ < end_) {
      unsigned char c = (unsigned char)*p_;
      // A backslash left from a line splice counts as white space.
      if (is_space[c] || c == '\\') {
        p_++;
      } else if (c == '%' && p_ + 1 < end_ && p_[1] == '{') {
        /* a stylized comment rewritten by the reader */
        const char *q = p_ + 2;
        while (q + 1 < end_ && !(q[0] == '%' && q[1] == '}')) q++;
        // A comment without its end takes the rest of the text.
        p_ = q + 1 < end_ ? q + 2 : end_;
      } else if (c == '/' && p_ + 1 < end_ && p_[1] == '*') {
        const char *q = p_ + 2;
        while (q + 1 < end_ && !(q[0] == '*' && q[1] == '/')) q++;
        p_ = q + 1 < end_ ? q + 2 : end_;
      } else {
        break;
      }
    }
  }

  void next() {
    skipSpace();
    // The reset to a signed 0 also supplies the value of a name, which sets nothing but the kind.
    tok_.op = 0;
    tok_.val.value = 0;
    tok_.val.unsignedp = false;
    if (p_ >= end_) {
      tok_.kind = TK_END;
      return;
    }
    unsigned char c = (unsigned char)*p_;
    if ((c >= '0' && c <= '9') || (c == '.' && p_ + 1 < end_ && p_[1] >= '0' && p_[1] <= '9')) {
      lexNumber();
      return;
    }
    // The test for L and a quote must come before the test for names, or L'x' would be read as the
    // name L followed by a constant.
    if (c == '\'' || (c == 'L' && p_ + 1 < end_ && p_[1] == '\'')) {
      const char *after = p_;
      tok_.val.value = cppexp_charConstant(p_, end_, &after);
      tok_.val.unsignedp = false;
      p_ = after;
      // LLONG_MIN is the error answer of cppexp_charConstant, which has already printed the
      // reason.
      if (tok_.val.value == LLONG_MIN) fail();
      tok_.kind = TK_NUM;
      return;
    }
    if (c == '"' || (c == 'L' && p_ + 1 < end_ && p_[1] == '"')) {
      error("string constants not allowed in #if expressions");
    }
    if (is_idstart[c]) {
      while (p_ < end_ && is_idchar[(unsigned char)*p_]) p_++;
      tok_.kind = TK_NUM; /* a name left after expansion is 0 */
      return;
    }
    if (c == '(') {
      p_++;
      tok_.kind = TK_LPAREN;
      return;
    }
    if (c == ')') {
      p_++;
      tok_.kind = TK_RPAREN;
      return;
    }
    /* operators */
    static const char *const multi[] = {"<<=", ">>=", "...", "&&", "||", "<<", ">>", "==", "!=", "<=",
                                        ">=", "++", "--", "->", "+=", "-=", "*=", "/=", "%=", "&=",
                                        "|=", "^=", "##", NULL};
    // The three-character entries come first in the table, so `<<=' is refused as a whole and not
    // read as `<<' and a stray `='.
    for (int i = 0; multi[i] != NULL; i++) {
      size_t n = strlen(multi[i]);
      if ((size_t)(end_ - p_) >= n && strncmp(p_, multi[i], n) == 0) {
        int op = 0;
        if (n == 2) {
          if (strcmp(multi[i], "&&") == 0) op = OP_ANDAND;
          else if (strcmp(multi[i], "||") == 0) op = OP_OROR;
          else if (strcmp(multi[i], "<<") == 0) op = OP_LSH;
          else if (strcmp(multi[i], ">>") == 0) op = OP_RSH;
          else if (strcmp(multi[i], "==") == 0) op = OP_EQ;
          else if (strcmp(multi[i], "!=") == 0) op = OP_NE;
          else if (strcmp(multi[i], "<=") == 0) op = OP_LE;
          else if (strcmp(multi[i], ">=") == 0) op = OP_GE;
        }
        // Operators without a code are recognized just to be refused by name. So `--1' is an
        // error, while `- -1' is two unary operators and gives 1.
        if (op == 0) {
          cppReader_error(message("`%s' not allowed in operand of `#if'", multi[i]));
          fail();
        }
        p_ += n;
        tok_.kind = TK_OP;
        tok_.op = op;
        return;
      }
    }
    // strchr also finds the terminating null of its string, so a null character has to be excluded
    // separately.
    if (strchr("+-*/%<>&^|!~?:,", (int)c) != NULL && c != '\0') {
      p_++;
      tok_.kind = TK_OP;
      tok_.op = c;
      return;
    }
    cppReader_error(message("Invalid character in #if: %c", (int)c));
    fail();
  }

  // Takes the longest run that can be a preprocessing number, then classifies and converts it. In
  // `0x1e+5' the sign follows an e, so all six characters are one number; the conversion stops at
  // the '+' and reports an invalid number.
  void lexNumber() {
    const char *s = p_;
    /* the whole preprocessing number */
    const char *q = p_;
    while (q < end_) {
      unsigned char c = (unsigned char)*q;
      if (is_idchar[c] || c == '.') {
        q++;
      } else if ((c == '+' || c == '-') && q > s
                 && (q[-1] == 'e' || q[-1] == 'E' || q[-1] == 'p' || q[-1] == 'P')) {
        q++;
      } else {
        break;
      }
    }
    p_ = q;
    size_t len = (size_t)(q - s);
    bool hex = len >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    bool isFloat = memchr(s, '.', len) != NULL;
    /* an exponent counts only when everything before it is digits */
    size_t digitsEnd = hex ? 2 : 0;
    while (digitsEnd < len) {
      char x = s[digitsEnd];
      if (!((x >= '0' && x <= '9') || (hex && ((x >= 'a' && x <= 'f') || (x >= 'A' && x <= 'F'))))) break;
      digitsEnd++;
    }
    // In `1e5' the digits end at index 1 and an e with a digit follows, so it is a floating
    // constant. In `0x1e5' the e is itself a hex digit, and the number stays an integer.
    if (!isFloat && digitsEnd >= 1 && digitsEnd + 1 < len) {
      char c = s[digitsEnd];
      char d = s[digitsEnd + 1];
      bool expChar = hex ? (c == 'p' || c == 'P') : (c == 'e' || c == 'E');
      if (expChar && ((d >= '0' && d <= '9') || d == '+' || d == '-')) isFloat = true;
    }
    if (isFloat) error("Floating point numbers not allowed in #if expressions");

    unsigned long long base = 10;
    const char *d = s;
    const char *e = q;
    // A bare `0x' has no digits and is left to base 8, where the x then makes it invalid.
    if (hex && len >= 3) {
      base = 16;
      d += 2;
    } else if (*s == '0') {
      base = 8;
    }
    unsigned long long n = 0;
    // Two tests catch overflow: n above this bound would wrap in the multiplication, and a sum
    // below n has wrapped in the addition. For 18446744073709551616, n reaches
    // 1844674407370955161, which equals the bound, and adding the last digit 6 wraps to 0.
    unsigned long long maxOverBase = ULLONG_MAX / base;
    bool overflow = false;
    unsigned long long largestDigit = 0;
    bool seenL = false;
    bool seenU = false;
    for (; d < e; d++) {
      char c = *d;
      unsigned long long digit;
      if (c >= '0' && c <= '9') {
        digit = (unsigned long long)(c - '0');
      } else if (base == 16 && c >= 'a' && c <= 'f') {
        digit = (unsigned long long)(c - 'a' + 10);
      } else if (base == 16 && c >= 'A' && c <= 'F') {
        digit = (unsigned long long)(c - 'A' + 10);
      } else {
        /* the suffixes */
        while (d < e) {
          c = *d;
          if (c == 'l' || c == 'L') {
            /* "ll" and "LL" are one suffix (long long) */
            if (d + 1 < e && d[1] == c && !seenL) {
              d++;
            } else if (seenL) {
              cppReader_error(cstring_copy("two `l's in integer constant"));
            }
            seenL = true;
          } else if (c == 'u' || c == 'U') {
            if (seenU) cppReader_error(cstring_copy("two `u's in integer constant"));
            seenU = true;
          } else {
            break;
          }
          d++;
        }
        break;
      }
      // In base 8 the digits 8 and 9 are still accepted and weighted: `089' gives 8 * 8 + 9 = 73,
      // and the largest digit 9 then brings the warning about the radix.
      if (largestDigit < digit) largestDigit = digit;
      unsigned long long nd = n * base + digit;
      overflow = overflow || maxOverBase < n || nd < n;
      n = nd;
    }
    if (d != e) error("Invalid number in #if expression");
    if (base <= largestDigit) cppReader_pedwarn(cstring_copy("Integer constant contains digits beyond the radix"));
    if (overflow) cppReader_pedwarn(cstring_copy("Integer constant out of range"));
    tok_.val.unsignedp = seenU;
    // A value with the top bit set does not fit the signed type and becomes unsigned. Decimal
    // 9223372036854775808 brings a warning; 0x8000000000000000 is the same value and passes
    // silently.
    if ((long long)n < 0 && !seenU) {
      if (base == 10) cppReader_warning(cstring_copy("Integer constant is so large that it is unsigned"));
      tok_.val.unsignedp = true;
    }
    tok_.val.value = (long long)n;
    tok_.kind = TK_NUM;
  }

  /* ---- parser ---- */

  bool isOp(int op) const { return tok_.kind == TK_OP && tok_.op == op; }

  // Operators that cannot begin an operand. '+' and '-' are absent because unary() accepts them as
  // signs.
  static bool isBinaryOnly(int op) {
    switch (op) {
    case '*': case '/': case '%': case '<': case '>': case '&': case '^': case '|':
    case '?': case ':': case ',':
    case OP_ANDAND: case OP_OROR: case OP_LSH: case OP_RSH: case OP_EQ: case OP_NE:
    case OP_LE: case OP_GE:
      return true;
    default:
      return false;
    }
  }

  static ppExpValue mk(long long v, bool u) {
    ppExpValue r;
    r.value = v;
    r.unsignedp = u;
    return r;
  }

  /* expr := cond { , cond } */
  ppExpValue expr(bool eval, bool right) {
    ppExpValue v = cond(eval, right);
    while (isOp(',')) {
      next();
      // The value of the last operand is the result; those before it are computed and dropped.
      v = cond(eval, true);
    }
    return v;
  }

  ppExpValue cond(bool eval, bool right) {
    Nest nest(*this);
    ppExpValue c = binary(0, eval, right);
    if (isOp('?')) {
      next();
      bool take = c.value != 0;
      // The middle part is a full expression, as if in parentheses, while the last part is again a
      // cond, which makes ?: group to the right.
      ppExpValue a = expr(eval && take, true);
      if (!isOp(':')) error("bad syntax for ?: operator");
      next();
      ppExpValue b = cond(eval && !take, true);
      // The type depends on both branches, including the one not taken: `(1 ? -1 : 0u) > 0' is 1,
      // because -1 becomes unsigned and is then the largest value.
      bool u = a.unsignedp || b.unsignedp;
      return mk(take ? a.value : b.value, u);
    }
    return c;
  }

  // Higher numbers bind tighter. The answer 0 for anything else ends the loop in binary(), whose
  // minPrec is at least 0.
  static int precedence(int op) {
    switch (op) {
    case OP_OROR: return 1;
    case OP_ANDAND: return 2;
    case '|': return 3;
    case '^': return 4;
    case '&': return 5;
    case OP_EQ: case OP_NE: return 6;
    case '<': case '>': case OP_LE: case OP_GE: return 7;
    case OP_LSH: case OP_RSH: return 8;
    case '+': case '-': return 9;
    case '*': case '/': case '%': return 10;
    default: return 0;
    }
  }

  /* Binary operators of precedence above minPrec, left associative. */
  ppExpValue binary(int minPrec, bool eval, bool right) {
    ppExpValue lhs = unary(eval, right);
    for (;;) {
      if (tok_.kind != TK_OP) break;
      int op = tok_.op;
      int prec = precedence(op);
      if (prec <= minPrec) break;
      next();
      bool evalRhs = eval;
      if (op == OP_ANDAND) evalRhs = eval && lhs.value != 0;
      if (op == OP_OROR) evalRhs = eval && lhs.value == 0;
      // Passing the operator's own precedence gives left grouping: in `2 - 3 - 4' the right
      // operand is 3, as the next '-' is not above 9, and the loop goes on with -1 - 4. In `1 + 2
      // * 3' the '*' is above 9, so the right operand is 6.
      ppExpValue rhs = binary(prec, evalRhs, true);
      // Also done for operands that are not evaluated; the parse needs some value, and eval merely
      // silences the division report.
      lhs = apply(op, lhs, rhs, eval);
    }
    return lhs;
  }

  ppExpValue unary(bool eval, bool right) {
    Nest nest(*this);
    if (tok_.kind == TK_OP) {
      int op = tok_.op;
      if (op == '-' || op == '+' || op == '~' || op == '!') {
        next();
        ppExpValue v = unary(eval, true);
        switch (op) {
        case '-':
          // Negating in unsigned arithmetic keeps LLONG_MIN defined: it gives itself.
          return mk((long long)(0ULL - (unsigned long long)v.value), v.unsignedp);
        case '+':
          return v;
        case '~':
          return mk((long long)~(unsigned long long)v.value, v.unsignedp);
        default:
          return mk(v.value == 0 ? 1 : 0, false);
        }
      }
      // An operand was expected but another operator stands here. Signs, '~' and '!' were handled
      // above, so what remains is an error, and right tells which side is missing.
      if (op == ':' && !right) error("syntax error ':' without preceding '?'");
      if (isBinaryOnly(op)) {
        error(right ? "syntax error - missing right operand" : "syntax error - missing left operand");
      }
      error("Syntax error");
    }
    return primary(eval, right);
  }

  ppExpValue primary(bool eval, bool right) {
    switch (tok_.kind) {
    case TK_NUM: {
      ppExpValue v = tok_.val;
      next();
      // Catches two operands in a row, such as `1 2' or `1 (2)', at the place where the operator
      // is missing.
      if (tok_.kind == TK_NUM || tok_.kind == TK_LPAREN) error("syntax error in #if");
      return v;
    }
    case TK_LPAREN: {
      next();
      if (tok_.kind == TK_RPAREN) error("syntax error - missing right operand");
      // Nothing stands to the left inside the parentheses, so right starts again as false.
      ppExpValue v = expr(eval, false);
      if (tok_.kind != TK_RPAREN) error("mismatched parentheses in #if");
      next();
      if (tok_.kind == TK_NUM || tok_.kind == TK_LPAREN) error("syntax error in #if");
      return v;
    }
    case TK_RPAREN:
      // error() does not return, so these cases do not run into one another.
      error(right ? "syntax error - missing right operand" : "mismatched parentheses in #if");
    case TK_END:
      error(right ? "syntax error - missing right operand" : "syntax error");
    default:
      error("syntax error");
    }
  }

  ppExpValue apply(int op, ppExpValue a, ppExpValue b, bool eval) {
    // As in C, one unsigned operand makes the operation unsigned. Sums, differences and products
    // are formed in unsigned arithmetic, where wrapping is defined.
    bool u = a.unsignedp || b.unsignedp;
    unsigned long long ua = (unsigned long long)a.value;
    unsigned long long ub = (unsigned long long)b.value;
    switch (op) {
    case '+':
      return mk((long long)(ua + ub), u);
    case '-':
      return mk((long long)(ua - ub), u);
    case '*':
      return mk((long long)(ua * ub), u);
    case '/':
    case '%': {
      if (b.value == 0) {
        if (eval) cppReader_error(cstring_copy("Division by zero in #if"));
        // The divisor becomes 1 so that the host division cannot trap. This matters in unevaluated
        // operands too: in `0 && 1 / 0' the division is still carried out here, but without a
        // report.
        ub = 1;
        b.value = 1;
      }
      if (u) {
        return mk((long long)(op == '/' ? ua / ub : ua % ub), true);
      }
      // The one signed quotient that does not fit; computing it directly would be undefined.
      if (a.value == LLONG_MIN && b.value == -1) {
        return mk(op == '/' ? LLONG_MIN : 0, false);
      }
      return mk(op == '/' ? a.value / b.value : a.value % b.value, false);
    }
    case OP_LSH:
    case OP_RSH: {
      bool left = op == OP_LSH;
      long long count = b.value;
      // A negative count shifts the other way: `8 << -2' shifts right by 2 and gives 2. LLONG_MIN
      // has no positive counterpart, so the largest count stands in for it.
      if (!b.unsignedp && count < 0) {
        left = !left;
        count = count == LLONG_MIN ? LLONG_MAX : -count;
      }
      unsigned long long c = (unsigned long long)count;
      if (b.unsignedp) c = ub;
      // Unlike the arithmetic operators, a shift takes its type from the left operand alone.
      bool lu = a.unsignedp;
      if (left) {
        // Shifting a 64-bit value by 64 or more is undefined in C++, so such counts are answered
        // directly: 0 here, and the sign repeated for a signed right shift.
        return mk(c >= 64 ? 0 : (long long)(ua << c), lu);
      }
      if (lu) return mk(c >= 64 ? 0 : (long long)(ua >> c), true);
      if (c >= 64) return mk(a.value < 0 ? -1 : 0, false);
      return mk(a.value >> c, false);
    }
    case '<':
      // With an unsigned operand the bits are compared as unsigned, so `-1 < 0u' is 0. The result
      // of a comparison is itself signed.
      return mk(u ? ua < ub : a.value < b.value, false);
    case '>':
      return mk(u ? ua > ub : a.value > b.value, false);
    case OP_LE:
      return mk(u ? ua <= ub : a.value <= b.value, false);
    case OP_GE:
      return mk(u ? ua >= ub : a.value >= b.value, false);
    case OP_EQ:
      return mk(ua == ub, false);
    case OP_NE:
      return mk(ua != ub, false);
    case '&':
      return mk((long long)(ua & ub), u);
    case '^':
      return mk((long long)(ua ^ ub), u);
    case '|':
      return mk((long long)(ua | ub), u);
    case OP_ANDAND:
      return mk(a.value != 0 && b.value != 0, false);
    case OP_OROR:
      return mk(a.value != 0 || b.value != 0, false);
    default:
      error("internal error in #if expression");
    }
  }
};

} // namespace

long long cppexp_evaluate(const char *text, size_t len) {
  Parser p(text, len);
  return p.run();
}

// *pp must point just after the backslash; it is moved past the escape. At the end of the text
// nothing is consumed and the backslash stands for itself.
int cppexp_parseEscape(const char **pp, const char *end, long long result_mask) {
  const char *p = *pp;
  if (p >= end) return '\\';
  int c = (unsigned char)*p++;
  long long v;
  switch (c) {
  case 'a': v = 7; break;
  case 'b': v = '\b'; break;
  case 'e': case 'E': v = 033; break;
  case 'f': v = '\f'; break;
  case 'n': v = '\n'; break;
  case 'r': v = '\r'; break;
  case 't': v = '\t'; break;
  case 'v': v = '\v'; break;
  case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
    v = c - '0';
    int count = 1;
    // At most three digits belong to the escape: \101 goes 1, 8, 65. With the mask 0xff, \777 is
    // 511 and is cut to 255 after a warning.
    while (count < 3 && p < end && *p >= '0' && *p <= '7') {
      v = (v << 3) + (*p++ - '0');
      count++;
    }
    if ((v & ~result_mask) != 0) {
      cppReader_pedwarn(cstring_copy("octal character constant does not fit in a byte"));
      v &= result_mask;
    }
    break;
  }
  case 'x': {
    v = 0;
    bool digits = false;
    bool overflow = false;
    while (p < end) {
      int d = (unsigned char)*p;
      int dv;
      if (d >= '0' && d <= '9') dv = d - '0';
      else if (d >= 'a' && d <= 'f') dv = d - 'a' + 10;
      else if (d >= 'A' && d <= 'F') dv = d - 'A' + 10;
      else break;
      // Tested before the shift, since the top four bits are lost by it. The number of hex digits
      // is not limited, so \x141 is 321 and is cut to 65 under the mask 0xff.
      if (v > (LLONG_MAX >> 4)) overflow = true;
      v = (long long)(((unsigned long long)v << 4) + (unsigned long long)dv);
      digits = true;
      p++;
    }
    if (!digits) {
      cppReader_error(cstring_copy("\\x used with no following hex digits"));
      v = 0;
    }
    if (overflow || (v & ~result_mask) != 0) {
      cppReader_pedwarn(cstring_copy("hex character constant does not fit in a byte"));
      v &= result_mask;
    }
    break;
  }
  default:
    v = c;
    break;
  }
  *pp = p;
  return (int)v;
}

/* LLONG_MIN answers an error (reported). */
long long cppexp_charConstant(const char *start, const char *end, const char **after) {
  // start must be at the L or at the opening quote; *after is set on failure as well as on
  // success.
  const char *p = start;
  bool wide = false;
  if (*p == 'L') {
    wide = true;
    p++;
  }
  p++; /* the quote */
  int width = wide ? 32 : 8;
  int maxChars = wide ? 1 : (int)(sizeof(int));
  long long mask = wide ? 0xffffffffLL : 0xffLL;
  unsigned long long result = 0;
  int numChars = 0;
  bool closed = false;
  while (p < end) {
    int c = (unsigned char)*p;
    if (c == '\'') {
      closed = true;
      p++;
      break;
    }
    if (c == '\n') break;
    // An escape is consumed whole, so the quote in '\'' does not close the constant.
    p++;
    if (c == '\\') {
      c = cppexp_parseEscape(&p, end, mask);
      if (wide && ((unsigned long long)(unsigned int)c & ~(unsigned long long)mask) != 0) {
        cppReader_pedwarn(cstring_copy("Escape sequence out of range for character"));
      }
    }
    numChars++;
    // Earlier characters move up by one character width: 'ab' becomes 0x61 and then 0x6162, which
    // is 24930.
    if (width < 64) result = (result << width) | ((unsigned long long)(unsigned int)c & (unsigned long long)mask);
  }
  *after = p;
  if (!closed) {
    cppReader_error(cstring_copy("malformatted character constant"));
    return LLONG_MIN;
  }
  if (numChars == 0) {
    cppReader_error(cstring_copy("empty character constant"));
    return LLONG_MIN;
  }
  // Checked before the bits are used, so at most sizeof(int) characters reach the sign extension
  // below.
  if (numChars > maxChars) {
    cppReader_error(cstring_copy("character constant too long"));
    return LLONG_MIN;
  }
  if (numChars != 1) {
    cppReader_warning(cstring_copy("multi-character character constant"));
  }
  if (wide) return (long long)(result & 0xffffffffULL);
  int numBits = numChars * width;
  unsigned long long low = numBits >= 64 ? ~0ULL : ((1ULL << numBits) - 1);
  // Plain constants follow the signedness of char, taken from whether this macro is defined.
  // '\377' has its top bit set: with the macro it is 255, without it the bits above the low 8 are
  // filled and it is -1.
  bool charUnsigned = cpphash_lookup("__CHAR_UNSIGNED__", -1, -1) != NULL;
  if (charUnsigned || ((result >> (numBits - 1)) & 1) == 0) {
    return (long long)(result & low);
  }
  return (long long)(result | ~low);
}
