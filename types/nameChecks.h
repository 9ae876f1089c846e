/*
** nameChecks.h: naming-convention checks on declared names.
**
** Names reserved by the C library, C++ words, namespace prefixes per kind
** of name (with their exclusions), the Czech, Slovak and Czechoslovak
** conventions, prototype parameter names, and the test that a new name is
** distinguishable from the names already visible.  Every message goes
** under its flag at the entry's last location; the first printed naming
** message of an entry sets its name-error bit and the entry is not
** checked again.
*/
#ifndef GARVEK_NAMECHECKS_H
#define GARVEK_NAMECHECKS_H

#include "basic.h"
#include "flags.h"
#include "uentry.h"

/* The driver, uentry_checkNaming, and uentry_setHasNameError are declared
** with the entries (uentry.h). */

/* Each answers whether a message was printed. */
bool nameChecks_checkCppName(const char *name, fileloc loc);
bool nameChecks_checkReserved(const char *name, fileloc loc);

void nameChecks_checkNational(uentry e);
/* TRUE when e's name is consistent with the convention; with report
** FALSE nothing is printed but access to a prefix type is still granted. */
bool nameChecks_checkCzech(uentry e, flagcode f, bool report);
bool nameChecks_checkSlovak(uentry e, flagcode f, bool report);

void nameChecks_checkPrefixes(uentry e);
/* Whether name begins with something that matches pattern (NULL for
** either matches). */
bool nameChecks_matchPrefix(const char *name, const char *pattern);
/* Whether name character c matches pattern character pc. */
bool nameChecks_matchClass(char c, char pc);
/* The kind word of a prefix flag ("global variable", ...), borrowed. */
const char *nameChecks_prefixKindWord(flagcode f);
/* The prefix flag an exclusion flag guards. */
flagcode nameChecks_excludedPrefixFlag(flagcode f);

/* New strings: the name before its first '_' (Czech) or before its first
** uppercase letter (Slovak); NULL when there is none. */
cstring nameChecks_czechPrefix(const char *name);
cstring nameChecks_slovakPrefix(const char *name);

/* The parameter names of a function prototype. */
void nameChecks_checkPrototypeParamNames(uentry fcn);

/* Whether e's name is distinguishable from the visible names, under the
** significant-length and case settings; answers whether a message was
** reported (e then gets its name-error mark). */
bool usymtab_checkDistinctName(uentry e, bool isStatic);

#endif
