/*
** nameChecks.cpp: naming-convention checks (see nameChecks.h).
*/
#include "nameChecks.h"

#include <cctype>

#include "context.h"
#include "cstring.h"
#include "ctype.h"
#include "fileloc.h"
#include "llerror.h"
#include "message.h"
#include "sRef.h"
#include "typeIdSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"

/* ------------------------------------------------------------------ */
/* Tables                                                              */
/* ------------------------------------------------------------------ */

/* Sorted in byte order: searched with cstring_bsearch. */
static const char *const cppWords[] = {
    "and",      "and_eq",    "asm",       "bitand",       "bitor",  "bool",     "catch",
    "class",    "compl",     "const_class", "delete",     "dynamic_cast", "false", "friend",
    "inline",   "mutable",   "namespace", "new",          "not",    "not_eq",   "operator",
    "or",       "or_eq",     "overload",  "private",      "protected", "public", "reinterpret_cast",
    "static_cast", "template", "this",    "throw",        "true",   "try",      "typeid",
    "using",    "virtual",   "xor",       "xor_eq"};

// Must stay in byte order too, because reservedRule searches it by halving. In that order capitals
// come before '_' and '_' before small letters, so "SIGTERM" stands before "SIG_DFL".
static const char *const reservedNames[] = {
    "BUFSIZ", "CHAR_BIT", "CHAR_MAX", "CHAR_MIN", "CLOCKS_PER_SEC", "DBL_DIG", "DBL_EPSILON",
    "DBL_MANT_DIG", "DBL_MAX", "DBL_MAX_10_EXP", "DBL_MAX_EXP", "DBL_MIN", "DBL_MIN_10_EXP",
    "DBL_MIN_EXP", "EXIT_FAILURE", "EXIT_SUCCESS", "FILE", "FILENAME_MAX", "FLT_DIG",
    "FLT_EPSILON", "FLT_MANT_DIG", "FLT_MAX", "FLT_MAX_10_EXP", "FLT_MAX_EXP", "FLT_MIN",
    "FLT_MIN_10_EXP", "FLT_MIN_EXP", "FLT_RADIX", "FLT_ROUNDS", "FOPEN_MAX", "HUGE_VAL",
    "INT_MAX", "INT_MIN", "LDBL_DIG", "LDBL_EPSILON", "LDBL_MANT_DIG", "LDBL_MAX",
    "LDBL_MAX_10_EXP", "LDBL_MAX_EXP", "LDBL_MIN", "LDBL_MIN_10_EXP", "LDBL_MIN_EXP",
    "LONG_MAX", "LONG_MIN", "L_tmpnam", "MB_CUR_MAX", "MB_LEN_MAX", "NDEBUG", "NULL",
    "RAND_MAX", "SCHAR_MAX", "SCHAR_MIN", "SEEK_CUR", "SEEK_END", "SEEK_SET", "SHRT_MAX",
    "SHRT_MIN", "SIGABRT", "SIGFPE", "SIGILL", "SIGINT", "SIGSEGV", "SIGTERM", "SIG_DFL",
    "SIG_ERR", "SIG_IGN", "TMP_MAX", "UCHAR_MAX", "UINT_MAX", "ULONG_MAX", "USHRT_MAX",
    "abort", "abs", "asctime", "assert", "atexit", "atof", "atoi", "atol", "bsearch",
    "calloc", "clearerr", "clock", "clock_t", "ctime", "currency_symbol", "decimal_point",
    "difftime", "div", "div_t", "errno", "exit", "fclose", "feof", "ferror", "fflush",
    "fgetc", "fgetpos", "fgets", "fopen", "fpos_t", "fprintf", "fputc", "fputs",
    "frac_digits", "fread", "free", "freopen", "fscanf", "fseek", "fsetpos", "ftell",
    "fwrite", "getc", "getchar", "getenv", "gets", "gmtime", "grouping", "int_curr_symbol",
    "int_frac_digits", "jmp_buf", "labs", "lconv", "ldiv", "ldiv_t", "localeconv",
    "localtime", "longjmp", "malloc", "mblen", "mbstowcs", "mbtowc", "mktime",
    "mon_decimal_point", "mon_grouping", "mon_thousands_sep", "n_cs_precedes",
    "n_sep_by_space", "n_sign_posn", "negative_sign", "offsetof", "p_cs_precedes",
    "p_sep_by_space", "p_sign_posn", "perror", "positive_sign", "printf", "ptrdiff_t",
    "putc", "putchar", "puts", "qsort", "raise", "rand", "realloc", "remove", "rename",
    "rewind", "scanf", "setbuf", "setjmp", "setlocale", "setvbuf", "sig_atomic_t", "signal",
    "size_t", "sprintf", "srand", "sscanf", "stderr", "stdin", "stdout", "system",
    "thousands_sep", "time", "time_t", "tm", "tm_hour", "tm_isdst", "tm_mday", "tm_min",
    "tm_mon", "tm_sec", "tm_wday", "tm_yday", "tm_year", "tmpfile", "tmpnam", "ungetc",
    "va_arg", "va_end", "va_list", "va_start", "vfprintf", "vprintf", "vsprintf", "wchar_t",
    "wcstombs", "wctomb"};

// The counts are taken from the tables themselves, so the searches cover the whole table after a
// word is added.
static const int numCppWords = (int)(sizeof(cppWords) / sizeof(cppWords[0]));
static const int numReservedNames = (int)(sizeof(reservedNames) / sizeof(reservedNames[0]));
// A forgotten comma would silently join two neighbouring literals into one word; the fixed counts
// turn that into a compile error. Adding or removing a word means changing the number here as
// well.
static_assert(sizeof(cppWords) / sizeof(cppWords[0]) == 39, "39 C++ words");
static_assert(sizeof(reservedNames) / sizeof(reservedNames[0]) == 200, "200 library names");

/* Math stems of the f/l suffix rule, by the length of the suffixed name. */
static const char *const mathStems4[] = {"cos", "sin", "tan", "exp", "log", "pow", NULL};
// Each stem is one character shorter than the names this table serves: "acos" stands for "acosf"
// and "acosl", both of length 5. A stem of another length would never match correctly, because
// reservedRule picks the table by name length.
static const char *const mathStems5[] = {"acos", "asin", "atan", "cosh", "sinh", "sqrt",
                                         "ceil", "fabs", "fmod", "tanh", "modf", NULL};
static const char *const mathStems6[] = {"atan2", "floor", "frexp", "ldexp", "log10", NULL};

/* The exclusion flags in the order they are tried. */
static const flagcode exclusionFlags[] = {
    FLG_MACROVARPREFIXEXCLUDE,   FLG_TAGPREFIXEXCLUDE,    FLG_ENUMPREFIXEXCLUDE,
    FLG_FILESTATICPREFIXEXCLUDE, FLG_GLOBALPREFIXEXCLUDE, FLG_TYPEPREFIXEXCLUDE,
    FLG_EXTERNALPREFIXEXCLUDE,   FLG_UNCHECKEDMACROPREFIXEXCLUDE, FLG_LOCALPREFIXEXCLUDE,
    FLG_CONSTPREFIXEXCLUDE,      FLG_ITERPREFIXEXCLUDE};

/* ------------------------------------------------------------------ */
/* Small helpers                                                       */
/* ------------------------------------------------------------------ */

static bool isUpper(char c) { return isupper((unsigned char)c) != 0; }
// The cast matters in all four helpers: the <cctype> functions are undefined for negative values
// other than EOF, which a signed char above 127 would give.
static bool isLower(char c) { return islower((unsigned char)c) != 0; }
static bool isDigit(char c) { return isdigit((unsigned char)c) != 0; }
static bool isAlpha(char c) { return isalpha((unsigned char)c) != 0; }

/* The character at position pos counted from 1 ('\0' past the end). */
static char charAt(const char *s, int pos) {
  // Positions past the end yield '\0', which belongs to none of the letter or digit classes, so
  // the rules below can ask for the third or fourth character of a short name without a length
  // test.
  int len = cstring_length(s);
  return pos >= 1 && pos <= len ? s[pos - 1] : '\0';
}

/* A prefix flag is set when it is on (giving it with either sign turns
** it on) and holds a pattern. */
static bool prefixIsSet(flagcode f) { return context_getFlag(f) && context_getString(f) != NULL; }

/* A flag-controlled naming report; text consumed. */
static bool nameReport(flagcode f, cstring text, fileloc loc) {
  // The callers take true to mean that the message was printed, and mark the entry with a name
  // error only then.
  return llerror_optReport(f, text, loc);
}

static bool nameHintReport(flagcode f, cstring text, const char *hint, fileloc loc) {
  // Suppression is settled here, before the hint is copied. On this path the text has to be freed,
  // since it is not handed on; the suppression is still recorded for the flag.
  if (context_suppressFlagMsg(f, loc)) {
    flagcode_recordSuppressed(f);
    cstring_free(text);
    return false;
  }
  return llerror_optGenHintError(f, text, cstring_copy(hint), loc);
}

// The mark is read by uentry_checkNaming, which passes over an entry that already has it. An entry
// is therefore not run through the naming checks again once one of its messages has been printed.
void uentry_setHasNameError(uentry e) {
  if (uentry_isValid(e)) e->hasNameError = 1;
}

/* ------------------------------------------------------------------ */
/* C++ words and reserved names                                        */
/* ------------------------------------------------------------------ */

bool nameChecks_checkCppName(const char *name, fileloc loc) {
  // True means a message was printed, not merely that the name is in the table: a suppressed
  // report also gives false.
  if (name == NULL || cstring_bsearch(name, cppWords, numCppWords) == NULL) return false;
  return nameReport(FLG_CPPNAMES, message("Name %s is a keyword or reserved word in C++", name), loc);
}

// Compares only the beginning of the name. The caller fixes the length and the last letter, and
// together these leave exactly stem plus suffix.
static bool hasStem(const char *name, const char *const *stems) {
  for (int i = 0; stems[i] != NULL; i++) {
    if (cstring_equalPrefix(name, stems[i])) return true;
  }
  return false;
}

/* The message of the first reserved-name rule that name breaks, or NULL. */
static const char *reservedRule(const char *name) {
  // The rules are tried from the exact table to the general patterns and the first hit decides the
  // message: "SIGINT" is in the table and so never reaches the SIG rule, while "strlen" is not and
  // falls to the str rule. Each text is used as a format with the name as its one argument, so a
  // new rule must hold exactly one %s.
  int len = cstring_length(name);
  if (cstring_bsearch(name, reservedNames, numReservedNames) != NULL) {
    return "Name %s is reserved for the standard library";
  }
  if (charAt(name, 1) == '_') {
    return "Name %s is in the implementation name space (any identifier beginning with underscore)";
  }
  // "E2BIG" and "EOF" match by their second character; "Error" does not, because 'r' is lowercase.
  if (charAt(name, 1) == 'E' && (isDigit(charAt(name, 2)) || isUpper(charAt(name, 2)))) {
    return "Name %s is reserved for future ANSI library extensions. Macros beginning with E and "
           "a digit or uppercase letter may be added to <errno.h>. (See ANSI, Section 4.13.1)";
  }
  // The rule is purely textual, so "total" is caught as "to" plus 't', while "is_open" passes
  // because '_' is not a lowercase letter. The bare names "is" and "to" pass as well.
  if ((cstring_equalPrefix(name, "is") || cstring_equalPrefix(name, "to")) && isLower(charAt(name, 3))) {
    return "Name %s is reserved for future ANSI library extensions.  Functions beginning with "
           "\"is\" or \"to\" and a lowercase letter may be added to <ctype.h>. (See ANSI, Section 4.13.2)";
  }
  if (len >= 4 && cstring_equalPrefix(name, "LC_") && isUpper(charAt(name, 4))) {
    return "Name %s is reserved for future ANSI library extensions.  Macros beginning with "
           "\"LC_\" and an uppercase letter may be added to <locale.h>. (See ANSI, Section 4.13.3)";
  }
  // The length test keeps an empty name from indexing before its start. For "sinf" the last letter
  // is 'f', the length 4 selects mathStems4 and the stem "sin" matches; "atan2l" has length 6 and
  // is found through "atan2".
  char last = len > 0 ? name[len - 1] : '\0';
  if ((last == 'f' || last == 'l') &&
      ((len == 4 && hasStem(name, mathStems4)) || (len == 5 && hasStem(name, mathStems5)) ||
       (len == 6 && hasStem(name, mathStems6)))) {
    return "Name %s is reserved for future ANSI library extensions.  The names of all existing "
           "functions in <math.h> suffixed with 'f' or 'l' may be added to <math.h>. (See ANSI, "
           "Section 4.13.4)";
  }
  // Two forms are covered: "SIGNEW" has its capital in position 4, "SIG_NEW" has '_' there and the
  // capital in position 5. "SIGnal" fits neither.
  if (cstring_equalPrefix(name, "SIG") &&
      (isUpper(charAt(name, 4)) || (charAt(name, 4) == '_' && len >= 5 && isUpper(charAt(name, 5))))) {
    return "Name %s is reserved for future ANSI library extensions.  Macros that begin with SIG "
           "and an uppercase letter or SIG_ and an uppercase letter may be added to <signal.h>. "
           "(See ANSI, Section 4.13.5)";
  }
  // An ordinary word such as "string" is caught here, since its fourth character 'i' is lowercase;
  // "str_len" is not.
  if (cstring_equalPrefix(name, "str") && isLower(charAt(name, 4))) {
    return "Name %s is reserved for future ANSI library extensions.  Functions that begin with "
           "\"str\" and a lowercase letter may be added to <stdlib.h> or <string.h>. (See ANSI, "
           "Section 4.13.7)";
  }
  if ((cstring_equalPrefix(name, "mem") || cstring_equalPrefix(name, "wcs")) && isLower(charAt(name, 4))) {
    return "Name %s is reserved for future ANSI library extensions.  Functions that begin with "
           "\"mem\" or \"wcs\" and a lowercase letter letter may be added to <string.h>. (See ANSI, "
           "Section 4.13.8)";
  }
  return NULL;
}

bool nameChecks_checkReserved(const char *name, fileloc loc) {
  // Names declared in system files or built in are exempt, because those are the places where
  // reserved names belong.
  if (name == NULL || fileloc_isSystemFile(loc) || fileloc_isBuiltin(loc)) return false;
  const char *rule = reservedRule(name);
  if (rule == NULL) return false;
  return nameReport(FLG_ANSIRESERVED, message(rule, name), loc);
}

/* ------------------------------------------------------------------ */
/* Namespace prefixes                                                  */
/* ------------------------------------------------------------------ */

bool nameChecks_matchClass(char c, char pc) {
  // Equality comes first, so a class symbol in a pattern also matches itself, and a character that
  // is no class symbol matches nothing but itself.
  if (c == pc) return true;
  switch (pc) {
    case '^': return isUpper(c);
    case '&': return isLower(c);
    case '?': return true;
    case '#': return isDigit(c);
    // '%' and '~' are negations, not letter classes: '_' and '7' pass both of them, whereas '^'
    // and '&' reject both.
    case '%': return !isUpper(c);
    case '~': return !isLower(c);
    case '$': return isAlpha(c);
    case '/': return isAlpha(c) || isDigit(c);
    default: return false;
  }
}

// Walks name and pattern together, one character per class. For "^%*" and "Foo", 'F' matches '^',
// the first 'o' matches '%', and '*' then holds the rest to '%', so the name fits; "FoO" fails at
// its last character. A null name or pattern counts as a match, which callers must rule out where
// a match is the offence.
bool nameChecks_matchPrefix(const char *name, const char *pattern) {
  if (name == NULL || pattern == NULL) return true;
  const char *n = name;
  for (const char *p = pattern; *p != '\0'; p++) {
    if (*p == '*') {
      if (p == pattern) return *n == '\0';  /* no class to repeat */
      // The star applies the class before it to everything left in the name, so pattern characters
      // after a star are not looked at.
      for (; *n != '\0'; n++) {
        if (!nameChecks_matchClass(*n, p[-1])) return false;
      }
      return true;
    }
    // The name ended first. That is accepted only when the class now due is starred and may occur
    // zero times: "F" fits "^%*", but "ab" does not fit "abc".
    if (*n == '\0') return p[1] == '*';
    if (!nameChecks_matchClass(*n, *p)) return false;
    n++;
  }
  // The pattern is used up, and whatever follows in the name is free, as it describes only a
  // prefix.
  return true;
}

// Words for the messages of nameChecks_checkPrefixes. Every prefix flag that ownPrefixFlag can
// return needs a case here, as does every one nameChecks_excludedPrefixFlag returns; other flags
// are a program error.
const char *nameChecks_prefixKindWord(flagcode f) {
  switch (f) {
    case FLG_MACROVARPREFIX: return "macro variable";
    case FLG_TAGPREFIX: return "tag";
    case FLG_ENUMPREFIX: return "enum member";
    case FLG_FILESTATICPREFIX: return "file static";
    case FLG_GLOBALPREFIX: return "global variable";
    case FLG_TYPEPREFIX: return "user-defined type";
    case FLG_EXTERNALPREFIX: return "external";
    case FLG_LOCALPREFIX: return "local variable";
    case FLG_UNCHECKEDMACROPREFIX: return "unchecked macro";
    case FLG_CONSTPREFIX: return "constant";
    case FLG_ITERPREFIX: return "iter";
    default: BADBRANCH;
  }
}

// Maps an exclusion flag to the prefix flag that holds the pattern it protects. A flag added to
// exclusionFlags needs a case here too, or the loop in nameChecks_checkPrefixes ends in the bad
// branch.
flagcode nameChecks_excludedPrefixFlag(flagcode f) {
  switch (f) {
    case FLG_MACROVARPREFIXEXCLUDE: return FLG_MACROVARPREFIX;
    case FLG_TAGPREFIXEXCLUDE: return FLG_TAGPREFIX;
    case FLG_ENUMPREFIXEXCLUDE: return FLG_ENUMPREFIX;
    case FLG_FILESTATICPREFIXEXCLUDE: return FLG_FILESTATICPREFIX;
    case FLG_GLOBALPREFIXEXCLUDE: return FLG_GLOBALPREFIX;
    case FLG_TYPEPREFIXEXCLUDE: return FLG_TYPEPREFIX;
    case FLG_EXTERNALPREFIXEXCLUDE: return FLG_EXTERNALPREFIX;
    case FLG_LOCALPREFIXEXCLUDE: return FLG_LOCALPREFIX;
    case FLG_UNCHECKEDMACROPREFIXEXCLUDE: return FLG_UNCHECKEDMACROPREFIX;
    case FLG_CONSTPREFIXEXCLUDE: return FLG_CONSTPREFIX;
    case FLG_ITERPREFIXEXCLUDE: return FLG_ITERPREFIX;
    default: BADBRANCH;
  }
}

/* The prefix flag of e before the fallbacks; INVALID_FLAG for a
** parameter passed by reference (no check) and SKIP_FLAG for an entry no
** rule covers. */
static flagcode ownPrefixFlag(uentry e) {
  // The order of the tests is the rule: the first that holds decides. Global variables also count
  // as variables, so they have to be recognised before the general variable test, which would give
  // them the local prefix.
  if (uentry_isExpandedMacro(e)) return FLG_UNCHECKEDMACROPREFIX;
  if (uentry_isAnyTag(e)) return FLG_TAGPREFIX;
  if (uentry_isEnumConstant(e)) return FLG_ENUMPREFIX;
  if (uentry_isDatatype(e)) return FLG_TYPEPREFIX;
  if (uentry_isFileStatic(e)) return FLG_FILESTATICPREFIX;
  if (uentry_isGlobalVariable(e)) return FLG_GLOBALPREFIX;
  if (uentry_isVariable(e)) {
    if (uentry_isRefParam(e)) return INVALID_FLAG;
    if (context_inMacro()) {
      // Inside a macro, only parameters that are not yield parameters take the local prefix; the
      // macro's other variables take the macro variable prefix.
      bool byValue = uentry_isAnyParam(e) && !uentry_isYield(e);
      return byValue ? FLG_LOCALPREFIX : FLG_MACROVARPREFIX;
    }
    return FLG_LOCALPREFIX;
  }
  if (uentry_isConstant(e)) return FLG_CONSTPREFIX;
  if (uentry_isIter(e)) return FLG_ITERPREFIX;
  if (uentry_isVisibleExternally(e)) return FLG_EXTERNALPREFIX;
  return SKIP_FLAG;
}

// Checks the name in both directions: it must fit the prefix of its own kind, and it must not look
// like a kind it does not belong to. Both parts use the flag left in own after the fallbacks, and
// each message printed marks the entry.
void nameChecks_checkPrefixes(uentry e) {
  if (uentry_isInvalid(e)) return;
  flagcode own = ownPrefixFlag(e);
  if (own == INVALID_FLAG) return;
  if (own == SKIP_FLAG) {
    llcontbug(message("What is it: %q", uentry_unparse(e)));
    return;
  }
  // Without an enum prefix, enum members are held to the rule for constants.
  if (own == FLG_ENUMPREFIX && !prefixIsSet(FLG_ENUMPREFIX)) own = FLG_CONSTPREFIX;
  // Works on the result of the step above, so an entry moved to the constant prefix can move on to
  // the external one. The external prefix may itself be unset; the first check is then skipped,
  // but own still steers the exclusions below.
  if ((uentry_isDatatype(e) || uentry_isGlobalVariable(e) || uentry_isEitherConstant(e)) &&
      !prefixIsSet(own)) {
    own = FLG_EXTERNALPREFIX;
  }

  // This string is freed at the end of the function, so a return added in between would have to
  // free it as well.
  cstring name = uentry_getName(e);
  fileloc loc = uentry_whereLast(e);
  if (prefixIsSet(own) && !nameChecks_matchPrefix(name, context_getString(own))) {
    if (nameReport(own, message("%s %s name is not consistent with %s namespace prefix \"%s\"",
                                uentry_ekindName(e), name, nameChecks_prefixKindWord(own),
                                context_getString(own)),
                   loc)) {
      uentry_setHasNameError(e);
    }
  }

  // The opposite test: a name of another kind that fits a guarded pattern is reported. With type
  // prefix "T^" and its exclusion on, a local variable "TIndex" matches 'T' and then '^' by its
  // 'I'. Several exclusions may hit one name, and each gives its own message.
  for (flagcode excl : exclusionFlags) {
    if (!context_getFlag(excl)) continue;
    flagcode guarded = nameChecks_excludedPrefixFlag(excl);
    if (own == guarded) continue;
    // Global variables, types and unchecked macros may carry the external prefix without a report,
    // even though their own kind is a different one.
    if (excl == FLG_EXTERNALPREFIXEXCLUDE &&
        (own == FLG_GLOBALPREFIX || own == FLG_TYPEPREFIX || own == FLG_UNCHECKEDMACROPREFIX)) {
      continue;
    }
    const char *pattern = context_getString(guarded);
    // Needed before the match, because nameChecks_matchPrefix answers true for a null pattern and
    // every name of another kind would then be reported.
    if (!prefixIsSet(guarded)) continue;
    if (!nameChecks_matchPrefix(name, pattern)) continue;
    if (nameReport(excl, message("%s %s name is not a %s (it is a %s), but matches the %s namespace prefix \"%s\"",
                                 uentry_ekindName(e), name, nameChecks_prefixKindWord(guarded),
                                 nameChecks_prefixKindWord(own), nameChecks_prefixKindWord(guarded), pattern),
                   loc)) {
      uentry_setHasNameError(e);
    }
  }
  cstring_free(name);
}

/* ------------------------------------------------------------------ */
/* National conventions                                                */
/* ------------------------------------------------------------------ */

cstring nameChecks_czechPrefix(const char *name) { return cstring_beforeChar(name, '_'); }

// Returns a new string that the caller frees: "listAdd" gives "list". A name that starts with a
// capital gives a prefix of length 0 and one without capitals gives null; nameChecks_checkSlovak
// treats both as having no prefix.
cstring nameChecks_slovakPrefix(const char *name) {
  if (name == NULL) return NULL;
  for (int i = 0; name[i] != '\0'; i++) {
    if (isUpper(name[i])) return cstring_prefix(name, i);
  }
  return NULL;
}

/* A national message under f at e's last location: the kind word and
** the printable name come first.  Sets the name error when printed. */
static bool nationalReport(uentry e, flagcode f, cstring text, const char *hint) {
  // A null hint selects the plain report. The text is given up on either path, so callers build it
  // in the call and do not free it.
  bool printed = hint == NULL ? nameReport(f, text, uentry_whereLast(e))
                              : nameHintReport(f, text, hint, uentry_whereLast(e));
  if (printed) uentry_setHasNameError(e);
  return printed;
}

/* Judges a non-empty prefix of e's name (the Czech and Slovak rules
** differ only in their words and access flags). */
static bool checkNationalPrefix(uentry e, flagcode f, bool report, const char *prefix, bool slovak) {
  // True means that the prefix is acceptable. Besides judging, this function can give the entry
  // access to the type its prefix names, and it does so whether or not report is set;
  // nameChecks_checkNational makes silent calls that rely on this.
  flagcode access = slovak ? FLG_ACCESSSLOVAK : FLG_ACCESSCZECH;
  bool mayAccess = context_getFlag(access) || context_getFlag(FLG_ACCESSCZECHOSLOVAK);
  const char *hint = slovak ? "Use +accessslovak to allow access to type <t> in functions named <t>_<name>."
                            : "Use +accessczech to allow access to type <t> in functions named <t>_<name>.";
  if (usymtab_existsTypeEither(prefix)) {
    ctype ct = usymtab_lookupType(prefix);
    if (ctype_isUA(ct)) {
      usymId tid = ctype_typeId(ct);
      // The prefix names an abstract type the current context cannot reach. For a function
      // "set_add" and an abstract type "set", the name is refused with a hint when no access flag
      // is on; when one is on, the type is added to the function's access types and the name
      // accepted.
      if (ctype_isAbstract(ct) && !context_couldHaveAccess(tid)) {
        if (!mayAccess) {
          if (report) {
            nationalReport(e, f,
                           slovak ? message("%s %q name violates Slovak naming convention. Slovak prefix %s "
                                            "names an abstract type that is not accessible.",
                                            uentry_ekindName(e), uentry_getName(e), prefix)
                                  : message("%s %q name violates Czech naming convention. Czech prefix %s "
                                            "names an abstract type that is not accessible.",
                                            uentry_ekindName(e), uentry_getName(e), prefix),
                           hint);
          }
          return false;
        }
        // Variables are accepted under the same flags but receive no access type.
        if (!uentry_isVariable(e)) uentry_addAccessType(e, tid);
      }
    } else if (ctype_isManifestBool(ct) && !context_canAccessBool()) {
      if (!mayAccess) {
        if (report) {
          nationalReport(e, f,
                         slovak ? message("%s %q name violates Slovak naming convention.  Type bool is not accessible.",
                                          uentry_ekindName(e), uentry_getName(e))
                                : message("%s %q name violates Czech naming convention. Type bool is not accessible.",
                                          uentry_ekindName(e), uentry_getName(e)),
                         hint);
        }
        return false;
      }
      if (!uentry_isVariable(e)) uentry_addAccessType(e, usymtab_getTypeId(context_getBoolName()));
    }
    // Every other known type is acceptable as a prefix, including abstract types that are already
    // accessible.
    return true;
  }
  // Reached only when the symbol table has no type of that name. The built-in type words count as
  // types here, so "int_max" passes the Czech rule and "intMax" the Slovak one.
  static const char *const baseTypes[] = {"int", "char", "short", "long", "unsigned", "signed", "float", "double"};
  for (const char *b : baseTypes) {
    if (cstring_equal(prefix, b)) return true;
  }
  // The last resort is the base name of the current file, accepted in place of a type name.
  if (cstring_equal(prefix, context_currentFileBase())) return true;
  if (report) {
    // No hint is given, since the access flags help only with prefixes that do name a type.
    nationalReport(e, f,
                   slovak ? message("%s %q name violates Slovak naming convention.  Slovak prefix %s is not the name of a type.",
                                    uentry_ekindName(e), uentry_getName(e), prefix)
                          : message("%s %q name violates Czech naming convention.  Czech prefix %s is not the name of a type.",
                                    uentry_ekindName(e), uentry_getName(e), prefix),
                   NULL);
  }
  return false;
}

/* A '_' anywhere but the second or third character of name. */
static bool hasBadUnderscore(const char *name) {
  // Indexes count from 0, so 1 and 2 are the second and third characters: "t_node" and "my_type"
  // pass, "list_node" fails at index 4 and "_node" at index 0. A null name passes.
  for (int i = 0; name != NULL && name[i] != '\0'; i++) {
    if (name[i] == '_' && i != 1 && i != 2) return true;
  }
  return false;
}

static bool hasUpper(const char *name) {
  for (int i = 0; name != NULL && name[i] != '\0'; i++) {
    if (isUpper(name[i])) return true;
  }
  return false;
}

// Tells whether the name of e fits the Czech rule; report only decides whether a misfit is also
// printed. Messages go out under f, except those about datatypes, which use FLG_CZECHTYPES
// whatever f is.
bool nameChecks_checkCzech(uentry e, flagcode f, bool report) {
  const char *raw = uentry_rawName(e);
  if (uentry_isDatatype(e)) {
    if (!hasBadUnderscore(raw)) return true;
    if (report) {
      nationalReport(e, FLG_CZECHTYPES,
                     message("%s %q name violates Czech naming convention.  Czech datatype names should not use the _ charater.",
                             uentry_ekindName(e), uentry_getName(e)),
                     NULL);
    }
    return false;
  }
  cstring prefix = nameChecks_czechPrefix(raw);
  // A name with a prefix is judged by that prefix alone; the checks further down ask whether an
  // unprefixed name should have had one.
  if (cstring_isNonEmpty(prefix)) {
    bool res = checkNationalPrefix(e, f, report, prefix, false);
    cstring_free(prefix);
    return res;
  }
  cstring_free(prefix);
  ctype t = uentry_getType(e);
  // A variable or constant of an abstract type the context can access is expected to carry the
  // type's name: a variable "s" of type "set" should begin with "set_".
  if ((uentry_isVariable(e) || uentry_isEitherConstant(e)) && ctype_isAbstract(t) &&
      context_couldHaveAccess(ctype_typeId(t))) {
    if (report) {
      nationalReport(e, f,
                     message("%s %q name is not consistent with Czech naming convention.  The name should begin with %s_",
                             uentry_ekindName(e), uentry_getName(e), ctype_unparse(t)),
                     NULL);
    }
    return false;
  }
  // A function or iterator without a prefix is a misfit as soon as the file has access to some
  // type, and the message lists those types as the candidates.
  if ((uentry_isFunction(e) || uentry_isIter(e)) && !typeIdSet_isEmpty(context_fileAccessTypes())) {
    if (report) {
      nationalReport(e, f,
                     message("%s %q name is not consistent with Czech naming convention.  Accessible types: %q",
                             uentry_ekindName(e), uentry_getName(e), typeIdSet_unparse(context_fileAccessTypes())),
                     NULL);
    }
    return false;
  }
  return true;
}

bool nameChecks_checkSlovak(uentry e, flagcode f, bool report) {
  const char *raw = uentry_rawName(e);
  if (uentry_isDatatype(e)) {
    // Datatype names are judged only while FLG_SLOVAK itself is on; otherwise they pass, whatever
    // f is.
    if (!context_getFlag(FLG_SLOVAK) || !hasUpper(raw)) return true;
    if (report) {
      nationalReport(e, FLG_SLOVAKTYPES,
                     message("%s %q name violates Slovak naming convention.  Slovak datatype names should not use uppercase letters.",
                             uentry_ekindName(e), uentry_getName(e)),
                     NULL);
    }
    return false;
  }
  cstring prefix = nameChecks_slovakPrefix(raw);
  if (cstring_isNonEmpty(prefix)) {
    bool res = checkNationalPrefix(e, f, report, prefix, true);
    cstring_free(prefix);
    return res;
  }
  cstring_free(prefix);
  // With no accessible types in the file there is no type whose name could be asked for, so an
  // unprefixed name passes.
  if (typeIdSet_isEmpty(context_fileAccessTypes())) return true;
  if (uentry_isFunction(e)) {
    if (report) {
      nationalReport(e, f,
                     message("%s %q name is not consistent with Slovak naming convention.  Accessible types: %q",
                             uentry_ekindName(e), uentry_getName(e), typeIdSet_unparse(context_fileAccessTypes())),
                     NULL);
    }
    return false;
  }
  ctype t = uentry_getType(e);
  // Unlike the Czech rule, this asks only for ctype_isUA, not whether the type is abstract or
  // accessible.
  if (ctype_isUA(t)) {
    if (report) {
      nationalReport(e, f,
                     message("%s %q name is not consistent with Slovak naming convention.  The name should begin "
                             "with %s followed by an uppercase letter.",
                             uentry_ekindName(e), uentry_getName(e), ctype_unparse(t)),
                     NULL);
    }
    return false;
  }
  return true;
}

void nameChecks_checkNational(uentry e) {
  // Static entries and entries without a real name are outside the conventions, as are tags and
  // enum members below.
  if (uentry_isInvalid(e) || uentry_isStatic(e) || !uentry_hasRealName(e)) return;
  if (uentry_isAnyTag(e) || uentry_isEnumConstant(e)) return;
  // One flag per convention, all chosen for the same kind of entry, so the checks further down
  // need not know the kind again.
  flagcode czech, slovak, both;
  if (uentry_isFunction(e) || uentry_isIter(e) || uentry_isEndIter(e)) {
    czech = FLG_CZECHFCNS, slovak = FLG_SLOVAKFCNS, both = FLG_CZECHOSLOVAKFCNS;
  } else if (uentry_isExpandedMacro(e)) {
    czech = FLG_CZECHMACROS, slovak = FLG_SLOVAKMACROS, both = FLG_CZECHOSLOVAKMACROS;
  } else if (uentry_isVariable(e)) {
    // A global variable with a configured prefix is left to nameChecks_checkPrefixes; holding it
    // to both rules could ask for two different beginnings.
    if (uentry_isGlobalVariable(e) && prefixIsSet(FLG_GLOBALPREFIX)) return;
    czech = FLG_CZECHVARS, slovak = FLG_SLOVAKVARS, both = FLG_CZECHOSLOVAKVARS;
  } else if (uentry_isConstant(e)) {
    czech = FLG_CZECHCONSTS, slovak = FLG_SLOVAKCONSTS, both = FLG_CZECHOSLOVAKCONSTS;
  } else if (uentry_isDatatype(e)) {
    czech = FLG_CZECHTYPES, slovak = FLG_SLOVAKTYPES, both = FLG_CZECHOSLOVAKTYPES;
  } else {
    // The condition is already known to be false here, so this always reports an entry kind that
    // no branch expected.
    llassert(uentry_isDatatype(e));
    return;
  }

  if (context_getFlag(czech)) {
    nameChecks_checkCzech(e, czech, true);
  } else if (uentry_isFunction(e) && context_getFlag(FLG_ACCESSCZECH)) {
    nameChecks_checkCzech(e, czech, false);
  }
  if (context_getFlag(slovak)) {
    nameChecks_checkSlovak(e, slovak, true);
  } else if (uentry_isFunction(e) && context_getFlag(FLG_ACCESSSLOVAK)) {
    nameChecks_checkSlovak(e, slovak, false);
  }
  if (context_getFlag(both)) {
    // Datatypes must satisfy the restrictions of both conventions at once, so they are scanned
    // here in one pass. The first offending character picks the message and ends the scan:
    // "list_Node" is reported for the '_' at index 4, not for the 'N'.
    if (uentry_isDatatype(e)) {
      const char *raw = uentry_rawName(e);
      for (int i = 0; raw != NULL && raw[i] != '\0'; i++) {
        const char *what = NULL;
        if (isUpper(raw[i])) {
          what = "%s %q name violates Czechoslovak naming convention.  Czechoslovak datatype names should not use uppercase letters.";
        } else if (raw[i] == '_' && i != 1 && i != 2) {
          what = "%s %q name violates Czechoslovak naming convention.  Czechoslovak datatype names should not use the _ charater.";
        }
        if (what != NULL) {
          nationalReport(e, FLG_CZECHOSLOVAKTYPES, message(what, uentry_ekindName(e), uentry_getName(e)), NULL);
          break;
        }
      }
    } else if (!nameChecks_checkCzech(e, both, false) && !nameChecks_checkSlovak(e, both, false)) {
      nationalReport(e, both,
                     message("%s %q name is not consistent with Czechoslovak naming convention.",
                             uentry_ekindName(e), uentry_getName(e)),
                     NULL);
    }
  }
}

/* ------------------------------------------------------------------ */
/* Prototype parameters                                                */
/* ------------------------------------------------------------------ */

void nameChecks_checkPrototypeParamNames(uentry fcn) {
  llassert(uentry_isFunction(fcn));
  // There are two modes. With a prefix configured, parameter names must begin with it; without
  // one, having a name at all is what gets reported.
  cstring prefix = prefixIsSet(FLG_PROTOPARAMPREFIX) ? context_getString(FLG_PROTOPARAMPREFIX) : NULL;
  if (prefix == NULL && !context_getFlag(FLG_PROTOPARAMNAME)) return;
  if (!uentry_isFunction(fcn)) return;
  uentryList params = uentry_getParams(fcn);
  if (uentryList_isUndefined(params) || uentryList_isVoid(params)) return;
  for (int i = 0; i < uentryList_size(params); i++) {
    uentry p = uentryList_getN(params, i);
    // Unnamed parameters satisfy both modes.
    if (!uentry_hasRealName(p)) continue;
    cstring name = uentry_getName(p);
    fileloc loc = uentry_whereLast(p);
    bool printed = false;
    if (prefix != NULL) {
      // The prefix is compared literally here, not as a pattern with classes, and this mode also
      // depends on FLG_NAMECHECKS.
      if (context_getFlag(FLG_NAMECHECKS) && !cstring_equalPrefix(name, prefix)) {
        printed = nameReport(FLG_PROTOPARAMPREFIX,
                             message("Declaration parameter name %s does not begin with protoparamprefix (%s)",
                                     name, prefix),
                             loc);
      }
    } else {
      // The message is given a copy because name is still freed at the end of each round.
      printed = nameReport(FLG_PROTOPARAMNAME, message("Declaration parameter has name: %q", cstring_copy(name)), loc);
    }
    // The mark goes on the parameter, not on the function.
    if (printed) uentry_setHasNameError(p);
    cstring_free(name);
  }
}

/* ------------------------------------------------------------------ */
/* Distinguishable names                                               */
/* ------------------------------------------------------------------ */

/* The significant length for e: one more for a tag (its stored name
** carries the tag prefix), unless there is no limit. */
static int significantLength(uentry e, flagcode f) {
  // A limit of 6 becomes 7 for a tag, so that six characters of its own name still count. Zero is
  // left alone because it means no limit.
  int n = context_getValue(f);
  if (n > 0 && uentry_isAnyTag(e)) n++;
  return n;
}

/* After a reported message: the other entry's location and its mark. */
static void showOther(uentry other) {
  // Marking the other entry as well keeps uentry_checkNaming from reporting the same pair again
  // from its side.
  uentry_showWhereDeclared(other);
  uentry_setHasNameError(other);
}

// Compares e with each global entry until the table answers null. One collision is printed in
// full; the next one only adds a note that there are more and ends the search.
static bool checkDistinctExternalName(uentry e) {
  int n = significantLength(e, FLG_EXTERNALNAMELEN);
  bool ignoreCase = context_getFlag(FLG_EXTERNALNAMECASEINSENSITIVE);
  const char *name = uentry_rawName(e);
  fileloc loc = uentry_whereLast(e);
  bool reported = false;
  uentry other;
  for (int i = 0; (other = usymtab_getGlobalEntrySafe(i)) != NULL; i++) {
    if (other == e) continue;
    const char *oname = uentry_rawName(other);
    cstring text = NULL;
    if (n == 0) {
      if (cstring_equalCaseInsensitive(name, oname)) {
        text = message("External identifier %q is not distinguishable from %q because alphabetical case is ignored",
                       uentry_getName(e), uentry_getName(other));
      }
    } else if (ignoreCase) {
      if (cstring_equalLenCaseInsensitive(name, oname, n)) {
        // The names agree when case is ignored; this second comparison finds out whether case was
        // the cause. With n = 6, "counter_a" and "counter_b" share "counte" exactly, while
        // "Counter_a" and "counter_b" agree only without case and get the other message.
        if (cstring_equalLen(name, oname, n)) {
          text = message("External identifier %q is not distinguishable from %q in the first %d characters (%q)",
                         uentry_getName(e), uentry_getName(other), n, cstring_prefix(name, n));
        } else {
          text = message("External identifier %q is not distinguishable from %q in the first %d characters "
                         "because alphabetical case is ignored",
                         uentry_getName(e), uentry_getName(other), n);
        }
      }
    } else if (cstring_equalLen(name, oname, n)) {
      text = message("External identifier %q is not distinguishable from %q in the first %d characters (%q)",
                     uentry_getName(e), uentry_getName(other), n, cstring_prefix(name, n));
    }
    if (text == NULL) continue;
    if (reported) {
      // This text is not handed to a report, so it has to be freed here.
      cstring_free(text);
      llerror_indentMsg(cstring_copy("One or more additional indistinguishable external names not reported"));
      break;
    }
    // A suppressed message leaves reported false, so the scan goes on and a later collision can
    // still be printed in full.
    if (nameReport(FLG_DISTINCTEXTERNALNAMES, text, loc)) {
      reported = true;
      showOther(other);
    }
  }
  return reported;
}

// Searches from the current scope level outwards to level 0 and stops at the first collision that
// is printed. A suppressed one does not stop the search.
static bool checkDistinctInternalName(uentry e) {
  int n = significantLength(e, FLG_INTERNALNAMELEN);
  bool ignoreCase = context_getFlag(FLG_INTERNALNAMECASEINSENSITIVE);
  bool lookalike = context_getFlag(FLG_INTERNALNAMELOOKALIKE);
  const char *name = uentry_rawName(e);
  int len = cstring_length(name);
  fileloc loc = uentry_whereLast(e);
  for (int level = usymtab_getLexLevel(); level >= 0; level--) {
    uentry other;
    for (int i = 0; (other = usymtab_getRefQuiet(level, i)) != NULL; i++) {
      if (other == e) continue;
      const char *oname = uentry_rawName(other);
      cstring text = NULL;
      switch (cstring_compareClass(name, oname, n, ignoreCase, lookalike)) {
        case 0:
          // Wholly equal names are left out, because the same name met again in another scope is
          // not a pair of names that could be confused.
          if (!cstring_equal(name, oname)) {
            text = message("Internal identifier %q is not distinguishable from %q in the first %d characters (%q)",
                           uentry_getName(e), uentry_getName(other), n, cstring_prefix(name, n));
          }
          break;
        case 2:
          // The limit is mentioned only when name is longer than it. With n = 31, "Index" has
          // length 5, so a clash with "index" is reported without a character count.
          text = n > 0 && len > n
                     ? message("Internal identifier %q is not distinguishable from %q in the first %d characters "
                               "without case sensitivity",
                               uentry_getName(e), uentry_getName(other), n)
                     : message("Internal identifier %q is not distinguishable from %q without case sensitivity",
                               uentry_getName(e), uentry_getName(other));
          break;
        case 3:
          text = n > 0 && len > n
                     ? message("Internal identifier %q is not distinguishable from %q in the first %d characters "
                               "except by lookalike characters",
                               uentry_getName(e), uentry_getName(other), n)
                     : message("Internal identifier %q is not distinguishable from %q except by lookalike characters",
                               uentry_getName(e), uentry_getName(other));
          break;
        default: break;
      }
      if (text != NULL && nameReport(FLG_DISTINCTINTERNALNAMES, text, loc)) {
        showOther(other);
        return true;
      }
    }
    if (level == 0) break;
  }
  return false;
}

// Runs the external comparison for non-static entries and the internal one only if that printed
// nothing, so at most one kind of collision is reported for e. It marks e itself, and callers need
// not look at the result.
bool usymtab_checkDistinctName(uentry e, bool isStatic) {
  fileloc loc = uentry_whereLast(e);
  if (uentry_isInvalid(e) || fileloc_isUndefined(loc)) return false;
  // The kind is read directly from loc, which is why undefined locations have to be turned away
  // first.
  if (fileloc_isBuiltin(loc) || loc->kind == FL_PREPROC) return false;
  bool reported = false;
  if (!isStatic && context_getFlag(FLG_DISTINCTEXTERNALNAMES)) reported = checkDistinctExternalName(e);
  if (!reported && context_getFlag(FLG_DISTINCTINTERNALNAMES)) reported = checkDistinctInternalName(e);
  if (reported) uentry_setHasNameError(e);
  return reported;
}

/* ------------------------------------------------------------------ */
/* The driver                                                          */
/* ------------------------------------------------------------------ */

void uentry_checkNaming(uentry e) {
  if (uentry_isInvalid(e) || uentry_isElipsisMarker(e)) return;
  // The mark is tested only on entry, so a single run may still print several messages about one
  // name, for example one for a C++ word and one for a prefix.
  if (!context_getFlag(FLG_NAMECHECKS) || e->hasNameError || uentry_isEndIter(e)) return;
  fileloc loc = uentry_whereLast(e);
  if (fileloc_isBuiltin(loc)) return;
  // Forward entries are passed over, with expanded macros as the exception.
  if (!uentry_isExpandedMacro(e) && uentry_isForward(e)) return;
  if (e->isPrivate || fileloc_isExternal(e->whereDefined)) return;

  // Decides which of the rule sets below applies. Variables are internal unless they have a valid
  // sRef in the global scope; functions, iterators and constants are internal when static;
  // expanded macros and remaining kinds such as datatypes count as external.
  bool internal;
  if (uentry_isExpandedMacro(e)) {
    internal = false;
  } else if (uentry_isVariable(e)) {
    sRef s = uentry_getSref(e);
    internal = !(sRef_isValid(s) && sRef_getScope(s) == globScope);
  } else if (uentry_isFunction(e) || uentry_isIter(e) || uentry_isEndIter(e) || uentry_isConstant(e)) {
    internal = uentry_isStatic(e);
  } else {
    internal = false;
  }

  if (!uentry_isExpandedMacro(e)) usymtab_checkDistinctName(e, internal);
  if (context_getFlag(FLG_CPPNAMES) && nameChecks_checkCppName(uentry_rawName(e), loc)) {
    uentry_setHasNameError(e);
  }
  // The raw name of a tag carries the tag prefix, so rules that look at fixed character positions
  // would not be reading the name itself.
  bool reservedApplies = uentry_hasRealName(e) && !uentry_isAnyTag(e);
  // The national conventions concern external names only, whereas the prefix check at the end is
  // run for both sorts.
  if (!internal) {
    nameChecks_checkNational(e);
    if (context_getFlag(FLG_ANSIRESERVED) && reservedApplies && nameChecks_checkReserved(uentry_rawName(e), loc)) {
      uentry_setHasNameError(e);
    }
  } else if (context_getFlag(FLG_ANSIRESERVEDINTERNAL) && reservedApplies &&
             nameChecks_checkReserved(uentry_rawName(e), loc)) {
    uentry_setHasNameError(e);
  }
  nameChecks_checkPrefixes(e);
}
