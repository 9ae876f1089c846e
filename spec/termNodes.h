/*
** termNodes.h: constructors of specification terms, operator chains,
** bracketed applications and quantifiers, as the interface grammar
** builds them.
*/
#ifndef GARVEK_TERMNODES_H
#define GARVEK_TERMNODES_H

#include "basic.h"
#include "abstract.h"
#include "nodeLists.h"
#include "sort.h"

/* A name alone: a variable of the current function, claim, type or file
** scope (or of a quantifier within it), else a constant, else operators of
** no arguments; takes tok over. */
termNode makeSimpleTermNode(ltoken tok);
/* A literal of sort s (an integer literal may also be a double); takes tok
** over. */
termNode makeLiteralTermNode(ltoken tok, sort s);
/* Frees the signatures of the literals made. */
void termNodes_cleanup(void);

/* Applications; each takes its tokens and terms over. */
termNode makeOpCallTermNode(ltoken op, ltoken open, termNodeList args, ltoken close);
termNode makeSelectTermNode(termNode t, ltoken selectTok, ltoken field);
termNode makeMapTermNode(termNode t, ltoken mapTok, ltoken field);
termNode makeMatchedNode(ltoken open, termNodeList args, ltoken close);
termNode makeSqBracketedNode(ltoken open, termNodeList args, ltoken close);
termNode makePrefixTermNode(ltoken op, termNode t);
termNode makePostfixTermNode(termNode t, ltoken op);
termNode makePostfixTermNode2(termNode t, ltokenList ops);
termNode makeInfixTermNode(termNode left, ltoken op, termNode right);
termNode makeIfTermNode(ltoken ifTok, termNode cond, ltoken thenTok, termNode a, ltoken elseTok, termNode b);

/* Terms of a fixed sort. */
termNode makeQuantifiedTermNode(quantifierNodeList quantifiers, ltoken open, termNode body, ltoken close);
termNode makeUnchangedAllTermNode(ltoken tok, ltoken all);
termNode makeUnchangedTermNode(ltoken tok, storeRefNodeList refs);
termNode makeSizeofTypeTermNode(ltoken tok, kviTypeSpecNode type);

/* Operator chains a op1 b op2 c ...: the grammar pushes each operator with
** its right operand onto a list (empty at first), then threads the first
** operand through it; the chain groups to the left.  Each operand is moved
** into its application, never copied, so a chain costs its length. */
termNodeList pushInfixOpPartNode(termNodeList list, ltoken op, termNode operand);
termNode threadInfixOpPartNode(termNode first, termNodeList list);

/* An operand before and/or after a bracketed application (either may be
** NULL); the form's kind and key follow. */
termNode updateMatchedNode(termNode before, termNode t, termNode after);
termNode updateSqBracketededNode(termNode before, termNode t, termNode after);

/* Quantifiers and their variables (the variable enters the current scope). */
quantifierNode makeQuantifierNode(ltoken quant, varNodeList vars);
varNode makeVarNode(ltoken varid, bool isObj, kviTypeSpecNode type);

/* Frees a term and everything it holds (its tokens, name, arguments,
** candidate sets and, for a quantified term, its quantifiers and body). */
void termNode_freeTree(termNode t);

#endif
