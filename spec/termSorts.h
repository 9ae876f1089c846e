/*
** termSorts.h: sort checking of specification terms.
**
** A bottom-up pass gathers for every application the operators whose
** domain fits its arguments' possible sorts; a top-down pass, run on a
** complete term with exactly one possible sort, fixes that sort and the
** operator that yields it.  Each application's possible sorts are worked
** out once, so checking a term again costs nothing and the whole check is
** linear in the size of the term.
*/
#ifndef GARVEK_TERMSORTS_H
#define GARVEK_TERMSORTS_H

#include <vector>

#include "basic.h"
#include "abstract.h"
#include "sort.h"

/* The bottom-up pass (applications only; recurses into the arguments). */
void computePossibleSorts(termNode t);
/* Both passes on a complete term; returns t. */
termNode checkCompleteTerm(termNode t);
/* The same for a term whose place asks for sort want (NOSORT for none): a
** term that may have it takes it.  With ownSort, a literal that may have
** several sorts and is asked none takes its own (an integer literal is an
** int), as the value of a let without a sort does. */
termNode checkCompleteTermAs(termNode t, sort want, bool ownSort);
/* The top-down pass: t gets sort s. */
void assignSorts(termNode t, sort s);
/* The predicate of a clause must be boolean (tok: the clause's token). */
void checkKviPredicate(ltoken tok, kviPredicateNode pred);
/* The result sorts of the built-in operators for these arguments (new);
** typed, when given, holds for each argument the one sort it stands for
** among its neighbours (NOSORT for none), else an argument's only possible
** sort is taken. */
sortSet standardOperators(nameNode name, sortSetList argSorts, const std::vector<sort> *typed = NULL);
bool isStandardOperator(nameNode name);
/* The argument sorts as messages quote them (new). */
cstring printArgSorts(sortSetList argSorts);
/* Whether a term may stand where sort s is declared (a literal 0 of any
** base matches every pointer sort). */
bool sortMatches(sort s, termNode t);

#endif
