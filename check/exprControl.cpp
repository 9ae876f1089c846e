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

#include <vector>
#include "exprInternal.h"

#include <vector>

/* ------------------------------------------------------------------ */
/* Conditionals and switch                                             */
/* ------------------------------------------------------------------ */

exprNode exprNode_if(exprNode pred, exprNode body) {
  exprNode r;
  if (pred != NULL) {
    exprNode_checkUseState(pred, pred->sref, pred->loc);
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
    if (pred != NULL) exprNode_mergeUsesAndSets(r, body);
  }
  r->edata = exprData_makePair(pred, body);
  return r;
}

exprNode exprNode_ifElse(exprNode pred, exprNode tbody, exprNode ebody) {
  exprNode r;
  if (pred != NULL) r = exprNode_partialCopy(pred);
  else if (tbody != NULL) r = exprNode_partialCopy(tbody);
  else if (ebody != NULL) r = exprNode_partialCopy(ebody);
  else r = exprNode_newUnknownHere();
  if (pred != NULL) {
    exprNode_checkUseState(r, pred->sref, pred->loc);
    exprNode_mergeBranchSets(r, tbody, ebody);
  } else {
    if (r != NULL && tbody != NULL && ebody != NULL) exprNode_mergeUsesAndSets(r, ebody);
  }
  r->kind = XPR_IF_ELSE;
  if (tbody != NULL && ebody != NULL) {
    exprNode_combineBranchExits(r, tbody, ebody);
    r->loc = fileloc_update(r->loc, ebody->loc);
  }
  r->edata = exprData_makeTriple(pred, tbody, ebody);
  return r;
}

exprNode exprNode_cond(exprNode pred, exprNode a, exprNode b) {
  exprNode r;
  if (pred != NULL) {
    r = exprNode_partialCopy(pred);
    multiVal_free(r->val);
    r->val = NULL;
    exprNode_checkUseState(r, pred->sref, pred->loc);
    if (a != NULL && b != NULL) {
      r->sref = a->sref;
      r->typ = exprNode_isZeroConstant(a) ? b->typ : a->typ;
    } else if (a != NULL) {
      r->typ = a->typ;
    } else if (b != NULL) {
      r->typ = b->typ;
    }
  } else {
    r = exprNode_valueCopy(a != NULL ? a : b);
    if (a == NULL && b == NULL) r->loc = fileloc_update(r->loc, g_currentloc);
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
      e = e->edata != NULL && exprData_getPairA(e->edata) != NULL ? exprData_getPairA(e->edata)
                                                                    : exprData_getPairB(e->edata);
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

bool exprNode_checkSwitchCases(exprNode e, exprNode body, bool *allPaths) {
  exprNodeSList stmts = exprNode_flattenStatements(body);
  bool hasDefault = false, seenLabel = false, fallsThrough = false;
  bool segLeaves = false, segBreaks = false, everyPathLeaves = true;
  for (int i = 0; i < exprNodeSList_size(stmts); i++) {
    exprNode s = exprNodeSList_getN(stmts, i);
    if (exprNode_isDefaultLabel(s) || exprNode_isCaseLabel(s)) {
      if (exprNode_isDefaultLabel(s)) hasDefault = true;
      if (seenLabel && !fallsThrough && (!segLeaves || segBreaks)) everyPathLeaves = false;
      seenLabel = true;
      fallsThrough = true;
      segLeaves = false;
      segBreaks = false;
    } else {
      if (exprNode_alwaysLeaves(s)) segLeaves = true;
      if (exprNode_canBreak(s)) {
        segBreaks = true;
        fallsThrough = false;
      }
    }
  }
  if (seenLabel && (!segLeaves || segBreaks)) everyPathLeaves = false;
  exprNodeSList_free(stmts);
  *allPaths = hasDefault;
  return hasDefault && everyPathLeaves;
}

exprNode exprNode_switch(lltok tok, exprNode e, exprNode body) {
  exprNode r = exprNode_partialCopy(e);
  r->kind = XPR_SWITCH;
  r->edata = exprData_makePair(e, body);
  if (body != NULL) r->loc = fileloc_update(r->loc, body->loc);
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

exprNode exprNode_whilePred(exprNode test) {
  exprNode r = exprNode_partialCopy(test);
  if (test != NULL) {
    exprNode_checkUseState(r, test->sref, test->loc);
    r->exitCode = test->exitCode;
    r->mustBreak = test->mustBreak;
  }
  r->kind = XPR_WHILEPRED;
  r->edata = exprData_makeSingle(test);
  return r;
}

exprNode exprNode_while(exprNode t, exprNode body) {
  exprNode r;
  if (t == NULL) {
    r = body != NULL ? exprNode_partialCopy(body) : exprNode_newUnknownHere();
  } else {
    llassert(t->kind == XPR_WHILEPRED);
    r = exprNode_partialCopy(t);
    if (body != NULL) exprNode_mergeUsesAndSets(r, body);
  }
  r->kind = XPR_WHILE;
  r->edata = exprData_makePair(t, body);
  r->exitCode = XK_NEVERESCAPE;
  r->canBreak = false;
  r->mustBreak = false;
  exprNode test = t != NULL && t->kind == XPR_WHILEPRED && t->edata != NULL ? exprData_getSingle(t->edata) : NULL;
  multiVal v = exprNode_constantValue(test);
  if (multiVal_isInt(v) && multiVal_forceInt(v) != 0 && body != NULL && !body->canBreak)
    r->exitCode = XK_MUSTEXIT;
  return r;
}

exprNode exprNode_doWhile(exprNode body, exprNode test) {
  exprNode r;
  if (test == NULL) {
    r = body != NULL ? exprNode_partialCopy(body) : exprNode_newUnknownHere();
  } else {
    r = exprNode_partialCopy(test);
    if (body != NULL) {
      sRefSet_free(r->uses);
      sRefSet_free(r->sets);
      sRefSet_free(r->msets);
      r->uses = sRefSet_newCopy(body->uses);
      r->sets = sRefSet_newCopy(body->sets);
      r->msets = sRefSet_newCopy(body->msets);
      exprNode_mergeUsesAndSets(r, test);
    }
    exprNode_checkUseState(r, test->sref, test->loc);
  }
  if (body != NULL) {
    r->exitCode = body->exitCode;
    r->canBreak = body->canBreak;
    r->mustBreak = body->mustBreak;
  }
  context_exitDoWhileClause(test);
  r->kind = XPR_DO_WHILE;
  r->edata = exprData_makePair(test, body);
  return r;
}

exprNode exprNode_forPred(exprNode init, exprNode test, exprNode inc) {
  exprNode r;
  if (inc != NULL) r = exprNode_partialCopy(inc);
  else if (init != NULL) r = exprNode_partialCopy(init);
  else if (test != NULL) r = exprNode_partialCopy(test);
  else r = exprNode_newUnknownHere();
  multiVal_free(r->val);
  r->val = NULL;
  if (init != NULL && init != inc) exprNode_mergeUsesAndSets(r, init);
  if (init != NULL) exprNode_checkUseState(r, init->sref, init->loc);
  if (test != NULL && (inc != NULL || init != NULL)) exprNode_mergeUsesAndSets(r, test);
  if (test != NULL) exprNode_checkUseState(r, test->sref, test->loc);
  r->kind = XPR_FORPRED;
  r->edata = exprData_makeTriple(init, test, inc);
  return r;
}

exprNode exprNode_for(exprNode header, exprNode body) {
  exprNode r = header != NULL ? exprNode_partialCopy(header)
                              : (body != NULL ? exprNode_partialCopy(body) : exprNode_newUnknownHere());
  if (header != NULL && body != NULL) exprNode_mergeUsesAndSets(r, body);
  r->kind = XPR_FOR;
  r->edata = exprData_makePair(header, body);
  r->exitCode = XK_NEVERESCAPE;
  if (body != NULL) r->exitCode = exitkind_makeConditional(body->exitCode);
  if (header != NULL && header->kind == XPR_FORPRED && header->edata != NULL &&
      exprData_getTripleTest(header->edata) == NULL && body != NULL && !body->canBreak)
    r->exitCode = XK_MUSTEXIT;
  r->canBreak = false;
  r->mustBreak = false;
  return r;
}

guardSet exprNode_forTestGuards(exprNode pred) {
  if (pred == NULL || pred->edata == NULL) return NULL;
  llassert(pred->kind == XPR_FORPRED);
  exprNode test = exprData_getTripleTest(pred->edata);
  return test == NULL ? NULL : test->guards;
}

exprNode exprNode_break(lltok tok, int annotation) {
  exprNode r = exprNode_jumpAt(XPR_BREAK, tok);
  r->canBreak = true;
  r->mustBreak = true;
  return r;
}

exprNode exprNode_continue(lltok tok, int annotation) {
  exprNode r = exprNode_jumpAt(XPR_CONTINUE, tok);
  r->canBreak = true;
  r->mustBreak = true;
  if (annotation != LLTOK_BADTOK && annotation != LLTOK_QINNERCONTINUE && annotation != LLTOK_QSAFEBREAK)
    llbug(cstring_copy("exprNode_continue: bad qcontinue"));
  return r;
}

exprNode exprNode_goto(const char *label) {
  exprNode r = exprNode_newUnknownHere();
  r->kind = XPR_GOTO;
  r->edata = exprData_makeLiteral(cstring_copy(label));
  r->canBreak = true;
  r->mustBreak = true;
  r->exitCode = XK_GOTO;
  return r;
}

void exprNode_checkInfiniteLoop(exprNode test, exprNode body) {}

/* The loop rebuild comes with the loop checks; until then nothing is
** rebuilt. */
exprNode exprNode_copyRechecked(exprNode e) { return NULL; }

/* ------------------------------------------------------------------ */
/* Initializers, comma expressions and iterators                       */
/* ------------------------------------------------------------------ */

exprNode exprNode_initialization(idDecl t, exprNode e) {
  const char *name = idDecl_getName(t);
  uentry ue = name == NULL ? NULL : usymtab_lookupExposeGlob(name);
  exprNode r = exprNode_identifierNode(ue);
  if (ue != NULL) {
    sRef s = uentry_getSref(ue);
    if (s != NULL) sRef_setDefined(s, g_currentloc);
    exprNode_recordSet(r, s);
  }
  if (e != NULL) exprNode_checkUseState(r, e->sref, e->loc);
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

bool exprNode_checkInitBlock(exprNode el, exprNode val) { return false; }
bool exprNode_fitsType(ctype t, exprNode e) { return true; }

exprNode exprNode_comma(exprNode e1, exprNode e2) {
  exprNode r = exprNode_partialCopy(e1);
  multiVal_free(r->val);
  r->val = e2 != NULL ? multiVal_copy(e2->val) : NULL;
  if (e1 != NULL) exprNode_mergeUsesAndSets(r, e2);
  if (e1 == NULL && e2 != NULL) {
    exprNode_mergeUsesAndSets(r, e2);
    r->typ = e2->typ;
  }
  if (e1 != NULL && e2 == NULL) {
    r->exitCode = e1->exitCode;
    r->canBreak = e1->canBreak;
  } else if (e1 != NULL && e2 != NULL) {
    r->typ = e2->typ;
    r->sref = e2->sref;
    r->exitCode = exitkind_combine(e1->exitCode, e2->exitCode);
    r->mustBreak = e1->mustBreak || e2->mustBreak;
    r->canBreak = e1->canBreak || e2->canBreak;
  }
  r->kind = XPR_COMMA;
  r->edata = exprData_makePair(e1, e2);
  return r;
}

exprNode exprNode_iter(uentry name, exprNodeList args, exprNode body, uentry end) {
  llassert(uentry_isValid(name));
  exprNode r = exprNode_partialCopy(body);
  if (name != NULL) uentry_setUsed(name, exprNode_loc(body));
  if (body != NULL) {
    r->exitCode = exitkind_makeConditional(body->exitCode);
    r->canBreak = false;
  }
  for (int i = 0; i < exprNodeList_size(args); i++)
    if (args->elements[i] != NULL) exprNode_mergeUsesAndSets(r, args->elements[i]);
  context_exitIterClause(body);
  r->kind = XPR_ITERATION;
  r->edata = exprData_makeIter(name, args, body, end);
  return r;
}

exprNode exprNode_iterHead(uentry iter, exprNodeList args) {
  exprNode r = exprNode_newUnknownHere();
  for (int i = 0; i < exprNodeList_size(args); i++)
    if (args->elements[i] != NULL) exprNode_mergeUsesAndSets(r, args->elements[i]);
  r->kind = XPR_ITER_HEAD;
  r->edata = exprData_makeIterCall(iter, args);
  return r;
}

exprNode exprNode_iterId(uentry ue) { return exprNode_fromEntry(ue); }

exprNode exprNode_iterNewId(cstring name) {
  exprNode r = exprNode_newAt(ctype_unknown, exprNode_tokenLocation());
  r->kind = XPR_IDENTIFIER;
  r->edata = exprData_makeLiteral(name);
  return r;
}

exprNode checkIterParam(exprNode e) { return e; }
