/*
** maccess.h: the module access table.
**
** A module is named by a base file name; the table maps module names to
** the abstract types whose representation files of that module may see.
** The public operations (context_addModuleAccess, context_dumpModuleAccess,
** ...) are declared in context.h; these are the table's own.
*/
#ifndef GARVEK_MACCESS_H
#define GARVEK_MACCESS_H

#include "basic.h"
#include "context.h"

/* Creates the empty table (capacity 32); frees a previous one. */
void maccess_initMod(void);
void maccess_destroyMod(void);
int maccess_count(void);
/* The types of the entry named name; the empty set when there is none. */
typeIdSet maccess_lookup(const char *name);

#endif
