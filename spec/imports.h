/*
** imports.h: imported specification modules and interface-symbol files.
*/
#ifndef GARVEK_IMPORTS_H
#define GARVEK_IMPORTS_H

#include <string>

#include "basic.h"
#include "lsymbol.h"
#include "ltoken.h"

/* The interface-symbol file of the specification root in dir. */
std::string kvsFileName(const char *dir, const char *root);
/* With kvs on, writes kvsFileName (dir, root), its first line beginning
** with prefix. */
void outputKvsFile(const char *dir, const char *prefix, const char *root);
/* Replaces the interface-symbol file at path by one that says only that
** its specification failed (an import refuses it); false when it cannot. */
bool outputKvsFailure(const char *path);

/* Reads the interface-symbol file of the module named by an import (tok
** locates its messages; kind is the import's form). */
void processImport(lsymbol name, ltoken tok, int kind);

/* Reads the operators of the C base trait: CTrait.syms along the horvan
** path, else the trait CTrait.fyx through the trait checker; neither
** found ends the run. */
void importCTrait(void);

/* Forgets the state of the last run's files (the output-failure report and
** the readers' pending entries), at the start of the front end. */
void imports_resetState(void);

#endif
