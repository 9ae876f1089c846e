/*
** clause.cpp: clause names and the clause stack.
*/
#include "basic.h"
#include "clause.h"
#include "cstring.h"
#include "message.h"

#include <string>

namespace {

struct clauseNames {
  const char *print;
  const char *taken;
  const char *alternative;
};

// The clause's numeric value is the row index, so the rows must stay in the order of the clause
// constants. A row inserted in the middle shifts the names of all later clauses.
const clauseNames s_names[] = {
  {"none", "in some clause", "in other possible execution"},
  {"true", "in true branch", "in continuation"},
  {"false", "in true branch", "in false branch"},
  {"and", "in first and clause", "in second and clause"},
  {"or", "in first or clause", "in second or clause"},
  {"while", "in while body", "if loop is not taken"},
  {"do ... while", "in do ... while body", "if loop is not taken"},
  {"for", "in for body", "if for loop body does not execute"},
  {"case", "in one case", "in other case"},
  {"switch", "in one possible execution", "in other possible execution"},
  {"cond", "in true condition", "in false condition"},
  {"iter", "in iter body", "if iter body does not execute"},
  {"trueexit", "in trueexit", "in trueexit"},
  {"falseexit", "in falseexit", "in falseexit"},
};

// Taken from the table itself, so the range check follows when a row is added; the present 14 rows
// admit 0 to 13.
const int s_nclauses = (int)(sizeof(s_names) / sizeof(s_names[0]));

bool clause_inRange(clause c) { return (int)c >= 0 && (int)c < s_nclauses; }

/* A code outside the table: an internal error in the assertion form. */
void clause_badCode(const char *file, int line, const char *what) {
  // This call can return, which is why the callers still need a fallback text after it.
  llerror_internalBug(file, line,
                      message("%s:%d: llassert failed: FALSE: %s", file, line, what));
}

const int CLAUSESTACK_BASESIZE = 8;

} // namespace

const char *clause_unparse(clause c) {
  if (!clause_inRange(c)) {
    // Ends the run, so the table read below is reached only with a valid index.
    BADBRANCH;
  }
  return s_names[c].print;
}

const char *clause_nameTaken(clause c) {
  if (!clause_inRange(c)) {
    clause_badCode(__FILE__, __LINE__, "Bad branch taken!");
    return "<error>";
  }
  return s_names[c].taken;
}

const char *clause_nameAlternative(clause c) {
  if (!clause_inRange(c)) {
    clause_badCode(__FILE__, __LINE__, "Bad branch taken!");
    return "<error>";
  }
  return s_names[c].alternative;
}

const char *clause_nameFlip(clause c, bool flip) {
  return flip ? clause_nameAlternative(c) : clause_nameTaken(c);
}

// A do ... while clause is left out although clause_isLoop accepts it: its body runs at least
// once. The answer decides what clauseStack_controlDepth counts.
bool clause_isConditional(clause c) {
  switch (c) {
  case TRUECLAUSE: case FALSECLAUSE: case WHILECLAUSE: case FORCLAUSE:
  case SWITCHCLAUSE: case ITERCLAUSE:
    return true;
  default:
    return false;
  }
}

bool clause_isLoop(clause c) {
  return c == WHILECLAUSE || c == DOWHILECLAUSE || c == FORCLAUSE || c == ITERCLAUSE;
}

bool clause_isBreakable(clause c) { return c == SWITCHCLAUSE || clause_isLoop(c); }
bool clause_isNone(clause c) { return c == NOCLAUSE; }
bool clause_isCase(clause c) { return c == CASECLAUSE; }
bool clause_isSwitch(clause c) { return c == SWITCHCLAUSE; }

/* ------------------------------------------------------------------ */

clauseStack clauseStack_new(void) {
  clauseStack s = dnew(struct s_clauseStack);
  s->nelements = 0;
  // nspace counts the free slots, not the capacity. Every operation keeps nelements + nspace equal
  // to the allocated size.
  s->nspace = CLAUSESTACK_BASESIZE;
  s->elements = dnewArray(unsigned char, CLAUSESTACK_BASESIZE);
  return s;
}

void clauseStack_free(clauseStack s) {
  if (s != NULL) {
    sfree(s->elements);
    sfree(s);
  }
}

static void clauseStack_grow(clauseStack s) {
  // Raised first, so that the sum below is the new capacity: with 8 elements and no free slot,
  // nspace becomes 8 and 16 bytes are allocated.
  s->nspace += CLAUSESTACK_BASESIZE;
  /* The checked allocator ends the run itself when no storage is left. */
  unsigned char *fresh = dnewArray(unsigned char, s->nelements + s->nspace);
  if (s->nelements > 0) memcpy(fresh, s->elements, (size_t)s->nelements);
  sfree(s->elements);
  s->elements = fresh;
}

void clauseStack_push(clauseStack s, clause c) {
  if (s == NULL) return;
  if (s->nspace <= 0) clauseStack_grow(s);
  // Each clause is kept in one byte, so clause values must fit in 0 to 255.
  s->elements[s->nelements++] = (unsigned char)c;
  s->nspace--;
}

void clauseStack_pop(clauseStack s) {
  if (s == NULL || s->nelements <= 0) return; /* an unbalanced pop does nothing */
  s->nelements--;
  s->nspace++;
}

clause clauseStack_top(clauseStack s) {
  if (s == NULL || s->nelements <= 0) return NOCLAUSE;
  return (clause)s->elements[s->nelements - 1];
}

void clauseStack_switchTop(clauseStack s, clause c) {
  if (s == NULL) return;
  llassert(s->nelements > 0);
  // Tested again because a failed llassert only reports and lets the run go on; without this an
  // empty stack would write to index -1.
  if (s->nelements > 0) s->elements[s->nelements - 1] = (unsigned char)c;
}

void clauseStack_clear(clauseStack s) {
  if (s == NULL) return;
  // The buffer is kept for reuse; its used slots are just counted as free again.
  s->nspace += s->nelements;
  s->nelements = 0;
}

bool clauseStack_isEmpty(clauseStack s) { return s == NULL || s->nelements == 0; }

int clauseStack_size(clauseStack s) { return s == NULL ? 0 : s->nelements; }

clause clauseStack_elementAt(clauseStack s, int i) {
  // Index 0 is the bottom of the stack. A bad index gives the same answer as a stored NOCLAUSE, so
  // callers that must tell them apart check the size first.
  if (s == NULL || i < 0 || i >= s->nelements) return NOCLAUSE;
  return (clause)s->elements[i];
}

void clauseStack_removeFirst(clauseStack s, clause c) {
  if (s == NULL) return;
  if (s->nelements > 0 && clauseStack_top(s) == c) {
    clauseStack_pop(s);
    return;
  }
  // The top is already ruled out, so the search starts one below it and goes down, removing the
  // occurrence nearest the top. Removing 1 from 1, 5, 1, 9 closes the gap at index 2 and leaves 1,
  // 5, 9.
  for (int i = s->nelements - 2; i >= 0; i--) {
    if ((clause)s->elements[i] == c) {
      for (int j = i; j < s->nelements - 1; j++) s->elements[j] = s->elements[j + 1];
      s->nelements--;
      s->nspace++;
      return;
    }
  }
  // Also reached for an empty stack; the stack is left unchanged.
  llbug(cstring_copy("clauseStack_removeFirst: not found"));
}

int clauseStack_controlDepth(clauseStack s) {
  int depth = 0;
  // A NULL stack has size 0, so the loop body never touches s. For true, do ... while, while the
  // depth is 2.
  for (int i = 0; i < clauseStack_size(s); i++) {
    if (clause_isConditional((clause)s->elements[i])) depth++;
  }
  return depth;
}

cstring clauseStack_unparse(clauseStack s) {
  std::string text = "[";
  for (int i = 0; i < clauseStack_size(s); i++) {
    // Gives "[ true, while ]" for two clauses and "[ ]" for an empty or NULL stack.
    text += (i == 0) ? " " : ", ";
    clause c = (clause)s->elements[i];
    text += clause_inRange(c) ? s_names[c].print : "<error>";
  }
  text += " ]";
  // The copy is needed because text is destroyed on return.
  return cstring_copy(text.c_str());
}
