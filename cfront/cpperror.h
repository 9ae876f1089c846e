/*
** cpperror.h: the preprocessor's own reports.
**
** Errors and warnings about the text being preprocessed are printed at
** once on standard error, in the preprocessor's own form: the chain of
** including files (once per position), the location, the text.  Errors are
** counted in g_cppState (at most 1000); a fatal report sets the count to
** 1000.  Every text argument is consumed.
*/
#ifndef GARVEK_CPPERROR_H
#define GARVEK_CPPERROR_H

#include "basic.h"

/* At the current position; counts one error. */
void cppReader_error(cstring msg);
/* At a given line and column of the innermost file; counts one error. */
void cppReader_errorWithLine(int line, int column, cstring msg);
/* At the current position; not counted. */
void cppReader_warning(cstring msg);
/* The messages a stricter mode would make errors: warnings here. */
void cppReader_pedwarn(cstring msg);
void cppReader_pedwarnWithLine(int line, int column, cstring msg);
/* "preprocessing: %s: %s" (name and the text of errno); counts one. */
void cppReader_perrorWithName(const char *name);
/* The same, then the run ends at once with status 8. */
[[noreturn]] void cppReader_pfatalWithName(const char *name);
/* "preprocessor: " and the text; the count becomes 1000. */
void cppReader_fatalError(cstring msg);

/* The number of errors counted so far. */
int cppReader_errorCount(void);

#endif
