/*
** clause.h: control-flow clauses and the clause stack.
**
** A clause is the kind of control-flow construct being entered or left.
** The checking context keeps the open clauses on a stack.
*/
#ifndef GARVEK_CLAUSE_H
#define GARVEK_CLAUSE_H

#include "basic.h"

typedef enum {
  NOCLAUSE = 0,        /* an inner block */
  TRUECLAUSE = 1,      /* if without else */
  FALSECLAUSE = 2,     /* if with else */
  ANDCLAUSE = 3,
  ORCLAUSE = 4,
  WHILECLAUSE = 5,
  DOWHILECLAUSE = 6,
  FORCLAUSE = 7,
  CASECLAUSE = 8,
  SWITCHCLAUSE = 9,
  CONDCLAUSE = 10,
  ITERCLAUSE = 11,
  TRUEEXITCLAUSE = 12,
  FALSEEXITCLAUSE = 13
} clause;

/* Constant texts (not owned by the caller). */
const char *clause_unparse(clause c);
const char *clause_nameTaken(clause c);
const char *clause_nameAlternative(clause c);
const char *clause_nameFlip(clause c, bool flip);

/* Counts toward the control nesting depth. */
bool clause_isConditional(clause c);
bool clause_isLoop(clause c);
bool clause_isBreakable(clause c);
bool clause_isNone(clause c);
bool clause_isCase(clause c);
bool clause_isSwitch(clause c);

/* A growable stack of clauses, bottom first. */
typedef struct s_clauseStack {
  int nelements;
  int nspace;
  unsigned char *elements;
} *clauseStack;

clauseStack clauseStack_new(void);
void clauseStack_free(clauseStack s);
void clauseStack_push(clauseStack s, clause c);
void clauseStack_pop(clauseStack s);
/* The top clause; NOCLAUSE for an empty stack. */
clause clauseStack_top(clauseStack s);
void clauseStack_switchTop(clauseStack s, clause c);
void clauseStack_clear(clauseStack s);
bool clauseStack_isEmpty(clauseStack s);
/* Removes the topmost occurrence of c. */
void clauseStack_removeFirst(clauseStack s, clause c);
/* Number of conditional clauses on the stack. */
int clauseStack_controlDepth(clauseStack s);
int clauseStack_size(clauseStack s);
/* The clause at position i (0 is the bottom). */
clause clauseStack_elementAt(clauseStack s, int i);
/* New text "[ true, while ]". */
cstring clauseStack_unparse(clauseStack s);

#endif
