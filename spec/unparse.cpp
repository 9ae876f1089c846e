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
#include "nodeLists.h"
#include "sort.h"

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

/* ------------------------------------------------------------------ */
/* Terms                                                               */
/* ------------------------------------------------------------------ */

namespace {

std::string take(cstring s) {
  std::string r = s == NULL ? "" : s;
  cstring_free(s);
  return r;
}

std::string termText(termNode t) { return take(termNode_unparse(t)); }

/* The terms from..to-1 of the list joined by ", ". */
std::string argsText(termNodeList l, int from, int to) {
  std::string r;
  for (int i = from; i < to; i++) {
    if (i > from) r += ", ";
    r += termText(termNodeList_getN(l, i));
  }
  return r;
}

/* The text of an application named by an operator form. */
std::string applicationText(termNode t, opFormNode op) {
  termNodeList args = t->args;
  int n = termNodeList_size(args);
  std::string S = t->given != 0 ? std::string(": ") + sort_getName(t->given) : "";
  std::string B = t->given != 0 ? " " : "";
  std::string a1 = n > 0 ? termText(termNodeList_getN(args, 0)) : "";
  std::string al = n > 0 ? termText(termNodeList_getN(args, n - 1)) : "";
  bool tokenForm = (op->kind >= OPF_ANYOP && op->kind <= OPF_MANYOPM) || (op->kind >= OPF_SELECT && op->kind <= OPF_MMAP);
  std::string opText = tokenForm ? tokText(op->content.anyop) : "";
  int p = tokenForm ? 0 : op->content.middle;
  int expected = -1;
  std::string good, bad;
  switch (op->kind) {
  case OPF_IF:
    expected = 3;
    if (n == 3) good = "if " + a1 + " then " + termText(termNodeList_getN(args, 1)) + " else " + al + "\n" + S;
    bad = "if __ then __ else __" + S;
    break;
  case OPF_ANYOP: return opText + " " + S;
  case OPF_MANYOP:
    expected = 1;
    good = a1 + " " + opText + S;
    bad = "__ " + opText + S;
    break;
  case OPF_ANYOPM:
    expected = 1;
    good = opText + " " + a1 + S;
    bad = opText + " __" + S;
    break;
  case OPF_MANYOPM:
    expected = 2;
    good = a1 + " " + opText + " " + al + S;
    bad = "__ " + opText + " __" + S;
    break;
  case OPF_MIDDLE:
    expected = p;
    good = "{" + argsText(args, 0, n) + "}" + S;
    bad = "{ * }" + S;
    break;
  case OPF_MMIDDLE:
    expected = p + 1;
    good = a1 + "{" + argsText(args, 1, n) + "}" + S;
    bad = "__ { * }" + S;
    break;
  case OPF_MIDDLEM:
    expected = p + 1;
    good = "{" + argsText(args, 0, n - 1) + "}" + S + B + al;
    bad = "{ * }" + S + " __";
    break;
  case OPF_MMIDDLEM:
    expected = p + 2;
    good = a1 + " {" + argsText(args, 1, n - 1) + "} " + S + B + al;
    bad = "__ { * } " + S + " __";
    break;
  case OPF_BMIDDLE:
    expected = p;
    good = "[" + argsText(args, 0, n) + "]" + S;
    bad = "[ * ]" + S;
    break;
  case OPF_BMMIDDLE:
    expected = p + 1;
    good = a1 + "[" + argsText(args, 1, n) + "]" + S;
    bad = "__ [ * ]" + S;
    break;
  case OPF_BMIDDLEM:
    expected = p + 1;
    good = "[" + argsText(args, 0, n - 1) + "]" + S + B + al;
    bad = "[ * ] __";
    break;
  case OPF_BMMIDDLEM:
    /* An operand before and after the brackets, as forms 8 and 11. */
    expected = p + 2;
    good = a1 + "[" + argsText(args, 1, n - 1) + "]" + S + B + al;
    bad = "__ [ * ] __" + S;
    break;
  case OPF_SELECT: return "." + opText;
  case OPF_MAP: return "->" + opText;
  case OPF_MSELECT:
    expected = 1;
    good = a1 + "." + opText;
    bad = "__." + opText;
    break;
  case OPF_MMAP:
    expected = 1;
    good = a1 + "->" + opText;
    bad = "__->" + opText;
    break;
  default: llerror_fatalBug(message("opFormNodeUnparse: unknown kind: %d", op->kind));
  }
  if (n == expected) return good;
  bool atContent = op->kind == OPF_MANYOP || op->kind == OPF_ANYOPM || op->kind == OPF_MANYOPM ||
                   op->kind == OPF_MSELECT || op->kind == OPF_MMAP;
  llerror_specError(atContent ? op->content.anyop : op->tok,
                    message("Expecting %d arguments but given %d", expected, n));
  return bad;
}

} // namespace

cstring termNode_unparse(termNode t) {
  if (t == NULL) return NULL;
  std::string body;
  switch (t->kind) {
  case TRM_LITERAL:
  case TRM_CONST:
  case TRM_VAR:
  case TRM_ZEROARY: body = tokText(t->literal); break;
  case TRM_APPLICATION:
    if (t->name == NULL) {
      llerror_fatalBug(message("termNode_unparse: expect non-empty nameNode: TRM_APPLICATION: %q",
                               termNodeList_unparse(t->args)));
    }
    if (t->name->isOpId) {
      body = std::string(tokText(t->name->content.opid)) + " (" + argsText(t->args, 0, termNodeList_size(t->args)) + ") ";
    } else {
      body = applicationText(t, t->name->content.opform) + " ";
    }
    break;
  case TRM_UNCHANGEDALL: body = "unchanged (all)"; break;
  default: body = ""; break;
  }
  std::string r(t->wrapped > 0 ? (size_t)t->wrapped : 0, '(');
  r += body;
  r += std::string(t->wrapped > 0 ? (size_t)t->wrapped : 0, ')');
  return cstring_copy(r.c_str());
}
