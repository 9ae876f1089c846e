/*
** qtype.cpp: qualified types.
*/
#include "basic.h"
#include "qtype.h"
#include "cstring.h"
#include "message.h"
#include "flags.h"
#include "context.h"
#include "llerror.h"
#include "fileloc.h"

// Builds and edits a heap node that pairs a type with a qualifier list it owns. The editing
// operations change the node in place and return the same pointer, so calls can be chained and
// NULL simply passes through. The two alternate-type merges also free their second argument, while
// qtype_newQbase leaves it to the caller.
qtype qtype_create(ctype c)
{
  qtype q = dnew(struct s_qtype);
  q->type = c;
  q->quals = qualList_undefined;
  return q;
}

qtype qtype_unknown(void)
{
  return qtype_create(ctype_unknown);
}

qtype qtype_copy(qtype q)
{
  if (q == nullptr) return nullptr;
  qtype r = qtype_create(q->type);
  // The list is duplicated because qtype_free releases it with each node; sharing it would free it
  // twice.
  r->quals = qualList_copy(q->quals);
  return r;
}

void qtype_free(qtype q)
{
  if (q == nullptr) return;
  qualList_free(q->quals);
  sfree(q);
}

bool qtype_isDefined(qtype q) { return q != nullptr; }
bool qtype_isUndefined(qtype q) { return q == nullptr; }
ctype qtype_getType(qtype q) { return q == nullptr ? ctype_unknown : q->type; }
qualList qtype_getQuals(qtype q) { return q == nullptr ? nullptr : q->quals; }

void qtype_setType(qtype q, ctype c)
{
  if (q != nullptr) q->type = c;
}

qtype qtype_addQual(qtype q, qual qu)
{
  if (q != nullptr) q->quals = qualList_add(q->quals, qu);
  return q;
}

qtype qtype_addQualList(qtype q, qualList ql)
{
  if (q != nullptr) q->quals = qualList_appendList(q->quals, ql);
  return q;
}

qtype qtype_combine(qtype q, ctype c)
{
  if (q != nullptr) q->type = ctype_combine(q->type, c);
  return q;
}

// Only an unknown type becomes int; a known one is kept, so a second call changes nothing.
qtype qtype_resolve(qtype q)
{
  if (q != nullptr && ctype_isUnknown(q->type)) q->type = ctype_int;
  return q;
}

qtype qtype_newBase(qtype q, ctype c)
{
  // Here c goes first and the node's own type second, the reverse of qtype_newQbase.
  if (q != nullptr) q->type = ctype_newBase(c, q->type);
  return q;
}

qtype qtype_newQbase(qtype q1, qtype q2)
{
  if (q1 != nullptr && q2 != nullptr) {
    q1->type = ctype_newBase(q1->type, q2->type);
    q1->quals = qualList_appendList(q1->quals, q2->quals);
  }
  return q1;
}

qtype qtype_addPointers(int n, qtype q)
{
  if (q != nullptr) q->type = ctype_addBasePointers(n, q->type);
  return q;
}

/* The words of an alternate type other than those it may carry are
** reported under syntax. */
static void qtype_checkAltQuals(qtype q2)
{
  if (q2 == nullptr || qualList_isEmpty(q2->quals)) return;

  // Gathers just the rejected words and leaves q2's list unchanged: for const static, only static
  // is reported.
  qualList bad = nullptr;
  for (int i = 0; i < qualList_size(q2->quals); i++) {
    qual qu = qualList_getN(q2->quals, i);
    if (!qual_isAltOk(qu)) bad = qualList_add(bad, qu);
  }
  if (qualList_isEmpty(bad)) {
    qualList_free(bad);
    return;
  }

  llerror_optReport(FLG_SYNTAX,
                    message("Alternate type cannot use annotations %q: %q",
                            qualList_unparse(bad), qtype_unparse(q2)),
                    g_currentloc);
  qualList_free(bad);
}

// FLG_IMPCONJ selects which kind of conjunction is built. Only q2's type is joined; its qualifiers
// are checked but not added to t.
qtype qtype_mergeAlt(qtype t, qtype q2)
{
  if (t != nullptr && q2 != nullptr) {
    t->type = context_getFlag(FLG_IMPCONJ) ? ctype_makeConj(t->type, q2->type)
                                           : ctype_makeExplicitConj(t->type, q2->type);
    qtype_checkAltQuals(q2);
  }
  // Runs even when t is NULL, so q2 is always consumed and must not be the same node as t.
  qtype_free(q2);
  return t;
}

qtype qtype_mergeImplicitAlt(qtype q1, qtype q2)
{
  if (q1 != nullptr && q2 != nullptr) {
    q1->type = ctype_makeConj(q1->type, q2->type);
    qtype_checkAltQuals(q2);
  }
  qtype_free(q2);
  return q1;
}

cstring qtype_unparse(qtype q)
{
  if (q == nullptr) return cstring_copy("<undefined>");
  // The format puts no separator between the qualifiers and the type.
  return message("%q%s", qualList_unparse(q->quals), ctype_unparse(q->type));
}
