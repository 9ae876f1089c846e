/* Writes table.c, the table of the types of C expressions: for every
** operator and every pair of operand kinds, one function whose variable r
** has the type this compiler gives the expression (by _Generic), and is
** initialized with it:
**
**   unsigned long row17 (int a, unsigned long b) { unsigned long r = a + b; return r; }
**
** The checker must take every row without a message about its type.  The
** operands are variables of the integer types from short to unsigned long
** long, of an enumeration and of a typedef name of each, an enum member and
** the constants 0, 1, -1, 0x7fffffff, 0xffffffffu and 1L.  Left out are the
** checker's own models, where a type differs from C's on purpose: the
** character types (a char is no int unless charint is on; signed char is
** a char), and the logical operators && || !, whose operands are booleans.
** The value of a comparison is the checker's boolean type.  The
** enumeration has a negative member, so this compiler takes int for it,
** as the checker takes int for every enumeration (without one, gcc takes
** unsigned int). */
#include <stdio.h>
#include <string.h>

#define DECLARATIONS \
  enum e { EA, EB, EM = -1 }; \
  typedef int bool; \
  typedef short t_s; typedef unsigned short t_us; typedef int t_i; typedef unsigned int t_u; \
  typedef long t_l; typedef unsigned long t_ul; typedef long long t_ll; typedef unsigned long long t_ull; \
  typedef enum e t_e;
#define TEXT(...) #__VA_ARGS__
#define STRING(...) TEXT (__VA_ARGS__)

DECLARATIONS

#define TYPENAME(x) _Generic ((x), short: "short", unsigned short: "unsigned short", int: "int", \
  unsigned int: "unsigned int", long: "long", unsigned long: "unsigned long", long long: "long long", \
  unsigned long long: "unsigned long long", default: "(no integer type)")

/* The operands: X (name here, name in the row, its parameter, ...).  The
** list is written twice, for the left and the right operand, as a macro
** is not expanded within itself. */
#define VARIABLES(X, S, ...) \
  X (S##_s, S, "short " #S, __VA_ARGS__) X (S##_us, S, "unsigned short " #S, __VA_ARGS__) \
  X (S##_i, S, "int " #S, __VA_ARGS__) X (S##_u, S, "unsigned int " #S, __VA_ARGS__) \
  X (S##_l, S, "long " #S, __VA_ARGS__) X (S##_ul, S, "unsigned long " #S, __VA_ARGS__) \
  X (S##_ll, S, "long long " #S, __VA_ARGS__) X (S##_ull, S, "unsigned long long " #S, __VA_ARGS__) \
  X (S##_e, S, "enum e " #S, __VA_ARGS__) \
  X (S##_ts, S, "t_s " #S, __VA_ARGS__) X (S##_tus, S, "t_us " #S, __VA_ARGS__) \
  X (S##_ti, S, "t_i " #S, __VA_ARGS__) X (S##_tu, S, "t_u " #S, __VA_ARGS__) \
  X (S##_tl, S, "t_l " #S, __VA_ARGS__) X (S##_tul, S, "t_ul " #S, __VA_ARGS__) \
  X (S##_tll, S, "t_ll " #S, __VA_ARGS__) X (S##_tull, S, "t_ull " #S, __VA_ARGS__) \
  X (S##_te, S, "t_e " #S, __VA_ARGS__)
#define CONSTANTS(X, ...) \
  X (EB, EB, "", __VA_ARGS__) X (0, 0, "", __VA_ARGS__) X (1, 1, "", __VA_ARGS__) \
  X (-1, -1, "", __VA_ARGS__) X (0x7fffffff, 0x7fffffff, "", __VA_ARGS__) \
  X (0xffffffffu, 0xffffffffu, "", __VA_ARGS__) X (1L, 1L, "", __VA_ARGS__)
#define VARIABLES2(X, S, ...) \
  X (S##_s, S, "short " #S, __VA_ARGS__) X (S##_us, S, "unsigned short " #S, __VA_ARGS__) \
  X (S##_i, S, "int " #S, __VA_ARGS__) X (S##_u, S, "unsigned int " #S, __VA_ARGS__) \
  X (S##_l, S, "long " #S, __VA_ARGS__) X (S##_ul, S, "unsigned long " #S, __VA_ARGS__) \
  X (S##_ll, S, "long long " #S, __VA_ARGS__) X (S##_ull, S, "unsigned long long " #S, __VA_ARGS__) \
  X (S##_e, S, "enum e " #S, __VA_ARGS__) \
  X (S##_ts, S, "t_s " #S, __VA_ARGS__) X (S##_tus, S, "t_us " #S, __VA_ARGS__) \
  X (S##_ti, S, "t_i " #S, __VA_ARGS__) X (S##_tu, S, "t_u " #S, __VA_ARGS__) \
  X (S##_tl, S, "t_l " #S, __VA_ARGS__) X (S##_tul, S, "t_ul " #S, __VA_ARGS__) \
  X (S##_tll, S, "t_ll " #S, __VA_ARGS__) X (S##_tull, S, "t_ull " #S, __VA_ARGS__) \
  X (S##_te, S, "t_e " #S, __VA_ARGS__)
#define CONSTANTS2(X, ...) \
  X (EB, EB, "", __VA_ARGS__) X (0, 0, "", __VA_ARGS__) X (1, 1, "", __VA_ARGS__) \
  X (-1, -1, "", __VA_ARGS__) X (0x7fffffff, 0x7fffffff, "", __VA_ARGS__) \
  X (0xffffffffu, 0xffffffffu, "", __VA_ARGS__) X (1L, 1L, "", __VA_ARGS__)

static int rows;

/* One row: its type, its parameters (empty ones left out) and the
** expression. */
static void row (const char *type, const char *p1, const char *p2, const char *p3, const char *expr)
{
  const char *ps[3];
  char params[256] = "";
  int i;
  ps[0] = p1;
  ps[1] = p2;
  ps[2] = p3;
  for (i = 0; i < 3; i++) {
    if (ps[i][0] != '\0') {
      if (params[0] != '\0') strcat (params, ", ");
      strcat (params, ps[i]);
    }
  }
  printf ("%s row%d (%s) { %s r = %s; return r; }\n", type, ++rows, params[0] != '\0' ? params : "void", type,
          expr);
}

#define BIN(op, lg, lc, lp, rg, rc, rp) row (TYPENAME (lg op rg), lp, rp, "", #lc " " #op " " #rc);
#define CMP(op, lg, lc, lp, rg, rc, rp) row ("bool", lp, rp, "", #lc " " #op " " #rc);
#define ASSIGN(op, lg, lc, lp, rg, rc, rp) row (TYPENAME (lg op rg), lp, rp, "", "(" #lc " " #op " " #rc ")");
#define UNARY(op, g, c, p) row (TYPENAME (op g), p, "", "", #op #c);

/* A pair of operands: the binary operators and ?:, and with a variable on
** the left the compound assignments. */
#define PAIR(rg, rc, rp, lg, lc, lp) \
  BIN (*, lg, lc, lp, rg, rc, rp) BIN (/, lg, lc, lp, rg, rc, rp) BIN (%, lg, lc, lp, rg, rc, rp) \
  BIN (+, lg, lc, lp, rg, rc, rp) BIN (-, lg, lc, lp, rg, rc, rp) BIN (<<, lg, lc, lp, rg, rc, rp) \
  BIN (>>, lg, lc, lp, rg, rc, rp) BIN (&, lg, lc, lp, rg, rc, rp) BIN (^, lg, lc, lp, rg, rc, rp) \
  BIN (|, lg, lc, lp, rg, rc, rp) \
  CMP (<, lg, lc, lp, rg, rc, rp) CMP (>, lg, lc, lp, rg, rc, rp) CMP (<=, lg, lc, lp, rg, rc, rp) \
  CMP (>=, lg, lc, lp, rg, rc, rp) CMP (==, lg, lc, lp, rg, rc, rp) CMP (!=, lg, lc, lp, rg, rc, rp) \
  row (TYPENAME (c ? lg : rg), "bool c", lp, rp, "c ? " #lc " : " #rc);
#define ASSIGNMENTS(rg, rc, rp, lg, lc, lp) \
  PAIR (rg, rc, rp, lg, lc, lp) \
  ASSIGN (*=, lg, lc, lp, rg, rc, rp) ASSIGN (/=, lg, lc, lp, rg, rc, rp) ASSIGN (%=, lg, lc, lp, rg, rc, rp) \
  ASSIGN (+=, lg, lc, lp, rg, rc, rp) ASSIGN (-=, lg, lc, lp, rg, rc, rp) ASSIGN (<<=, lg, lc, lp, rg, rc, rp) \
  ASSIGN (>>=, lg, lc, lp, rg, rc, rp) ASSIGN (&=, lg, lc, lp, rg, rc, rp) ASSIGN (^=, lg, lc, lp, rg, rc, rp) \
  ASSIGN (|=, lg, lc, lp, rg, rc, rp)
#define LEFT_VARIABLE(lg, lc, lp, unused) \
  UNARY (-, lg, lc, lp) UNARY (+, lg, lc, lp) UNARY (~, lg, lc, lp) \
  VARIABLES2 (ASSIGNMENTS, b, lg, lc, lp) CONSTANTS2 (ASSIGNMENTS, lg, lc, lp)
#define LEFT_CONSTANT(lg, lc, lp, unused) \
  UNARY (-, lg, lc, lp) UNARY (+, lg, lc, lp) UNARY (~, lg, lc, lp) \
  VARIABLES2 (PAIR, b, lg, lc, lp) CONSTANTS2 (PAIR, lg, lc, lp)

int main (void)
{
  bool c = 0;
  short a_s = 0, b_s = 0;
  unsigned short a_us = 0, b_us = 0;
  int a_i = 0, b_i = 0;
  unsigned int a_u = 0, b_u = 0;
  long a_l = 0, b_l = 0;
  unsigned long a_ul = 0, b_ul = 0;
  long long a_ll = 0, b_ll = 0;
  unsigned long long a_ull = 0, b_ull = 0;
  enum e a_e = EA, b_e = EA;
  t_s a_ts = 0, b_ts = 0;
  t_us a_tus = 0, b_tus = 0;
  t_i a_ti = 0, b_ti = 0;
  t_u a_tu = 0, b_tu = 0;
  t_l a_tl = 0, b_tl = 0;
  t_ul a_tul = 0, b_tul = 0;
  t_ll a_tll = 0, b_tll = 0;
  t_ull a_tull = 0, b_tull = 0;
  t_e a_te = EA, b_te = EA;
  printf ("%s\n", STRING (DECLARATIONS));
  VARIABLES (LEFT_VARIABLE, a, 0) CONSTANTS (LEFT_CONSTANT, 0)
  return 0;
}
