/*
** symtable.cpp: the symbol table of the specification languages.
**
** Only the scope markers exist until the specification front end is
** written: no specification declaration is ever entered.
*/
#include "basic.h"
#include "symtable.h"

struct s_symtable {
  int depth; /* scope markers pushed */
};

symtable symtable_new(void) {
  return dnew(struct s_symtable);
}

void symtable_free(symtable t) {
  sfree(t);
}

void symtable_enterScope(symtable t, int kind) {
  (void)kind;
  if (t != NULL) t->depth++;
}

void symtable_exitScope(symtable t) {
  llassert(t == NULL || t->depth > 0);
  if (t != NULL && t->depth > 0) t->depth--;
}
