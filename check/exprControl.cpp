/*
** exprControl.cpp: conditionals and switch, loops and jumps,
** initializers, comma expressions and iterators.
*/
#include "basic.h"
#include "exprNode.h"
#include "exprChecks.h"
#include "lltok.h"
#include "fileloc.h"
#include "message.h"
#include "cstring.h"
#include "ctype.h"
#include "qtype.h"
#include "idDecl.h"
#include "multiVal.h"
#include "sRef.h"
#include "sRefSet.h"
#include "guardSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"
#include "context.h"
#include "flags.h"
#include "llerror.h"
#include "cscanner.h"
#include "typeError.h"
#include "enumNameList.h"
#include "clause.h"
#include "clabstract.h"
#include "aliasChecks.h"

#include <vector>
#include "exprInternal.h"

static bool report(flagcode f, cstring text, fileloc loc) { return llerror_optReport(f, text, loc); }

static bool maybeOn(flagcode f) { return context_getFlag(f) || context_maybeSet(f); }

/* The current location: where the scanner stands. */
static fileloc hereLoc(void) { return g_currentloc; }

/* ------------------------------------------------------------------ */
/* Conditionals and switch                                             */
/* ------------------------------------------------------------------ */

/* Empty and non-block bodies of if and if-else; which names the clause
** ("" for a plain if, "if clause of ", "else clause of "). */
static void checkIfBody(exprNode body, const char *which, bool isElse) {
  if (body == NULL) return;
  bool shown = false;
  if (maybeOn(FLG_IFEMPTY) && exprNode_isEmptyStatement(body))
    shown = report(FLG_IFEMPTY, message("Body of %sif statement is empty", which), body->loc);
  if (!shown && maybeOn(FLG_IFBLOCK) && !exprNode_isCompound(body) &&
      !(isElse && (body->kind == XPR_IF || body->kind == XPR_IF_ELSE)) && !exprNode_isEmptyStatement(body))
    (void)report(FLG_IFBLOCK, message("Body of %sif statement is not a block: %s", which, exprNode_unparse(body)),
                 body->loc);
}

static void checkIfTest(exprNode pred) {
  if (pred == NULL) return;
  if (exprNode_alwaysLeaves(pred))
    (void)report(FLG_UNREACHABLE, message("Predicate always exits: %s", exprNode_unparse(pred)), pred->loc);
  exprNode_checkPred("if", pred);
}

exprNode exprNode_if(exprNode pred, exprNode body) {
  checkIfBody(body, "", false);
  exprNode r;
  if (pred != NULL) {
    checkIfTest(pred);
    exprNode_checkUseState(pred, pred->sref, pred->loc);
    exprNode_mergeBranchSets(pred, body, exprNode_undefined);
    r = exprNode_partialCopy(pred);
  } else if (body != NULL) {
    r = exprNode_partialCopy(body);
  } else {
    r = exprNode_newUnknownHere();
  }
  r->kind = XPR_IF;
  r->exitCode = XK_UNKNOWN;
  r->mustBreak = false;
  if (body != NULL) {
    r->exitCode = exitkind_makeConditional(body->exitCode);
    r->canBreak = body->canBreak;
    r->canExitLoop = body->canExitLoop;
    if (pred == NULL) { /* the partial copy of the body holds its sets already */ }
  }
  r->edata = exprData_makePair(pred, body);
  return r;
}

exprNode exprNode_ifElse(exprNode pred, exprNode tbody, exprNode ebody) {
  checkIfBody(tbody, "if clause of ", false);
  checkIfBody(ebody, "else clause of ", true);
  if (ebody != NULL && ebody->kind == XPR_IF && maybeOn(FLG_ELSEIFCOMPLETE))
    (void)report(FLG_ELSEIFCOMPLETE, message("Incomplete else if logic (no final else): %s", exprNode_unparse(ebody)),
                 ebody->loc);
  exprNode r;
  if (pred != NULL) r = exprNode_partialCopy(pred);
  else if (tbody != NULL) r = exprNode_partialCopy(tbody);
  else if (ebody != NULL) r = exprNode_partialCopy(ebody);
  else r = exprNode_newUnknownHere();
  if (pred != NULL) {
    checkIfTest(pred);
    exprNode_checkUseState(r, pred->sref, pred->loc);
    if (tbody != NULL) exprNode_mergeUsesAndSets(r, tbody);
    if (ebody != NULL) exprNode_mergeTakingSets(r, ebody);
  } else if (tbody != NULL && ebody != NULL) {
    exprNode_mergeUsesAndSets(r, ebody);
  }
  r->kind = XPR_IF_ELSE;
  if (tbody != NULL && ebody != NULL) {
    exprNode_combineBranchExits(r, tbody, ebody);
    r->loc = fileloc_update(r->loc, ebody->loc);
  }
  r->edata = exprData_makeTriple(pred, tbody, ebody);
  return r;
}

static bool reportClauseTypes(exprNode a, exprNode b) {
  return llerror_optTypeError(FLG_TYPE, a->typ, a, b->typ, b,
                              message("Conditional clauses are not of same type: %s (%t), %s (%t)",
                                      exprNode_unparse(a), a->typ, exprNode_unparse(b), b->typ),
                              a->loc);
}

/* The type of c ? a : b for comparable clauses: with two numbers of
** different types, the usual arithmetic conversions of the two (c ? i : l
** is a long); else the first clause's, or the second's when the first is
** the literal 0 (a null pointer beside a pointer).  A clause of unknown
** type claims nothing about the other's. */
static ctype exprNode_conditionalType(exprNode a, exprNode b) {
  ctype ra = ctype_realishType(a->typ), rb = ctype_realishType(b->typ);
  bool nullPointer = (exprNode_isZeroConstant(a) && ctype_isRealPointer(rb) && !ctype_isConj(rb)) ||
                     (exprNode_isZeroConstant(b) && ctype_isRealPointer(ra) && !ctype_isConj(ra));
  /* A clause of alternative types (int or a boolean, as isdigit gives)
  ** keeps them; the literal 0, an int, a null pointer and maybe a boolean,
  ** is narrowed to its number, level by level. */
  bool alternatives = (ctype_isConj(ra) && !exprNode_isZeroConstant(a)) ||
                      (ctype_isConj(rb) && !exprNode_isZeroConstant(b));
  if (ra == rb && !alternatives) {
    /* Two clauses of one type give that type: the members of an
    ** enumeration keep theirs (c ? RED : BLUE is a color); a short is
    ** promoted. */
    return ctype_isEnum(ra) ? a->typ : ctype_promote(a->typ);
  }
  ctype na = ra, nb = rb;
  bool numeric = true;
  for (ctype *n : {&na, &nb}) {
    ctype prev;
    do {
      prev = *n;
      numeric = ctype_conjNarrowNumeric(n) && numeric;
    } while (*n != prev && ctype_isConj(*n));
  }
  if (!nullPointer && !alternatives && numeric && !ctype_isConj(na) && !ctype_isConj(nb) &&
      !ctype_isUnknown(na) && !ctype_isUnknown(nb)) {
    return ctype_arithmeticResult(na == ra ? a->typ : na, nb == rb ? b->typ : nb);
  }
  return exprNode_isZeroConstant(a) ? b->typ : a->typ;
}

exprNode exprNode_cond(exprNode pred, exprNode a, exprNode b) {
  exprNode r;
  if (pred != NULL) {
    r = exprNode_partialCopy(pred);
    multiVal_free(r->val);
    r->val = NULL;
    /* The value is not the test's: what the test's evaluation left on
    ** either of its sides says nothing about this one's. */
    guardSet_clearStates(r->guards);
    exprNode_checkMacroParens(pred);
    exprNode_checkPred("conditional", pred);
    if (a != NULL && b != NULL) {
      exprNode_checkMacroParens(a);
      exprNode_checkMacroParens(b);
      if (!exprNode_comparableTypes(a, b) && reportClauseTypes(a, b)) {
        r->sref = NULL;
        r->typ = ctype_unknown;
      } else {
        r->sref = a->sref;
        r->typ = exprNode_conditionalType(a, b);
      }
    } else if (a != NULL) {
      exprNode_checkMacroParens(a);
      r->typ = a->typ;
    } else if (b != NULL) {
      exprNode_checkMacroParens(b);
      r->typ = b->typ;
    }
    exprNode_checkUseState(r, pred->sref, pred->loc);
  } else {
    if (a != NULL || b != NULL) {
      r = exprNode_valueCopy(a != NULL ? a : b);
    } else {
      r = exprNode_newUnknownHere();
    }
    if (a != NULL && b != NULL) {
      r->typ = a->typ;
      if (!ctype_forceMatch(a->typ, b->typ) && reportClauseTypes(a, b)) r->typ = ctype_unknown;
    }
  }
  if (a != NULL) exprNode_checkUseState(r, a->sref, a->loc);
  if (b != NULL) exprNode_checkUseState(r, b->sref, b->loc);
  exprNode_mergeBranchSets(r, a, b);
  r->kind = XPR_CONDITIONAL;
  if (a != NULL && b != NULL) exprNode_combineBranchExits(r, a, b);
  r->edata = exprData_makeTriple(pred, a, b);
  return r;
}

void exprNode_mergeBranchSets(exprNode node, exprNode a, exprNode b) {
  if (node == NULL) return;
  if (a != NULL) exprNode_mergeUsesAndSets(node, a);
  if (b != NULL) exprNode_mergeUsesAndSets(node, b);
}

exprNode exprNode_firstStatement(exprNode e) {
  while (e != NULL) {
    if (e->kind == XPR_SEQUENCE && e->edata != NULL) {
      e = exprData_getPairA(e->edata) != NULL ? exprData_getPairA(e->edata) : exprData_getPairB(e->edata);
    } else if (e->kind == XPR_COMPOUND && e->edata != NULL) {
      e = exprData_getSingle(e->edata);
    } else {
      return e;
    }
  }
  return NULL;
}

exprNodeSList exprNode_flattenStatements(exprNode e) {
  exprNodeSList out = NULL;
  std::vector<exprNode> work;
  work.push_back(e);
  while (!work.empty()) {
    exprNode n = work.back();
    work.pop_back();
    if (n == NULL) continue;
    if (n->kind == XPR_SEQUENCE && n->edata != NULL) {
      work.push_back(exprData_getPairB(n->edata));
      work.push_back(exprData_getPairA(n->edata));
    } else if (n->kind == XPR_COMPOUND && n->edata != NULL) {
      work.push_back(exprData_getSingle(n->edata));
    } else {
      out = exprNodeSList_append(out, n);
    }
  }
  return out;
}

/* The entry named by a case label's expression, when it is an identifier. */
static uentry caseEntry(exprNode label) {
  if (label == NULL || label->edata == NULL) return NULL;
  exprNode ce = exprData_getSingle(label->edata);
  return exprNode_lookupEntry(ce);
}

bool exprNode_checkSwitchCases(exprNode e, exprNode body, bool *allPaths) {
  exprNodeSList stmts = exprNode_flattenStatements(body);
  ctype et = e != NULL ? ctype_realType(e->typ) : ctype_unknown;
  bool isEnum = e != NULL && ctype_isEnum(et);
  enumNameList members = isEnum ? ctype_enumMembers(et) : NULL;
  enumNameList seen = isEnum ? enumNameList_new() : NULL;
  bool hasDefault = false, seenLabel = false, fallsThrough = false;
  bool segLeaves = false, segBreaks = false, everyPathLeaves = true;
  exprNodeSList labels = exprNode_switchLabels(body, false);
  for (int i = 0; i < exprNodeSList_size(labels); i++) {
    exprNode s = exprNodeSList_getN(labels, i);
    if (s->kind == XPR_DEFAULT || s->kind == XPR_DEFAULT_FALLTHROUGH) {
      if (hasDefault) (void)report(FLG_CONTROL, cstring_copy("Duplicate default cases in switch"), s->loc);
      hasDefault = true;
    } else if (isEnum) {
      uentry ce = caseEntry(s);
      if (ce != NULL) {
        const char *name = uentry_rawName(ce);
        if (!enumNameList_member(members, name))
          (void)report(FLG_TYPE, message("Case in switch not %s member: %s", ctype_unparse(e->typ), name), s->loc);
        else if (enumNameList_member(seen, name))
          (void)report(FLG_CONTROL, message("Duplicate case in switch: %s", name), s->loc);
        else
          seen = enumNameList_add(seen, cstring_copy(name));
      }
    }
  }
  exprNodeSList_free(labels);
  /* Paths are followed over the statements at the body's own level.  A
  ** statement holding labels of its own starts a segment as a label does:
  ** a path entering at one of them runs through the rest of that statement
  ** and of its segment, never through what came before it. */
  for (int i = 0; i < exprNodeSList_size(stmts); i++) {
    exprNode s = exprNodeSList_getN(stmts, i);
    if (s == NULL) continue;
    bool isDefault = s->kind == XPR_DEFAULT || s->kind == XPR_DEFAULT_FALLTHROUGH;
    bool isCase = s->kind == XPR_CASE || s->kind == XPR_CASE_FALLTHROUGH;
    bool holdsLabels = !isDefault && !isCase && exprNode_holdsSwitchLabel(s);
    if (isDefault || isCase || holdsLabels) {
      if (seenLabel && !fallsThrough && (!segLeaves || segBreaks)) everyPathLeaves = false;
      seenLabel = true;
      fallsThrough = true;
      segLeaves = false;
      segBreaks = false;
    }
    if (!isDefault && !isCase) {
      if (exprNode_alwaysLeaves(s)) segLeaves = true;
      /* A goto carries the can-break flag for the loops around it, but it
      ** leaves the switch for its label, never for the switch's end. */
      if (s->canBreak && s->kind != XPR_GOTO) {
        segBreaks = true;
        fallsThrough = false;
      }
    }
  }
  if (seenLabel && (!segLeaves || segBreaks)) everyPathLeaves = false;
  bool complete = hasDefault;
  if (isEnum) {
    if (!hasDefault && enumNameList_size(seen) != enumNameList_size(members)) {
      enumNameList missing = enumNameList_subtract(members, seen);
      (void)report(FLG_MISSCASE,
                   message("Missing case%s in switch: %q", enumNameList_size(missing) > 1 ? "s" : "",
                           enumNameList_unparse(missing)),
                   hereLoc());
      enumNameList_free(missing);
      *allPaths = false;
    } else {
      complete = true;
      *allPaths = true;
    }
  } else {
    *allPaths = hasDefault;
  }
  enumNameList_free(seen);
  exprNodeSList_free(stmts);
  return complete && everyPathLeaves;
}

exprNode exprNode_switch(lltok tok, exprNode e, exprNode body) {
  (void)tok;
  exprNode r = exprNode_partialCopy(e);
  r->kind = XPR_SWITCH;
  r->edata = exprData_makePair(e, body);
  if (body != NULL) {
    r->loc = fileloc_update(r->loc, body->loc);
    exprNode first = exprNode_firstStatement(body);
    if (first != NULL && !exprNode_isCaseLabel(first) && !exprNode_isLabel(first) &&
        !exprNode_isDefaultLabel(first))
      (void)report(FLG_FIRSTCASE, message("Statement after switch is not a case: %s", exprNode_unparse(first)),
                   first->loc);
  }
  bool allPaths = false;
  if (e != NULL) {
    exprNode_checkUseState(r, e->sref, e->loc);
    r->exitCode = exprNode_checkSwitchCases(e, body, &allPaths) ? XK_MUSTRETURN : e->exitCode;
    r->canBreak = e->canBreak;
    r->mustBreak = e->mustBreak;
  }
  if (body != NULL) exprNode_mergeUsesAndSets(r, body);
  context_exitSwitch(r, allPaths);
  return r;
}

/* ------------------------------------------------------------------ */
/* Loops and jumps                                                     */
/* ------------------------------------------------------------------ */

static void checkLoopBody(exprNode body, const char *word, flagcode emptyFlag, flagcode blockFlag) {
  if (body == NULL) return;
  bool shown = false;
  if (maybeOn(emptyFlag) && exprNode_isEmptyStatement(body))
    shown = report(emptyFlag, message("Body of %s statement is empty", word), body->loc);
  if (!shown && maybeOn(blockFlag) && !exprNode_isCompound(body) && !exprNode_isEmptyStatement(body) &&
      (!context_inIterDef() || (body->kind != XPR_SEQUENCE && body->kind != XPR_TOKEN)))
    (void)report(blockFlag, message("Body of %s statement is not a block: %s", word, exprNode_unparse(body)),
                 body->loc);
}

/* A pointer standing alone as a loop's test (while (p), or the value of an
** assignment, while ((l = fgets (...)))) is not null where the test holds,
** as in p != NULL, and null where it fails. */
static guardSet pointerTestGuards(guardSet g, exprNode test) {
  if (test != NULL && ctype_isRealPointer(test->typ) && test->sref != NULL) g = guardSet_addTrueGuard(g, test->sref);
  return g;
}

exprNode exprNode_whilePred(exprNode test) {
  exprNode r = exprNode_partialCopy(test);
  if (test != NULL) {
    r->guards = pointerTestGuards(r->guards, test);
    exprNode_checkPred("while", test);
    exprNode_checkUseState(r, test->sref, test->loc);
    r->exitCode = test->exitCode;
    r->mustBreak = test->mustBreak;
  }
  r->kind = XPR_WHILEPRED;
  r->edata = exprData_makeSingle(test);
  return r;
}

exprNode exprNode_while(exprNode t, exprNode body) {
  checkLoopBody(body, "while", FLG_WHILEEMPTY, FLG_WHILEBLOCK);
  exprNode r;
  exprNode test = t != NULL && t->kind == XPR_WHILEPRED && t->edata != NULL ? exprData_getSingle(t->edata) : NULL;
  if (t == NULL) {
    r = body != NULL ? exprNode_partialCopy(body) : exprNode_newUnknownHere();
  } else {
    llassert(t->kind == XPR_WHILEPRED);
    r = exprNode_partialCopy(t);
    if (body != NULL && test != NULL) {
      /* The while-test node holds the test's uses and its own storage
      ** (the use check of a bare field or dereference is recorded there). */
      if (maybeOn(FLG_INFLOOPS) || maybeOn(FLG_INFLOOPSUNCON)) exprNode_checkInfiniteLoop(t, body);
      exprNode_mergeUsesAndSets(r, body);
    }
  }
  r->kind = XPR_WHILE;
  r->edata = exprData_makePair(t, body);
  if (t != NULL && exprNode_alwaysLeaves(t))
    (void)report(FLG_CONTROL, message("Predicate always exits: %s", exprNode_unparse(t)), t->loc);
  r->exitCode = XK_NEVERESCAPE;
  r->canBreak = false;
  r->canExitLoop = false;
  r->mustBreak = false;
  /* Only a break of this loop (or a goto) ends a loop whose test is
  ** always true; a continue goes back to the test. */
  multiVal v = exprNode_constantValue(test);
  if (multiVal_isInt(v) && multiVal_forceInt(v) != 0 && body != NULL && !body->canExitLoop)
    r->exitCode = XK_MUSTEXIT;
  return r;
}

exprNode exprNode_doWhile(exprNode body, exprNode test) {
  exprNode r;
  if (test == NULL) {
    r = body != NULL ? exprNode_partialCopy(body) : exprNode_newUnknownHere();
    if (body != NULL) exprNode_checkUseState(r, body->sref, body->loc);
  } else {
    r = exprNode_partialCopy(test);
    exprNode_checkPred("while", test);
    if (body != NULL) {
      sRefSet_free(r->uses);
      sRefSet_free(r->sets);
      sRefSet_free(r->msets);
      r->uses = sRefSet_newCopy(body->uses);
      r->sets = sRefSet_newCopy(body->sets);
      r->msets = sRefSet_newCopy(body->msets);
      exprNode_checkUseState(r, body->sref, body->loc);
      exprNode_mergeUsesAndSets(r, test);
      exprNode_checkUseState(r, test->sref, test->loc);
    }
  }
  if (body != NULL) {
    r->exitCode = body->exitCode;
    r->canBreak = body->canBreak;
    r->mustBreak = body->mustBreak;
  }
  /* A break in the body ends this loop, not one around it. */
  r->canExitLoop = false;
  context_exitDoWhileClause(test);
  r->kind = XPR_DO_WHILE;
  r->edata = exprData_makePair(test, body);
  return r;
}

exprNode exprNode_forPred(exprNode init, exprNode test, exprNode inc) {
  if (test != NULL) {
    exprNode_checkPred("for", test);
    test->guards = pointerTestGuards(test->guards, test);
  }
  exprNode r;
  if (inc != NULL) r = exprNode_partialCopy(inc);
  else if (init != NULL) r = exprNode_partialCopy(init);
  else if (test != NULL) r = exprNode_partialCopy(test);
  else r = exprNode_newUnknownHere();
  multiVal_free(r->val);
  r->val = NULL;
  /* The loop's body and increment run under the test, whatever node the
  ** header was copied from: its guards are the test's. */
  guardSet_free(r->guards);
  r->guards = test != NULL ? guardSet_copy(test->guards) : NULL;
  if (init != NULL && init != inc) exprNode_mergeUsesAndSets(r, init);
  if (init != NULL) exprNode_checkUseState(r, init->sref, init->loc);
  if (test != NULL && (inc != NULL || init != NULL)) exprNode_mergeUsesAndSets(r, test);
  if (test != NULL) exprNode_checkUseState(r, test->sref, test->loc);
  r->kind = XPR_FORPRED;
  r->edata = exprData_makeTriple(init, test, inc);
  return r;
}

static void recheckPart(exprNode part, const char *annote) {
  if (part == NULL) return;
  context_setMessageAnnote(cstring_copy(annote));
  exprNode again = exprNode_copyRechecked(part);
  exprNode_freeShallow(again);
  context_clearMessageAnnote();
}

exprNode exprNode_for(exprNode header, exprNode body) {
  checkLoopBody(body, "for", FLG_FOREMPTY, FLG_FORBLOCK);
  exprNode r;
  if (body == NULL) {
    r = header != NULL ? exprNode_partialCopy(header) : exprNode_newUnknownHere();
    r->exitCode = XK_NEVERESCAPE;
  } else {
    r = exprNode_partialCopy(body);
    r->exitCode = exitkind_makeConditional(body->exitCode);
    if (header != NULL) {
      exprNode_mergeUsesAndSets(header, body);
      /* Run in the state the body leaves, inside the loop's clause; a body
      ** that always leaves the function (and holds no break or continue)
      ** never reaches the increment or the next test. */
      bool reached = !exitkind_mustEscape(body->exitCode) || body->canBreak;
      if (reached && header->kind == XPR_FORPRED && header->edata != NULL) {
        recheckPart(exprData_getTripleInc(header->edata), "in post loop increment");
        recheckPart(exprData_getTripleTest(header->edata), "in post loop test");
      }
      sRefSet_free(r->uses);
      sRefSet_free(r->sets);
      sRefSet_free(r->msets);
      r->uses = sRefSet_newCopy(header->uses);
      r->sets = sRefSet_newCopy(header->sets);
      r->msets = sRefSet_newCopy(header->msets);
    }
  }
  r->kind = XPR_FOR;
  r->edata = exprData_makePair(header, body);
  if (header != NULL && header->kind == XPR_FORPRED && header->edata != NULL &&
      exprData_getTripleTest(header->edata) == NULL && body != NULL && !body->canExitLoop)
    r->exitCode = XK_MUSTEXIT;
  r->canBreak = false;
  r->canExitLoop = false;
  r->mustBreak = false;
  return r;
}

guardSet exprNode_forTestGuards(exprNode pred) {
  if (pred == NULL || pred->edata == NULL) return NULL;
  llassert(pred->kind == XPR_FORPRED);
  exprNode test = exprData_getTripleTest(pred->edata);
  return test == NULL ? NULL : test->guards;
}

bool exprNode_isEndlessLoopPred(exprNode pred) {
  if (pred == NULL || pred->edata == NULL) return false;
  exprNode test;
  if (pred->kind == XPR_WHILEPRED) {
    test = exprData_getSingle(pred->edata);
    if (test == NULL) return false;
  } else if (pred->kind == XPR_FORPRED) {
    test = exprData_getTripleTest(pred->edata);
    if (test == NULL) return true;
  } else {
    return false;
  }
  multiVal v = exprNode_constantValue(test);
  return multiVal_isInt(v) && multiVal_forceInt(v) != 0;
}

static bool isLoopClause(clause c) {
  return c == WHILECLAUSE || c == DOWHILECLAUSE || c == FORCLAUSE || c == ITERCLAUSE;
}

static void impossibleClause(void) {
  BADDEFAULT;
}

exprNode exprNode_break(lltok tok, int annotation) {
  exprNode r = exprNode_jumpAt(XPR_BREAK, tok);
  r->canBreak = true;
  r->canExitLoop = true;
  r->mustBreak = true;
  clause c = context_nextBreakable();
  if (!exprNode_isRechecking()) context_noteLoopBreak();
  fileloc loc = r->loc;
  if (c == NOCLAUSE) {
    (void)report(FLG_SYNTAX, cstring_copy("Break not inside while, for or switch statement"), loc);
    return r;
  }
  switch (annotation) {
    case LLTOK_BADTOK:
      if (c == SWITCHCLAUSE) {
        clause outer = context_breakableClauseOutside();
        if (outer == NOCLAUSE) break;
        if (isLoopClause(outer))
          (void)report(FLG_LOOPSWITCHBREAK, cstring_copy("Break statement in switch inside loop"), loc);
        else if (outer == SWITCHCLAUSE)
          (void)report(FLG_SWITCHSWITCHBREAK, cstring_copy("Break statement in switch inside switch"), loc);
        else
          impossibleClause();
      } else if (isLoopClause(c)) {
        if (context_inDeepLoop())
          (void)report(FLG_LOOPLOOPBREAK, cstring_copy("Break statement in nested loop"), loc);
        else if (context_inDeepBreakable())
          (void)report(FLG_SWITCHLOOPBREAK, cstring_copy("Break statement in loop inside switch"), loc);
      } else {
        impossibleClause();
      }
      break;
    case LLTOK_QSWITCHBREAK:
      if (c != SWITCHCLAUSE) {
        const char *what = (c == WHILECLAUSE || c == DOWHILECLAUSE) ? "a while loop"
                           : c == FORCLAUSE                         ? "a for loop"
                           : c == ITERCLAUSE                        ? "an iterator"
                                                                    : "<error loop>";
        (void)report(FLG_SYNTAX, message("Break preceded by switchbreak is breaking %s", what), loc);
      }
      break;
    case LLTOK_QLOOPBREAK:
      if (c == SWITCHCLAUSE)
        (void)report(FLG_SYNTAX, cstring_copy("Break preceded by loopbreak is breaking a switch"), loc);
      break;
    case LLTOK_QINNERBREAK:
      if (c == SWITCHCLAUSE) {
        if (!context_inDeepSwitch())
          (void)report(FLG_SYNTAX, cstring_copy("Break preceded by innerbreak is not in a deep switch"), loc);
      } else if (!context_inDeepLoop()) {
        (void)report(FLG_SYNTAX, cstring_copy("Break preceded by innerbreak is not in a deep loop"), loc);
      }
      break;
    case LLTOK_QSAFEBREAK:
      break;
    default:
      impossibleClause();
      break;
  }
  return r;
}

exprNode exprNode_continue(lltok tok, int annotation) {
  exprNode r = exprNode_jumpAt(XPR_CONTINUE, tok);
  r->canBreak = true;
  r->mustBreak = true;
  /* Straight inside a switch, the continue leaves it for the loop's next
  ** turn: the path of this case does not reach the switch's end. */
  if (context_nextBreakable() == SWITCHCLAUSE) usymtab_setMustContinue();
  if (annotation == LLTOK_BADTOK) {
    if (context_inDeepLoop())
      (void)report(FLG_LOOPLOOPCONTINUE, cstring_copy("Continue statement in nested loop"), r->loc);
  } else if (annotation == LLTOK_QINNERCONTINUE) {
    if (!context_inDeepLoop())
      (void)report(FLG_LOOPLOOPCONTINUE,
                   cstring_copy("Continue statement marked with innercontinue is not inside a nested loop"), r->loc);
  } else if (annotation != LLTOK_QSAFEBREAK) {
    llbug(cstring_copy("exprNode_continue: bad qcontinue"));
  }
  return r;
}

exprNode exprNode_goto(const char *label) {
  exprNode r = exprNode_newUnknownHere();
  if (context_inMacro())
    (void)report(FLG_MACROSTMT, message("Macro %s uses goto (not functional)", context_inFunctionName()), hereLoc());
  r->kind = XPR_GOTO;
  r->edata = exprData_makeLiteral(cstring_copy(label));
  if (!exprNode_isRechecking()) usymtab_noteGoto(label);
  r->canBreak = true;
  r->canExitLoop = true;
  r->mustBreak = true;
  r->exitCode = XK_GOTO;
  return r;
}

/* A test that uses &x (or what is derived from it) reads x through its
** address: a call in the test or the body that modifies *(&x), or any part
** of it, modifies what the test reads. */
static bool modifiedThroughAddress(sRefSet mods, sRef u) {
  if (sRef_isDerived(u)) u = u->info->ref;
  if (!sRef_isAddress(u)) return false;
  sRef x = u->info->ref;
  if (x == NULL) return false;
  sRefSet_elements(mods, m) {
    if (sRef_isPartOf(m, x)) return true;
  }
  return false;
}

void exprNode_checkInfiniteLoop(exprNode test, exprNode body) {
  if (test == NULL || body == NULL || sRefSet_isEmpty(test->uses)) return;
  sRefSet mods = sRefSet_newCopy(body->sets);
  mods = sRefSet_union(mods, test->sets);
  mods = sRefSet_union(mods, body->msets);
  mods = sRefSet_union(mods, test->msets);
  sRefSet testUncon = sRefSet_new();
  sRefSet bodyUncon = sRefSet_new();
  bool testInternal = false, bodyInternal = false, modified = false;
  sRefSet_elements(test->uses, u) {
    if (sRef_isUnconstrained(u)) {
      testUncon = sRefSet_insert(testUncon, u);
      continue;
    }
    if (sRefSet_hasSimilarMember(mods, u) || modifiedThroughAddress(mods, u)) {
      modified = true;
      break;
    }
    if (sRef_isInternalState(u) || sRef_isFileStatic(sRef_getRootBase(u))) testInternal = true;
  }
  if (!modified) {
    sRefSet_elements(mods, m) {
      if (sRef_isUnconstrained(m)) bodyUncon = sRefSet_insert(bodyUncon, m);
      if (sRef_isInternalState(m)) bodyInternal = true;
    }
    if (!(bodyInternal && testInternal)) {
      if (sRefSet_isEmpty(testUncon) && sRefSet_isEmpty(bodyUncon))
        (void)report(FLG_INFLOOPS,
                     message("Suspected infinite loop.  No value used in loop test (%q) is modified by test or loop "
                             "body.",
                             sRefSet_unparsePlain(test->uses)),
                     test->loc);
      else if (sRefSet_isEmpty(testUncon))
        (void)report(FLG_INFLOOPSUNCON,
                     message("Suspected infinite loop.  No condition values modified.  Modification possible "
                             "through unconstrained calls: %q",
                             sRefSet_unparseUnconstrained(bodyUncon)),
                     test->loc);
      else
        (void)report(FLG_INFLOOPSUNCON,
                     message("Suspected infinite loop.  No condition values modified.  Possible undetected "
                             "dependency through unconstrained calls in loop test: %q",
                             sRefSet_unparseUnconstrained(testUncon)),
                     test->loc);
    }
  }
  sRefSet_free(testUncon);
  sRefSet_free(bodyUncon);
  sRefSet_free(mods);
}

static exprNode recheck(exprNode e);

exprNode exprNode_copyRechecked(exprNode e) {
  bool was = exprNode_isRechecking();
  exprNode_setRecheck(true);
  /* The clause-change mark is left as it is: it belongs to the entry the
  ** scanner looked up for the parser's lookahead, which a clause left
  ** before the recheck has made stale all the same (the rebuilt
  ** identifiers look their names up themselves). */
  exprNode r = recheck(e);
  exprNode_setRecheck(was);
  return r;
}

namespace {
/* The value of a node shared with the tree being rebuilt: a constructor
** may release the value of its operand, so it gets a copy, and the node
** has its own value back afterwards. */
struct KeptValue {
  exprNode node;
  multiVal value;
  explicit KeptValue(exprNode e) : node(e), value(e != NULL ? e->val : NULL) {
    if (node != NULL) node->val = multiVal_copy(value);
  }
  ~KeptValue() {
    if (node == NULL) return;
    multiVal_free(node->val);
    node->val = value;
  }
  KeptValue(const KeptValue &) = delete;
  KeptValue &operator=(const KeptValue &) = delete;
};
} // namespace

/* Builds e again from rebuilt children so every constructor check runs
** in the current state.  The constructors copy the tokens and locations
** they keep, so the rebuilt tree shares none of them with e; kinds that
** are handed back unchanged are never released by the shallow free. */
static exprNode recheck(exprNode e) {
  if (e == NULL) return NULL;
  exprData d = e->edata;
  switch (e->kind) {
    case XPR_IDENTIFIER:
    case XPR_CONSTANT_NAME: {
      cstring name = d != NULL ? exprData_getId(d) : NULL;
      uentry ue = name != NULL ? usymtab_lookupSafe(name) : NULL;
      if (ue == NULL) return NULL;
      exprNode r = exprNode_fromEntry(ue);
      if (r != NULL) {
        r->loc = fileloc_update(r->loc, e->loc);
        /* A rebuilt tree is released shallowly, which leaves names alone:
        ** the rebuilt identifier borrows the original's name instead of
        ** keeping a copy of its own. */
        if (r->edata != exprData_undefined && (r->kind == XPR_IDENTIFIER || r->kind == XPR_CONSTANT_NAME)) {
          exprData_free(r->edata, r->kind);
          r->edata = exprData_makeLiteral(name);
        }
      }
      return r;
    }
    case XPR_PARENTHESIZED:
      return exprNode_addParens(exprData_getUopTok(d), recheck(exprData_getUopNode(d)));
    case XPR_ASSIGNMENT:
      return exprNode_assign(recheck(exprData_getOpA(d)), recheck(exprData_getOpB(d)), exprData_getOpTok(d));
    case XPR_BINARY:
      return exprNode_binaryOp(recheck(exprData_getOpA(d)), recheck(exprData_getOpB(d)), exprData_getOpTok(d));
    case XPR_PREFIX:
      return exprNode_preOp(recheck(exprData_getUopNode(d)), exprData_getUopTok(d));
    case XPR_POSTFIX:
      return exprNode_postOp(recheck(exprData_getUopNode(d)), exprData_getUopTok(d));
    case XPR_CALL:
      return exprNode_functionCall(recheck(exprData_getFcn(d)), exprNodeList_copyRechecked(exprData_getArgs(d)));
    case XPR_COMMA:
      return exprNode_comma(recheck(exprData_getPairA(d)), recheck(exprData_getPairB(d)));
    case XPR_CONDITIONAL:
      return exprNode_cond(recheck(exprData_getTriplePred(d)), recheck(exprData_getTripleTrue(d)),
                           recheck(exprData_getTripleFalse(d)));
    case XPR_INDEX: {
      /* A leaf the rebuild hands back is the old tree's own node, and the
      ** fetch drops the value of a non-integer index: it drops a copy. */
      exprNode olda = exprData_getPairA(d), oldb = exprData_getPairB(d);
      exprNode a = recheck(olda), b = recheck(oldb);
      KeptValue keepA(a == olda ? a : NULL), keepB(b == oldb ? b : NULL);
      return exprNode_arrayFetch(a, b);
    }
    case XPR_DOT_FIELD:
    case XPR_ARROW_FIELD: {
      /* The rebuilt access borrows the field name: the shallow free of a
      ** rebuilt tree leaves names alone. */
      exprNode a = recheck(exprData_getFieldNode(d));
      if (a == NULL) return NULL;
      return e->kind == XPR_DOT_FIELD ? exprNode_fieldAccess(a, exprData_getFieldName(d))
                                      : exprNode_arrowAccess(a, exprData_getFieldName(d));
    }
    case XPR_CAST: {
      /* The same for the cast's type; with no operand the constructor
      ** would release the type the old node still holds. */
      exprNode a = recheck(exprData_getCastNode(d));
      if (a == NULL) return NULL;
      return exprNode_cast(exprData_getCastTok(d), a, exprData_getCastType(d));
    }
    case XPR_BREAK:
      return exprNode_break(exprData_getTok(d), LLTOK_QSAFEBREAK);
    case XPR_CONTINUE:
      return exprNode_continue(exprData_getTok(d), LLTOK_QSAFEBREAK);
    case XPR_EMPTY: case XPR_SIZEOF_TYPE: case XPR_SIZEOF_EXPR: case XPR_ALIGNOF_TYPE: case XPR_ALIGNOF_EXPR:
    case XPR_OFFSETOF: case XPR_STRING_LITERAL: case XPR_NUMBER_LITERAL: case XPR_LABEL:
      return e;
    default:
      /* Kinds whose constructors take over payload parts that the old
      ** node still owns (types, names, entries) are not rebuilt. */
      return NULL;
  }
}

/* ------------------------------------------------------------------ */
/* Initializers, comma expressions and iterators                       */
/* ------------------------------------------------------------------ */

exprNode exprNode_initialization(idDecl t, exprNode e) {
  const char *name = idDecl_getName(t);
  uentry ue = name == NULL ? NULL : usymtab_lookupExposeGlob(name);
  bool wasUsed = ue != NULL && ue->used;
  exprNode r = exprNode_identifierNode(ue);
  ctype vt = ue != NULL ? uentry_getType(ue) : idDecl_getCtype(t);
  if (ctype_isUnknown(idDecl_getCtype(t)) && ue != NULL)
    (void)report(FLG_IMPTYPE, message("Variable has unknown (implicitly int) type: %s", name),
                 e != NULL ? e->loc : hereLoc());
  sRef s = ue != NULL ? uentry_getSref(ue) : NULL;
  if (e == NULL) {
    if (s != NULL) sRef_setDefined(s, g_currentloc);
  } else {
    exprNode_checkUseState(r, e->sref, e->loc);
    bool isStatic = ue != NULL && uentry_isStatic(ue);
    if (ctype_isUnknown(e->typ) && ue != NULL) {
      exprNode el = exprNode_identifierNode(ue);
      if (isStatic && s != NULL) sRef_setDefState(s, SS_PARTIAL, g_currentloc);
      (void)exprNode_checkInitBlock(el, e);
      exprNode_free(el);
      /* The block check transferred each element already: the block is
      ** not transferred a second time.  A braced initializer defines the
      ** whole object (members it does not name are zero); each member
      ** it names keeps the states its value gave it (a null stays null). */
      if (s != NULL) sRef_setDefinedNoClear(s, e->loc);
    } else {
      if (!exprNode_fitsType(vt, e) &&
          !(exprNode_isZeroConstant(e) && (ctype_isPointer(ctype_realType(vt)) || ctype_isArray(ctype_realType(vt)))))
        (void)llerror_optTypeError(FLG_TYPE, e->typ, e, vt, r,
                                   message("Variable %s initialized to type %t, expects %t: %s", exprNode_unparse(r),
                                           e->typ, vt, exprNode_unparse(e)),
                                   e->loc);
      if (isStatic && s != NULL) sRef_setDefState(s, SS_PARTIAL, g_currentloc);
      (void)exprNode_transferAssign(r, e, true);
      if (isStatic && s != NULL) sRef_setDefState(s, SS_DEFINED, g_currentloc);
      /* The variable is set as an assignment sets it: T *p = 0 leaves p
      ** as p = 0 does (defined and null), whatever the constant's own
      ** states are. */
      if (s != NULL && !sRef_isGlobal(s)) exprNode_recordSet(r, s);
    }
  }
  if (context_inIterDef()) {
    /* macro parameters of iterator definitions are recorded by their entries */
  } else if (ue != NULL && !wasUsed) {
    ue->used = false;
  }
  r->mustBreak = false;
  r->exitCode = XK_NEVERESCAPE;
  if (r->edata != NULL) {
    exprData_free(r->edata, r->kind);
    r->edata = NULL;
  }
  cstring_free(r->etext);
  r->etext = NULL;
  r->kind = XPR_DECL_INIT;
  r->edata = exprData_makeInit(t, e);
  exprNode_mergeUsesAndSets(r, e);
  return r;
}

bool exprNode_checkInitBlock(exprNode el, exprNode val) {
  if (el == NULL) return false;
  ctype t1 = el->typ;
  if (ctype_isUnknown(t1)) {
    (void)report(FLG_IMPTYPE, message("Variable has unknown (implicitly int) type: %s", exprNode_unparse(el)),
                 el->loc);
    el->typ = ctype_int;
    t1 = ctype_int;
  }
  if (val == NULL) return false;
  if (val->kind != XPR_BRACE_LIST) {
    (void)exprNode_transferAssign(el, val, true);
    /* The member is given its value as by an assignment. */
    if (el->sref != NULL) sRef_setDefinedNoClear(el->sref, val->loc);
    if (exprNode_fitsType(t1, val)) return false;
    return llerror_optTypeError(FLG_TYPE, val->typ, val, t1, el,
                                message("Initial value of %s is type %t, expects %t: %s", exprNode_unparse(el),
                                        val->typ, t1, exprNode_unparse(val)),
                                val->loc);
  }
  exprNodeList elems = exprData_getArgs(val->edata);
  int n = exprNodeList_size(elems);
  bool any = false;
  ctype rt = ctype_realType(t1);
  if (ctype_isArrayOrPointerDeep(t1)) {
    if (n == 1 && elems->elements[0] != NULL && ctype_isCharPointer(elems->elements[0]->typ) &&
        (ctype_isCharLike(ctype_realType(ctype_baseArrayPtr(t1))) || ctype_isUnknown(ctype_baseArrayPtr(t1))))
      return false;
    int errors = 0;
    for (int i = 0; i < n; i++) {
      cstring num = message("%d", i);
      exprNode idx = exprNode_numLiteral(ctype_int, num, fileloc_copy(el->loc), i);
      exprNode item = exprNode_accessNodeElement(el, idx);
      if (exprNode_checkInitBlock(item, elems->elements[i])) {
        errors++;
        any = true;
      }
      exprNode_freeAccessNode(item);
      cstring_free(num); /* the literal borrowed its text */
      if (errors > 3 && n > 6) {
        llerror_locMsgWrap(message("Additional initialization errors for %s not reported", exprNode_unparse(el)),
                           el->loc);
        return true;
      }
    }
    return any;
  }
  if (ctype_isStruct(rt)) {
    uentryList fields = ctype_getFields(rt);
    int nf = uentryList_size(fields);
    if (n == nf) {
      for (int i = 0; i < n; i++) {
        uentry fld = uentryList_getN(fields, i);
        exprNode item = exprNode_accessNodeField(el, (cstring)uentry_rawName(fld));
        if (exprNode_checkInitBlock(item, elems->elements[i])) any = true;
        exprNode_freeAccessNode(item);
      }
      return any;
    }
    cstring text = message("Initializer block for %s has %d field%p, but %s has %d field%p: %q", exprNode_unparse(el),
                           n, ctype_unparse(t1), nf, exprNodeList_unparse(elems));
    return report(n < nf ? FLG_FULLINITBLOCK : FLG_TYPE, text, val->loc);
  }
  /* A block of one value initializes a union's first member, and a scalar
  ** as the value itself would (C's braces around a scalar). */
  if (n == 1 && ctype_isUnion(rt)) {
    uentryList fields = ctype_getFields(rt);
    if (uentryList_size(fields) > 0) {
      exprNode item = exprNode_accessNodeField(el, (cstring)uentry_rawName(uentryList_getN(fields, 0)));
      any = exprNode_checkInitBlock(item, elems->elements[0]);
      exprNode_freeAccessNode(item);
      return any;
    }
  } else if (n == 1 && elems->elements[0] != NULL && elems->elements[0]->kind != XPR_BRACE_LIST) {
    return exprNode_checkInitBlock(el, elems->elements[0]);
  }
  return report(FLG_TYPE,
                message("Initializer block used for %s where %t is expected: %s", exprNode_unparse(el), t1,
                        exprNode_unparse(val)),
                val->loc);
}

bool exprNode_fitsType(ctype t, exprNode e) {
  if (e == NULL) return true;
  if (ctype_match(ctype_realishType(t), ctype_realishType(e->typ))) return true;
  llassert(!exprNode_isError(e));
  return exprNode_constantFits(t, e);
}

exprNode exprNode_comma(exprNode e1, exprNode e2) {
  exprNode r;
  if (e1 != NULL) {
    r = exprNode_partialCopy(e1);
    exprNode_checkUseState(r, e1->sref, e1->loc);
  } else if (e2 != NULL) {
    r = exprNode_partialCopy(e2);
  } else {
    r = exprNode_newUnknownHere();
  }
  multiVal_free(r->val);
  r->val = e2 != NULL ? multiVal_copy(e2->val) : NULL;
  if (e2 != NULL) {
    if (e1 != NULL) exprNode_mergeUsesAndSets(r, e2);
    exprNode_checkUseState(r, e2->sref, e2->loc);
    r->sref = e2->sref;
  }
  if (e1 == NULL && e2 != NULL) {
    r->typ = e2->typ;
    r->exitCode = e2->exitCode;
    r->canBreak = e2->canBreak;
    r->canExitLoop = e2->canExitLoop;
    r->mustBreak = e2->mustBreak;
  }
  if (e1 != NULL) {
    if (exprNode_alwaysLeaves(e1) || e1->mustBreak)
      (void)report(FLG_UNREACHABLE,
                   message("Second clause of comma expression is unreachable: %s",
                           e2 != NULL ? exprNode_unparse(e2) : "<error>"),
                   e2 != NULL ? e2->loc : hereLoc());
    if (e2 == NULL) {
      r->exitCode = e1->exitCode;
      r->canBreak = e1->canBreak;
      r->canExitLoop = e1->canExitLoop;
    } else {
      r->typ = e2->typ;
      r->exitCode = exitkind_combine(e1->exitCode, e2->exitCode);
      r->mustBreak = e1->mustBreak || e2->mustBreak;
      r->canBreak = e1->canBreak || e2->canBreak;
      r->canExitLoop = e1->canExitLoop || e2->canExitLoop;
    }
  }
  r->kind = XPR_COMMA;
  r->edata = exprData_makePair(e1, e2);
  return r;
}

exprNode exprNode_iter(uentry name, exprNodeList args, exprNode body, uentry end) {
  if (!uentry_isValid(name)) llbug(cstring_copy("llassert failed: uentry_isValid (name)"));
  exprNode r = exprNode_partialCopy(body);
  if (name != NULL) uentry_setUsed(name, exprNode_loc(body));
  const char *iname = name != NULL ? uentry_rawName(name) : "";
  if (end == NULL) {
    (void)llerror_hintError(FLG_ITER, message("Iter %s not balanced with end_%s", iname, iname), hereLoc());
  } else {
    const char *ename = uentry_rawName(end);
    if (ename == NULL || strncmp(ename, "end_", 4) != 0 || !cstring_equal(ename + 4, iname))
      (void)llerror_hintError(FLG_ITER, message("Iter %s not balanced with end_%s: %s", iname, iname, ename),
                              hereLoc());
  }
  if (body != NULL) {
    r->exitCode = exitkind_makeConditional(body->exitCode);
    r->canBreak = false;
    r->canExitLoop = false;
  }
  for (int i = 0; i < exprNodeList_size(args); i++)
    if (args->elements[i] != NULL) exprNode_mergeUsesAndSets(r, args->elements[i]);
  context_exitIterClause(body);
  r->kind = XPR_ITERATION;
  r->edata = exprData_makeIter(name, args, body, end);
  if (name != NULL && uentry_isIter(name))
    (void)exprNode_checkArgList(name, r, uentry_getParams(name), args, true, r);
  return r;
}

exprNode exprNode_iterHead(uentry iter, exprNodeList args) {
  exprNode r = exprNode_newUnknownHere();
  for (int i = 0; i < exprNodeList_size(args); i++)
    if (args->elements[i] != NULL) exprNode_mergeUsesAndSets(r, args->elements[i]);
  r->kind = XPR_ITER_HEAD;
  r->edata = exprData_makeIterCall(iter, args);
  if (iter != NULL && uentry_isIter(iter)) {
    (void)exprNode_checkArgList(iter, r, uentry_getParams(iter), args, true, r);
    exprNode_checkCallArgsAndMods(r, (cstring)uentry_rawName(iter), uentry_getParams(iter), args,
                                  uentry_hasMods(iter), uentry_getMods(iter), uentry_isSpecified(iter), 0);
  }
  return r;
}

/* The parameter of the iterator call being parsed, at the current
** argument position. */
static uentry currentIterParam(void) {
  if (!processingIterVars()) return NULL;
  uentry it = getCurrentIter();
  if (it == NULL) return NULL;
  uentryList ps = uentry_getParams(it);
  int n = iterParamNo();
  if (n < 0 || n >= uentryList_size(ps)) return NULL;
  return uentryList_getN(ps, n);
}

exprNode exprNode_iterId(uentry ue) {
  if (!processingIterVars()) llbug(cstring_copy("llassert failed: processingIterVars ()"));
  uentry param = currentIterParam();
  if (param != NULL && uentry_isYield(param) && ue != NULL) {
    fileloc loc = context_takeSavedLocation();
    uentry nv = uentry_makeVariableLoc(uentry_rawName(ue), uentry_getType(param), loc, false); /* loc is copied */
    exprNode r = exprNode_newAt(uentry_getType(param), fileloc_copy(loc));
    r->kind = XPR_IDENTIFIER;
    r->edata = exprData_makeLiteral(cstring_copy(uentry_rawName(ue)));
    if (!context_inHeader() &&
        report(FLG_ITER, message("Yield parameter shadows local declaration: %q", uentry_getName(ue)), loc))
      uentry_showWhereDeclared(ue);
    /* The replaced entry may be released with its scope's slot: the
    ** new variable is found again by its own name. */
    cstring vname = cstring_copy(uentry_rawName(nv));
    usymtab_replaceEntry(nv);
    uentry cur = usymtab_lookupSafe(vname);
    cstring_free(vname);
    r->sref = cur != NULL ? uentry_getSref(cur) : NULL;
    /* The iterator yields the variable before its body runs: it is
    ** defined there, as a yield variable named afresh is. */
    if (r->sref != NULL) {
      sRef_fillStateFrom(r->sref, uentry_getSref(param));
      sRef_setDefined(r->sref, r->loc);
    }
    fileloc_free(loc);
    return r;
  }
  exprNode r = exprNode_identifierNode(ue);
  if (ue != NULL) {
    /* An argument of an iterator is a use of its variable. */
    uentry_setUsed(ue, exprNode_loc(r));
    if (uentry_isVar(ue) && sRef_isGlobal(uentry_getSref(ue))) exprNode_checkGlobalUse(ue, false, r);
  }
  return r;
}

exprNode exprNode_iterNewId(cstring name) {
  if (!processingIterVars()) llbug(cstring_copy("llassert failed: processingIterVars ()"));
  uentry param = currentIterParam();
  fileloc loc = context_takeSavedLocation();
  exprNode r = exprNode_newAt(ctype_unknown, loc != NULL ? loc : exprNode_tokenLocation());
  r->kind = XPR_IDENTIFIER;
  r->edata = exprData_makeLiteral(name);
  if (param != NULL && uentry_isYield(param)) {
    uentry nv = uentry_makeVariableLoc(name, uentry_getType(param), r->loc, false); /* the location is copied */
    sRef ns = usymtab_supEntrySref(nv);
    if (ns != NULL) {
      sRef_fillStateFrom(ns, uentry_getSref(param));
      sRef_setDefined(ns, r->loc);
    }
    r->typ = uentry_getType(param);
    r->sref = ns;
    return r;
  }
  (void)report(FLG_UNRECOG, message("Unrecognized identifier: %s", name), r->loc);
  return r;
}

exprNode checkIterParam(exprNode e) {
  if (!processingIterVars()) {
    llbug(cstring_copy("checkIterParam: not in iter"));
    return e;
  }
  uentry param = currentIterParam();
  if (param != NULL && uentry_isYield(param) && e != NULL)
    (void)report(FLG_ITER, message("Yield parameter is not simple identifier: %s", exprNode_unparse(e)),
                 e->loc != NULL ? e->loc : hereLoc());
  return e;
}
