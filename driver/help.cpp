/*
** help.cpp: the help topics.
**
** Each line of a help text is printed as a plain message on the message
** stream (wrapped at linelen).  The flag listings come from the flag
** table's own printers.
*/
#include "basic.h"
#include "help.h"
#include "llmain.h"
#include "context.h"
#include "flags.h"
#include "llerror.h"
#include "message.h"
#include "cstring.h"
#include "osd.h"
#include "osdplace.h"

#include <string>
#include <vector>

// Hands llerror_msg a new string, as the other calls in this file do with the result of message,
// so callers can pass literals.
static void line(const char *text) {
  llerror_msg(cstring_copy(text));
}

static void lines(const char *const *texts, size_t n) {
  for (size_t i = 0; i < n; i++) line(texts[i]);
}

// The count comes from sizeof, so the argument must be a true array in scope; a pointer would
// compile and give a wrong count.
#define LINES(arr) lines(arr, sizeof(arr) / sizeof(arr[0]))

/* A paragraph indented by three blanks. */
static void para(const char *text) {
  llerror_indentMsg(cstring_copy(text));
}

void llmain_helpUsage(void) {
  static const char *const usage[] = {
    "Source files are .c, .h and .kvi files.  If there is no suffix,",
    "   Garvek will look for <file>.c and <file>.kvi.",
    "",
    "Use garvek -help <topic or flag name> for more information",
    "",
    "Topics:",
    "",
    "   annotations (describes source-code annotations)",
    "   comments (describes control comments)",
    "   flags (describes flag categories)",
    "   flags <category> (describes flags in category)",
    "   flags all (short description of all flags)",
    "   flags alpha (list all flags alphabetically)",
    "   flags full (full description of all flags)",
    "   mail (information on mailing lists)",
    "   modes (show mode settings)",
    "   parseerrors (help on handling parser errors)",
    "   prefixcodes (character codes in namespace prefixes)",
    "   references (sources for more information)",
    "   vars (environment variables)",
    "   version (information on compilation, maintainer)",
    "",
  };
  LINES(usage);
}

void llmain_helpFlagCategories(void) {
  line("Flag Categories");
  line("---------------");
  flags_printCategories();
  // The newlines inside the text keep the command on an indented line of its own, below the
  // sentence that introduces it.
  line("\nTo see the flags in a flag category, do\n   garvek -help flags <category>");
  line("To see a list of all flags in alphabetical order, do\n   garvek -help flags alpha");
  line("To see a full description of all flags, do\n   garvek -help flags full");
}

// Returns false, having printed nothing, when word names no listing. help_answerTopic relies on
// that to try the same word as a flag category next, so a word added here hides a category of the
// same name.
bool llmain_helpFlagListing(const char *word) {
  if (word == NULL) return false;
  if (strcmp(word, "alpha") == 0) {
    flags_printAlpha();
  } else if (strcmp(word, "all") == 0) {
    flags_printAll();
  } else if (strcmp(word, "categories") == 0 || strcmp(word, "cats") == 0) {
    flags_printCategories();
  } else if (strcmp(word, "full") == 0) {
    flags_printFull();
  } else {
    return false;
  }
  return true;
}

/* A line of the variables' help, filled to the line length and broken
** only at blanks: a path or a list of them is never cut inside, and a
** value too long for any line stays on the line it starts, whole.  The
** lines after the first keep its indentation. */
static void unbrokenLine(cstring text, int indent) {
  if (text == NULL) return;
  // The limit is read on each call, so a line length set earlier in the run takes effect here.
  int width = context_getValue(FLG_LINELEN);
  std::vector<std::string> words;
  std::string word;
  for (const char *p = text;; p++) {
    // The NUL is handled as a separator first and as the end second, so that the last word is
    // stored before the loop stops. Empty words are dropped, so a run of blanks, tabs or newlines
    // counts as one break: "a  b" gives two words.
    if (*p == '\0' || *p == ' ' || *p == '\t' || *p == '\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
      if (*p == '\0') break;
    } else {
      word += *p;
    }
  }
  // The function owns its argument and releases it here, once the words hold copies of all the
  // text. Callers must pass a new string and not use it again.
  cstring_free(text);
  // The text below is written straight to the message stream instead of through llerror_msg, so
  // the message bookkeeping is done by hand: these calls come before the first output and
  // llerror_afterMessage after the last.
  context_setMessagePrinted();
  llerror_prepareMessage();
  FILE *out = llerror_msgStream();
  // indent must not be negative, since the cast would turn it into a huge length; the callers pass
  // 0 or 3.
  const std::string lead((size_t)indent, ' ');
  std::string cur;
  for (const std::string &w : words) {
    /* A word too long for a line of its own stays where it is. */
    bool fitsAlone = (long long)lead.size() + (long long)w.size() < width;
    /* A value stays beside its name. */
    bool afterName = !cur.empty() && cur.back() == '=';
    // The sum counts the indentation, the line so far, one blank and the new word. With width 80,
    // indent 3 and 70 characters collected, a word of 5 makes 79 and stays, while a word of 6
    // makes 80 and starts a new line. Filled lines thus stay below the width, except where an
    // overlong word or a value after "=" is kept in place.
    if (!cur.empty() && fitsAlone && !afterName &&
        (long long)lead.size() + (long long)cur.size() + 1 + (long long)w.size() >= width) {
      fprintf(out, "%s%s\n", lead.c_str(), cur.c_str());
      cur.clear();
    }
    if (!cur.empty()) cur += ' ';
    cur += w;
  }
  // The loop prints a line only when the next word does not fit, so the last one is still pending
  // here. Text without words comes out as the indentation alone.
  fprintf(out, "%s%s\n", lead.c_str(), cur.c_str());
  llerror_afterMessage();
}

// For the "NAME = value" lines, whose argument is a new string from message that unbrokenLine
// releases.
static void unbrokenLine0(cstring text) { unbrokenLine(text, 0); }
// Copies the text because unbrokenLine frees what it gets, and a literal must not be freed.
static void unbrokenPara(const char *text) { unbrokenLine(cstring_copy(text), 3); }

// Shows each setting as a value line followed by an indented explanation, except the last, which
// explains itself on one line. Values go through unbrokenLine instead of line so that a long path
// can be copied whole from the output. The two default strings are owned here and released once
// both have been used.
void llmain_helpVars(void) {
  /* The built-in defaults of the directory flags, as the context sets them. */
  cstring defaultPath = context_defaultHorvanPath();
  cstring defaultImports = context_defaultKviImportDir();
  const std::string &own = osd_garvekLibraryDir();
  const char *hp = context_getString(FLG_HORVANPATH);
  // Replaces NULL so that the format below has a string to print.
  if (hp == NULL) hp = "";
  // Asks whether the path was named instead of comparing it with the default, so a path named with
  // the default's own text is still shown as set.
  if (context_horvanPathNamed()) {
    unbrokenLine0(message("HORVAN_PATH = %s", hp));
    unbrokenPara("--- path used to find the standard libraries, horvan initialization files and FYX traits");
  } else {
    unbrokenLine0(message("HORVAN_PATH = <not set> (default = %s)", defaultPath));
    /* Until the path is named, Garvek's own files come from its own folder
    ** alone (osd_findGarvekFile). */
    if (own.empty()) {
      unbrokenPara("--- path used to find FYX traits; until it is set, no standard library or horvan "
           "initialization file is found (this program has no folder of its own)");
    } else {
      // This explanation contains a path, so it is built by message and passed with indent 3
      // directly; unbrokenPara takes only fixed text and would make a needless copy.
      unbrokenLine(message("--- path used to find FYX traits; until it is set, the standard libraries and "
                                "horvan initialization files come from %s alone",
                                own.c_str()), 3);
    }
  }

  const char *id = context_getString(FLG_KVIIMPORTDIR);
  // strcmp below must not be given NULL.
  if (id == NULL) id = "";
  // Counts as set when the environment variable exists or when the flag's value differs from the
  // default. With the variable absent and the flag equal to the default, one of the two "not set"
  // forms is printed, the first of them when there is no default to show.
  if (osd_getEnvironmentVariable("KVIIMPORTDIR") != NULL || strcmp(id, defaultImports) != 0) {
    unbrokenLine0(message("%q = %s", cstring_copy("KVIIMPORTDIR"), id));
  } else if (defaultImports[0] == '\0') {
    unbrokenLine0(message("%s = <not set, no default>", "KVIIMPORTDIR"));
  } else {
    unbrokenLine0(message("%s = <not set, default: %s>", "KVIIMPORTDIR", defaultImports));
  }
  // Both strings are still read by the messages above, so they may not be released any earlier.
  cstring_free(defaultPath);
  cstring_free(defaultImports);
  unbrokenPara("--- directory of kvi standard library files (import with < ... >); Garvek installs none");

  const char *sd = context_getString(FLG_SYSDIRS);
  // Needs no "not set" form: a NULL value is simply shown as nothing after the equals sign.
  unbrokenLine0(message("systemdirs = %s (set by include envirnoment variable or -systemdirs)",
                      sd == NULL ? "" : sd));
}

void llmain_helpPrefixCodes(void) {
  static const char *const codes[] = {
    "Prefix Codes",
    "------------",
    "",
    "These characters have special meaning in name prefixes:",
    "",
    "   ^  Any uppercase letter [A-Z]",
    "   &  Any lowercase letter [a-z]",
    "   ?  Any character (valid in a C identifier)",
    "   #  Any digit [0-9]",
    "   %  Any non-uppercase letter [a-z0-9_]",
    "   ~  Any non-lowercase letter [A-Z0-9_]",
    "   $  Any letter [A-Za-z]",
    "   /  Any letter or digit [A-Za-z0-9]",
    "   *  Zero or more repetitions of the previous character class until the end of the name",
  };
  LINES(codes);
}

// Headings, syntax and general text go through line, and the meaning of each comment through para,
// which sets it off by indentation. Adjacent literals are joined by the compiler, so a passage
// spread over several source lines is one message and is wrapped as a whole; each piece needs its
// own blank at the join.
void llmain_helpComments(void) {
  line("Control Comments");
  line("----------------");
  line("");
  line("Setting Flags");
  line("");
  line("Most flags (all except those characterized as \"globally-settable only\") can be set "
       "locally using control comments. A control comment can set flags locally to override "
       "the command line settings. The original flag settings are restored before processing "
       "the next file.");
  line("");
  line("The syntax for setting flags in control comments is the same as that of the command "
       "line, except that flags may also be preceded by = to restore their setting to the "
       "original command-line value. For instance,");
  // Comment marks inside a string literal are plain characters to the compiler, so these samples
  // need no escaping. The three leading blanks belong to the text and set the sample apart.
  line("   /*@+boolint -modifies =showfunc@*/");
  line("sets boolint on (this makes bool and int indistinguishable types), sets modifies off "
       "(this prevents reporting of modification errors), and sets showfunc to its original "
       "setting (this controls whether or not the name of a function is displayed before a "
       "message).");
  line("");
  line("Error Suppression");
  line("");
  line("Several comments are provided for suppressing messages. In general, it is better to "
       "use specific flags to suppress a particular error permanently, but the general error "
       "suppression flags may be more convenient for quickly suppressing messages for code "
       "that will be corrected or documented later.");
  line("");
  line("/*@ignore@*/ ... /*@end@*/");
  para("No errors are reported in code regions between /*@ignore@*/ and /*@end@*/. These "
       "comments can be used to easily suppress an unlimited number of messages.");
  line("/*@i@*/");
  para("No errors are reported from an /*@i@*/ comment to the end of the current line.");
  line("/*@i<n>@*/");
  para("No errors are reported from an /*@i<n>@*/ (e.g., /*@i3@*/) comment to the end of the "
       "current line. If there are not exactly n errors suppressed from the comment point to "
       "the end of the line, Garvek will report an error.");
  line("/*@t@*/, /*@t<n>@*/");
  para("Like i and i<n>, except controlled by +tmpcomments flag. These can be used to "
       "temporarily suppress certain errors. Then, -tmpcomments can be set to find them "
       "again.");
  line("");
  line("Type Access");
  line("");
  line("/*@access <type>@*/");
  para("Allows the following code to access the representation of <type>");
  line("/*@noaccess <type>@*/");
  para("Hides the representation of <type>");
  line("");
  line("Macro Expansion");
  line("");
  line("/*@notfunction@*/");
  para("Indicates that the next macro definition is not intended to be a function, and "
       "should be expanded in line instead of checked as a macro function definition.");
}

// Goes from the most local remedy to the broadest: hide the code that does not parse, supply the
// missing types, and last let parsing go on after the error.
void llmain_helpParseErrors(void) {
  line("Parse Errors");
  line("------------");
  line("");
  line("Garvek will sometimes encounter a parse error for code that your local compiler "
       "accepts. This is usually because the code uses a language extension of that "
       "compiler, or because a type that a system header declares is not known.");
  line("");
  line("If the code uses extensions of the GNU compiler, setting +gnuextensions may help. "
       "For other extensions, surround the code that does not parse with a conditional "
       "that only Garvek skips:");
  // Each line of the sample is a separate message, so that wrapping cannot run the directives
  // together.
  line("   # ifndef __GARVEK__");
  line("   ...");
  line("   # endif");
  line("");
  line("Missing type definitions --- an undefined type name will usually lead to a parse "
       "error. This often happens because the standard library does not describe a type "
       "that a system header declares. Try the POSIX library (+posixlib) first. "
       "Otherwise, the type may be defined with a D option in the options file, or the "
       "header that defines it may be processed by turning off -skipansiheaders or "
       "-skipposixheaders around its include, as in:");
  // The sample turns the flag off before one include and restores it with = after that include, so
  // the second header is again handled under the command-line setting.
  line("   /*@-skipposixheaders@*/");
  line("   # include <sys/types.h>");
  line("   /*@=skipposixheaders@*/");
  line("   # include <sys/local.h>");
  line("");
  line("Last, setting +trytorecover makes Garvek go on after a parse error, reporting what "
       "it can. Messages after a parse error may be confused, so correct the first one "
       "before looking at the rest.");
}

namespace {
// One printed row: the bare annotation word, without comment marks, and its meaning.
// printAnnotSection adds the marks, so they must not be written in the tables.
struct annotEntry {
  const char *word;
  const char *text;
};
}

static void printAnnotSection(const char *heading, const annotEntry *entries, size_t n, bool plain) {
  line(heading);
  for (size_t i = 0; i < n; i++) {
    if (plain) {
      llerror_msg(message("   %s - %s", entries[i].word, entries[i].text));
    } else {
      llerror_msg(message("   /*@%s@*/ - %s", entries[i].word, entries[i].text));
    }
  }
}

// Like LINES, this takes the row count from sizeof and so needs the array itself, not a pointer to
// it.
#define SECTION(h, arr, plain) printAnnotSection(h, arr, sizeof(arr) / sizeof(arr[0]), plain)

// Annotations that take arguments or a declaration are written out by hand first, because their
// syntax does not fit a word and a meaning. The single-word ones follow as tables, one per
// section; to add one, a row in the right table is enough.
void llmain_helpAnnotations(void) {
  line("Annotations");
  line("-----------");
  line("");
  line("Annotations are stylized comments that document certain assumptions about functions, "
       "variables, parameters, and types. They may be used to indicate where the "
       "representation of a user-defined type is hidden, to limit where a global variable may "
       "be used or modified, to constrain what a function implementation may do to its "
       "parameters, and to express checked assumptions about variables, types, structure "
       "fields, function parameters, and function results.");
  line("");
  line("Annotations are checked: Garvek reports code that does not agree with what its "
       "annotations state, and uses the annotations to check the code that calls an "
       "annotated function or uses an annotated variable or type.");
  line("");
  // The comment character can be changed, but the samples in this topic are fixed text and show @
  // whatever is selected.
  line("Annotations are introduced by /*@. The role of the @ may be played by any printable "
       "character, selected using -commentchar <char>.");
  line("");
  line("Every annotation is listed below; garvek -help comments describes the control comments, and "
       "garvek -help flags full the flags that check what annotations state.");
  line("");
  line("Globals: (in function declarations)");
  line("   /*@globals <globitem>,+ @*/");
  line("      globitem is an identifier, internalState or fileSystem");
  line("");
  line("Modifies: (in function declarations)");
  line("   /*@modifies <moditem>,+ @*/");
  line("      moditem is an lvalue");
  line("   /*@modifies nothing @*/");
  line("   /*@*/   (Abbreviation for no globals and modifies nothing.)");
  line("");
  line("Iterators:");
  line("   /*@iter <identifier> (<parameter-type-list>) @*/ - declare an iterator");
  line("");
  line("Constants:");
  line("   /*@constant <declaration> @*/ - declares a constant");
  line("");
  line("Alternate Types:");
  line("   /*@alt <basic-type>,+ @*/");
  line("   (e.g., int /*@alt char@*/ is a type matching either int or char)");
  line("");
  line("Declarator Annotations");
  line("");

  static const annotEntry typedefs[] = {
    {"abstract", "representation is hidden from clients"},
    {"concrete", "visible to clients"},
    {"immutable", "instances cannot change value"},
    {"mutable", "can change value"},
    {"refcounted", "reference counted type"},
  };
  SECTION("Type Definitions:", typedefs, false);
  line("");
  static const annotEntry globals[] = {
    {"unchecked", "weakest checking for global use"},
    {"checkmod", "check modification by not use of global"},
    {"checked", "check use and modification of global"},
    {"checkedstrict", "check use of global strictly"},
  };
  SECTION("Global Variables:", globals, false);
  line("");
  static const annotEntry memory[] = {
    {"dependent", "a reference to externally-owned storage"},
    {"keep", "a parameter that is kept by the called function"},
    {"killref", "a refcounted parameter, killed by the call"},
    {"only", "an unshared reference"},
    {"owned", "owner of storage that may be shared by dependent references"},
    {"shared", "shared reference that is never deallocated"},
    {"temp", "temporary parameter"},
  };
  SECTION("Memory Management:", memory, false);
  line("");
  static const annotEntry aliasing[] = {
    {"unique", "may not be aliased by any other visible reference"},
    {"returned", "may be aliased by the return value"},
  };
  SECTION("Aliasing:", aliasing, false);
  line("");
  static const annotEntry exposure[] = {
    {"observer", "reference that cannot be modified"},
    {"exposed", "exposed reference to storage in another object"},
  };
  SECTION("Exposure:", exposure, false);
  line("");
  static const annotEntry definition[] = {
    {"out", "storage reachable from reference need not be defined"},
    {"in", "all storage reachable from reference must be defined"},
    {"partial", "partially defined, may have undefined fields"},
    {"reldef", "relax definition checking"},
  };
  SECTION("Definition State:", definition, false);
  line("");
  static const annotEntry globstate[] = {
    {"undef", "variable is undefined before the call"},
    {"killed", "variable is undefined after the call"},
  };
  // The only section printed plain: these words stand inside a globals list that is already within
  // an annotation comment, so showing them with marks of their own would teach the wrong syntax.
  SECTION("Global State: (for globals lists, no /*@, since list is already in /*@'s)",
          globstate, true);
  line("");
  static const annotEntry nullstate[] = {
    {"null", "possibly null pointer"},
    {"notnull", "non-null pointer"},
    {"relnull", "relax null checking"},
  };
  SECTION("Null State:", nullstate, false);
  line("");
  static const annotEntry nullpred[] = {
    {"truenull", "if result is TRUE, first parameter is NULL"},
    {"falsenull", "if result is TRUE, first parameter is not NULL"},
  };
  SECTION("Null Predicates:", nullpred, false);
  line("");
  static const annotEntry execution[] = {
    {"exits", "function never returns"},
    {"mayexit", "function may or may not return"},
    {"trueexit", "function does not return if first parameter is TRUE"},
    {"falseexit", "function does not return if first parameter if FALSE"},
    {"neverexit", "function always returns"},
  };
  SECTION("Execution:", execution, false);
  line("");
  static const annotEntry sef[] = {
    {"sef", "corresponding actual parameter has no side effects"},
  };
  SECTION("Side-Effects:", sef, false);
  line("");
  static const annotEntry declaration[] = {
    {"unused", "need not be used (no unused errors reported)"},
    {"external", "defined externally (no undefined error reported)"},
  };
  SECTION("Declaration:", declaration, false);
  line("");
  // The names of this table and the next carry a suffix because case and break are reserved words
  // in C++.
  static const annotEntry caseEntries[] = {
    {"fallthrough", "fall-through case"},
  };
  SECTION("Case:", caseEntries, false);
  line("");
  static const annotEntry breakEntries[] = {
    {"innerbreak", "break is breaking an inner loop or switch"},
    {"loopbreak", "break is breaking a loop"},
    {"switchbreak", "break is breaking a switch"},
    {"innercontinue", "continue is continuing an inner loop"},
  };
  SECTION("Break:", breakEntries, false);
  line("");
  static const annotEntry unreachable[] = {
    {"notreached", "statement may be unreachable."},
  };
  SECTION("Unreachable Code:", unreachable, false);
  line("");
  static const annotEntry special[] = {
    {"printflike", "check variable arguments like printf"},
    {"scanflike", "check variable arguments like scanf"},
  };
  SECTION("Special Functions:", special, false);
}

// Uses llerror_msg with message instead of line because values are filled in. Address and version
// come from macros, so the text need not change with them.
void llmain_helpVersion(void) {
  llerror_msg(message("Maintainer: %s", GARVEK_CONTACT_ADDRESS));
  llerror_msg(message("Built from the Garvek %s sources with a C++20 compiler (no build date "
                      "is recorded, so that builds are reproducible)",
                      GARVEK_VERSION));
}

void llmain_helpMail(void) {
  line("Mailing Lists");
  line("-------------");
  line("");
  line("Garvek has one mailing list, for bug reports, questions and announcements:");
  // The same macro as in llmain_helpVersion, so both topics give one address.
  llerror_msg(message("   %s", GARVEK_CONTACT_ADDRESS));
  line("To subscribe, send a message whose subject is the single word subscribe to that "
       "address; to leave the list, send one whose subject is unsubscribe.");
}

// Names the other topics in fixed text, so a topic renamed or added in help_answerTopic must be
// changed here and in llmain_helpUsage by hand.
void llmain_helpReferences(void) {
  line("References");
  line("----------");
  line("");
  line("The help topics of this program (garvek -help) are the reference for flags, annotations "
       "and control comments: annotations, comments, flags, modes and prefixcodes; garvek -help "
       "flags full describes every flag.");
  line("");
  line("The README of the Garvek sources tells how to build, test and install Garvek, which "
       "options files and libraries it reads, and what it does not do yet.");
}

// Answers one help word. The result tells whether next was used up as well: "flags" followed by
// "alpha" returns true, so the caller can step over both words, while "modes" followed by "vars"
// returns false and leaves "vars" to be answered by itself. understood may be NULL when the caller
// does not want to know whether the word was recognised.
bool help_answerTopic(const char *word, const char *next, bool *understood) {
  // Set before anything else, so each path that returns early or matches a topic reports true;
  // only the flag lookup at the end can change it to false.
  if (understood != NULL) *understood = true;
  if (word == NULL) return false;
  if (strcmp(word, "modes") == 0) {
    flags_describeModes();
  } else if (strcmp(word, "vars") == 0 || strcmp(word, "env") == 0) {
    llmain_helpVars();
  } else if (strcmp(word, "annotations") == 0) {
    llmain_helpAnnotations();
  } else if (strcmp(word, "parseerrors") == 0) {
    llmain_helpParseErrors();
  } else if (strcmp(word, "comments") == 0) {
    llmain_helpComments();
  } else if (strcmp(word, "prefixcodes") == 0) {
    llmain_helpPrefixCodes();
  } else if (strcmp(word, "references") == 0 || strcmp(word, "refs") == 0) {
    llmain_helpReferences();
  } else if (strcmp(word, "mail") == 0) {
    llmain_helpMail();
  } else if (strcmp(word, "version") == 0 || strcmp(word, "maintainer") == 0) {
    llmain_helpVersion();
  } else if (strcmp(word, "flags") == 0) {
    if (next == NULL) {
      llmain_helpFlagCategories();
    } else if (llmain_helpFlagListing(next)) {
      return true;
    } else {
      // FK_NONE is the answer that means no such category, so it must not reach
      // flags_printCategory.
      flagkind kind = flagcategory_lookup(next);
      if (kind != FK_NONE) {
        flags_printCategory(kind);
        return true;
      }
    }
  } else {
    // A word that is no topic is taken as a flag name. Topics are compared first, so a flag
    // spelled like a topic cannot be described from here, which matters when a topic is added.
    bool named = flags_describe(word);
    if (understood != NULL) *understood = named;
  }
  return false;
}
