/*
** llerror.h: how the checker reports.
**
** Every finding reaches the user through the reporters below.  A caller
** first asks the context whether a message of its flag is suppressed at the
** location (context_suppressFlagMsg); if so it only counts it
** (flagcode_recordSuppressed), otherwise it hands the message text (owned,
** consumed here) and the location to one of the report operations.
**
** Streams: the message stream is standard output, or standard error while
** the flag usestderr is on (llerror_msgStream).  Diagnostics, internal and
** fatal errors and progress lines go to standard error.
**
** Every cstring parameter named text, hint or extra is consumed.
*/
#ifndef GARVEK_LLERROR_H
#define GARVEK_LLERROR_H

#include "basic.h"
#include "flags.h"
#include "wrap.h"

/* Where bug reports go (printed by every internal-error and signal report). */
#define GARVEK_CONTACT_ADDRESS "garvek-bugs@example.org"
const char *llerror_contactAddress(void);

/* The message stream: stdout, or stderr while usestderr is on. */
FILE *llerror_msgStream(void);

/*
** Located reports.  Each answers whether the message was printed.
*/

/* The standard report; the caller has tested suppression already.  Counts
** a code error; when printed: the suppress hint "-flag" and the flag's
** reported count; when not printed (repeat, held or dropped under limit):
** the flag's suppressed count. */
bool llerror_optGenError(flagcode flag, cstring text, fileloc loc);
/* The report of a caller that has not tested suppression: a message of
** flag suppressed at loc is only counted as suppressed (text released);
** any other goes to llerror_optGenError. */
bool llerror_optReport(flagcode flag, cstring text, fileloc loc);
/* llerror_optReport for a case of flag with a hint of its own: caseHint
** (borrowed) takes the place of the flag's hint, shown after the first
** printed message of the case (after each with forcehints). */
bool llerror_optReportCase(flagcode flag, cstring text, const char *caseHint, fileloc loc);
/* The same with the hint sign '+' (messages that show while flag is off). */
bool llerror_optGenErrorPlus(flagcode flag, cstring text, fileloc loc);
/* f1 suppressed: a suppression of f1; else f2 suppressed: one of f2; else
** llerror_optGenError under f2. */
bool llerror_optGenError2(flagcode f1, flagcode f2, cstring text, fileloc loc);
/* f1 suppressed: a suppression of f1; else a system file, an open ignore
** region or f2 on: a suppression of f2; else llerror_optGenErrorPlus
** under f2. */
bool llerror_optGenErrorPlus2(flagcode f1, flagcode f2, cstring text, fileloc loc);
/* Reports under f unless g is on (or the location is a suppressed system
** location, or an ignore region is open); the hint names g.  The same
** rules as llerror_optGenErrorPlus2 (f, g, ...). */
bool llerror_optGenErrorUnless(flagcode f, flagcode g, cstring text, fileloc loc);
/* Unless the location is suppressed by markers or is a system location:
** counted as a code error; when printed, the forced hint and the flag's
** reported count; else a suppression of the flag.  No suppress hint. */
bool llerror_hintError(flagcode flag, cstring text, fileloc loc);
/* flag suppressed at loc: hint released, a suppression counted; else as
** llerror_hintError without the forced hint, printing hint (when hints is
** on) after a printed message. */
bool llerror_optGenHintError(flagcode flag, cstring text, cstring hint, fileloc loc);
/* Counts under flag and reports as a code error: no suppression test, no
** hint. */
bool llerror_forceError(flagcode flag, cstring text, fileloc loc);
/* Unless an ignore region is open: an error under special, a code error,
** the text wrapped on the message stream. */
void llerror_specialError(cstring text);

/* Preprocessor reports at the current location. */
void llerror_ppWarning(cstring text);                 /* ppMessage under preproc */
void llerror_ppMessage(flagcode flag, cstring text);
void llerror_ppFlagError(flagcode flag, cstring text); /* same as ppMessage */
void llerror_ppError(flagcode flag, cstring text, cstring extra);
/* After a preprocessor report: reopens the showscan progress line. */
void llerror_ppMessageDone(void);

/*
** Notes, plain messages and warnings.
*/
void llerror_locMsg(cstring text, fileloc loc);     /* "%q: %q", every line indented 3 */
void llerror_locMsgWrap(cstring text, fileloc loc); /* "%q: %q" with the wrapper */
void llerror_msg(cstring text);                     /* plain message, line by line */
void llerror_msgPlain(cstring text);
void llerror_indentMsg(cstring text);               /* every line indented 3 */
void llerror_diagMessage(cstring text);             /* line by line on stderr */
void llerror_loadWarning(cstring text);
/* The report of a library that does not hold together (on stderr, wrapped
** as a fatal error is, but the run goes on). */
void llerror_libraryCorrupted(cstring text);
void llerror_warning(cstring text);                 /* "Warning: %s", only with warnflags */
void llerror_printHint(cstring text);               /* every line indented 2 */
void llerror_hintText(cstring text);
void llerror_flagHint(flagcode flag);
void llerror_suppressHint(char sign, flagcode flag);
void llerror_forceHint(flagcode flag);

/*
** Specification errors (counted apart from code errors).
*/
void llerror_specError(ltoken tok, cstring text);
/* The same at a place given as text ("file:line"), both taken. */
void llerror_specErrorAt(cstring where, cstring text);
void llerror_specPlainError(cstring text);
void llerror_respecification(ltoken tok);
int llerror_specErrorCount(void);
bool llerror_hadSpecErrors(void);
bool llerror_newSpecErrors(void);

/*
** Run control.
*/
/* Ends the current run of identical messages. */
void llerror_flushSimilar(void);
/* The same, and the next message begins a new run whatever its text (the
** end of a specification file). */
void llerror_endSimilar(void);
void llerror_prepareMessage(void);
void llerror_afterMessage(void);
/* The output routine behind every located report: message log, repeat
** limit, annotations, function-name line, location prefix, wrapper.
** Consumes text; answers whether it was printed. */
bool llerror_outputMessage(cstring text, fileloc loc, bool countAsError);

/*
** The message log: (location, text) pairs already reported.
*/
messageLog messageLog_new(void);
void messageLog_free(messageLog log);
/* Adds copies of loc and text; false (nothing added) when an equal entry
** is present. */
bool messageLog_add(messageLog log, fileloc loc, const char *text);

/*
** Internal, fatal and parse errors.
*/
/* The internal-error path (text consumed); the caller goes on unless the
** repeated-failure rules end the run. */
void llerror_internalBug(const char *file, int line, cstring text);
void llerror_internalBugNoLoc(cstring text);
/* Whether an internal error was reported in the run (it fails the run). */
bool llerror_hadInternalBug(void);
void llerror_quietBug(cstring text, const char *file, int line);
/* Impossible case: "%q:%d: llassert failed: FALSE: %q" as an internal
** error, then the run ends with status 8 at once (temporary files stay). */
[[noreturn]] void llerror_impossible(const char *file, int line, const char *what);
/* When ok is false: the internal error "%q: Check Failed: %s". */
void llerror_checkIo(bool ok, const char *check, const char *file, int line);
cstring llerror_ioErrorText(int n);               /* "undocumented I/O error: %d" */
const char *llerror_systemErrorText(int n);        /* the system's text (borrowed) */

[[noreturn]] void llerror_fatalError(cstring text);
[[noreturn]] void llerror_fatalErrorLoc(cstring text);
[[noreturn]] void llerror_fatalBug(cstring text);
[[noreturn]] void llerror_fatalBugLoc(cstring text);
[[noreturn]] void llerror_specFatal(ltoken tok, cstring text);
[[noreturn]] void llerror_specFatalPlain(cstring text);

/* A parse error of the C parser (text may be NULL). */
void llerror_parseError(cstring text);
/* Fatal when the current location lies within 10 lines after the last
** reported parse error. */
void llerror_checkParseRecovery(void);
/* "     *** Please report bug to ... ***" on stderr. */
void llerror_pleaseReport(void);

#endif
