/*
** flags.cpp: the flag table, flag lookup, categories and the help texts
** about flags.
**
** The rows come from flags.def.  The only writable parts of a row are its
** two message counters, kept here beside the table.
*/
#include "basic.h"
#include "flags.h"
#include "llerror.h"
#include "cstring.h"
#include "message.h"
#include "general.h"
#include "context.h"

#include <string>
#include <vector>
#include <unordered_map>
#include <algorithm>

namespace {

// Answers questions about flags from one constant table in which the flag code is the row index,
// so many queries are a range check and an array access. User spellings reach a code through
// flags_lookup, which shortens words, strips separators and then tries real names, aliases and
// obsolete names in that order. The name map and the index tables are derived from the rows on
// first use. Some help texts find settings by switching the shared context between modes, so they
// change the context as they run. The message counters are filled one message at a time and read
// back by the summary.
struct flagRow {
  flagkind main;
  // FK_NONE when the flag belongs to one category only; the help text then prints a single
  // category.
  flagkind sub;
  int setsOthers;
  int alwaysTrue;
  int globalOnly;
  // Nonzero for flags that a mode sets. It makes the help text list a setting for each mode and
  // puts the flag into the table of flags_describeModes.
  int setByModes;
  // One of the ARG_ kinds. ARG_NUMBER and ARG_STRING rows also receive a dense index in
  // buildIndexTables.
  int argKind;
  const char *name;
  // Has to equal the position of the row, since lookups index the table by code; flags_checkTable
  // verifies it.
  int code;
  // NULL keeps the flag out of the sorted and full listings, though it can still be looked up by
  // name.
  const char *desc;
  // May be NULL. flagcode_getHint then falls back to desc, while flags_describeFull leaves the
  // hint out.
  const char *hint;
  int defaultOn;
  // A set of FLAGMODE_ bits, tested through s_modeBits by flagcode_inMode.
  unsigned modes;
};

// The initializers are positional, and the macro reorders its arguments to match the fields of
// flagRow. A change to the order of the fields needs the same change in the macro, or values of
// like type will trade places without an error.
const flagRow s_flags[] = {
#define FLAG(id, name, mainc, subc, arg, so, at, go, sbm, def, modes, desc, hint) \
  { mainc, subc, so, at, go, sbm, arg, name, id, desc, hint, def, (unsigned)(modes) },
#include "flags.def"
#undef FLAG
};

// Guards the array accesses that use a code below NUMFLAGS as index. It compares the number of
// rows only; their order is checked at run time by flags_checkTable.
static_assert(sizeof(s_flags) / sizeof(s_flags[0]) == NUMFLAGS, "one row per flag code");

// Both counter arrays are indexed by flag code and start at zero as static storage.
int s_reported[NUMFLAGS];
int s_suppressed[NUMFLAGS];

// name and desc are both NULL for kinds that exist but are not shown to users, so readers of the
// table test for NULL before using them.
struct categoryRow {
  flagkind kind;
  const char *name;
  const char *desc;
};

/* Named categories first (in the order help lists them), then the
** unnamed kinds, then the end row. */
const categoryRow s_categories[] = {
  { FK_ABSTRACT, "abstract", "abstraction violations, representation access" },
  { FK_ALIASING, "aliasing", "unexpected or dangerous aliasing" },
  { FK_ALLUSE, "alluse", "all declarations are used" },
  { FK_ANSI, "ansi", "violations of constraints imposed by ANSI/ISO standard" },
  { FK_ARRAYS, "arrays", "special checking involving arrays" },
  { FK_BOOLEANS, "booleans", "checking and naming of boolean types" },
  { FK_COMMENTS, "comments", "interpretation of stylized comments" },
  { FK_COMPLETE, "complete", "completely defined, used, or specified system" },
  { FK_CONTROLFLOW, "controlflow", "suspicious control structures" },
  { FK_DECLARATIONS, "declarations", "consistency of declarations" },
  { FK_DEFINITION, "definition", "undefined storage errors" },
  { FK_DIRECTORIES, "directories", "set directores" },
  { FK_DISPLAY, "display", "control what is displayed" },
  { FK_EFFECT, "effect", "statements with no effects" },
  { FK_ERRORS, "errors", "control expected errors, summary reporting" },
  { FK_EXPORT, "export", "control what may be exported" },
  { FK_EXPOSURE, "exposure", "representation exposure" },
  { FK_FILES, "files", "control system files" },
  { FK_FORMAT, "format", "control format of warning messages" },
  { FK_GLOBALS, "globals", "use of global and file static variables" },
  { FK_HEADERS, "headers", "control inclusion and generation of header files" },
  { FK_HELP, "help", "on-line help" },
  { FK_IMPLICIT, "implicit", "control implicit annotations and interpretations" },
  { FK_INITIALIZATIONS, "initializations", "initialization files" },
  { FK_ITERATORS, "iterators", "checking iterator definitions and uses" },
  { FK_LEAKS, "leaks", "memory leaks" },
  { FK_LIBRARIES, "libraries", "loading and dumping of user and standard libraries" },
  { FK_LIMITS, "limits", "violations of set limits" },
  { FK_MACROS, "macros", "expansion, definition and use of macros" },
  { FK_MEMORY, "memory", "memory management" },
  { FK_MODIFICATION, "modification", "modification errors" },
  { FK_NAMES, "names", "naming conventions and limits" },
  { FK_NULL, "null", "misuses of null pointers" },
  { FK_NUMBERS, "numbers", "control type-checking of numeric types" },
  { FK_OPERATIONS, "operations", "checking of primitive operations" },
  { FK_PARAMETERS, "parameters", "function and macro parameters" },
  { FK_PERFORMANCE, "performance", "speeding up checking" },
  { FK_POINTERS, "pointers", "pointers" },
  { FK_PREDICATES, "predicates", "condition test expressions" },
  { FK_PREFIXES, "prefixes", "set naming prefixes and control checking" },
  { FK_PREPROC, "preproc", "defines and undefines for the preprocessor" },
  { FK_PROTOTYPES, "prototypes", "function prototypes" },
  { FK_RELEASED, "released", "using storage that has been deallocated" },
  { FK_RETURNVALS, "returnvals", "ignored return values" },
  { FK_SPECIFICATIONS, "specifications", "checks involving .kvi specifications" },
  { FK_SUPPRESS, "suppress", "local and global suppression of messages" },
  { FK_TYPEEQUIVALENCE, "typeequivalence", "control what types are equivalent" },
  { FK_UNDEFINED, "undefined", "code with undefined or implementation-defined behavior" },
  { FK_UNRECOGNIZED, "unrecognized", "unrecognized identifiers" },
  { FK_UNCONSTRAINED, "unconstrained", "checking in the presence of unconstrained functions" },
  { FK_HIDDEN6, NULL, NULL },
  { FK_HIDDEN35, NULL, NULL },
  { FK_HIDDEN36, NULL, NULL },
  { FK_HIDDEN33, NULL, NULL },
  { FK_HIDDEN55, NULL, NULL },
  { FK_NONE, NULL, NULL },
};

const int NUMCATEGORIES = (int)(sizeof(s_categories) / sizeof(s_categories[0]));
// 50 named rows, 5 hidden kinds and the FK_NONE row make 56, so a category added or dropped here
// has to be matched by a new number.
static_assert(sizeof(s_categories) / sizeof(s_categories[0]) == 56, "56 category rows");

const char *const s_modeNames[NUMMODES] = { "weak", "standard", "checks", "strict" };
// Runs parallel to s_modeNames: entry i holds the bit of the mode named by entry i there, so both
// have to be changed together.
const unsigned s_modeBits[NUMMODES] = { FLAGMODE_WEAK, FLAGMODE_STANDARD, FLAGMODE_CHECKS, FLAGMODE_STRICT };

/* Index tables of the number and string flags, built on first use. */
const int NUMVALUEFLAGS = 12;
// Checked against the table when the indexes are built, so adding a string flag to flags.def means
// raising this number too.
const int NUMSTRINGFLAGS = 21;

// Filled by buildIndexTables and empty until then, so the accessors call that function before
// reading.
std::vector<int> s_valueIndex;   /* per flag: index or -1 */
std::vector<int> s_stringIndex;
bool s_indexBuilt = false;

void buildIndexTables(void)
{
  if (s_indexBuilt) {
    return;
  }
  // Set before the work, so the tables are built at most once even when a count check below
  // reports a mismatch.
  s_indexBuilt = true;
  s_valueIndex.assign(NUMFLAGS, -1);
  s_stringIndex.assign(NUMFLAGS, -1);
  int nv = 0, ns = 0;
  for (int i = 0; i < NUMFLAGS; i++) {
    if (s_flags[i].argKind == ARG_NUMBER) {
      // Indexes are handed out in table order without gaps: the third number flag gets 2, whatever
      // its flag code. Moving rows in flags.def can therefore change them.
      s_valueIndex[i] = nv++;
    } else if (s_flags[i].argKind == ARG_STRING) {
      s_stringIndex[i] = ns++;
    }
  }
  if (nv != NUMVALUEFLAGS) {
    llbug(message("number of value flags: %d (expected %d)", nv, NUMVALUEFLAGS));
  }
  if (ns != NUMSTRINGFLAGS) {
    llbug(message("number of string flags: %d (expected %d)", ns, NUMSTRINGFLAGS));
  }
}

/* The name table of the lookup, built on first use. */
const std::unordered_map<std::string, int> &nameTable(void)
{
  static std::unordered_map<std::string, int> table;
  if (table.empty()) {
    // The loop runs backwards because a later assignment replaces an earlier one. If rows 5 and 9
    // shared a name, 9 would be stored first and then overwritten by 5.
    for (int i = NUMFLAGS - 1; i >= 0; i--) {
      table[s_flags[i].name] = i; /* the first row of a name wins */
    }
  }
  return table;
}

// Takes an int and returns NULL for a kind without a row, which flags_printCategory treats as an
// internal error.
const categoryRow *categoryRowOf(int kind)
{
  for (int i = 0; i < NUMCATEGORIES; i++) {
    if (s_categories[i].kind == kind) {
      return &s_categories[i];
    }
  }
  return NULL;
}

struct pair { const char *from; const char *to; };

// The order matters because each pair is applied to the whole name before the next.
// "unconstrained" has to come before "unconst", which would otherwise turn it into "unconrained".
// A replacement must also be no longer than its word and must not contain it, since canonicalize
// works in place and repeats until the word is gone.
const pair s_canonical[] = {
  { "function", "fcn" }, { "variable", "var" }, { "constant", "const" },
  { "iterator", "iter" }, { "parameter", "param" }, { "unrecognized", "unrecog" },
  { "qualifier", "qual" }, { "declaration", "decl" }, { "globals", "globs" },
  { "modifies", "mods" }, { "modify", "mod" }, { "pointer", "ptr" },
  { "implies", "imp" }, { "implicit", "imp" }, { "implied", "imp" },
  { "unconstrained", "uncon" }, { "unconst", "uncon" }, { "memory", "mem" },
  { "length", "len" }, { "return", "ret" }, { "system", "sys" },
};

// Compared after canonicalize has run, so the left side has to be in shortened form without
// separators, such as "globuncon". The right side goes straight to findName and has to be the
// exact name in the flag table.
const pair s_aliases[] = {
  { "pred", "predbool" },
  { "modobserverstrict", "modobserveruncon" },
  { "czechnames", "czech" },
  { "slovaknames", "slovak" },
  { "czechoslovaknames", "czechoslovak" },
  { "globunspec", "globuse" },
  { "globuncon", "globuse" },
  { "modglobsunspec", "modglobsunchecked" },
  { "modglobsuncon", "modglobsunchecked" },
  { "modglobsnomods", "modglobsunchecked" },
  { "export", "exportany" },
  { "macrospec", "specmacros" },
  { "ansireservedlocal", "ansireservedinternal" },
  { "warnposix", "warnposixheaders" },
  { "defuse", "fcnuse" },
  { "macroundef", "macrounrecog" },
  { "showcol", "showcolumn" },
  { "intbool", "boolint" },
  { "intchar", "charint" },
  { "intenum", "enumint" },
  { "isolib", "ansilib" },
  { "isostrictlib", "strictlib" },
  { "ansistrictlib", "strictlib" },
  { "skipisoheaders", "skipansiheaders" },
  { "isoreserved", "ansireserved" },
  { "isoreservedinternal", "ansireservedinternal" },
  { "isolimits", "ansilimits" },
};

// Names that no longer select a flag, with the advice to print. They are compared in canonical
// form too, and only after real names and aliases have failed.
const pair s_obsolete[] = {
  { "accessunspec",
    "accessunspec flag is not supported by Garvek version 2.0 or later.  It has been "
    "replaced by accessmodule, accessfile and accessfunction to provide more precise "
    "control of accessibility of representations.  For more information, see garvek "
    "-help accessmodule" },
  { "staticmods",
    "staticmods flag is obsolete.  You probably want impcheckmodstatics.  For more "
    "information, see garvek -help impcheckmodstatics" },
  { "bool", "bool flag is obsolete.  It never really made sense in the first place." },
  { "ansi", "ansi flag is obsolete.  You probably want noparams and/or oldstyle." },
  { "stdio",
    "stdio flag is obsolete.  You may want strictlib or one of the gloabls checking "
    "flags.  For more information, see garvek -help strictlib or garvek -help flags "
    "globals" },
};

/* Rewrites name in place into its canonical spelling. */
void canonicalize(char *name)
{
  for (const pair &p : s_canonical) {
    size_t lf = strlen(p.from), lt = strlen(p.to);
    char *hit;
    while ((hit = strstr(name, p.from)) != NULL) {
      // In "nullpointer" the hit is at offset 4: "ptr" is written over "poi", then the text after
      // "pointer" moves up behind it. The + 1 moves the terminator along. Copying first is
      // harmless because the replacement does not reach the tail.
      memcpy(hit, p.to, lt);
      memmove(hit + lt, hit + lf, strlen(hit + lf) + 1);
    }
  }
  // Separators go last, so a word split by one is not shortened: "null-pointer" becomes "null-ptr"
  // and then "nullptr", but "poin-ter" ends as "pointer". The write position never passes the read
  // position, so one buffer is enough.
  char *w = name;
  for (char *r = name; *r != '\0'; r++) {
    if (*r != ' ' && *r != '-' && *r != '_') {
      *w++ = *r;
    }
  }
  *w = '\0';
}

// An exact match only; spelling variants have to be resolved by the caller first.
int findName(const char *name)
{
  const auto &t = nameTable();
  auto it = t.find(name);
  return it == t.end() ? INVALID_FLAG : it->second;
}

const char *plusMinus(bool on) { return on ? "+" : "-"; }

} // namespace

/*
** Row queries
*/

bool flagcode_isValid(flagcode f) { return f >= 0 && f < NUMFLAGS; }

const char *flagcode_unparse(flagcode f)
{
  if (!flagcode_isValid(f)) {
    return "<invalid flag>";
  }
  return s_flags[f].name;
}

const char *flagcode_description(flagcode f)
{
  return flagcode_isValid(f) ? s_flags[f].desc : NULL;
}

const char *flagcode_getHint(flagcode f)
{
  if (!flagcode_isValid(f)) {
    llbug(message("flagcode_getHint: invalid flag: %d", f));
    return NULL;
  }
  // A flag without a hint is explained by its description, so the result is NULL only if both are
  // missing.
  return s_flags[f].hint != NULL ? s_flags[f].hint : s_flags[f].desc;
}

flagkind flagcode_mainCategory(flagcode f) { return flagcode_isValid(f) ? s_flags[f].main : FK_NONE; }
flagkind flagcode_subCategory(flagcode f) { return flagcode_isValid(f) ? s_flags[f].sub : FK_NONE; }
bool flagcode_hasArgument(flagcode f) { return flagcode_isValid(f) && s_flags[f].argKind != ARG_NONE; }
bool flagcode_hasValue(flagcode f) { return flagcode_isValid(f) && s_flags[f].argKind == ARG_NUMBER; }
bool flagcode_hasString(flagcode f) { return flagcode_isValid(f) && s_flags[f].argKind == ARG_STRING; }
bool flagcode_isSpecial(flagcode f) { return flagcode_isValid(f) && s_flags[f].argKind == ARG_SPECIAL; }
bool flagcode_isModeFlag(flagcode f) { return flagcode_isValid(f) && s_flags[f].setByModes != 0; }
bool flagcode_isAlwaysTrue(flagcode f) { return flagcode_isValid(f) && s_flags[f].alwaysTrue != 0; }
bool flagcode_globalOnly(flagcode f) { return flagcode_isValid(f) && s_flags[f].globalOnly != 0; }
bool flagcode_setsOthers(flagcode f) { return flagcode_isValid(f) && s_flags[f].setsOthers != 0; }

bool flagcode_isNamePrefixFlag(flagcode f)
{
  // Relies on the order of the codes: within this range, every second flag counting from
  // FLG_MACROVARPREFIX is a prefix flag. Offset 2 qualifies and offset 1 does not, so inserting a
  // single flag into the range would shift the pattern.
  return f >= FLG_MACROVARPREFIX && f <= FLG_PROTOPARAMPREFIX && ((f - FLG_MACROVARPREFIX) % 2) == 0;
}

bool flagcode_isNamesFlag(flagcode f) { return flagcode_isValid(f) && s_flags[f].main == FK_NAMES; }

// Returns -1 for a flag that takes no number, so this can serve as a test. flagcode_stringIndex
// differs: it treats a flag without a string as an internal error.
int flagcode_valueIndex(flagcode f)
{
  buildIndexTables();
  if (!flagcode_isValid(f)) {
    return -1;
  }
  return s_valueIndex[f];
}

int flagcode_stringIndex(flagcode f)
{
  buildIndexTables();
  if (!flagcode_isValid(f) || s_stringIndex[f] < 0) {
    // flagcode_unparse accepts invalid codes, so the message can be built for those as well.
    llbug(message("Bad string flag: %s", flagcode_unparse(f)));
    BADBRANCH;
  }
  return s_stringIndex[f];
}

/*
** Defaults and modes
*/

bool flagcode_isDefaultOn(flagcode f) { return flagcode_isValid(f) && s_flags[f].defaultOn != 0; }

int flagcode_defaultValue(flagcode f)
{
  // The 12 cases match NUMVALUEFLAGS. A new number flag needs its own case here, or asking for its
  // default is reported as an internal error and gives 0.
  switch (f) {
  case FLG_LINELEN: return 80;
  case FLG_LIMIT: return -1;
  case FLG_EXPECT: return 0;
  case FLG_KVIEXPECT: return 0;
  case FLG_COMMENTCHAR: return '@';
  case FLG_EXTERNALNAMELEN: return 6;
  case FLG_INTERNALNAMELEN: return 31;
  case FLG_CONTROLNESTDEPTH: return 15;
  case FLG_STRINGLITERALLEN: return 509;
  case FLG_NUMSTRUCTFIELDS: return 127;
  case FLG_NUMENUMMEMBERS: return 127;
  case FLG_INCLUDENEST: return 8;
  default:
    llbug(message("Bad value flag: %s", flagcode_unparse(f)));
    return 0;
  }
}

unsigned flagcode_modes(flagcode f) { return flagcode_isValid(f) ? s_flags[f].modes : 0u; }

int flags_modeIndex(const char *name)
{
  if (name == NULL) {
    return -1;
  }
  for (int i = 0; i < NUMMODES; i++) {
    if (strcmp(name, s_modeNames[i]) == 0) {
      return i;
    }
  }
  return -1;
}

const char *flags_modeName(int index)
{
  return (index >= 0 && index < NUMMODES) ? s_modeNames[index] : NULL;
}

bool flagcode_inMode(flagcode f, const char *mode)
{
  int i = flags_modeIndex(mode);
  // An unknown or NULL mode name gives index -1, which has to be tested before it is used to pick
  // a bit.
  return i >= 0 && (flagcode_modes(f) & s_modeBits[i]) != 0;
}

bool flags_isModeName(const char *s) { return flags_modeIndex(s) >= 0; }

/*
** Counters
*/

void flagcode_recordError(flagcode f)
{
  if (!flagcode_isValid(f)) {
    llbug(message("flagcode_recordError: invalid flag: %d", f));
    return;
  }
  // Errors filed under FLG_WARNFLAGS are left out of the reported counts and so out of the
  // summary's totals. Suppressed messages have no such exception.
  if (f != FLG_WARNFLAGS) {
    s_reported[f]++;
  }
}

void flagcode_recordSuppressed(flagcode f)
{
  if (!flagcode_isValid(f)) {
    llbug(message("flagcode: %q", int_toString(f)));
    return;
  }
  s_suppressed[f]++;
}

int flagcode_numReported(flagcode f) { return flagcode_isValid(f) ? s_reported[f] : 0; }
int flagcode_numSuppressed(flagcode f) { return flagcode_isValid(f) ? s_suppressed[f] : 0; }

/*
** Lookup
*/

flagcode flags_lookup(char *name)
{
  if (name == NULL || name[0] == '\0') {
    return INVALID_FLAG;
  }
  // Decided on the first letter alone and before canonicalize, because the rest may be an argument
  // and not a flag name. "Dmy_macro" gives FLG_DEFINE with its text untouched; later it would have
  // lost the underscore.
  switch (name[0]) {
  case 'I': return FLG_INCLUDEPATH;
  case 'S': return FLG_SPECPATH;
  case 'D': return FLG_DEFINE;
  case 'U': return FLG_UNDEFINE;
  default: break;
  }

  // Rewrites the caller's buffer, so name has to be writable and a caller that wants the typed
  // spelling has to keep its own copy.
  canonicalize(name);

  // Real names come first, so an alias or obsolete entry spelled like an existing flag has no
  // effect.
  int f = findName(name);
  if (f != INVALID_FLAG) {
    return f;
  }
  for (const pair &a : s_aliases) {
    if (strcmp(name, a.from) == 0) {
      return findName(a.to);
    }
  }
  for (const pair &o : s_obsolete) {
    if (strcmp(name, o.from) == 0) {
      llerror_warning(cstring_copy(o.to));
      // Differs from INVALID_FLAG so that callers can tell a name already answered with a warning
      // from one that is unknown.
      return SKIP_FLAG;
    }
  }
  return INVALID_FLAG;
}

void flags_checkTable(void)
{
  for (int i = 0; i < NUMFLAGS; i++) {
    // A row out of place would make a lookup by code return another flag's data, so each mismatch
    // is reported with both numbers.
    if (s_flags[i].code != i) {
      llbug(message("*** ERROR: inconsistent flag %s / %d / %d", s_flags[i].name, s_flags[i].code, i));
    }
  }
}

/*
** Categories
*/

flagkind flagcategory_lookup(const char *name)
{
  if (name != NULL) {
    for (int i = 0; i < NUMCATEGORIES; i++) {
      // The unnamed rows have to be skipped before strcmp, which does not accept NULL.
      if (s_categories[i].name != NULL && strcmp(s_categories[i].name, name) == 0) {
        return s_categories[i].kind;
      }
    }
  }
  return FK_NONE;
}

const char *flagcategory_name(flagkind kind)
{
  const categoryRow *r = categoryRowOf(kind);
  return (r != NULL && r->name != NULL) ? r->name : "<No Category>";
}

int flagcategory_count(flagkind kind)
{
  int n = 0;
  for (int i = 0; i < NUMFLAGS; i++) {
    // A flag with two different categories counts in both, so the counts of all categories can add
    // up to more than the number of flags. One whose main and sub category are equal counts once.
    if (s_flags[i].main == kind || s_flags[i].sub == kind) {
      n++;
    }
  }
  return n;
}

bool flagcategory_hasRow(flagkind kind) { return categoryRowOf(kind) != NULL; }

/*
** Help texts
*/

cstring flags_describeFull(flagcode f)
{
  if (!flagcode_isValid(f)) {
    return cstring_copy("<invalid>");
  }
  const flagRow &r = s_flags[f];

  /* Show the defaults, whatever the options said. */
  context_resetAllFlags();

  // The text grows in steps: each message call below takes the text so far as its first argument
  // and s is set to the longer result.
  cstring s = cstring_copy(r.desc);

  if (r.sub != FK_NONE) {
    s = message("%q\nCategories: %s, %s", s, flagcategory_name(r.main), flagcategory_name(r.sub));
  } else {
    const categoryRow *c = categoryRowOf(r.main);
    if (c != NULL && c->name != NULL) {
      s = message("%q\nCategory: %s", s, c->name);
    }
  }

  if (r.setByModes) {
    for (int i = 0; i < NUMMODES; i++) {
      // The settings are found by entering each mode in the shared context and reading the flag
      // there, so the loop ends with the context in the last mode, "strict". The numbers and
      // strings read further down come from that same context.
      context_setMode(s_modeNames[i]);
      bool on = context_getFlag(f);
      if (i == 0) {
        s = message("%q\nMode Settings: %s %s", s, s_modeNames[i], plusMinus(on));
      } else {
        s = message("%q, %s %s", s, s_modeNames[i], plusMinus(on));
      }
    }
  } else {
    s = message("%q\nDefault Setting: %s", s, plusMinus(context_getFlag(f)));
  }

  // The choice picks the format string, and both forms take just s.
  s = message(r.globalOnly ? "%q\nSet globally only" : "%q\nSet locally", s);

  if (r.argKind == ARG_NUMBER) {
    // The value of this flag is a character code, '@' in flagcode_defaultValue, so it gets its own
    // wording and format.
    if (f == FLG_COMMENTCHAR) {
      s = message("%q\nCharacter Argument.  Default: %h", s, context_getValue(f));
    } else {
      s = message("%q\nNumeric Argument.  Default: %d", s, context_getValue(f));
    }
  } else if (r.argKind == ARG_STRING) {
    cstring val = context_getString(f);
    // A string flag may have no value at all, which is worded differently from one with a default.
    if (val != NULL) {
      s = message("%q\nString Argument.  Default: %s", s, val);
    } else {
      s = message("%q\nString Argument.  No default.", s);
    }
  }

  if (r.hint != NULL) {
    s = message("%q\n\3%s", s, r.hint);
  }
  return s;
}

bool flags_describe(const char *word)
{
  if (word == NULL) {
    return true;
  }
  bool named = true;
  cstring typed = cstring_copy(word);
  // Two copies are needed because flags_lookup rewrites its argument: canon is used for the
  // search, typed for showing the user what was entered.
  cstring canon = cstring_copy(word);
  flagcode f = flags_lookup(canon);

  if (f == SKIP_FLAG) {
    /* the obsolete-flag warning was printed */
  } else if (flagcode_isValid(f)) {
    /* A name written otherwise, or another name of the flag (warnposix
    ** for warnposixheaders), is told with the flag's own name. */
    const char *name = flagcode_unparse(f);
    // Compared with the typed text, not the rewritten one, so a spelling that differs only in
    // separators is also told the standard name.
    if (strcmp(name, typed) == 0) {
      llerror_msg(message("%s\n\3%q", name, flags_describeFull(f)));
    } else {
      llerror_msg(message("%s (standardized name: %s)\n\3%q", typed, name, flags_describeFull(f)));
    }
  } else if (flags_isModeName(canon)) {
    llerror_msg(message("%s: predefined mode (garvek -help modes shows the flags each mode sets)", canon));
  } else {
    llerror_msg(message("%s: <invalid flag>", typed));
    // The only path that yields false. An obsolete name returns true because flags_lookup has
    // already told the user about it.
    named = false;
  }
  cstring_free(typed);
  cstring_free(canon);
  return named;
}

cstringSList flags_sortedNames(void)
{
  cstringSList l = cstringSList_new();
  for (int i = 0; i < NUMFLAGS; i++) {
    if (s_flags[i].desc != NULL) {
      // The cast drops const to fit the list's parameter type. The name still belongs to the flag
      // table, so it must not be changed through the list.
      l = cstringSList_add(l, (cstring)s_flags[i].name);
    }
  }
  cstringSList_sort(l);
  return l;
}

namespace {

/* The sorted names without the list record, for the listings here. */
std::vector<const char *> sortedDescribedNames(void)
{
  std::vector<const char *> v;
  for (int i = 0; i < NUMFLAGS; i++) {
    if (s_flags[i].desc != NULL) {
      // These pointers lead into the flag table and stay valid for the whole run; nobody frees
      // them.
      v.push_back(s_flags[i].name);
    }
  }
  std::sort(v.begin(), v.end(), [](const char *a, const char *b) { return cstring_compare(a, b) < 0; });
  return v;
}

} // namespace

void flags_printAll(void)
{
  for (int i = 0; i < NUMFLAGS; i++) {
    const flagRow &r = s_flags[i];
    // The listing follows table order, not the alphabet, and leaves out flags without a
    // description as well as those of kind FK_HIDDEN55.
    if (r.desc != NULL && r.main != FK_HIDDEN55) {
      llerror_msg(message("%s --- %s", r.name, r.desc));
    }
  }
}

void flags_printFull(void)
{
  /* One message per flag, so that indentation never carries over from
  ** one flag's text to the next. */
  for (const char *name : sortedDescribedNames()) {
    // flags_lookup edits the text it is given and the table names are constant, so it gets a copy.
    cstring word = cstring_copy(name);
    flagcode f = flags_lookup(word);
    cstring_free(word);
    if (flagcode_isValid(f)) {
      llerror_msg(message("%s\n\3%q\n\n", name, flags_describeFull(f)));
    }
  }
}

void flags_printAlpha(void)
{
  cstringSList l = flags_sortedNames();
  // The width follows the configured line length: with a length of 80 the last argument is 55.
  cstringSList_printSpaced(l, 3, 1, context_getValue(FLG_LINELEN) - 25);
  cstringSList_free(l);
}

void flags_printCategories(void)
{
  for (int i = 0; i < NUMCATEGORIES; i++) {
    const categoryRow &c = s_categories[i];
    // The hidden kinds and the FK_NONE row have no description and drop out here.
    if (c.desc != NULL) {
      llerror_msg(message("%s (%d flags)\n\3%s", c.name, flagcategory_count(c.kind), c.desc));
    }
  }
}

void flags_printCategory(flagkind kind)
{
  const categoryRow *c = categoryRowOf(kind);
  if (c == NULL) {
    llbug(message("flags_printCategory: bad category: %d", (int)kind));
    return;
  }
  llerror_msg(message("%s (%d flags)\n\3%s\n\n", flagcategory_name(kind), flagcategory_count(kind),
                      c->desc));
  /* Each flag is its own message: indentation must not build up over the
  ** listing. */
  for (int i = 0; i < NUMFLAGS; i++) {
    // The same test as in flagcategory_count, so the number in the heading equals the number of
    // flags listed.
    if (s_flags[i].main == kind || s_flags[i].sub == kind) {
      llerror_msg(message("   %s\n\6%q", s_flags[i].name, flags_describeFull(i)));
    }
  }
}

void flags_describeModes(void)
{
  std::vector<int> shown;
  for (const char *name : sortedDescribedNames()) {
    int f = findName(name);
    // findName gives a negative code for an unknown name, which has to be ruled out before the
    // table is indexed.
    if (f >= 0 && s_flags[f].setByModes) {
      shown.push_back(f);
    }
  }

  // Indexed by flag code and not by position in shown. Bit m stands for mode m, so a flag that is
  // on in modes 0 and 3 holds 1 + 8 = 9.
  std::vector<unsigned> on(NUMFLAGS, 0);
  for (int m = 0; m < NUMMODES; m++) {
    context_setMode(s_modeNames[m]);
    for (int f : shown) {
      if (context_getFlag(f)) {
        on[f] |= 1u << m;
      }
    }
    // Undoes the mode before the next one is set, so that the settings of one mode do not show up
    // in the column of another.
    context_resetModeFlags();
  }

  std::string text = "Flag";
  // The heading starts its mode columns at offset 24, 9 characters each. Rows pad the name to 27,
  // so the first mark falls at offset 27, under the fourth letter of "weak", and the next at 36,
  // again 3 into its column. Since resize also cuts, a name longer than 27 characters is
  // shortened.
  text.resize(24, ' ');
  for (int m = 0; m < NUMMODES; m++) {
    std::string col = s_modeNames[m];
    col.resize(9, ' ');
    text += col;
  }
  for (int f : shown) {
    std::string name = s_flags[f].name;
    name.resize(27, ' ');
    text += "\n";
    text += name;
    for (int m = 0; m < NUMMODES; m++) {
      // Both strings are 9 characters long like the columns of the heading; a different length
      // would push the later marks out of line.
      text += (on[f] & (1u << m)) ? "+        " : "         ";
    }
  }
  text += "\n";
  llerror_msg(cstring_copy(text.c_str()));
}

void flags_printSummary(void)
{
  bool any = false;
  int totalReported = 0, totalSuppressed = 0;
  char buf[128];

  for (int i = 0; i < NUMFLAGS; i++) {
    // A flag appears if either counter is above zero, so one whose messages were all suppressed is
    // listed too.
    if (s_reported[i] > 0 || s_suppressed[i] > 0) {
      // The heading waits for the first row, so a run without messages prints nothing at all.
      if (!any) {
        llerror_msg(cstring_copy("\nError Type                Reported  Suppressed\n"
                                 "===================       ========  ========="));
        any = true;
      }
      totalReported += s_reported[i];
      totalSuppressed += s_suppressed[i];
      // %-23.23s both pads and cuts the name to 23 characters. With 32-bit numbers a row takes at
      // most 23 + 11 + 3 + 11 = 48 characters, which fits the buffer.
      snprintf(buf, sizeof(buf), "%-23.23s%7d   %9d", s_flags[i].name, s_reported[i], s_suppressed[i]);
      llerror_msg(cstring_copy(buf));
    }
  }
  if (any) {
    llerror_msg(cstring_copy("                          ========  ========="));
    // Uses the same format as the rows so that the totals line up under their columns.
    snprintf(buf, sizeof(buf), "%-23.23s%7d   %9d", "Total", totalReported, totalSuppressed);
    llerror_msg(cstring_copy(buf));
  }
}
