/*
** unparse.cpp: text forms of operator forms, names, signatures and trait
** operators.  Every text is a new string.  A token prints as its raw text
** when it has one.
*/
#include <string>

#include "basic.h"
#include "abstract.h"
#include "llerror.h"
#include "message.h"
#include "cstring.h"

namespace {

const char *tokText(ltoken t) {
  const char *s = ltoken_getRawTextChars(t);
  return s == NULL ? "" : s;
}

std::string places(int n) {
  std::string r;
  for (int i = 0; i < n; i++) {
    if (i > 0) r += ", ";
    r += "__";
  }
  return r;
}

} // namespace

cstring opFormNode_unparse(opFormNode op) {
  if (op == NULL) return NULL;
  const char *opText = (op->kind >= OPF_ANYOP && op->kind <= OPF_MANYOPM) || (op->kind >= OPF_SELECT && op->kind <= OPF_MMAP)
                           ? tokText(op->content.anyop)
                           : "";
  std::string p = op->kind >= OPF_MIDDLE && op->kind <= OPF_BMMIDDLEM ? places(op->content.middle) : "";
  const char *open = tokText(op->tok), *close = tokText(op->close);
  switch (op->kind) {
  case OPF_IF: return message("if __ then __ else __ ");
  case OPF_ANYOP: return message("%s", opText);
  case OPF_MANYOP: return message("__ %s", opText);
  case OPF_ANYOPM: return message("%s __ ", opText);
  case OPF_MANYOPM: return message("__ %s __ ", opText);
  case OPF_MIDDLE: return message("%s %s %s", open, p.c_str(), close);
  case OPF_MMIDDLE: return message("__ %s %s %s", open, p.c_str(), close);
  case OPF_MIDDLEM: return message("%s %s %s __", open, p.c_str(), close);
  case OPF_MMIDDLEM: return message("__ %s%s %s __", open, p.c_str(), close);
  case OPF_BMIDDLE: return message("[%s]", p.c_str());
  case OPF_BMMIDDLE: return message("__ [%s]", p.c_str());
  case OPF_BMIDDLEM: return message("[%s] __", p.c_str());
  case OPF_BMMIDDLEM: return message("__ [%s] __", p.c_str());
  case OPF_SELECT: return message(" \\select %s", opText);
  case OPF_MAP: return message(" \\field_arrow %s", opText);
  case OPF_MSELECT: return message("__ \\select %s", opText);
  case OPF_MMAP: return message("__ \\field_arrow %s", opText);
  default:
    llerror_fatalBug(message("opFormNodeUnparse: unknown kind: %d", op->kind));
  }
}

cstring nameNode_unparse(nameNode n) {
  if (n == NULL) return NULL;
  if (n->isOpId) return message("%s", tokText(n->content.opid));
  return opFormNode_unparse(n->content.opform);
}

cstring sigNode_unparse(sigNode s) {
  if (s == NULL) return NULL;
  return message(":%q -> %s", ltokenList_unparse(s->domain), tokText(s->range));
}

cstring sigNode_unparseText(sigNode s) {
  if (s == NULL) return NULL;
  return message("%q -> %s", ltokenList_unparse(s->domain), tokText(s->range));
}

cstring fyxOp_unparse(fyxOp op) {
  if (op == NULL) return NULL;
  return message("%q%q", nameNode_unparse(op->name), sigNode_unparse(op->signature));
}
