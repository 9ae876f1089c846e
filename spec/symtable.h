/*
** symtable.h: the symbol table of the specification languages.
*/
#ifndef GARVEK_SYMTABLE_H
#define GARVEK_SYMTABLE_H

#include "basic.h"

typedef struct s_symtable *symtable;

/* The scope kind the main program pushes around each specification file. */
#define SPE_FILEMARK 5

symtable symtable_new(void);
void symtable_free(symtable t);
void symtable_enterScope(symtable t, int kind);
void symtable_exitScope(symtable t);

#endif
