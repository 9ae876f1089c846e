/*
** cppmain.h: entry points of the checker's own C preprocessor.
**
** The main program calls these in this order: cppmain_init once (before
** the checking context exists); cppmain_addIncludeDir for every directory
** of the `include' environment variable and every I option;
** cppmain_startup once; cppmain_define / cppmain_undefine for the D and U
** options in command-line order; cppmain_saveDefinitions once; then
** cppmain_preprocessFile for each C file.
*/
#ifndef GARVEK_CPPMAIN_H
#define GARVEK_CPPMAIN_H

#include "basic.h"

/* Makes the preprocessor's options record and reader state (once). */
void cppmain_init(void);

/* Appends a copy of dir as a non-system directory to the include chain. */
void cppmain_addIncludeDir(const char *dir);

/* Completes start-up once all options are read: CPATH, predefined macros,
** C_INCLUDE_PATH and the standard directories. */
void cppmain_startup(void);

/* Defines a macro from the text of a D option: NAME, NAME=BODY or
** NAME(PARAMS)=BODY; without a body the body is 1.  Malformed text is
** reported as a preprocessor error. */
void cppmain_define(const char *text);

/* Removes every definition of the macro name (the U option). */
void cppmain_undefine(const char *name);

/* Records the macro table so that every C file starts from it (not done
** under singleinclude). */
void cppmain_saveDefinitions(void);

/* Preprocesses the C file source into the file target (created
** exclusively, or the empty private file the file table made for it).
** Answers 0 on success and -1 when the preprocessor reported an error
** while reading this file (errors counted before it are not its own). */
int cppmain_preprocessFile(const char *source, const char *target);

/* Releases every part of the preprocessor's state (the end of a run);
** cppmain_init may follow. */
void cppmain_cleanup(void);

#endif
