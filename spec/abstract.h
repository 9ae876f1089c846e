/*
** abstract.h: the syntax tree of specifications and its built-in names.
*/
#ifndef GARVEK_ABSTRACT_H
#define GARVEK_ABSTRACT_H

#include "basic.h"

/* Interns the built-in names and operators. */
void abstract_init(void);
/* Enters the specification type bool with FALSE and TRUE. */
void abstract_initBool(void);
/* The set of imported module names becomes one holding only root. */
void resetImportSet(const char *root);

#endif
