/*
** llmain.h: the main program and its run.
**
** llmain_main runs a whole check: options files and command line, the
** library, specifications, preprocessing, checking each C file, the
** whole-program checks, the summary line and the exit status.  It never
** returns: every run, fatal error and interrupt ends through llmain_exit.
*/
#ifndef GARVEK_LLMAIN_H
#define GARVEK_LLMAIN_H

#include <vector>

#include "basic.h"
#include "source.h"

/* The program's version: the one the banner, the libraries it writes,
** its help and the preprocessor's __VERSION__ all give. */
#define GARVEK_VERSION "2.5q"
/* The banner printed once per run on the message stream. */
#define GARVEK_BANNER "Garvek " GARVEK_VERSION " --- Sep  CET"
/* The program's name and version alone, for the first lines of the files
** the run writes. */
#define GARVEK_SHORT_BANNER "Garvek " GARVEK_VERSION

/* The whole run (called by the program's main). */
int llmain_main(int argc, char **argv);

/* Ends the run: removes the temporary files (unless keep), frees the
** process-wide modules unless status is 8, and exits with 0 when status
** is 0 and 8 for any other value. */
[[noreturn]] void llmain_exit(int status);

/* Once per process: with keep, lists the temporary files on standard
** error after "Temporary files kept:"; otherwise removes them. */
void llmain_cleanupFiles(void);

/* Unless already printed or quiet is on: the banner and an empty line on
** the message stream; then flushes standard output and standard error. */
void llmain_printBanner(void);
/* True once the banner has been printed (or was due but quiet is on). */
bool llmain_bannerPrinted(void);

/* The handler of the interrupt and segmentation-violation signals (and of
** a termination request, a hang-up and a broken output pipe). */
void llmain_signalHandler(int sig);
/* Installs llmain_signalHandler for those signals (a termination request,
** a hang-up and a broken pipe stay ignored when the run was started
** ignoring them); a segmentation violation is handled on a stack of its
** own, so that a run whose stack runs out still reports it. */
void llmain_installSignalHandlers(void);

/* Ends the run (status 8, after a diagnostic on standard error) when
** writing the messages has failed: they cannot be read, so the run may not
** pass for a success. */
void llmain_checkOutput(void);

/* Records the name of a temporary file so that an interrupt can remove it
** (the name is copied; async-signal-safe removal needs no allocation). */
void llmain_noteTempFile(const char *name);
/* Records the scratch file a generated header is collected in (the name is
** copied; NULL: there is none any more, its writer removed it).  Every end
** of the run, an interrupt's too, removes a scratch file still recorded,
** with or without keep: it is no result of the run. */
void llmain_noteScratchFile(const char *name);

/* The specification search path: ';'-separated, "." at first, extended by
** the S<directory> flag.  Borrowed. */
const char *llmain_getSpecPath(void);
/* Appends ";" and dir to the specification search path. */
void llmain_addSpecDir(const char *dir);

/* A word of the command line or of an options file was not understood
** (reported where it stands): the run fails, though no code error is
** counted for it. */
void llmain_optionNotUnderstood(void);

/* Enters name (consumed) in the file table and appends its id to list;
** a name the file table already knows is reported on standard error
** ("File listed multiple times: %s", after the banner) and dropped. */
void llmain_addFile(std::vector<int> &list, cstring name);

/* Preprocesses each C file of the list into its own temporary file and
** answers the temporary files' ids; a file that does not exist is
** reported ("Cannot open file: %s") and skipped, a preprocessing failure
** is fatal. */
std::vector<int> llmain_preprocessFiles(const std::vector<int> &cfiles);

/* Specifications: the init files and the specification front end's
** tables (llmain_initSpecs), each named file read and checked in turn and
** the front end released afterwards (llmain_processSpecs, which calls the
** other two); llmain_cleanupSpecs once only, and only after specification
** files were named (else an internal error). */
void llmain_initSpecs(void);
/* Its steps: the interface scanner's tables, then its init file read
** from src (open; NULL: none; the caller closes it); the same for the
** trait scanner (which also reports that an init file had errors); then
** the spec symbol table, the sorts and the built-in names. */
void llmain_readKviInitFile(tsource src);
void llmain_readFyxInitFile(tsource src);
void llmain_startSpecTree(void);
void llmain_processSpecs(const std::vector<int> &specfiles);
void llmain_cleanupSpecs(void);
/* Frees what the specification front end holds (scanners' tables and
** lines, trait operators, the spec symbol table, sorts, interned names),
** without llmain_cleanupSpecs's checks of when it is called. */
void llmain_freeSpecModules(void);

/* True when specification files were named on the command line. */
bool llmain_hasSpecFiles(void);

/* The summary line (a new string) for the given error counts and expected
** counts (below 1: none expected); *failed tells whether the run fails. */
cstring llmain_summaryText(int specErrors, int specExpect, int codeErrors, int codeExpect,
                           bool linesRead, bool *failed);
/* The stats line ("%d spec, " when specLines > 0, then the source lines
** and the seconds for ms milliseconds), a new string. */
cstring llmain_statsText(int specLines, int lines, long long ms);
/* The timedist line for the phase marks (milliseconds), or NULL when no
** time has passed.  A new string. */
cstring llmain_timeDistText(bool specs, long long start, long long library, long long preproc,
                            long long preprocDone, long long checked, long long end);

#endif
