/*
** context.cpp: the checking context.
**
** One record, gc, holds the flag state (current values, the values saved
** before the first control comment of the current file, which flags the
** user set and which comments changed), the number and string settings,
** the selected library, and where checking stands: the kind of context,
** the current function or macro, the clause stack, the include stack, the
** abstract-type access sets and the current function's globals and
** modifies sets.  The module access table lives in maccess.cpp.
*/
#include "basic.h"
#include "context.h"
#include "cstring.h"
#include "general.h"
#include "message.h"
#include "flags.h"
#include "llerror.h"
#include "fileloc.h"
#include "fileTable.h"
#include "flagMarker.h"
#include "clause.h"
#include "maccess.h"
#include "osd.h"
#include "typeIdSet.h"
#include "ctype.h"
#include "uentry.h"
#include "usymtab.h"
#include "sRef.h"
#include "sRefSet.h"
#include "globSet.h"
#include "guardSet.h"
#include "exprNode.h"
#include "exprChecks.h"
#include "macrocache.h"
#include "osdplace.h"

#include <string>
#include <vector>

/* The C parser's trace switch, when the parser was built with one. */
extern int yydebug __attribute__((weak));

/* The current folder, then Garvek's own library folder (when the program
** has one). */
cstring context_defaultHorvanPath(void) {
  // With no library folder the path is just "."; with a folder such as /opt/lib it becomes
  // ".;/opt/lib", the entries parted by a semicolon. The joined temporary lives until the full
  // expression ends, so its c_str() is still valid while cstring_copy reads it. The new string
  // ends up owned by the string slot through context_resetAllFlags.
  const std::string &lib = osd_garvekLibraryDir();
  return cstring_copy(lib.empty() ? "." : (".;" + lib).c_str());
}

/* Garvek's own library folder: the standard interface imports would ship
** there (empty when the program has no folder of its own). */
cstring context_defaultKviImportDir(void) {
  return cstring_copy(osd_garvekLibraryDir().c_str());
}

namespace {

// Sizes of the values and strings arrays. A flag that gains a number or a string needs an index
// below these; context_valueSlot and context_stringSlot turn an index outside the range into -1,
// and its setting would then be dropped.
const int NUMVALUEFLAGS = 12;
const int NUMSTRINGFLAGS = 21;
// Default name of the boolean type, which also serves as the sign that the user chose none:
// context_hasBoolTypeName compares the current name with it, and context_printBoolName then shows
// "boolean" in its place.
const char *const NOBOOLTYPE = "lltX_bool";

// The record mixes owned and borrowed pointers. context_destroyMod frees the owned ones and sets
// them to NULL; mods and globs belong to the entry of the current function and are just forgotten,
// so a new pointer field needs a decision about its owner there.
struct contextRecord {
  int linesprocessed;
  int speclinesprocessed;

  // Flag changes and ignore regions with the places where they take effect. The flags array knows
  // just the present value; this list is asked when a message concerns a place other than the
  // current one.
  flagMarkerList markers;

  /* marks */
  bool macroMissingParams; /* the scanner's macro mark */
  bool preprocessing;
  bool incommandline;
  // Tells that an ignore region is open at the current location. The markers describe the same
  // region by place, for messages about other locations, so opening or closing a region has to
  // change both.
  bool insuppressregion;
  // Raised when a special file is left for another file and lowered by context_exitFile. While it
  // is up, context_suppressFlagMsg asks the markers as well, even for the current location.
  bool inDerivedFile; /* the special-file mark */
  bool inImport;
  bool inheader;
  bool inMacroCache;
  bool protectVars;
  bool msgPrinted;
  bool showfunction;
  bool savedFlags;
  bool justpopped; /* the clause-change mark */
  // Raised by context_setFlag when one of the flags in flag_isExportFlag is turned on, and not
  // lowered when that flag goes off again. It lets context_maybeExport answer false at once in a
  // run that asked for no export checks.
  bool anyExports;

  flagcode library;

  // Place of the latest name scanned. It is owned here until context_takeSavedLocation gives it to
  // a caller or context_shiftSavedLocation moves it to the array below.
  fileloc saveloc;
  /* The saved locations set aside while a declarator's parameters and
  ** clauses are read, innermost last: a parameter that is itself a
  ** function declarator sets its own name aside above the outer one.
  ** A plain array of the record, so that it stays reachable when a fatal
  ** error ends the run. */
  fileloc *shifted;
  int nshifted;
  int shiftedSize;

  clauseStack clauses;
  // A copy of the top of clauses, NOCLAUSE when the stack is empty. Whatever changes the stack
  // must refresh it, because the exit functions decide by this field. NOCLAUSE is also the clause
  // of an inner block, so this value alone does not tell an open block from an empty stack.
  clause inclause;

  int numerrors;

  filelocStack locstack;
  fileTable ftab;

  sRef aliasAnnote;
  sRef aliasAnnoteAls;
  cstring msgAnnote;

  messageLog msgLog;
  macrocache mc;

  sRefSet mods;  /* borrowed from the current entry */
  // Three sets decide access to abstract types: facct holds what the current file may see, acct
  // what the current function or macro may see, and nacct the types whose access was withdrawn in
  // this file. nacct is subtracted when a function's own access list is merged in, so a withdrawal
  // outweighs the list.
  typeIdSet facct;
  typeIdSet acct;
  typeIdSet nacct;
  globSet globs;      /* borrowed from the current entry */
  // Globals met so far in the current function. It is emptied on entry, filled by
  // context_recordUsedGlobal and compared with the declared globals at the end of the function, to
  // find those declared and not used.
  globSet globs_used; /* owned */

  kcontext kind;
  int cdepth;  /* nesting of inner blocks in CX_INNER */
  uentry fcn;  /* the entry of a function-like context, or NULL */

  bool inStorageScope; /* the storage module's function scope was entered */

  // flags holds the present values and saveflags the copy to go back to at the end of the file.
  // setGlobally marks flags the user gave as options, setLocally those a control comment touched.
  // Restoring the values does not clear either mark; context_initMod does.
  int flags[NUMFLAGS];
  int saveflags[NUMFLAGS];
  int setGlobally[NUMFLAGS];
  int setLocally[NUMFLAGS];

  int values[NUMVALUEFLAGS];
  cstring strings[NUMSTRINGFLAGS];

  usymId boolType; /* memo of the boolean type's id (USYMIDINVALID: not found yet) */
};

// Until context_initMod runs this is all zero, so flags read as off and the stacks, lists and
// strings are null pointers.
contextRecord gc = {};
bool gc_initialised = false;

/* Reference sets whose file-static elements are removed at the end of the
** file. */
std::vector<sRefSet> s_deferred;

// The flag arrays are indexed directly by flag code, so a code from outside has to pass this test
// before it is used as an index.
bool flag_valid(flagcode f) { return f >= 0 && f < NUMFLAGS; }

/* The current value of a flag; an invalid flag counts as on, so that no
** message is lost to a bad code. */
bool flag_on(flagcode f) { return flag_valid(f) ? gc.flags[f] != 0 : true; }

// In these kinds gc.fcn is an entry with its own globals and parameters. CX_MACROCONST and
// CX_ITEREND set gc.fcn too but are left out, which is why the functions that end a definition
// name those two separately.
bool kind_isFunctionLike(kcontext k) {
  return k == CX_FUNCTION || k == CX_MACROFCN || k == CX_UNKNOWNMACRO || k == CX_ITERDEF;
}

// Besides classifying, this decides how unbalanced clauses are treated: in a macro body they are
// left one by one by context_recoverMacroClause, while elsewhere the exit function reports the
// mismatch.
bool kind_isMacro(kcontext k) {
  return k == CX_MACROFCN || k == CX_MACROCONST || k == CX_UNKNOWNMACRO || k == CX_ITERDEF ||
         k == CX_ITEREND;
}

/* Kinds whose acct set decides access. */
bool kind_hasFunctionAccess(kcontext k) {
  // Differs from kind_isFunctionLike by CX_ITERDEF, for which context_hasAccess answers from the
  // file's set.
  return k == CX_FUNCTION || k == CX_MACROFCN || k == CX_UNKNOWNMACRO;
}

/* Stores a dependent flag; local settings are marked and recorded. */
void context_doSet(flagcode f, bool value, bool local) {
  if (!flag_valid(f)) return;
  // A local change leaves a marker at g_currentloc, so it counts from this place onward. A setting
  // from the options leaves no marker, and lookups by place then fall back to the flag's value.
  if (local) {
    gc.setLocally[f] = 1;
    context_addFlagMarker(f, ynm_fromBool(value));
  }
  gc.flags[f] = value ? 1 : 0;
}

void context_doSetAll(std::initializer_list<flagcode> fl, bool value, bool local) {
  for (flagcode f : fl) context_doSet(f, value, local);
}

bool flag_isExportFlag(flagcode f) {
  return f == FLG_EXPORTANY || f == FLG_EXPORTFCN || f == FLG_EXPORTMACRO || f == FLG_EXPORTTYPE ||
         f == FLG_EXPORTVAR || f == FLG_EXPORTCONST;
}

// Relies on the library flags having consecutive codes from FLG_NOLIB to FLG_POSIXSTRICTLIB. A new
// library flag must lie inside that range, and needs a name in context_unparseLibrary as well.
bool flag_isLibraryFlag(flagcode f) { return f >= FLG_NOLIB && f <= FLG_POSIXSTRICTLIB; }

/* The flags of the memtrans row (after memtrans itself). */
void context_setMemtrans(bool value, bool local) {
  // Used both for FLG_MEMTRANS and for the wider FLG_MEMCHECKS, so a flag added to this list
  // follows either of them.
  context_doSetAll({FLG_MEMTRANS, FLG_EXPOSETRANS, FLG_OBSERVERTRANS, FLG_DEPENDENTTRANS,
                    FLG_NEWREFTRANS, FLG_ONLYTRANS, FLG_OWNEDTRANS, FLG_FRESHTRANS, FLG_SHAREDTRANS,
                    FLG_TEMPTRANS, FLG_KEPTTRANS, FLG_REFCOUNTTRANS, FLG_STATICTRANS,
                    FLG_UNQUALIFIEDTRANS, FLG_KEEPTRANS, FLG_IMMEDIATETRANS},
                   value, local);
}

void context_setNullFlags(bool value, bool local) {
  // FLG_NULL is not in the list because context_setFlag has stored it before the dependents are
  // set. FLG_MEMCHECKS comes here too, and so changes these five checks without changing FLG_NULL
  // itself.
  context_doSetAll({FLG_NULLSTATE, FLG_NULLDEREF, FLG_NULLASSIGN, FLG_NULLPASS, FLG_NULLRET}, value,
                   local);
}

int context_valueSlot(flagcode f);

/* Stores a number value with no checks. */
void context_storeValue(flagcode f, int value) {
  // Writes the number and leaves the flag as it is. context_setValueAndFlag is the call that also
  // turns the flag on, and context_setValue the one that applies the limits.
  int slot = context_valueSlot(f);
  if (slot >= 0) gc.values[slot] = value;
}

/* The flags a setsOthers flag sets. */
void context_setDependents(flagcode f, bool b, bool local) {
  // A flag for which flagcode_setsOthers answers true needs a case here, or it ends in the llbug
  // of the default. Dependents are stored with context_doSet rather than context_setFlag, so one
  // row cannot start another: a dependent that has a row of its own does not bring that row along.
  switch (f) {
  case FLG_ACCESSALL:
    context_doSetAll({FLG_ACCESSMODULE, FLG_ACCESSFILE, FLG_ACCESSCZECH}, b, local);
    break;
  case FLG_GLOBALIAS:
    context_doSetAll({FLG_CHECKSTRICTGLOBALIAS, FLG_CHECKEDGLOBALIAS, FLG_CHECKMODGLOBALIAS,
                      FLG_UNCHECKEDGLOBALIAS},
                     b, local);
    break;
  case FLG_DEEPBREAK:
    context_doSetAll({FLG_LOOPLOOPBREAK, FLG_LOOPSWITCHBREAK, FLG_SWITCHLOOPBREAK,
                      FLG_SWITCHSWITCHBREAK, FLG_LOOPLOOPCONTINUE, FLG_DEEPBREAK},
                     b, local);
    break;
  case FLG_ALLEMPTY:
    context_doSetAll({FLG_ALLEMPTY, FLG_IFEMPTY, FLG_WHILEEMPTY, FLG_FOREMPTY}, b, local);
    break;
  case FLG_ALLBLOCK:
    context_doSetAll({FLG_ALLBLOCK, FLG_IFBLOCK, FLG_WHILEBLOCK, FLG_FORBLOCK}, b, local);
    break;
  case FLG_GRAMMAR:
    // yydebug is a weak symbol: when no parser defines it, its address is null, and writing to it
    // would crash the program.
    if (&yydebug != nullptr) yydebug = b ? 1 : 0;
    context_doSet(FLG_GRAMMAR, b, local);
    break;
  case FLG_EXPORTANY:
    context_doSetAll({FLG_EXPORTVAR, FLG_EXPORTFCN, FLG_EXPORTTYPE, FLG_EXPORTMACRO,
                      FLG_EXPORTCONST},
                     b, local);
    if (b) gc.anyExports = true;
    break;
  case FLG_REPEXPOSE:
    context_doSetAll({FLG_RETEXPOSE, FLG_ASSIGNEXPOSE, FLG_CASTEXPOSE}, b, local);
    break;
  case FLG_RETVAL:
    context_doSetAll({FLG_RETVALBOOL, FLG_RETVALINT, FLG_RETVALOTHER}, b, local);
    break;
  case FLG_ALLMACROS:
    context_doSetAll({FLG_ALLMACROS, FLG_FCNMACROS, FLG_CONSTMACROS}, b, local);
    break;
  case FLG_ALLIMPONLY:
    context_doSetAll({FLG_ALLIMPONLY, FLG_GLOBIMPONLY, FLG_RETIMPONLY, FLG_STRUCTIMPONLY,
                      FLG_SPECGLOBIMPONLY, FLG_SPECRETIMPONLY, FLG_SPECSTRUCTIMPONLY},
                     b, local);
    break;
  case FLG_CODEIMPONLY:
    context_doSetAll({FLG_CODEIMPONLY, FLG_GLOBIMPONLY, FLG_RETIMPONLY, FLG_STRUCTIMPONLY}, b,
                     local);
    break;
  case FLG_SPECIMPONLY:
    context_doSetAll({FLG_SPECIMPONLY, FLG_SPECGLOBIMPONLY, FLG_SPECRETIMPONLY,
                      FLG_SPECSTRUCTIMPONLY},
                     b, local);
    break;
  case FLG_MEMTRANS:
    context_setMemtrans(b, local);
    break;
  case FLG_NULL:
    context_setNullFlags(b, local);
    break;
  case FLG_MEMCHECKS:
    context_setNullFlags(b, local);
    context_doSetAll({FLG_COMPDEF, FLG_COMPMEMPASS, FLG_UNIONDEF}, b, local);
    context_setMemtrans(b, local);
    context_doSetAll({FLG_USERELEASED, FLG_ALIASUNIQUE, FLG_MAYALIASUNIQUE, FLG_MUSTFREE,
                      FLG_MUSTDEFINE, FLG_GLOBSTATE, FLG_COMPDESTROY, FLG_MUSTNOTALIAS,
                      FLG_MEMIMP, FLG_BRANCHSTATE},
                     b, local);
    break;
  case FLG_MODUNSPEC:
    context_doSetAll({FLG_MODNOMODS, FLG_MODGLOBSNOMODS, FLG_MODSTRICTGLOBSNOMODS}, b, local);
    break;
  case FLG_CZECH:
    context_doSetAll({FLG_ACCESSCZECH, FLG_CZECHFCNS, FLG_CZECHVARS, FLG_CZECHCONSTS,
                      FLG_CZECHTYPES},
                     b, local);
    break;
  case FLG_SLOVAK:
    context_doSetAll({FLG_ACCESSSLOVAK, FLG_SLOVAKFCNS, FLG_SLOVAKVARS, FLG_SLOVAKCONSTS,
                      FLG_SLOVAKTYPES},
                     b, local);
    break;
  case FLG_CZECHOSLOVAK:
    context_doSetAll({FLG_ACCESSCZECHOSLOVAK, FLG_CZECHOSLOVAKFCNS, FLG_CZECHOSLOVAKVARS,
                      FLG_CZECHOSLOVAKCONSTS, FLG_CZECHOSLOVAKTYPES},
                     b, local);
    break;
  case FLG_PREDBOOL:
    context_doSetAll({FLG_PREDBOOL, FLG_PREDBOOLINT, FLG_PREDBOOLPTR, FLG_PREDBOOLOTHERS}, b,
                     local);
    break;
  case FLG_ANSILIMITS:
    context_doSetAll({FLG_ANSILIMITS, FLG_CONTROLNESTDEPTH, FLG_STRINGLITERALLEN,
                      FLG_INCLUDENEST, FLG_NUMSTRUCTFIELDS, FLG_NUMENUMMEMBERS},
                     b, local);
    // Turning the group on replaces the five limits, even those the user gave earlier on the
    // command line. Turning it off stops the checks and leaves the numbers where they are, so a
    // limit wanted different from these must be given after +ansilimits.
    if (b) {
      context_storeValue(FLG_CONTROLNESTDEPTH, 15);
      context_storeValue(FLG_STRINGLITERALLEN, 509);
      context_storeValue(FLG_INCLUDENEST, 8);
      context_storeValue(FLG_NUMSTRUCTFIELDS, 127);
      context_storeValue(FLG_NUMENUMMEMBERS, 127);
    }
    break;
  case FLG_PARTIAL:
    // Works in one direction: switching the flag on turns these four checks off, and switching it
    // off does not bring them back.
    if (b) {
      context_doSetAll({FLG_EXPORTLOCAL, FLG_DECLUNDEF, FLG_SPECUNDEF, FLG_TOPUSE}, false, local);
    }
    break;
  case FLG_EXTERNALNAMELEN:
    // The sign is not consulted: giving a name length turns on both the length and the check for
    // distinct names.
    context_doSetAll({FLG_DISTINCTEXTERNALNAMES, FLG_EXTERNALNAMELEN}, true, local);
    break;
  case FLG_INTERNALNAMELEN:
    context_doSetAll({FLG_DISTINCTINTERNALNAMES, FLG_INTERNALNAMELEN}, true, local);
    break;
  case FLG_EXTERNALNAMECASEINSENSITIVE:
    context_doSet(FLG_EXTERNALNAMECASEINSENSITIVE, b, local);
    // The length is set to 0 when this flag is what starts the check. If the check is on already,
    // its length stays: after a length of 6 was given, asking for case insensitivity keeps the 6.
    if (b && !gc.flags[FLG_DISTINCTEXTERNALNAMES]) {
      context_doSet(FLG_DISTINCTEXTERNALNAMES, true, local);
      context_storeValue(FLG_EXTERNALNAMELEN, 0);
    }
    break;
  case FLG_INTERNALNAMECASEINSENSITIVE:
  case FLG_INTERNALNAMELOOKALIKE:
    context_doSet(f, b, local);
    // The same rule as for external names, shared by two flags. Whichever of them comes second
    // finds the check already on and so leaves the length alone.
    if (b && !gc.flags[FLG_DISTINCTINTERNALNAMES]) {
      context_doSet(FLG_DISTINCTINTERNALNAMES, true, local);
      context_storeValue(FLG_INTERNALNAMELEN, 0);
    }
    break;
  default:
    llbug(message("Unhandled special flag: %s", flagcode_unparse(f)));
    break;
  }
}

/* A value index, checked; -1 when the flag has no number slot. */
int context_valueSlot(flagcode f) {
  // Every caller must be ready for -1: context_getValue then answers 0, while context_setValue and
  // context_storeValue do nothing.
  int index = flag_valid(f) && flagcode_hasValue(f) ? flagcode_valueIndex(f) : -1;
  llassert(index >= 0 && index <= NUMVALUEFLAGS);
  return (index >= 0 && index < NUMVALUEFLAGS) ? index : -1;
}

int context_stringSlot(flagcode f) {
  // The counterpart for strings. On -1 context_getString answers NULL, and context_setString frees
  // the text it was handed, since that text has nowhere to go.
  int index = flag_valid(f) && flagcode_hasString(f) ? flagcode_stringIndex(f) : -1;
  llassert(index >= 0 && index <= NUMSTRINGFLAGS);
  return (index >= 0 && index < NUMSTRINGFLAGS) ? index : -1;
}

// Both slashes count whatever the host is, so a directory given with a trailing backslash does not
// get a second separator.
bool char_isSeparator(char c) { return c == '/' || c == '\\'; }

/* The default of a string flag (a new string, or NULL for none). */
cstring context_stringDefault(flagcode f) {
  // An environment variable comes before the built-in choice for the temporary directory, the
  // Horvan path and the import folder. The result goes through context_setString like a user's
  // setting, so its rules on quotes and trailing separators apply to defaults too.
  switch (f) {
  case FLG_BOOLFALSE: return cstring_copy("FALSE");
  case FLG_BOOLTRUE: return cstring_copy("TRUE");
  case FLG_BOOLTYPE: return cstring_copy(NOBOOLTYPE);
  case FLG_TMPDIR: {
    const char *v = osd_getEnvironmentVariable("TMP");
    if (v == NULL) v = osd_getEnvironmentVariable("TEMP");
    /* The name this host's programs look for, after the two above. */
    if (v == NULL) v = osd_getEnvironmentVariable("TMPDIR");
    /* Never the current directory: it may be one the user cannot write,
    ** and a run that is killed would leave its copies among the sources. */
    return cstring_copy(v == NULL ? osd_hostTempDir() : v);
  }
  case FLG_HORVANPATH: {
    const char *v = osd_getEnvironmentVariable("HORVAN_PATH");
    return v == NULL ? context_defaultHorvanPath() : cstring_copy(v);
  }
  case FLG_KVIIMPORTDIR: {
    const char *v = osd_getEnvironmentVariable("KVIIMPORTDIR");
    return v == NULL ? context_defaultKviImportDir() : cstring_copy(v);
  }
  case FLG_SYSDIRS: return cstring_copy("/usr/");
  case FLG_MACROVARPREFIX: return cstring_copy("m_");
  default: return NULL;
  }
}

/* True when text is a non-negative decimal number that fits in an int. */
bool text_toNonNegativeInt(const char *text, int *out) {
  // A sign, a blank or any other non-digit makes the whole text fail, and so does an empty one.
  // *out is written just on success, so a caller's earlier value survives a failure.
  if (text == NULL || *text == '\0') return false;
  long long n = 0;
  for (const char *p = text; *p != '\0'; p++) {
    if (*p < '0' || *p > '9') return false;
    n = n * 10 + (*p - '0');
    // Testing after each digit keeps n small enough that the next multiplication by ten cannot
    // overflow a long long, however long the text is. With a 32-bit int, 2147483647 is accepted
    // and 2147483648 refused.
    if (n > INT_MAX) return false;
  }
  *out = (int)n;
  return true;
}

void context_popClause(void) {
  // Touches the clause stack and its copy in inclause, not the symbol tables. A caller whose
  // clause opened a table branch must have joined or dropped that branch first.
  clauseStack_pop(gc.clauses);
  gc.inclause = context_getClauseTop(gc.clauses);
}

/* The guard set of a condition node (borrowed). */
guardSet context_guardsOf(exprNode e) { return e == NULL ? NULL : exprNode_getGuards(e); }

void context_resetFunctionFields(void) {
  // Brings back the state between definitions: access falls back to the file's set, the borrowed
  // globs and mods are forgotten, and the owned globs_used is emptied for the next function.
  // Checks that need any of these must run before this call.
  gc.kind = CX_GLOBAL;
  gc.fcn = NULL;
  gc.cdepth = 1;
  gc.acct = gc.facct;
  gc.globs = NULL;
  globSet_clear(gc.globs_used);
  gc.mods = NULL;
}

void context_enterStorageScope(void) {
  // The mark makes both calls harmless to repeat: entering twice opens one scope, and leaving when
  // none is open does nothing. The several ways out of a function can therefore each call
  // context_exitStorageScope without asking what came before.
  if (!gc.inStorageScope) {
    usymtab_forgetReleaseTies();
    sRef_enterFunctionScope();
    gc.inStorageScope = true;
  }
}

void context_exitStorageScope(void) {
  if (gc.inStorageScope) {
    usymtab_forgetReleaseTies();
    sRef_exitFunctionScope();
    gc.inStorageScope = false;
  }
}

/* A report in the assertion form with a detail text. */
void context_assertFail(const char *file, int line, const char *what, cstring detail) {
  llerror_internalBug(file, line, message("%s:%d: llassert failed: %s: %q", file, line, what, detail));
}

} // namespace

/* ------------------------------------------------------------------ */
/* Creation and end                                                    */
/* ------------------------------------------------------------------ */

void context_initMod(void) {
  gc.linesprocessed = 0;
  gc.speclinesprocessed = 0;
  gc.markers = flagMarkerList_new();
  gc.macroMissingParams = false;
  gc.preprocessing = false;
  gc.incommandline = false;
  gc.insuppressregion = false;
  gc.inDerivedFile = false;
  gc.inImport = false;
  gc.inheader = false;
  gc.inMacroCache = false;
  gc.protectVars = false;
  gc.msgPrinted = false;
  gc.showfunction = false;
  gc.savedFlags = false;
  gc.justpopped = false;
  gc.anyExports = false;
  gc.library = FLG_ANSILIB;
  gc.saveloc = NULL;
  gc.shifted = NULL;
  gc.nshifted = 0;
  gc.shiftedSize = 0;
  gc.clauses = clauseStack_new();
  gc.inclause = NOCLAUSE;
  gc.numerrors = 0;
  gc.locstack = filelocStack_new();
  gc.ftab = fileTable_create();
  gc.aliasAnnote = NULL;
  gc.aliasAnnoteAls = NULL;
  gc.msgAnnote = NULL;
  gc.msgLog = messageLog_new();
  gc.mc = macrocache_new();
  gc.mods = NULL;
  gc.facct = typeIdSet_emptySet();
  gc.acct = typeIdSet_emptySet();
  gc.nacct = typeIdSet_emptySet();
  gc.globs = NULL;
  gc.globs_used = globSet_new();
  gc.kind = CX_GLOBAL;
  gc.cdepth = 1;
  gc.fcn = NULL;
  gc.inStorageScope = false;
  gc.boolType = USYMIDINVALID;
  maccess_initMod();
  s_deferred.clear();

  for (int i = 0; i < NUMFLAGS; i++) {
    gc.flags[i] = 0;
    gc.saveflags[i] = 0;
    gc.setGlobally[i] = 0;
    gc.setLocally[i] = 0;
  }
  // NULL tells that a slot has nothing to free. context_resetAllFlags below stores the defaults
  // through context_setString, which frees what the slot held, so this loop must come first.
  for (int i = 0; i < NUMVALUEFLAGS; i++) gc.values[i] = 0;
  for (int i = 0; i < NUMSTRINGFLAGS; i++) gc.strings[i] = NULL;
  gc_initialised = true;

  // The reset comes before the mode because it clears the whole flags array and would wipe out
  // what the mode turned on. setGlobally is still all zero here, so context_setMode finds no user
  // settings to warn about.
  usymtab_initMod();
  context_resetAllFlags();
  context_setMode("standard");
}

void context_destroyMod(void) {
  setCodePoint();
  cttable_reset();
  usymtab_free();
  fileTable_free(gc.ftab);
  gc.ftab = NULL;
  filelocStack_free(gc.locstack);
  gc.locstack = NULL;
  macrocache_destroy(gc.mc);
  gc.mc = NULL;
  maccess_destroyMod();
  fileloc_free(gc.saveloc);
  gc.saveloc = NULL;
  // Locations still set aside here come from a run that stopped inside a declarator, after a shift
  // and before its restore.
  for (int i = 0; i < gc.nshifted; i++) fileloc_free(gc.shifted[i]);
  sfree(gc.shifted);
  gc.shifted = NULL;
  gc.nshifted = 0;
  gc.shiftedSize = 0;
  s_deferred.clear();
  // clear keeps the vector's storage; this asks for that to be given back as well.
  s_deferred.shrink_to_fit();
  flagMarkerList_free(gc.markers);
  gc.markers = NULL;
  messageLog_free(gc.msgLog);
  gc.msgLog = NULL;
  clauseStack_free(gc.clauses);
  gc.clauses = NULL;
  globSet_free(gc.globs_used);
  gc.globs_used = NULL;
  // These two are borrowed from a function's entry, so they are dropped and not freed.
  gc.globs = NULL;
  gc.mods = NULL;
  cstring_free(gc.msgAnnote);
  gc.msgAnnote = NULL;
  for (int i = 0; i < NUMSTRINGFLAGS; i++) {
    cstring_free(gc.strings[i]);
    gc.strings[i] = NULL;
  }
  gc_initialised = false;
}

/* ------------------------------------------------------------------ */
/* Reading flags                                                       */
/* ------------------------------------------------------------------ */

bool context_getFlag(flagcode f) {
  // An invalid code is reported and reads as off here, while flag_on, used when judging messages,
  // takes it as on.
  if (!flag_valid(f)) {
    llbug(message("context_getFlag: invalid flag: %d", f));
    return false;
  }
  return gc.flags[f] != 0;
}

bool context_maybeSet(flagcode f) {
  if (!flag_valid(f)) return false;
  // The local mark outlives the change that set it, so this answers whether the flag may have been
  // on somewhere, not whether it is on now. context_maybeExport needs that wider question.
  return gc.flags[f] != 0 || gc.setLocally[f] != 0;
}

int context_getValue(flagcode f) {
  int slot = context_valueSlot(f);
  return slot < 0 ? 0 : gc.values[slot];
}

cstring context_getString(flagcode f) {
  int slot = context_stringSlot(f);
  return slot < 0 ? NULL : gc.strings[slot];
}

bool context_flagKvh(void) { return gc.flags[FLG_KVH] != 0; }
bool context_flagStrictOps(void) { return gc.flags[FLG_STRICTOPS] != 0; }
bool context_flagPtrArith(void) { return gc.flags[FLG_PTRARITH] != 0; }
bool context_flagEnumInt(void) { return gc.flags[FLG_ENUMINT] != 0; }
bool context_flagCharInt(void) { return gc.flags[FLG_CHARINT] != 0; }
bool context_flagBoolInt(void) { return gc.flags[FLG_BOOLINT] != 0; }

cstring context_getHorvanPath(void) { return context_getString(FLG_HORVANPATH); }

bool context_horvanPathNamed(void) {
  // True when the user chose the path, by the environment or by an option. The built-in default
  // fills the same string slot, so the string itself could not tell the two apart.
  return osd_getEnvironmentVariable("HORVAN_PATH") != NULL || gc.setGlobally[FLG_HORVANPATH] != 0;
}
cstring context_getKviImportDir(void) { return context_getString(FLG_KVIIMPORTDIR); }
cstring context_getTmpDir(void) { return context_getString(FLG_TMPDIR); }
cstring context_getLoadFile(void) { return context_getString(FLG_LOAD); }
cstring context_getDumpFile(void) { return context_getString(FLG_DUMP); }
bool context_hasLoadFile(void) { return cstring_isNonEmpty(context_getLoadFile()); }
bool context_hasDumpFile(void) { return cstring_isNonEmpty(context_getDumpFile()); }
char context_getCommentMarkerChar(void) { return (char)context_getValue(FLG_COMMENTCHAR); }
int context_getExpect(void) { return context_getValue(FLG_EXPECT); }
int context_getKviExpect(void) { return context_getValue(FLG_KVIEXPECT); }

/* ------------------------------------------------------------------ */
/* Setting flags                                                       */
/* ------------------------------------------------------------------ */

void context_setFlagDirect(flagcode f, int value) {
  // Changes this one entry and nothing else: no dependents, no local mark, no marker and no change
  // to anyExports.
  if (flag_valid(f)) gc.flags[f] = value;
}

void context_setFlag(flagcode f, bool value, bool local) {
  if (!flag_valid(f)) {
    llbug(message("context_setFlag: invalid flag: %d", f));
    return;
  }
  /* The message stream follows usestderr (llerror_msgStream reads it). */
  if (flagcode_setsOthers(f)) {
    // The flag's own value is stored before its row of dependents runs. Rows that list the flag
    // again add the local mark and the marker for it; rows that do not leave just this plain
    // store.
    gc.flags[f] = value ? 1 : 0;
    context_setDependents(f, value, local);
  } else if (flagcode_isAlwaysTrue(f)) {
    // Such a flag goes on with either sign, because the value asked for is not passed on.
    context_doSet(f, true, local);
  } else {
    if (value && flag_isExportFlag(f)) gc.anyExports = true;
    context_doSet(f, value, local);
  }
}

void context_userSetFlag(flagcode f, bool value) {
  if (!flag_valid(f)) {
    llbug(message("context_userSetFlag: invalid flag: %d", f));
    return;
  }
  // The two flags exclude each other, and neverinclude wins in both orders. Given second, it turns
  // exportheader off and then goes on to be set itself; when exportheader is second, the function
  // returns early, before the flag is marked as set by the user.
  if (f == FLG_NEVERINCLUDE && value && gc.flags[FLG_EXPORTHEADER]) {
    llerror_warning(cstring_copy(
        "setting +neverinclude after +exportheader.  Turning off exportheader, since headers "
        "are not checked when +neverinclude is used."));
    context_setFlag(FLG_EXPORTHEADER, false, false);
  }
  if (f == FLG_EXPORTHEADER && value && gc.flags[FLG_NEVERINCLUDE]) {
    llerror_warning(cstring_copy(
        "setting +exportheader after +neverinclude.  Not setting exportheader, since headers "
        "are not checked when +neverinclude is used."));
    context_setFlag(FLG_EXPORTHEADER, false, false);
    return;
  }
  // Redundancy is told just for plain switches. A group flag may still change its dependents, a
  // flag that is always on ignores the sign, and a flag with an argument may bring a new value
  // although its on state is the same.
  if (gc.flags[FLG_WARNFLAGS] && f != FLG_NOF && f != FLG_OPTF &&
      (gc.flags[f] != 0) == value && !flagcode_setsOthers(f) && !flagcode_isAlwaysTrue(f) &&
      !flagcode_hasArgument(f)) {
    llerror_warning(
        message("setting %s%s redundant with current value", value ? "+" : "-", flagcode_unparse(f)));
  }
  // FLG_ANSILIB is the starting value, so it cannot be told from no choice at all and gives no
  // warning. Going from FLG_POSIXLIB to FLG_UNIXLIB warns; going from FLG_ANSILIB to either of
  // them does not.
  if (flag_isLibraryFlag(f)) {
    if (gc.library != FLG_ANSILIB && gc.library != f) {
      llerror_warning(message(
          "selecting library %s after library %s was selected (only one library may be used)",
          flagcode_unparse(f), flagcode_unparse(gc.library)));
    }
    if (f == FLG_UNIXLIB && gc.flags[FLG_WARNUNIXLIB]) {
      llerror_warning(cstring_copy(
          "selecting unix library.  Unix library is ad hoc addition to POSIX library.  Recommend "
          "use +posixlib to select POSIX library instead. Use -warnunixlib to suppress this "
          "message."));
    }
    gc.library = f;
  }
  // Modes and control comments call context_setFlag and so leave no mark here. This lets
  // context_setMode list the flags whose user settings it is about to override.
  gc.setGlobally[f] = 1;
  context_setFlag(f, value, false);
}

void context_saveFlagSettings(void) {
  // The first control comment of a file makes the copy; later ones find savedFlags set and leave
  // it alone. Copying again would record values that comments had already changed, and the next
  // file would start with them.
  if (!gc.savedFlags) {
    for (int i = 0; i < NUMFLAGS; i++) gc.saveflags[i] = gc.flags[i];
    gc.savedFlags = true;
  }
}

void context_setFlagTemp(flagcode f, ynm setting) {
  if (!flag_valid(f)) return;
  // The copy has to be made before the flag changes, or it would hold the new value and the
  // comment's setting would outlive its file.
  context_saveFlagSettings();
  switch (setting) {
  case YES:
    context_setFlag(f, true, true);
    // context_setFlag marks what it passes to context_doSet, and for some group flags that is just
    // the dependents. This marks the flag named in the comment too.
    gc.setLocally[f] = 1;
    break;
  case NO:
    context_setFlag(f, false, true);
    break;
  // Neither on nor off: the flag returns to the value it had before the file's control comments.
  // The copy exists by now, so context_restoreFlag does not report its absence.
  default:
    context_restoreFlag(f);
    break;
  }
}

void context_restoreFlag(flagcode f) {
  if (!flag_valid(f)) return;
  if (!gc.savedFlags) {
    llerror_optReport(FLG_SYNTAX,
                   message("Attempt to restore flag %s when no file scope flags have been set.",
                           flagcode_unparse(f)),
                   g_currentloc);
  } else {
    // The MAYBE marker says that from this place no local setting holds. The value is then set as
    // a non-local one, so that context_doSet does not add a second marker with a definite value on
    // top.
    context_addFlagMarker(f, MAYBE);
    context_setFlag(f, gc.saveflags[f] != 0, false);
  }
}

void context_restoreFlagSettings(void) {
  // Flag values alone go back. Numbers, strings, the selected library and the setLocally marks
  // keep what the file left in them.
  for (int i = 0; i < NUMFLAGS; i++) gc.flags[i] = gc.saveflags[i];
  gc.savedFlags = false;
}

void context_showScanOn(void) { gc.flags[FLG_SHOWSCAN] = 1; }
void context_showScanOff(void) { gc.flags[FLG_SHOWSCAN] = 0; }

void context_setMode(const char *name) {
  int mode = flags_modeIndex(name);
  if (mode < 0) {
    llbug(message("context_setMode: bad mode: %s", name));
    return;
  }

  std::vector<flagcode> userSet;
  for (flagcode f = 0; f < NUMFLAGS; f++) {
    if (flagcode_isModeFlag(f) && gc.setGlobally[f]) userSet.push_back(f);
  }
  if (!userSet.empty()) {
    std::string list;
    int n = (int)userSet.size();
    for (int i = 0; i < n; i++) {
      // Long lists are cut after five names: eight flags give five names and ", (3 others) ...",
      // while six flags are written out in full. The count in the text is therefore at least 2.
      if (i == 5 && n > 6) {
        list += ", (" + std::to_string(n - 5) + " others) ...";
        break;
      }
      if (i > 0) list += ", ";
      list += flagcode_unparse(userSet[(size_t)i]);
    }
    llerror_optReport(FLG_WARNFLAGS,
                   message("Setting mode %s after setting mode flags will override set values of "
                           "flags: %s",
                           name, list.c_str()),
                   g_currentloc);
  }

  // Modes replace each other rather than add up: the mode flags go off first, and then those of
  // the new mode go on. Swapping the two steps would leave none of them on.
  context_resetModeFlags();

  const char *modeName = flags_modeName(mode);
  for (flagcode f = 0; f < NUMFLAGS; f++) {
    if (flagcode_inMode(f, modeName)) {
      if (!flagcode_isModeFlag(f)) {
        llbug(message("not a mode flag: %s", flagcode_unparse(f)));
      }
      context_setFlag(f, true, false);
    }
  }
}

void context_setModeTemp(const char *name) {
  context_saveFlagSettings();
  // saveflags cannot serve for this comparison, as it may date from an earlier comment of the
  // file. A copy taken right here shows just what this mode changes.
  std::vector<int> before(gc.flags, gc.flags + NUMFLAGS);
  context_setMode(name);
  /* Each flag the mode changed gets a marker here, so that a message
  ** reported later for a place after the comment is judged by the mode's
  ** value, and one for a place before it by the value it had there. */
  for (flagcode f = 0; f < NUMFLAGS; f++) {
    // A flag that already had the mode's value gets no marker, although context_setMode may have
    // switched it off and on again in between.
    if ((before[(size_t)f] != 0) != (gc.flags[f] != 0)) {
      gc.setLocally[f] = 1;
      context_addFlagMarker(f, ynm_fromBool(gc.flags[f] != 0));
    }
  }
}

void context_resetModeFlags(void) {
  for (flagcode f = 0; f < NUMFLAGS; f++) {
    if (flagcode_isModeFlag(f)) context_setFlag(f, false, false);
  }
}

void context_resetAllFlags(void) {
  for (flagcode f = 0; f < NUMFLAGS; f++) {
    gc.flags[f] = 0;
    if (flagcode_hasValue(f)) {
      context_setValue(f, flagcode_defaultValue(f));
    } else if (flagcode_hasString(f)) {
      cstring def = context_stringDefault(f);
      if (def == NULL) {
        int slot = context_stringSlot(f);
        if (slot >= 0) {
          cstring_free(gc.strings[slot]);
          gc.strings[slot] = NULL;
        }
      } else {
        context_setString(f, def);
      }
    }
  }
  for (flagcode f = 0; f < NUMFLAGS; f++) {
    // Stored directly and not through context_setFlag, so a group flag that is on by default does
    // not turn on its dependents; the own default of each flag decides.
    if (flagcode_isDefaultOn(f)) gc.flags[f] = 1;
  }
}

void context_setValue(flagcode f, int value) {
  int slot = context_valueSlot(f);
  if (slot < 0) return;
  // These numbers must be positive: with 0 or less a warning is given and the old value stays. The
  // line length also has a lower bound, and there the number is raised instead of refused: 10 is
  // stored as 20, after a warning. Flags not listed take the number as it comes.
  switch (f) {
  case FLG_LINELEN:
  case FLG_CONTROLNESTDEPTH:
  case FLG_STRINGLITERALLEN:
  case FLG_NUMSTRUCTFIELDS:
  case FLG_NUMENUMMEMBERS:
  case FLG_INCLUDENEST:
    if (value <= 0) {
      llerror_warning(message("Value for %s must be a positive number (given %d)",
                              flagcode_unparse(f), value));
      return;
    }
    if (f == FLG_LINELEN && value < 20) {
      llerror_warning(message("Value for %s must be at least %d (given %d)", flagcode_unparse(f),
                              20, value));
      value = 20;
    }
    break;
  default:
    break;
  }
  gc.values[slot] = value;
}

void context_setValueAndFlag(flagcode f, int value) {
  if (!flag_valid(f)) return;
  // The flag goes on before the number is examined. If context_setValue refuses the number, the
  // flag is on with its earlier value.
  gc.flags[f] = 1;
  context_setValue(f, value);
}

void flags_setNumber(flagcode f, const char *text) {
  switch (f) {
  case FLG_LINELEN:
  case FLG_EXPECT:
  case FLG_KVIEXPECT:
  case FLG_EXTERNALNAMELEN:
  case FLG_INTERNALNAMELEN:
  case FLG_CONTROLNESTDEPTH:
  case FLG_STRINGLITERALLEN:
  case FLG_NUMSTRUCTFIELDS:
  case FLG_NUMENUMMEMBERS:
  case FLG_INCLUDENEST:
  case FLG_LIMIT: {
    int n = 0;
    // The parser accepts 0, so a line length of 0 gets as far as context_setValue and is refused
    // there. Texts such as -5 or 12x are reported here, and no number is stored.
    if (!text_toNonNegativeInt(text, &n)) {
      llerror_optReport(FLG_BADFLAG,
                     message("Flag %s must be followed by a positive number number.  Followed by %q",
                             flagcode_unparse(f), cstring_printable(text)),
                     g_currentloc);
    } else {
      context_setValueAndFlag(f, n);
    }
    break;
  }
  case FLG_COMMENTCHAR:
    if (cstring_length(text) != 1) {
      llerror_fatalError(message("Flag %s should be followed by a single character.  Followed by %q",
                                 flagcode_unparse(f), cstring_printable(text)));
    }
    // The cast through unsigned char keeps a character above 127 from being stored as a negative
    // number.
    context_setValueAndFlag(f, (int)(unsigned char)text[0]);
    break;
  default:
    BADDEFAULT;
  }
}

void context_setString(flagcode f, cstring text) {
  // text belongs to this function from the call on: it is stored, replaced by an edited copy or
  // freed. The caller must not use it or free it afterwards.
  int slot = context_stringSlot(f);
  if (slot < 0) {
    cstring_free(text);
    return;
  }
  if (f == FLG_SYSDIRS) {
    if (text == NULL) {
      llbug(cstring_copy("context_setString: sysdirs given no text"));
      return;
    }
    if (text[0] == '"') {
      int len = cstring_length(text);
      // Blanks after the closing quote are skipped first. For "/usr/" in quotes followed by one
      // blank, the length is 8, end moves from 7 to 6 and the copy takes the 5 characters between
      // the quotes. A lone quote has end 0, so it is not taken as its own closing quote and goes
      // to the other branch.
      int end = len - 1;
      while (end > 0 && (text[end] == ' ' || text[end] == '\t')) end--;
      if (end > 0 && text[end] == '"') {
        cstring inner = cstring_copyLength(text + 1, end - 1);
        cstring_free(text);
        text = inner;
      } else {
        llerror_warning(message("Setting -systemdirs to string with unmatching quotes: %q", cstring_printable(text)));
        /* Keep every character of the directories; only the stray quote goes. */
        cstring rest = cstring_copy(text + 1);
        cstring_free(text);
        text = rest;
      }
    }
  } else if (f == FLG_TMPDIR) {
    if (text == NULL) {
      llbug(cstring_copy("context_setString: tmpdir given no text"));
      return;
    }
    // The stored directory ends in a separator whatever was given: an empty text becomes "./",
    // "/tmp" becomes "/tmp/", and "/tmp/" stays as it is.
    if (*text == '\0') {
      cstring_free(text);
      text = cstring_copy("./");
    } else if (!char_isSeparator(cstring_lastChar(text))) {
      text = cstring_appendChar(text, '/');
    }
  }
  // The quote is kept and just warned about. In options files stringArgument has already removed a
  // matching pair, so there this mostly concerns a quote without a partner; on the command line
  // the word comes as the shell left it.
  if (text != NULL && text[0] == '"') {
    llerror_warning(message(
        "setting %s to string beginning with \".  You probably don't meant to have the \"'s.",
        flagcode_unparse(f)));
  }
  // The old string is freed before the new one is stored, so text must be a string of its own, not
  // the one context_getString returned for the same flag.
  cstring_free(gc.strings[slot]);
  gc.strings[slot] = text;
}

void flags_setString(flagcode f, cstring text) {
  if (f == FLG_TMPDIR && text != NULL && *text != '\0' && !char_isSeparator(cstring_lastChar(text))) {
    text = cstring_appendChar(text, '/');
  }
  context_setString(f, text);
}

void context_setCommentMarkerChar(char c) {
  llassert(c != '\0');
  if (c == '\0') return;
  context_setValue(FLG_COMMENTCHAR, (int)(unsigned char)c);
}

/* ------------------------------------------------------------------ */
/* Libraries and the boolean type                                      */
/* ------------------------------------------------------------------ */

void context_setLibrary(flagcode f) { gc.library = f; }
flagcode context_getLibrary(void) { return gc.library; }
bool context_usingLibrary(void) { return gc.library != FLG_NOLIB; }

bool context_usingPosixLibrary(void) {
  // The two unix libraries count as POSIX ones here.
  return gc.library == FLG_POSIXLIB || gc.library == FLG_POSIXSTRICTLIB ||
         gc.library == FLG_UNIXLIB || gc.library == FLG_UNIXSTRICTLIB;
}

// FLG_NOLIB has no name in this list, so a caller should know from context_usingLibrary that a
// library is in use.
const char *context_unparseLibrary(void) {
  switch (gc.library) {
  case FLG_ANSILIB: return "ansi";
  case FLG_STRICTLIB: return "ansistrict";
  case FLG_UNIXLIB: return "unix";
  case FLG_UNIXSTRICTLIB: return "unixstrict";
  case FLG_POSIXLIB: return "posix";
  case FLG_POSIXSTRICTLIB: return "posixstrict";
  default: BADDEFAULT;
  }
}

cstring context_getBoolName(void) { return context_getString(FLG_BOOLTYPE); }
cstring context_getTrueName(void) { return context_getString(FLG_BOOLTRUE); }
cstring context_getFalseName(void) { return context_getString(FLG_BOOLFALSE); }

const char *context_builtinBoolName(void) { return NOBOOLTYPE; }

bool context_hasBoolTypeName(void) {
  return !cstring_equal(context_getString(FLG_BOOLTYPE), NOBOOLTYPE);
}

cstring context_printBoolName(void) {
  // Either answer is borrowed, the slot's own string or a static array, so the caller must not
  // free it.
  if (context_hasBoolTypeName()) return context_getBoolName();
  static char boolean[] = "boolean";
  return boolean;
}

bool context_canAccessBool(void) {
  /* Remembered once found; looked up again while there is no such type. */
  if (gc.boolType == USYMIDINVALID) gc.boolType = usymtab_getTypeId(context_getBoolName());
  if (gc.boolType == USYMIDINVALID) return false;
  return context_couldHaveAccess(gc.boolType);
}

void context_addBoolAccess(void) {
  cstring bname = context_getBoolName();
  // Two modules gain access to the boolean type: the one named like the type and the one named
  // types. context_setFileAccess looks a file's base name up in this table when FLG_ACCESSMODULE
  // is on.
  typeIdSet boolt = typeIdSet_singleOpt(usymtab_getTypeId(bname));
  context_addModuleAccess(cstring_copy(bname), boolt);
  context_addModuleAccess(cstring_copy("types"), boolt);
}

ctype context_typeofZero(void) {
  // The literal 0 starts as an int and is widened by whichever flags are on, so with neither of
  // them it is a plain int, and with both it also goes with void pointers and booleans.
  ctype ct = ctype_int;
  if (context_getFlag(FLG_ZEROPTR)) ct = ctype_makeConj(ct, ctype_voidPointer);
  if (context_getFlag(FLG_ZEROBOOL)) ct = ctype_makeConj(ct, ctype_bool);
  return ct;
}

ctype context_typeofOne(void) { return ctype_int; }
ctype context_boolImplementationType(void) { return ctype_int; }

/* ------------------------------------------------------------------ */
/* Where checking stands                                               */
/* ------------------------------------------------------------------ */

bool context_inGlobalContext(void) { return gc.kind == CX_GLOBAL; }
bool context_inInnerScope(void) { return gc.kind == CX_INNER; }

bool context_inFunction(void) {
  return gc.kind == CX_FUNCTION || gc.kind == CX_MACROFCN || gc.kind == CX_INNER;
}

bool context_inRealFunction(void) { return gc.kind == CX_FUNCTION || gc.kind == CX_MACROFCN; }
bool context_inFunctionLike(void) { return kind_isFunctionLike(gc.kind); }
bool context_inFunctionDeclaration(void) { return gc.kind == CX_FCNDECLARATION; }
bool context_inMacro(void) { return kind_isMacro(gc.kind); }
bool context_inMacroFunction(void) { return gc.kind == CX_MACROFCN; }
bool context_inMacroConstant(void) { return gc.kind == CX_MACROCONST; }
bool context_inUnknownMacro(void) { return gc.kind == CX_UNKNOWNMACRO; }
bool context_inIterDef(void) { return gc.kind == CX_ITERDEF; }
bool context_inIterEnd(void) { return gc.kind == CX_ITEREND; }
bool context_inKviLibrary(void) { return gc.kind == CX_KVILIB; }
bool context_inImport(void) { return gc.inImport; }
bool context_inHeader(void) { return gc.inheader; }
bool context_inMacroCache(void) { return gc.inMacroCache; }

/* Clauses entered or left in this process: an entry looked up before the
** count last changed may be a branch's copy that is gone. */
static unsigned long s_clauseChanges = 0;

// The exit functions call this before they touch the tables. The mark is for a reader that clears
// it afterwards; the count just grows, so a caller can keep it beside an entry it looked up and
// look again when the number differs.
static void context_noteClauseChange(void) {
  gc.justpopped = true;
  s_clauseChanges++;
}

bool context_inGlobalOrFileScope(void) {
  return usymtab_inGlobalScope() || usymtab_inFileScope();
}

bool context_getMacroMark(void) { return gc.macroMissingParams; }
void context_setMacroMark(void) { gc.macroMissingParams = true; }
void context_clearMacroMark(void) { gc.macroMissingParams = false; }
bool context_getClauseChangeMark(void) { return gc.justpopped; }
unsigned long context_clauseChangeCount(void) { return s_clauseChanges; }
void context_clearClauseChangeMark(void) { gc.justpopped = false; }
bool context_getProtectVars(void) { return gc.protectVars; }
void context_setProtectVars(void) { gc.protectVars = true; }

// For a caller that knows protection is on, which the assertion checks. Recovery after a parse
// error cannot know that and uses the quiet form below.
void context_clearProtectVars(void) {
  llassert(gc.protectVars);
  gc.protectVars = false;
}

void context_clearProtectVarsQuiet(void) { gc.protectVars = false; }

fileTable context_fileTable(void) { return gc.ftab; }
typeIdSet context_fileAccessTypes(void) { return gc.facct; }

sRefSet context_getModifies(void) { return gc.mods; }

globSet context_getGlobs(void) {
  if (!kind_isFunctionLike(gc.kind)) {
    llbug(message("context_getGlobs: not in function: %q", context_unparse()));
  }
  return gc.globs;
}

globSet context_getUsedGlobs(void) {
  if (!kind_isFunctionLike(gc.kind)) {
    llbug(message("context_getUsedGlobs: not in function: %q", context_unparse()));
  }
  return gc.globs_used;
}

uentry context_getHeader(void) {
  // A constant macro is accepted although it is not function-like, because
  // context_enterConstantMacro sets gc.fcn as well.
  if (!kind_isFunctionLike(gc.kind) && gc.kind != CX_MACROCONST) {
    llerror_fatalBug(message("context_getHeader: bad call: %q", context_unparse()));
  }
  return gc.fcn;
}

uentryList context_getParams(void) {
  if (kind_isFunctionLike(gc.kind)) return uentry_getParams(gc.fcn);
  llbug(message("context_getParams: not in function: %q", context_unparse()));
  return NULL;
}

ctype context_getRetType(void) {
  if (gc.kind == CX_FUNCTION || gc.kind == CX_MACROFCN) {
    ctype f = uentry_getType(gc.fcn);
    if (!ctype_isFunction(f)) {
      llbug(cstring_copy("context_getRetType: not a function"));
      return ctype_unknown;
    }
    return ctype_baseFunction(f);
  }
  // For this kind of macro an unknown result type is an ordinary answer. Any other kind is
  // reported, and gets the same type so that the caller can go on.
  if (gc.kind == CX_UNKNOWNMACRO) return ctype_unknown;
  llbug(cstring_copy("context_getRetType: not in a function context"));
  return ctype_unknown;
}

ctype context_currentFunctionType(void) {
  if (gc.kind == CX_FUNCTION || gc.kind == CX_MACROFCN) return uentry_getType(gc.fcn);
  if (gc.kind == CX_INNER) {
    llbug(cstring_copy("context_currentFunctionType: inner context"));
    while (gc.kind == CX_INNER) context_exitInnerContext();
    return context_currentFunctionType();
  }
  llbug(cstring_copy("context_currentFunctionType: not in function"));
  return ctype_unknown;
}

const char *context_inFunctionName(void) {
  if (kind_isFunctionLike(gc.kind) || kind_isMacro(gc.kind)) return uentry_rawName(gc.fcn);
  llbug(cstring_copy("context_inFunctionName: not in function"));
  return "<not in function>";
}

cstring context_currentFileBase(void) { return fileloc_getBase(g_currentloc); }

bool context_hasMods(void) {
  return kind_isFunctionLike(gc.kind) && gc.fcn != NULL && uentry_hasMods(gc.fcn);
}

int context_numErrors(void) { return gc.numerrors; }
bool context_anyErrors(void) { return gc.numerrors > 0; }
void context_countError(void) { gc.numerrors++; }
void context_resetErrors(void) { gc.numerrors = 0; }
int context_getLinesProcessed(void) { return gc.linesprocessed; }
void context_incSpecLines(void) { gc.speclinesprocessed++; }
int context_getSpecLinesProcessed(void) { return gc.speclinesprocessed; }
void context_resetSpecLines(void) { gc.speclinesprocessed = 0; }
bool context_messagePrinted(void) { return gc.msgPrinted; }
void context_setMessagePrinted(void) { gc.msgPrinted = true; }

void context_incLineno(void) {
  gc.linesprocessed++;
  fileloc_nextLine(g_currentloc);
}

cstring context_unparse(void) {
  cstring s;
  switch (gc.kind) {
  case CX_KVI:
    s = message("KVI File: %q", fileloc_unparse(g_currentloc));
    break;
  case CX_KVILIB:
    s = message("KVI Lib File: %q", fileloc_unparse(g_currentloc));
    break;
  case CX_GLOBAL:
    s = message("Global Context:%q", fileloc_unparse(g_currentloc));
    break;
  case CX_INNER:
    s = message("Inner Context:%q", fileloc_unparse(g_currentloc));
    break;
  case CX_FUNCTION:
    s = message("Function %q :%q \n\taccess %q\n\tmodifies %q", uentry_unparse(gc.fcn),
                fileloc_unparse(g_currentloc), typeIdSet_unparse(gc.acct),
                sRefSet_unparse(gc.mods));
    break;
  case CX_MACROFCN:
    s = message("Function Macro %q", uentry_unparse(gc.fcn));
    break;
  case CX_UNKNOWNMACRO:
    s = message("Forward Specified Macro %q", uentry_unparse(gc.fcn));
    break;
  case CX_MACROCONST:
    s = message("Constant Macro %q", uentry_unparse(gc.fcn));
    break;
  case CX_ITERDEF:
    s = message("Iter definition %q", uentry_unparse(gc.fcn));
    break;
  case CX_ITEREND:
    s = message("Iter end %q", uentry_unparse(gc.fcn));
    break;
  // A kind without a case, such as CX_FCNDECLARATION, is shown by its number.
  default:
    s = message("Un-unparseable context: %d", (int)gc.kind);
    break;
  }
  return message("%q\naccess: %q", s, context_unparseAccess());
}

messageLog context_messageLog(void) { return gc.msgLog; }
bool context_getShowFunctionName(void) { return gc.showfunction; }
void context_clearShowFunctionName(void) { gc.showfunction = false; }
bool context_inCommandLine(void) { return gc.incommandline; }
bool context_isPreprocessing(void) { return gc.preprocessing; }
int context_getLimit(void) { return context_getValue(FLG_LIMIT); }
bool context_unlimitedMessages(void) { return context_getLimit() < 0; }

/* ------------------------------------------------------------------ */
/* Files                                                               */
/* ------------------------------------------------------------------ */

void context_setFileAccess(void) {
  // The file's set is built anew on each call, so what control comments added to it for another
  // file does not carry over. Types added by context_addFileAccess are also in the module table,
  // and come back from there when FLG_ACCESSMODULE is on.
  gc.facct = typeIdSet_emptySet();
  int fid = fileloc_fileId(g_currentloc);
  if (!fileloc_isDefined(g_currentloc) || !fileTable_inRange(gc.ftab, fid)) {
    llbug(cstring_copy("Current file not defined\n"));
    gc.acct = typeIdSet_emptySet();
    gc.nacct = typeIdSet_emptySet();
    gc.inheader = false;
    return;
  }
  cstring base = fileloc_getBase(g_currentloc);
  // With this flag, a file whose base name is also the name of a type gets access to that type:
  // base name stack, type stack.
  if (gc.flags[FLG_ACCESSFILE] && usymtab_existsType(base)) {
    gc.facct = typeIdSet_insert(gc.facct, usymtab_getTypeId(base));
  }
  if (gc.flags[FLG_ACCESSMODULE]) {
    gc.facct = typeIdSet_union(gc.facct, maccess_lookup(base));
  }
  gc.acct = gc.facct;
  gc.inheader = fileTable_isHeader(gc.ftab, fid);
  gc.nacct = typeIdSet_emptySet();
}

void context_enterFileAlias(void) { context_setFileAccess(); }

void context_enterFile(void) {
  context_setFileAccess();
  usymtab_enterFile();
}

namespace {

/* The include stack holds the include sites of the file being read.  When
** the reader returns to the file of one of those sites, the sites from
** there up are dropped (they belonged to the files it has left), so that
** leaving a header is never taken for entering a deeper one.  Answers
** whether fileid was such an includer. */
bool context_backToIncluder(int fileid) {
  filelocStack s = gc.locstack;
  int n = filelocStack_size(s);
  int found = -1;
  // Searching from the top finds the innermost matching site, so as few levels as possible are
  // dropped when a file stands on the stack twice.
  for (int i = n - 1; i >= 0 && found < 0; i--) {
    int fid = fileloc_fileId(s->elements[i]);
    if (fid == fileid || fileTable_sameOrigin(gc.ftab, fid, fileid)) found = i;
  }
  if (found < 0) return false;
  // The matching site goes too, since its file is being read again and is no longer waiting on an
  // include. With sites in a.c, b.h and c.h, a return to b.h gives found = 1 and keeps just a.c.
  // The kept ones are copied before the stack is cleared.
  std::vector<fileloc> keep;
  for (int i = 0; i < found; i++) keep.push_back(fileloc_copy(s->elements[i]));
  filelocStack_clear(s);
  for (fileloc l : keep) filelocStack_push(s, l);
  return true;
}

}  // namespace

void context_setFileId(int fileid, int line) {
  int current = fileloc_fileId(g_currentloc);
  // The same file, or one of the same origin, just moves to another line: no include level is
  // counted and the access sets built up so far stay.
  if (fileloc_isDefined(g_currentloc) &&
      (fileid == current || fileTable_sameOrigin(gc.ftab, fileid, current))) {
    fileloc_setLineno(g_currentloc, line);
    fileloc_setColumn(g_currentloc, 1);
    return;
  }
  if (fileloc_isDefined(g_currentloc)) {
    fileloc_setColumn(g_currentloc, 0);
    if (fileloc_isSpecialFile(g_currentloc)) gc.inDerivedFile = true;
    if (context_backToIncluder(fileid)) {
      /* Back in a file that included the current one: not a new level. */
    } else if (filelocStack_popPushFile(gc.locstack, fileloc_copy(g_currentloc))) {
      int maxdepth = context_getValue(FLG_INCLUDENEST);
      // The stack's size is a cheap first test. The limit is then compared with the depth from
      // filelocStack_includeDepth, and the include chain is printed just when the report was
      // really given.
      if (filelocStack_size(gc.locstack) > maxdepth) {
        int depth = filelocStack_includeDepth(gc.locstack);
        if (depth > maxdepth) {
          fileloc site = filelocStack_nextTop(gc.locstack);
          if (llerror_optReport(FLG_INCLUDENEST,
                                message("Maximum include nesting depth (%d, current depth %d) exceeded",
                                        maxdepth, depth),
                                site)) {
            filelocStack_printIncludes(gc.locstack);
          }
        }
      }
    }
  }
  // The location moves after the old one was copied to the include stack as the site.
  // context_setFileAccess reads g_currentloc, so it has to follow this step; called earlier it
  // would give the new file the access of the old one.
  g_currentloc = fileloc_resetToFile(g_currentloc, fileid);
  fileloc_setLineno(g_currentloc, line);
  fileloc_setColumn(g_currentloc, 1);
  gc.inheader = fileTable_inRange(gc.ftab, fileid) && fileTable_isHeader(gc.ftab, fileid);
  context_setFileAccess();
}

void context_setFileLocation(int fileid) {
  g_currentloc = fileloc_resetToFile(g_currentloc, fileid);
}

void context_exitFile(void) {
  if (gc.kind != CX_GLOBAL) {
    llerror_fatalErrorLoc(cstring_copy("File ended outside global scope"));
  }
  if (gc.insuppressregion) {
    /* Close the region first, so the report is not lost inside it. */
    context_exitSuppressRegion();
    llerror_optReport(FLG_SYNTAX,
                   cstring_copy("File ended in ignore errors region, possible missing /*@end*/"),
                   g_currentloc);
  }
  for (int level = usymtab_getLexLevel(); level > fileScope; level = usymtab_getLexLevel()) {
    usymtab_popScope(g_currentloc);
    if (usymtab_getLexLevel() >= level) break; /* no progress: stop */
  }
  // Done before usymtab_exitFile, because these sets still hold references to the file's static
  // elements. The list is then emptied, so a set is handled at the end of one file.
  for (sRefSet s : s_deferred) sRefSet_removeStatics(s);
  s_deferred.clear();
  context_processMacros();
  llerror_flushSimilar();
  usymtab_exitFile();
  gc.inDerivedFile = false;
  filelocStack_clear(gc.locstack);
  gc.nacct = typeIdSet_emptySet();
  gc.fcn = NULL;
  // The restore comes last, so that the macro checks and the messages flushed above are still
  // judged by the settings made in this file.
  if (gc.savedFlags) context_restoreFlagSettings();
}

void context_processMacros(void) {
  if (!fileloc_isDefined(g_currentloc) || !fileTable_inRange(gc.ftab, fileloc_fileId(g_currentloc))) {
    return;
  }
  // A copy, because g_currentloc, from which the name comes, is updated below while the name is
  // still held.
  cstring base = cstring_copy(fileloc_getBase(g_currentloc));
  gc.inMacroCache = true;
  fileloc lastloc = macrocache_checkFile(gc.mc, base);
  if (fileloc_isDefined(lastloc)) {
    g_currentloc = fileloc_update(g_currentloc, lastloc);
    llerror_flushSimilar();
  }
  gc.inMacroCache = false;
  cstring_free(base);
}

void context_processAllMacros(void) {
  usymtab_enterFile();
  gc.inMacroCache = true;
  macrocache_checkRemaining(gc.mc);
  llerror_flushSimilar();
  usymtab_exitFile();
  gc.inMacroCache = false;
  macrocache_closeFile();
}

void context_enterCommandLine(void) {
  llassert(!gc.incommandline);
  gc.incommandline = true;
}

void context_exitCommandLine(void) {
  llassert(gc.incommandline);
  gc.incommandline = false;
}

void context_enterPreprocessing(void) {
  llassert(!gc.preprocessing);
  gc.preprocessing = true;
}

void context_exitPreprocessing(void) {
  llassert(gc.preprocessing);
  gc.preprocessing = false;
}

void context_enterKviFile(void) {
  gc.kind = CX_KVI;
  gc.facct = typeIdSet_emptySet();
}

void context_exitKviFile(void) {
  // A library file records no module. For any other one the types gathered in facct are filed
  // under the name without folder and ending, so specs/stack.kvi gives its access to the module
  // stack. A name that is just ".kvi" is too short for the test and is kept whole.
  if (gc.kind != CX_KVILIB) {
    int fid = fileloc_fileId(g_currentloc);
    if (fileTable_inRange(gc.ftab, fid)) {
      std::string name = cstring_toCharsSafe(fileTable_getName(gc.ftab, fid));
      size_t sep = name.find_last_of("/\\");
      if (sep != std::string::npos) name = name.substr(sep + 1);
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".kvi") == 0) {
        name.resize(name.size() - 4);
      }
      context_addModuleAccess(cstring_copy(name.c_str()), gc.facct);
    }
  }
  gc.kind = CX_GLOBAL;
  gc.facct = typeIdSet_emptySet();
}

void context_setInImport(void) { gc.inImport = true; }
void context_clearInImport(void) { gc.inImport = false; }

void context_exitMacroCache(void) {
  // Whatever the macro check left open ends here. A macro context is closed in the regular way,
  // with its end checks; any other kind except global is reported and just set back to global.
  if (gc.kind != CX_GLOBAL) {
    if (kind_isMacro(gc.kind)) {
      context_exitAllClauses();
    } else {
      llbug(message("context_exitMacroCache: outside global scope: %q", context_unparse()));
      gc.kind = CX_GLOBAL;
    }
  }
  gc.fcn = NULL;
}

/* Called for every name scanned: the record kept is written over when it
** is the context's own. */
void context_saveLocation(void) {
  if (gc.saveloc != NULL && gc.saveloc != g_currentloc) {
    gc.saveloc = fileloc_update(gc.saveloc, g_currentloc);
    return;
  }
  fileloc_free(gc.saveloc);
  gc.saveloc = fileloc_copy(g_currentloc);
}

fileloc context_takeSavedLocation(void) {
  // Ownership passes to the caller. Until another name is scanned or a location is restored, a
  // second call answers NULL.
  fileloc r = gc.saveloc;
  gc.saveloc = NULL;
  return r;
}

void context_shiftSavedLocation(void) {
  // The array grows from 8 to 16 to 32 and so on. A NULL saved location is pushed like any other,
  // so each shift has exactly one entry for its restore to take back.
  if (gc.nshifted == gc.shiftedSize) {
    gc.shiftedSize = gc.shiftedSize == 0 ? 8 : gc.shiftedSize * 2;
    gc.shifted = (fileloc *)drealloc(gc.shifted, sizeof(fileloc) * (size_t)gc.shiftedSize);
  }
  gc.shifted[gc.nshifted++] = gc.saveloc;
  gc.saveloc = NULL;
}

void context_restoreSavedLocation(void) {
  // Without a matching shift the answer is NULL and the saved location is simply dropped. The one
  // noted since the shift is freed, as it belonged to the inner declarator.
  fileloc back = gc.nshifted > 0 ? gc.shifted[--gc.nshifted] : NULL;
  fileloc_free(gc.saveloc);
  gc.saveloc = back;
}

void context_addDeferredSet(sRefSet s) {
  if (s != NULL) s_deferred.push_back(s);
}

void context_deferSet(sRefSet s) { context_addDeferredSet(s); }

/* A deferred set is processed at the end of the file; one freed before then
** (the lists of a redeclaration, freed once merged into the first entry)
** must leave the list. */
void context_forgetDeferredSet(sRefSet s) {
  if (s == NULL || s_deferred.empty()) return;
  // std::erase removes every equal pointer, so a set that was deferred more than once leaves
  // nothing behind to be read after it is freed.
  std::erase(s_deferred, s);
}

/* ------------------------------------------------------------------ */
/* Functions, macros and blocks                                        */
/* ------------------------------------------------------------------ */

void context_enterFunctionHeader(void) {
  llassert(gc.kind == CX_GLOBAL);
  gc.kind = CX_FCNDECLARATION;
}

void context_exitFunctionDeclaration(void) { gc.kind = CX_GLOBAL; }

void context_setFunctionDefined(fileloc loc) {
  if (gc.kind == CX_FUNCTION || gc.kind == CX_MACROFCN || gc.kind == CX_UNKNOWNMACRO) {
    uentry_setDeclDef(gc.fcn, loc);
  }
}

void context_enterFunction(uentry e) {
  gc.kind = CX_FUNCTION;
  gc.fcn = e;
  // A function with its own access list sees the file's types plus its own, less the withdrawn
  // ones: with A in the file's set, B in the list and B withdrawn, just A is left. Without a list
  // the file's set is enough, since context_removeFileAccess takes a withdrawn type out of it.
  if (uentry_hasAccessType(e)) {
    gc.acct = typeIdSet_subtract(typeIdSet_union(gc.facct, uentry_getAccess(e)), gc.nacct);
  } else {
    gc.acct = gc.facct;
  }
  gc.showfunction = gc.flags[FLG_SHOWFUNC] != 0;
  // Both sets stay the property of the entry e, which therefore has to outlive the function's
  // context.
  gc.globs = uentry_getGlobs(e);
  globSet_clear(gc.globs_used);
  gc.mods = uentry_getMods(e);
  usymtab_enterFunctionScope(e);
  context_enterStorageScope();
}

void context_enterFunctionMacro(uentry e) {
  // Entered as a function first, for access, globals, scope and storage; then the kind is
  // replaced. The order matters, because context_enterFunction sets the kind itself. The other
  // macro entries that build on it do the same.
  context_enterFunction(e);
  gc.kind = CX_MACROFCN;
}

void context_enterMacroFunctionCheck(uentry e) {
  llassert(uentry_isFunction(e));
  context_enterFunction(e);
  gc.kind = CX_UNKNOWNMACRO;
}

void context_enterIterDef(uentry e) {
  context_enterFunctionMacro(e);
  // An iterator's own access list is not used: this replaces the set that context_enterFunction
  // worked out.
  gc.acct = typeIdSet_subtract(gc.facct, gc.nacct);
  gc.kind = CX_ITERDEF;
}

void context_enterIterEnd(uentry e) {
  context_enterFunctionMacro(e);
  gc.kind = CX_ITEREND;
}

void context_enterConstantMacro(uentry e) {
  gc.kind = CX_MACROCONST;
  gc.fcn = e;
  gc.showfunction = gc.flags[FLG_SHOWFUNC] != 0;
  gc.acct = typeIdSet_subtract(typeIdSet_union(gc.facct, uentry_getAccess(e)), gc.nacct);
  usymtab_enterScope();
  context_enterStorageScope();
  gc.globs = NULL;
  globSet_clear(gc.globs_used);
  gc.mods = NULL;
}

void context_enterInnerContext(void) {
  // Blocks are counted just when they open outside a function. Two nested ones there give depths 1
  // and 2, and leaving both brings the count to 0 and the kind back to CX_GLOBAL. Inside a
  // function the kind stays as it is and just a scope is entered.
  if (gc.kind == CX_GLOBAL) {
    gc.kind = CX_INNER;
    gc.cdepth = 1;
  } else if (gc.kind == CX_INNER) {
    gc.cdepth++;
  }
  usymtab_enterScope();
}

void context_enterInnerBlock(void) {
  context_enterInnerContext();
  // The NOCLAUSE pushed here pairs with the scope entered above. context_exitInnerBlock takes both
  // away again, so a block entered with this must not be left with context_exitInnerContext.
  context_pushClause(NOCLAUSE);
}

static void context_exitInner(exprNode e) {
  if (gc.kind == CX_INNER) {
    if (--gc.cdepth <= 0) {
      gc.kind = CX_GLOBAL;
      gc.cdepth = 1;
    }
  } else if (gc.kind == CX_GLOBAL) {
    llbug(cstring_copy("Attempt to exit global context"));
    return;
  }
  usymtab_exitScope(e);
}

void context_exitInnerContext(void) { context_exitInner(NULL); }

static bool context_recoverMacroClause(clause c);
static void context_leaveTopClause(void);

/* In a macro body, before a "}" leaves its block.  The braces of an
** iterator's definition need not balance, and the true and for clauses
** its statements enter stay open, so clauses may stand above the block.
** They are left first, each as its own end leaves it, and the block's own
** clause is removed with the block, so that the clause stack keeps
** matching the tables.  When no block clause is open, the block was
** entered before every open clause, and all of them are left. */
static void context_leaveClausesOfBlock(void) {
  bool held = false;
  for (int i = clauseStack_size(gc.clauses) - 1; i >= 0 && !held; i--) {
    held = clauseStack_elementAt(gc.clauses, i) == NOCLAUSE;
  }
  if (!held) {
    while (!clauseStack_isEmpty(gc.clauses)) context_leaveTopClause();
    gc.inclause = NOCLAUSE;
    return;
  }
  (void)context_recoverMacroClause(NOCLAUSE);
  clauseStack_removeFirst(gc.clauses, NOCLAUSE);
  gc.inclause = context_getClauseTop(gc.clauses);
}

void context_exitInnerSafe(void) {
  if (gc.kind == CX_INNER) {
    if (gc.cdepth > 1) gc.cdepth--;
  } else if (gc.kind == CX_GLOBAL) {
    llbug(cstring_copy("Attempt to exit global context"));
  } else if (usymtab_inDeepScope()) {
    if (kind_isMacro(gc.kind)) context_leaveClausesOfBlock();
    usymtab_exitScope(NULL);
  }
}

/* Whether the clause of the block being left is on top, or just below the
** case clauses of a switch around the block (a switch's body block holds
** its cases).  A case clause above a switch clause opened inside the block
** belongs to that switch, which a failed macro body left open. */
static bool context_blockClauseBelowCases(void) {
  // Two stacks, bottom first: switch, block, case, case skips the cases, meets the block and
  // answers true; block, switch, case meets the switch and answers false, so the caller leaves
  // that switch first.
  int i = clauseStack_size(gc.clauses) - 1;
  while (i >= 0 && clauseStack_elementAt(gc.clauses, i) == CASECLAUSE) i--;
  return i < 0 || clauseStack_elementAt(gc.clauses, i) == NOCLAUSE;
}

void context_exitInnerBlock(exprNode e) {
  /* Inside a macro whose parse failed, clauses thrown away inside the
  ** block may still be above it. */
  if (kind_isMacro(gc.kind) && !context_blockClauseBelowCases()) {
    (void)context_recoverMacroClause(NOCLAUSE);
  }
  if (!(gc.inclause == NOCLAUSE || gc.inclause == CASECLAUSE)) {
    context_assertFail(__FILE__, __LINE__, "gc.inclause == NOCLAUSE || gc.inclause == CASECLAUSE",
                       message("inclause = %s", clause_unparse(gc.inclause)));
  }
  // The block's clause may lie under case clauses, so it is taken from the middle and not popped.
  // From switch, block, case the stack becomes switch, case, and context_exitSwitch removes the
  // rest.
  clauseStack_removeFirst(gc.clauses, NOCLAUSE);
  gc.inclause = context_getClauseTop(gc.clauses);
  context_exitInner(e);
}

void context_exitAllClauses(void) {
  /* A macro body whose parse failed may end with clauses still open (its
  ** failure is reported already): they are left first, above the body. */
  if (kind_isMacro(gc.kind) && !clauseStack_isEmpty(gc.clauses)) context_exitClausesToFunction();
  if (kind_isFunctionLike(gc.kind) || gc.kind == CX_MACROCONST || gc.kind == CX_ITEREND) {
    if (kind_isMacro(gc.kind) && usymtab_inFunctionScope()) usymtab_exitScope(NULL);
    // These checks read the entry, the globals used and the modifies set, all of which
    // context_resetFunctionFields clears, so they have to come before it. A function that declares
    // no globals or no modifies list skips the check concerned.
    if (gc.fcn != NULL && uentry_hasGlobs(gc.fcn)) {
      exprChecks_checkUnusedGlobals(uentry_getGlobs(gc.fcn), gc.globs_used);
    }
    if (gc.fcn != NULL && uentry_hasMods(gc.fcn) && gc.flags[FLG_MUSTMOD]) {
      exprNode_checkAllMods(gc.mods, gc.fcn);
    }
    usymtab_exitScope(NULL);
    context_exitStorageScope();
    /* A function whose body gave no message leaves its name line pending;
    ** it must not be printed for a later message outside any function. */
    gc.showfunction = false;
    context_resetFunctionFields();
  }
  /* The assertion texts keep the blank before each call's parenthesis. */
  llassert(clauseStack_isEmpty (gc.clauses));
  llassert(gc.inclause == NOCLAUSE);
}

void context_exitFunction(void) {
  while (gc.kind == CX_INNER) context_exitInnerContext();
  // Drops the function without the checks on unused globals and missing modifications that
  // context_exitAllClauses makes, and without asserting that the clause stack is empty.
  if (kind_isFunctionLike(gc.kind) || gc.kind == CX_MACROCONST || gc.kind == CX_ITEREND) {
    usymtab_popScope(g_currentloc);
    context_exitStorageScope();
    gc.showfunction = false;
    context_resetFunctionFields();
  }
}

/* After a parse error the parser goes on at the next external definition:
** what the definition it cut short had opened (a function, its blocks and
** branches, a header's parameter scope, the protection of variables from
** use checks) is left without the checks of its end, which would judge
** code that was never read.  Inside a macro definition the macro's own
** recovery holds and nothing changes here. */
void context_leaveBrokenDefinition(void) {
  if (gc.kind != CX_GLOBAL && gc.kind != CX_INNER && gc.kind != CX_FUNCTION && gc.kind != CX_FCNDECLARATION) {
    return;
  }
  context_clearProtectVarsQuiet();
  clauseStack_clear(gc.clauses);
  gc.inclause = NOCLAUSE;
  while (usymtab_getLexLevel() > fileScope) usymtab_popBranch();
  if (gc.kind != CX_GLOBAL) {
    context_exitStorageScope();
    gc.showfunction = false;
    context_resetFunctionFields();
  }
}

/* Leaves the clause on top of the stack as its own end leaves it: a block
** its scope, a case and a switch their tables, a do loop nothing (it made
** no table), any other branch its tables.  The stack always shrinks. */
static void context_leaveTopClause(void) {
  // Some exits return without popping when the current clause is not the one they expect.
  // Comparing the size afterwards lets this function pop in that case, which is what makes the
  // loops that call it end.
  int before = clauseStack_size(gc.clauses);
  switch (clauseStack_top(gc.clauses)) {
  case NOCLAUSE:
    usymtab_popScope(g_currentloc);
    context_popClause();
    break;
  case DOWHILECLAUSE:
    context_exitClauseSimple();
    break;
  case CASECLAUSE:
    context_exitCaseClause();
    break;
  case SWITCHCLAUSE:
    context_exitSwitch(NULL, false);
    break;
  default:
    context_exitClauseAny();
    break;
  }
  if (clauseStack_size(gc.clauses) >= before) context_popClause(); /* always progress */
}

void context_exitClausesToFunction(void) {
  while (!clauseStack_isEmpty(gc.clauses)) context_leaveTopClause();
  clauseStack_clear(gc.clauses);
  gc.inclause = NOCLAUSE;
}

void context_returnFunction(void) { usymtab_checkFinalScope(true); }

void context_usedGlobal(sRef s) {
  llassert(sRef_isGlobal (s) || sRef_isKindSpecial (s));
  // A global met outside a function, for example in an initializer at file level, is accepted and
  // not recorded, as there is no list to compare it with.
  if (kind_isFunctionLike(gc.kind)) context_recordUsedGlobal(s);
}

void context_recordUsedGlobal(sRef s) {
  if (!globSet_member(gc.globs_used, s)) gc.globs_used = globSet_insert(gc.globs_used, s);
}

bool context_checkGlobalUseFlag(uentry glob) {
  // A global is normally checked just when the function has a globals list, or when
  // FLG_GLOBNOGLOBS asks for the check without one. Strictly checked globals do not depend on
  // this, and unchecked ones are never reported here.
  bool listed = gc.flags[FLG_GLOBNOGLOBS] || (gc.fcn != NULL && uentry_hasGlobs(gc.fcn));
  if (uentry_isCheckedStrict(glob)) return gc.flags[FLG_CHECKSTRICTGLOBS] != 0;
  if (uentry_isCheckedOnly(glob)) return gc.flags[FLG_GLOBS] && listed;
  if (uentry_isUnchecked(glob)) return false;
  return gc.flags[FLG_ALLGLOBS] && listed; /* checkmod or unknown */
}

bool context_checkGlobalFlag(sRef s) {
  uentry ue = sRef_getBaseUentry(s);
  if (uentry_isChecked(ue) || (!uentry_isUnchecked(ue) && gc.flags[FLG_ALLGLOBS])) {
    if (context_hasMods()) return gc.flags[FLG_MODGLOBS] != 0;
    if (uentry_isCheckedStrict(ue)) return gc.flags[FLG_MODGLOBSNOMODS] != 0;
    return gc.flags[FLG_MODSTRICTGLOBSNOMODS] != 0;
  }
  // A global without a check, or one with no marking while FLG_ALLGLOBS is off, matters just in a
  // function that declares what it modifies.
  if (context_hasMods()) return gc.flags[FLG_MODGLOBSUNCHECKED] != 0;
  return false;
}

bool context_checkGlobalAliasFlag(uentry glob) {
  if (uentry_isCheckedStrict(glob)) return gc.flags[FLG_CHECKSTRICTGLOBALIAS] != 0;
  if (uentry_isCheckedOnly(glob)) return gc.flags[FLG_CHECKEDGLOBALIAS] != 0;
  if (uentry_isCheckMod(glob)) return gc.flags[FLG_CHECKMODGLOBALIAS] != 0;
  return gc.flags[FLG_UNCHECKEDGLOBALIAS] != 0; /* unchecked or unknown */
}

bool context_internalGlobsFlag(void) {
  if (gc.fcn != NULL && uentry_hasGlobs(gc.fcn)) return gc.flags[FLG_INTERNALGLOBS] != 0;
  return gc.flags[FLG_INTERNALGLOBSNOGLOBS] != 0;
}

bool context_maybeExport(uentry e) {
  if (!gc.anyExports) return false;
  // The order of the tests counts: a variable of function type has to be caught here, under the
  // function flag, before the general test for variables below.
  if (uentry_isFunction(e) || (uentry_isVariable(e) && ctype_isFunction(uentry_getType(e)))) {
    return context_maybeSet(FLG_EXPORTFCN);
  }
  if (uentry_isExpandedMacro(e)) return context_maybeSet(FLG_EXPORTMACRO);
  if (uentry_isVariable(e)) return context_maybeSet(FLG_EXPORTVAR);
  if (uentry_isConstant(e) || uentry_isEnumConstant(e)) return context_maybeSet(FLG_EXPORTCONST);
  if (uentry_isIter(e) || uentry_isEndIter(e)) return context_maybeSet(FLG_EXPORTITER);
  if (uentry_isDatatype(e)) return context_maybeSet(FLG_EXPORTTYPE);
  BADBRANCH;
}

/* ------------------------------------------------------------------ */
/* Clauses                                                             */
/* ------------------------------------------------------------------ */

void context_pushClause(clause c) {
  gc.inclause = c;
  clauseStack_push(gc.clauses, c);
  if (clause_isConditional(c) && gc.flags[FLG_CONTROLNESTDEPTH]) {
    int depth = clauseStack_controlDepth(gc.clauses);
    int limit = context_getValue(FLG_CONTROLNESTDEPTH);
    // Equality makes one report at the point where the limit is crossed, instead of one more at
    // each deeper level: with a limit of 15 it comes at the sixteenth nested conditional and not
    // at the seventeenth.
    if (depth == limit + 1) {
      llerror_optReport(FLG_CONTROLNESTDEPTH,
                     message("Maximum control nesting depth (%d) exceeded", limit), g_currentloc);
    }
  }
}

/* The loops being checked that only a jump leaves (no test, or a constant
** nonzero one), innermost last, each with the place of its clause on the
** clause stack and the name under which the states at its breaks are
** gathered, as those of the gotos to a label are: the code after such a
** loop starts from them alone, never from the state of a loop not run. */
namespace {
struct endlessLoop {
  int depth;
  std::string name;
};
}

static std::vector<endlessLoop> &endlessLoops() {
  // Built on first use and not destroyed, so the order in which static objects are set up and torn
  // down cannot matter. Later calls share the same vector.
  static std::vector<endlessLoop> *loops = new std::vector<endlessLoop>();
  return *loops;
}

/* Just after the clause of a while or for loop is pushed. */
static void context_noteLoopEntry(exprNode pred) {
  static unsigned long count = 0;
  // The index of the clause just pushed. Entries at this depth or above belong to loops thrown
  // away without context_noteLoopExit, for instance when a parse error cleared the clause stack,
  // and are dropped below before they could be taken for this loop.
  int depth = clauseStack_size(gc.clauses) - 1;
  std::vector<endlessLoop> &loops = endlessLoops();
  while (!loops.empty() && loops.back().depth >= depth) loops.pop_back();
  // The running number makes each name unique within the process, and the leading control
  // character keeps it apart from any label a C program can have.
  if (exprNode_isEndlessLoopPred(pred)) loops.push_back(endlessLoop{ depth, "\1loop " + std::to_string(++count) });
}

void context_noteLoopBreak(void) {
  // The nearest switch or loop is the one a break leaves. If that is a switch, no loop is left and
  // nothing is noted. If it is a loop, the state is gathered just when the innermost recorded
  // endless loop stands at the same depth; otherwise the loop has a real test and needs no note.
  for (int i = clauseStack_size(gc.clauses) - 1; i >= 0; i--) {
    clause c = clauseStack_elementAt(gc.clauses, i);
    if (clause_isSwitch(c)) return;
    if (clause_isLoop(c)) {
      std::vector<endlessLoop> &loops = endlessLoops();
      if (!loops.empty() && loops.back().depth == i) usymtab_noteGoto(loops.back().name.c_str());
      return;
    }
  }
}

/* Just before the clause of a while or for loop, on top, is popped, once
** the states of its body and of its test failing are joined. */
static void context_noteLoopExit(void) {
  int depth = clauseStack_size(gc.clauses) - 1;
  std::vector<endlessLoop> &loops = endlessLoops();
  while (!loops.empty() && loops.back().depth > depth) loops.pop_back();
  if (loops.empty() || loops.back().depth != depth) return;
  // The name is copied out because pop_back destroys the entry that holds it.
  std::string name = loops.back().name;
  loops.pop_back();
  usymtab_enterLabel(name.c_str(), false);
}

void context_enterTrueClause(exprNode e) {
  // The guards are what the test proves when it succeeds. usymtab gets a copy, so the expression
  // node keeps its own. The table branch is opened before the clause is pushed; on the way out the
  // branch is joined first and the clause popped after it.
  usymtab_trueBranch(guardSet_copy(context_guardsOf(e)));
  context_pushClause(TRUECLAUSE);
}

void context_enterWhileClause(exprNode e) {
  usymtab_trueBranch(guardSet_copy(context_guardsOf(e)));
  context_pushClause(WHILECLAUSE);
  context_noteLoopEntry(e);
}

void context_enterForClause(exprNode e) {
  usymtab_trueBranch(guardSet_copy(context_guardsOf(e)));
  context_pushClause(FORCLAUSE);
  context_noteLoopEntry(e);
}

// The body of a do loop runs at least once, so no separate branch of the tables is opened: its
// state just goes on. context_exitDoWhileClause accordingly joins nothing.
void context_enterDoWhileClause(void) { context_pushClause(DOWHILECLAUSE); }

void context_enterIterClause(void) {
  // An iterator has no test, so there are no guards to add to the branch.
  usymtab_trueBranch(NULL);
  context_pushClause(ITERCLAUSE);
}

void context_enterAndClause(exprNode e) {
  usymtab_trueBranch(guardSet_copy(context_guardsOf(e)));
  context_pushClause(ANDCLAUSE);
}

void context_enterOrClause(exprNode e) {
  // The right side of || is reached when the left side failed, so the guards are inverted. For &&
  // it is reached when the left side held, and the guards are copied as they are.
  usymtab_trueBranch(guardSet_invertCopy(context_guardsOf(e)));
  context_pushClause(ORCLAUSE);
}

void context_enterSwitch(exprNode e) {
  usymtab_switchBranch();
  context_pushClause(SWITCHCLAUSE);
}

/* Whether a case label stands among the statements of its switch's body
** itself (the switch's clause or one of its cases on top, or, for the
** first label, the body's own block just above the switch) rather than
** deeper, inside a loop, a branch or an inner block of that body. */
static bool context_caseInSwitchBody(void) {
  // Bottom first, switch, block answers true for the first label; switch, block, while answers
  // false, since the label stands inside the loop. An empty stack counts as true, which leaves a
  // label outside any switch to usymtab_newCase.
  int n = clauseStack_size(gc.clauses);
  if (n == 0) return true;
  clause top = clauseStack_elementAt(gc.clauses, n - 1);
  if (top == SWITCHCLAUSE || top == CASECLAUSE) return true;
  return top == NOCLAUSE && n >= 2 && clauseStack_elementAt(gc.clauses, n - 2) == SWITCHCLAUSE;
}

static bool context_inSwitch(void) {
  for (int i = clauseStack_size(gc.clauses) - 1; i >= 0; i--) {
    if (clauseStack_elementAt(gc.clauses, i) == SWITCHCLAUSE) return true;
  }
  return false;
}

void context_enterCaseClause(exprNode e) {
  /* A label deeper in the body (a decoder's resumable loop, Duff's
  ** device) is a place the switch jumps to: the construct around it goes
  ** on, with the switch's state merged in, and no case is started. */
  if (!context_caseInSwitchBody() && context_inSwitch() && usymtab_enterNestedCase(e)) return;
  // The clause is pushed just when a case was really started, so that the clause stack and the
  // tables stay in step.
  if (usymtab_newCase(NULL, e)) context_pushClause(CASECLAUSE);
}

void context_enterFalseClause(exprNode e) {
  // The else branch takes the place of the true clause and is not pushed above it. Both branches
  // thus count as one level of nesting, and context_exitTrueFalseClause has one clause to pop for
  // the two of them.
  usymtab_altBranch(guardSet_invertCopy(context_guardsOf(e)));
  gc.inclause = FALSECLAUSE;
  clauseStack_switchTop(gc.clauses, FALSECLAUSE);
}

/* A macro body whose parse failed (reported as not parseable) has had
** constructs thrown away by the parser's recovery after their clauses were
** entered, so a later exit may find them still above its own clause.
** Inside a macro they are left as at a return, up to the clause c being
** left; answers whether c is then the current clause (false when it is on
** the stack nowhere: there is nothing to leave).  Outside a macro nothing
** changes and the caller's check reports the inconsistency. */
static bool context_recoverMacroClause(clause c) {
  if (gc.inclause == c || !kind_isMacro(gc.kind)) return gc.inclause == c;
  // The stack is searched before anything is left, so a clause that is not there costs nothing. In
  // a macro with block, while, true on the stack, leaving the while first leaves the true clause
  // and then answers true.
  bool held = false;
  for (int i = clauseStack_size(gc.clauses) - 1; i >= 0 && !held; i--) {
    held = clauseStack_elementAt(gc.clauses, i) == c;
  }
  if (!held) return false;
  while (!clauseStack_isEmpty(gc.clauses) && clauseStack_top(gc.clauses) != c) context_leaveTopClause();
  return gc.inclause == c;
}

void context_exitTrueClause(exprNode pred, exprNode branch) {
  context_noteClauseChange();
  // A mismatch is taken for a parse error and reported; the clause stack and the tables stay
  // untouched.
  if (gc.inclause != TRUECLAUSE) {
    llerror_parseError(cstring_copy("Likely parse error.  Conditional clauses are inconsistent."));
    return;
  }
  usymtab_popTrueBranch(pred, branch, TRUECLAUSE);
  context_popClause();
}

void context_exitTrueFalseClause(exprNode pred, exprNode tbranch, exprNode fbranch) {
  context_noteClauseChange();
  // Without a false clause on top there was no else to join, so this is handled as a plain if, and
  // fbranch is not used.
  if (gc.inclause != FALSECLAUSE) {
    context_exitTrueClause(pred, tbranch);
    return;
  }
  usymtab_popCondBranches(pred, tbranch, fbranch);
  llassert(clauseStack_top (gc.clauses) == FALSECLAUSE);
  context_popClause();
}

void context_exitWhileClause(exprNode pred, exprNode body) {
  context_noteClauseChange();
  if (clauseStack_top(gc.clauses) == CASECLAUSE) {
    usymtab_popCaseBranch();
    context_popClause();
  }
  if (!context_recoverMacroClause(WHILECLAUSE) && kind_isMacro(gc.kind)) return;
  llassert(gc.inclause == WHILECLAUSE);
  // FLG_LOOPEXEC selects the join that takes the body as having run. Without it the state before
  // the loop counts too, as the body may have been skipped.
  if (gc.flags[FLG_LOOPEXEC]) {
    usymtab_popTrueExecBranch(pred, body, WHILECLAUSE);
  } else {
    usymtab_popTrueBranch(pred, body, WHILECLAUSE);
  }
  // After the loop the test has failed, so the opposite of its guards holds. They are added once
  // the body's branch is joined, so that they land in the table that goes on after the loop.
  // usymtab_addGuards does not take the set over, so it is freed here.
  guardSet inverted = guardSet_invertCopy(context_guardsOf(pred));
  usymtab_addGuards(inverted);
  guardSet_free(inverted);
  context_noteLoopExit();
  context_popClause();
}

void context_exitForClause(exprNode forpred, exprNode body) {
  context_noteClauseChange();
  // Made before the recovery below, so the early return has to free it too. The guards come from
  // exprNode_forTestGuards and not from the node's own guards, and a loop without a header node
  // has none.
  guardSet inverted = guardSet_invertCopy(forpred == NULL ? NULL : exprNode_forTestGuards(forpred));
  if (!context_recoverMacroClause(FORCLAUSE) && kind_isMacro(gc.kind)) {
    guardSet_free(inverted);
    return;
  }
  llassert(gc.inclause == FORCLAUSE);
  if (gc.flags[FLG_LOOPEXEC]) {
    usymtab_popTrueExecBranch(forpred, body, FORCLAUSE);
  } else {
    usymtab_popTrueBranch(forpred, body, FORCLAUSE);
  }
  usymtab_addGuards(inverted);
  guardSet_free(inverted);
  context_noteLoopExit();
  context_popClause();
}

void context_exitIterClause(exprNode body) {
  context_noteClauseChange();
  if (!context_recoverMacroClause(ITERCLAUSE) && kind_isMacro(gc.kind)) return;
  llassert(gc.inclause == ITERCLAUSE);
  if (gc.flags[FLG_LOOPEXEC]) {
    usymtab_popTrueExecBranch(NULL, body, ITERCLAUSE);
  } else {
    usymtab_popTrueBranch(NULL, body, ITERCLAUSE);
  }
  context_popClause();
}

void context_exitDoWhileClause(exprNode test) {
  context_noteClauseChange();
  if (clauseStack_top(gc.clauses) == CASECLAUSE) context_popClause();
  if (!context_recoverMacroClause(DOWHILECLAUSE) && kind_isMacro(gc.kind)) return;
  llassert(gc.inclause == DOWHILECLAUSE);
  guardSet inverted = guardSet_invertCopy(context_guardsOf(test));
  usymtab_addGuards(inverted);
  guardSet_free(inverted);
  context_popClause();
}

void context_exitAndClause(exprNode pred, exprNode e) {
  context_noteClauseChange();
  if (!context_recoverMacroClause(ANDCLAUSE) && kind_isMacro(gc.kind)) return;
  llassert(gc.inclause == ANDCLAUSE);
  usymtab_popAndBranch(pred, e);
  context_popClause();
}

void context_exitOrClause(exprNode pred, exprNode e) {
  context_noteClauseChange();
  if (!context_recoverMacroClause(ORCLAUSE) && kind_isMacro(gc.kind)) return;
  llassert(gc.inclause == ORCLAUSE);
  usymtab_popOrBranch(pred, e);
  context_popClause();
}

void context_exitSwitch(exprNode e, bool allpaths) {
  context_noteClauseChange();
  // This call ends the switch's tables, so the case clauses left on the stack are just popped,
  // without the usymtab_popCaseBranch of context_exitCaseClause. From switch, case, case the loop
  // removes both cases and the last call removes the switch.
  usymtab_exitSwitch(e, allpaths);
  while (clauseStack_top(gc.clauses) == CASECLAUSE && !clauseStack_isEmpty(gc.clauses)) {
    context_popClause();
  }
  context_exitClauseSimple();
}

void context_exitCaseClause(void) {
  context_noteClauseChange();
  // When the current clause is no case, the change is still noted but no table and no clause is
  // touched, so a caller need not ask first.
  if (gc.inclause == CASECLAUSE) {
    usymtab_popCaseBranch();
    context_popClause();
  }
}

void context_exitClause(exprNode pred, exprNode branch) {
  context_noteClauseChange();
  // inclause is passed on to the join, so this has to come before context_popClause replaces it.
  usymtab_popTrueBranch(pred, branch, gc.inclause);
  context_popClause();
}

void context_exitClauseAny(void) {
  context_noteClauseChange();
  llassert(gc.inclause != NOCLAUSE);
  if (gc.inclause == FALSECLAUSE) {
    context_exitTrueFalseClause(NULL, NULL, NULL);
  } else {
    context_exitClause(NULL, NULL);
  }
}

void context_exitClauseSimple(void) {
  context_noteClauseChange();
  context_popClause();
}

bool context_inConditionalClause(void) {
  for (int i = clauseStack_size(gc.clauses) - 1; i >= 0; i--) {
    clause c = clauseStack_elementAt(gc.clauses, i);
    // A do loop is left out because its body runs at least once and so does not depend on a
    // condition.
    if (clause_isBreakable(c) && c != DOWHILECLAUSE) return true;
  }
  return false;
}

clause context_breakableClauseOutside(void) {
  // The first breakable clause from the top is the one a break leaves, and the next one outward is
  // the answer. With fewer than two the result is NOCLAUSE.
  bool seen = false;
  for (int i = clauseStack_size(gc.clauses) - 1; i >= 0; i--) {
    clause c = clauseStack_elementAt(gc.clauses, i);
    if (clause_isBreakable(c)) {
      if (seen) return c;
      seen = true;
    }
  }
  return NOCLAUSE;
}

clause context_nextBreakable(void) {
  for (int i = clauseStack_size(gc.clauses) - 1; i >= 0; i--) {
    clause c = clauseStack_elementAt(gc.clauses, i);
    if (clause_isSwitch(c) || clause_isLoop(c)) return c;
  }
  return NOCLAUSE;
}

static int context_countClauses(bool (*test)(clause)) {
  // The deep tests below ask for a count of 2 or more: since the clauses are nested, two on the
  // stack mean that one lies inside the other.
  int n = 0;
  for (int i = clauseStack_size(gc.clauses) - 1; i >= 0; i--) {
    if (test(clauseStack_elementAt(gc.clauses, i))) n++;
  }
  return n;
}

bool context_inDeepBreakable(void) { return context_countClauses(clause_isBreakable) >= 2; }
bool context_inDeepSwitch(void) { return context_countClauses(clause_isSwitch) >= 2; }
bool context_inDeepLoop(void) { return context_countClauses(clause_isLoop) >= 2; }

cstring context_unparseClauses(void) { return clauseStack_unparse(gc.clauses); }

clause context_getClauseTop(clauseStack s) {
  return clauseStack_isEmpty(s) ? NOCLAUSE : clauseStack_top(s);
}

/* ------------------------------------------------------------------ */
/* Notes for the next message                                          */
/* ------------------------------------------------------------------ */

void context_setAliasAnnote(sRef s, sRef t) {
  // There is room for one note, so the last one must have been read or cleared before another is
  // set.
  llassert(!sRef_isValid(gc.aliasAnnote));
  llassert(!sRef_sameName(s, t));
  gc.aliasAnnote = s;
  gc.aliasAnnoteAls = t;
}

bool context_hasAliasAnnote(void) { return sRef_isValid(gc.aliasAnnote); }

cstring context_getAliasAnnote(void) {
  // Reading uses the note up, so it goes with one message. A note set with s and t is worded as "t
  // aliases s".
  sRef ret = gc.aliasAnnote;
  sRef als = gc.aliasAnnoteAls;
  gc.aliasAnnote = NULL;
  gc.aliasAnnoteAls = NULL;
  return message("%q aliases %q", sRef_unparse(als), sRef_unparse(ret));
}

void context_clearAliasAnnote(void) {
  gc.aliasAnnote = NULL;
  gc.aliasAnnoteAls = NULL;
}

void context_setMessageAnnote(cstring text) {
  // The text is taken over. A note that is still there is freed after the assertion, so replacing
  // it does not lose memory.
  llassert(cstring_isUndefined(gc.msgAnnote));
  cstring_free(gc.msgAnnote);
  gc.msgAnnote = text;
}

bool context_hasMessageAnnote(void) { return cstring_isDefined(gc.msgAnnote); }

cstring context_getMessageAnnote(void) {
  // Ownership passes to the caller. The field is emptied, so neither context_clearMessageAnnote
  // nor context_destroyMod frees the string again.
  cstring s = gc.msgAnnote;
  gc.msgAnnote = NULL;
  return s;
}

void context_clearMessageAnnote(void) {
  cstring_free(gc.msgAnnote);
  gc.msgAnnote = NULL;
}

void context_macroCacheAdd(cstring text) {
  // The cache gets its own copy of the location: the text is checked later, when g_currentloc has
  // moved on.
  macrocache_addCommentText(gc.mc, fileloc_copy(g_currentloc), text);
}

void context_macroCacheAddAlt(cstring text) {
  macrocache_addMacroText(gc.mc, fileloc_copy(g_currentloc), text);
}

/* ------------------------------------------------------------------ */
/* Suppression and ignore regions                                      */
/* ------------------------------------------------------------------ */

namespace {

/* Messages in system files are not shown unless sysdirerrors is on; those
** in the headers Garvek brings in place of the compiler's are never shown
** (they are the checker's own files, not the program's). */
bool context_systemRule(fileloc loc) {
  if (!fileloc_isSystemFile(loc)) return false;
  return !gc.flags[FLG_SYSDIRERRORS] || context_isGarvekHeader(fileloc_filename(loc));
}

/* The markers' answer for flag f at loc. */
bool context_markerAnswer(flagcode f, fileloc loc) {
  // With no marker to decide, the flag's value from before the file's first control comment
  // counts, if such a copy exists. The present value would be misleading there, since a comment
  // after loc may have changed it.
  bool globalOff = flag_valid(f) && (gc.savedFlags ? gc.saveflags[f] == 0 : gc.flags[f] == 0);
  switch (flagMarkerList_suppressFlag(gc.markers, f, loc, globalOff)) {
  case YES: return true;
  case NO: return false;
  default:
    return globalOff;
  }
}

} // namespace

bool context_suppressFlagMsg(flagcode f, fileloc loc) {
  if (context_systemRule(loc)) return true;
  // At the current place the flag values are exact and are asked first. Any other place may lie
  // before or after a change, so its answer comes from the markers alone. In a derived file both
  // have to let the message through.
  if (fileloc_equal(loc, g_currentloc) || gc.inDerivedFile) {
    if (!flag_on(f)) return true;
    if (gc.insuppressregion) return true;
    if (context_inSuppressZone(loc)) return true;
    if (gc.inDerivedFile) return context_markerAnswer(f, loc);
    return false;
  }
  return context_markerAnswer(f, loc);
}

bool context_sysDirOrFlagOrRegion(flagcode f, fileloc loc) {
  // Here the flag being on gives true, the reverse of context_suppressFlagMsg, where a message is
  // held back when its flag is off.
  return context_systemRule(loc) || flag_on(f) || gc.insuppressregion;
}

bool context_inSuppressZone(fileloc loc) {
  if (context_systemRule(loc)) return true;
  return flagMarkerList_suppressError(gc.markers, loc);
}

bool context_inSuppressRegion(void) { return gc.insuppressregion; }

bool context_hiddenByRegion(flagcode f, fileloc loc) {
  // Tells whether the region is the one thing that hides the message: if the system rule or the
  // flag itself would hide it, the answer is false.
  if (context_systemRule(loc)) return false;
  bool on;
  if (fileloc_equal(loc, g_currentloc) && !gc.inDerivedFile) {
    on = flag_on(f);
  } else {
    bool globalOff = flag_valid(f) && (gc.savedFlags ? gc.saveflags[f] == 0 : gc.flags[f] == 0);
    ynm set = flagMarkerList_localSetting(gc.markers, f, loc);
    // The markers answer whether the flag is suppressed, so NO means that it is on, and MAYBE
    // leaves the matter to the base value.
    on = set == NO || (set == MAYBE && !globalOff);
  }
  if (!on) return false;
  return (gc.insuppressregion && fileloc_equal(loc, g_currentloc)) || flagMarkerList_inRegion(gc.markers, loc);
}

/* The preprocessor opens and closes each region of a file before the
** scanner meets the same comments again: the region's messages are given
** once, by the scanner. */
void context_enterSuppressRegion(void) {
  if (gc.insuppressregion) {
    // The mark is lowered while the report is given, so the open region does not count against it,
    // and is raised again below. Regions do not nest: after two starts, one end closes the region.
    gc.insuppressregion = false;
    if (!gc.preprocessing) {
      llerror_msg(message("%q: New ignore errors region entered while in ignore errors region",
                          fileloc_unparse(g_currentloc)));
    }
  }
  gc.insuppressregion = true;
  flagMarkerList_add(gc.markers, flagMarker_createIgnoreOn(g_currentloc));
}

void context_exitSuppressRegion(void) {
  if (!gc.insuppressregion && !gc.preprocessing) {
    llerror_hintError(FLG_SYNTAX, cstring_copy("End ignore errors in region while not ignoring errors"),
                      g_currentloc);
  }
  gc.insuppressregion = false;
  flagMarkerList_add(gc.markers, flagMarker_createIgnoreOff(g_currentloc));
}

void context_enterSuppressLine(int count) {
  flagMarkerList_add(gc.markers, flagMarker_createIgnoreCount(count, g_currentloc));
  fileloc nextline = fileloc_copy(g_currentloc);
  // An undefined location is left as it is. The second test keeps g_currentloc itself from being
  // moved if the copy turns out to be the same object.
  if (fileloc_isDefined(nextline) && nextline != g_currentloc) {
    fileloc_setLineno(nextline, fileloc_lineno(nextline) + 1);
    fileloc_setColumn(nextline, 1);
  }
  flagMarkerList_add(gc.markers, flagMarker_createIgnoreOff(nextline));
  fileloc_free(nextline);
}

void context_addFlagMarker(flagcode f, ynm value) {
  flagMarkerList_add(gc.markers, flagMarker_createLocalSet(f, value, g_currentloc));
}

void context_checkSuppressCounts(void) {
  if (gc.flags[FLG_SUPCOUNTS]) flagMarkerList_checkSuppressCounts(gc.markers);
}

bool context_isGarvekHeader(const char *name) {
  const std::string &dir = osd_garvekHeaderDir();
  // The slash closes the folder name, so that /a/inc does not take in /a/inc2/x.h. Without the
  // test for an empty folder the prefix would be a bare "/", which begins any absolute path.
  return name != NULL && !dir.empty() && cstring_isPathPrefix(name, (dir + "/").c_str());
}

bool context_isSystemDir(const char *name) {
  if (context_isGarvekHeader(name)) return true;
  const char *dirs = context_getString(FLG_SYSDIRS);
  if (name == NULL || dirs == NULL) return false;
  std::string piece;
  // The list is cut at semicolons, the last entry ending with the string: "/usr/;;/opt/" tries
  // /usr/ and /opt/. One matching prefix is enough.
  const char *p = dirs;
  while (true) {
    const char *end = strchr(p, ';');
    size_t len = end == NULL ? strlen(p) : (size_t)(end - p);
    /* An empty entry names no directory: it must not make every file a
    ** system file. */
    if (len > 0) {
      piece.assign(p, len);
      if (cstring_isPathPrefix(name, piece.c_str())) return true;
    }
    if (end == NULL) break;
    p = end + 1;
  }
  return false;
}

bool context_isSpecialFile(const char *name) {
  if (name == NULL) return false;
  // Just the part after the last separator is judged, so a dot in a folder name does not count.
  // The ending starts at the last dot: gram.y is special, gram.y.c is not. lex.yy.c, the usual
  // output name of lex, is named in full because its ending is an ordinary .c.
  const char *last = name;
  for (const char *p = name; *p != '\0'; p++) {
    if (char_isSeparator(*p)) last = p + 1;
  }
  if (strcmp(last, "lex.yy.c") == 0) return true;
  const char *dot = strrchr(last, '.');
  if (dot == NULL) return false;
  return strcmp(dot, ".y") == 0 || strcmp(dot, ".l") == 0;
}

/* ------------------------------------------------------------------ */
/* Abstract-type access                                                */
/* ------------------------------------------------------------------ */

void context_addFileAccess(usymId t) {
  // The type goes into both sets, so the function being checked sees it at once and later ones get
  // it from the file's set. The module table keeps it as well, for when a file with this base name
  // is entered again.
  if (kind_hasFunctionAccess(gc.kind)) gc.acct = typeIdSet_insert(gc.acct, t);
  gc.facct = typeIdSet_insert(gc.facct, t);
  if (fileloc_isDefined(g_currentloc) && fileTable_inRange(gc.ftab, fileloc_fileId(g_currentloc))) {
    context_addModuleAccessType(fileloc_getBase(g_currentloc), t);
  }
}

void context_removeFileAccess(usymId t) {
  if (kind_hasFunctionAccess(gc.kind)) gc.acct = typeIdSet_removeFresh(gc.acct, t);
  gc.facct = typeIdSet_removeFresh(gc.facct, t);
  // Removing the type from the two sets would not be enough: the access list of a function entered
  // later could bring it back. context_enterFunction subtracts this set to prevent that.
  gc.nacct = typeIdSet_insert(gc.nacct, t);
}

bool context_hasAccess(usymId t) {
  if (kind_hasFunctionAccess(gc.kind)) return typeIdSet_member(gc.acct, t);
  return typeIdSet_member(gc.facct, t);
}

bool context_hasFileAccess(usymId t) { return typeIdSet_member(gc.facct, t); }

bool context_couldHaveAccess(usymId t) {
  // Inside an iterator's definition this looks at the set of the definition, where
  // context_hasAccess looks at the file's; for the other kinds the two functions agree.
  if (kind_isFunctionLike(gc.kind)) return typeIdSet_member(gc.acct, t);
  return context_hasFileAccess(t);
}

cstring context_unparseAccess(void) {
  // The file's types come first and those of the current function after the slash. Outside a
  // function the two normally match, because context_resetFunctionFields sets the second from the
  // first.
  return message("%q / %q", typeIdSet_unparse(gc.facct), typeIdSet_unparse(gc.acct));
}
