/*
** cmdline.h: the command line and options files.
**
** Options files are read first (the files named by -f, or garvek.rc in
** HOME and in the current directory), then the words of the command line:
** flags are set, modes applied, include and specification directories
** recorded, D and U words collected in the pass-through list, help topics
** answered and every other word collected as a file name.
*/
#ifndef GARVEK_CMDLINE_H
#define GARVEK_CMDLINE_H

#include "basic.h"
#include <string>
#include <vector>

/* What the command line and the options files leave for the run. */
struct cmdline_result {
  std::vector<std::string> passThrough; /* D/U words, without their sign */
  std::vector<std::string> fileNames;   /* words that are not flags */
  bool help = false;                    /* the flag help was met */
  bool helpAnswered = false;            /* some help topic was answered */
  tsource initFile = NULL;              /* the i file, or NULL */
};

/* Pre-scan for nof and f, reading every f file at once; then, unless nof
** or an f file was named, the default options files. */
void cmdline_readOptionsFiles(int argc, char **argv, cmdline_result &res);

/* The argument loop over argv[1..argc-1]. */
void cmdline_processArgs(int argc, char **argv, cmdline_result &res);

/* Reads an open options file to its end and closes it.  The caller makes
** the current location the file's own location first.  name is used to
** detect a file that is read again while it is being read. */
void llmain_readOptionsFile(FILE *rcfile, const char *name,
                            std::vector<std::string> &passThrough);

/* Opens the options file name and reads it inside its own location;
** false when it cannot be opened (*err, when err is given, then tells
** why: an error number).  A file already being read is reported and not
** read again. */
bool cmdline_readOptionsFileNamed(const char *name,
                                  std::vector<std::string> &passThrough, int *err = NULL);
/* The report on an options file that could not be opened (a new string):
** "Options file not found: NAME", or, for a file that is there, why it
** cannot be read. */
cstring cmdline_optionsFileProblem(const char *name, int err);

/* Applies one pass-through word (D<definition> or U<name>) to the
** preprocessor. */
void llmain_passThroughOption(const char *word);

/* Whether a pass-through word leaves a double quote open (one preceded
** by an odd number of backslashes is escaped and does not count). */
bool cmdline_hasUnclosedQuote(const char *word);

#endif
