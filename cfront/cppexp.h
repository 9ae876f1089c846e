/*
** cppexp.h: the value of #if and #elif expressions.
**
** The expression text has already been macro-expanded (defined NAME is
** " 1 " or " 0 " by then); what is left are numbers, character constants,
** names (value 0), operators and parentheses.  Arithmetic is done in
** 64-bit integers, signed or unsigned by the usual rules.
*/
#ifndef GARVEK_CPPEXP_H
#define GARVEK_CPPEXP_H

#include "basic.h"

typedef struct {
  long long value;
  bool unsignedp;
} ppExpValue;

/* Evaluates text[0..len); 0 after any error (which has been reported). */
long long cppexp_evaluate(const char *text, size_t len);

/* Parses a character constant starting at the quote (or at 'L' of a wide
** constant); the value as #if sees it.  Used by the expression parser. */
long long cppexp_charConstant(const char *start, const char *end, const char **after);

/* Interprets one backslash escape of a character or string constant:
** *p points after the backslash and is moved past the escape; the
** character's value (may exceed a byte for wide constants). */
int cppexp_parseEscape(const char **p, const char *end, long long result_mask);

#endif
