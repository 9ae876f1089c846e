/*
** unparse.cpp: text forms of operator forms, names, signatures and trait
** operators.  Every text is a new string.  A token prints as its raw text
** when it has one.
*/
#include <string>
#include <vector>

#include "basic.h"
#include "abstract.h"
#include "llerror.h"
#include "message.h"
#include "cstring.h"
#include "nodeLists.h"
#include "sort.h"
#include "qualList.h"
#include "sRef.h"

namespace {

// Gives a token's raw text for use in a format or a concatenation, turning a null text into "" so
// that callers need no test of their own. The pointer is borrowed, so it is never freed here.
// Throughout this file such text is passed to message with %s, while strings newly made by an
// unparse call are passed with %q; keep the two apart when editing a format.
const char *tokText(ltoken t) {
  const char *s = ltoken_getRawTextChars(t);
  return s == NULL ? "" : s;
}

// Makes the operand placeholders of a bracket form, with commas only between them: 3 gives "__,
// __, __", while 0 gives the empty string.
std::string places(int n) {
  std::string r;
  for (int i = 0; i < n; i++) {
    if (i > 0) r += ", ";
    r += "__";
  }
  return r;
}

} // namespace

// Prints an operator form as a pattern with "__" where operands go. For example, OPF_MMIDDLE with
// two middle places and the tokens { and } gives "__ { __, __ }". A null form gives NULL, not an
// empty string.
cstring opFormNode_unparse(opFormNode op) {
  if (op == NULL) return NULL;
  // The range tests depend on the order of the OPF_ enumerators: kinds from OPF_ANYOP to
  // OPF_MANYOPM and from OPF_SELECT to OPF_MMAP read content.anyop, while those from OPF_MIDDLE to
  // OPF_BMMIDDLEM read content.middle. A new or moved kind must fall in the range that matches the
  // content it carries, here and in applicationText.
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

// The leading colon lets this text be put straight after an operator name, as fyxOp_unparse and
// replaceNode_unparse do; neither adds a separator. sigNode_unparseText gives the same signature
// without the colon, for use on its own.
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

// Moves a cstring into a std::string and frees it, so the argument must be owned by the caller and
// not used afterwards. Null becomes the empty string, which lets callers concatenate the result of
// an unparse function that returned NULL.
std::string take(cstring s) {
  std::string r = s == NULL ? "" : s;
  cstring_free(s);
  return r;
}

std::string termText(termNode t) { return take(termNode_unparse(t)); }

/* The texts args[from..to-1] joined by ", ". */
std::string joined(std::string *args, int from, int to) {
  // The range is half open and may be empty: joined(args, 1, n) with n equal to 1 gives "", which
  // is how a bracket form with an outer operand but no inner ones is printed.
  std::string r;
  for (int i = from; i < to; i++) {
    if (i > from) r += ", ";
    r += args[i];
  }
  return r;
}

/* The text of an application named by an operator form, given the texts
** of its arguments (which it may take over).  A text that begins with its
** first argument's grows from it: along a chain of operators, which nests
** to the left, the text is built once, not copied at every level. */
std::string applicationText(termNode t, opFormNode op, std::string *args) {
  int n = termNodeList_size(t->args);
  // S is the sort written after the operator, and B is the blank that parts it from an operand
  // that follows. With sort T, OPF_MIDDLEM on a and b gives "{a}: T b"; without a sort both are
  // empty and the result is "{a}b".
  std::string S = t->given != 0 ? std::string(": ") + sort_getName(t->given) : "";
  std::string B = t->given != 0 ? " " : "";
  bool tokenForm = (op->kind >= OPF_ANYOP && op->kind <= OPF_MANYOPM) || (op->kind >= OPF_SELECT && op->kind <= OPF_MMAP);
  std::string opText = tokenForm ? tokText(op->content.anyop) : "";
  // Only the bracket forms use this count. It is also loaded for OPF_IF, but that case sets its
  // own fixed count of three.
  int p = tokenForm ? 0 : op->content.middle;
  int expected = -1;
  switch (op->kind) {
  case OPF_IF: expected = 3; break;
  // This form takes no operands, so it returns before the count is checked and any arguments are
  // left out of the text. OPF_SELECT and OPF_MAP below return early in the same way, and without
  // the sort.
  case OPF_ANYOP: return opText + " " + S;
  case OPF_MANYOP:
  case OPF_ANYOPM: expected = 1; break;
  case OPF_MANYOPM: expected = 2; break;
  case OPF_MIDDLE:
  case OPF_BMIDDLE: expected = p; break;
  // An operand outside the brackets adds one to the middle places. For a[i] the form is
  // OPF_BMMIDDLE with one middle place, so two arguments are expected: a as args[0] and i as
  // args[1].
  case OPF_MMIDDLE:
  case OPF_MIDDLEM:
  case OPF_BMMIDDLE:
  case OPF_BMIDDLEM: expected = p + 1; break;
  /* An operand before and after the brackets, as forms 8 and 11. */
  case OPF_MMIDDLEM:
  case OPF_BMMIDDLEM: expected = p + 2; break;
  case OPF_SELECT: return "." + opText;
  case OPF_MAP: return "->" + opText;
  case OPF_MSELECT:
  case OPF_MMAP: expected = 1; break;
  default: llerror_fatalBug(message("opFormNodeUnparse: unknown kind: %d", op->kind));
  }
  // This test guards the indexing further down: an infix operator given one argument would
  // otherwise read args[1] beyond its own operands. On a mismatch the error is reported at the
  // operator or opening token, and a pattern without the operands is returned, so printing goes
  // on.
  if (n != expected) {
    bool atContent = op->kind == OPF_MANYOP || op->kind == OPF_ANYOPM || op->kind == OPF_MANYOPM ||
                     op->kind == OPF_MSELECT || op->kind == OPF_MMAP;
    llerror_specError(atContent ? op->content.anyop : op->tok,
                      message("Expecting %d arguments but given %d", expected, n));
    switch (op->kind) {
    case OPF_IF: return "if __ then __ else __" + S;
    case OPF_MANYOP: return "__ " + opText + S;
    case OPF_ANYOPM: return opText + " __" + S;
    case OPF_MANYOPM: return "__ " + opText + " __" + S;
    case OPF_MIDDLE: return "{ * }" + S;
    case OPF_MMIDDLE: return "__ { * }" + S;
    case OPF_MIDDLEM: return "{ * }" + S + " __";
    case OPF_MMIDDLEM: return "__ { * } " + S + " __";
    case OPF_BMIDDLE: return "[ * ]" + S;
    case OPF_BMMIDDLE: return "__ [ * ]" + S;
    case OPF_BMIDDLEM: return "[ * ] __";
    case OPF_BMMIDDLEM: return "__ [ * ] __" + S;
    case OPF_MSELECT: return "__." + opText;
    default: return "__->" + opText;
    }
  }
  std::string r;
  switch (op->kind) {
  case OPF_IF: return "if " + args[0] + " then " + args[1] + " else " + args[2] + "\n" + S;
  case OPF_MANYOP:
    r = std::move(args[0]);
    r += " " + opText + S;
    return r;
  case OPF_ANYOPM: return opText + " " + args[0] + S;
  case OPF_MANYOPM:
    // The first operand's buffer is taken over and extended in place: "a" becomes "a + " and then
    // "a + b". The emptied slot does no harm, because termNode_unparse drops all the part texts
    // once termBody returns.
    r = std::move(args[0]);
    r += " " + opText + " ";
    r += args[1];
    r += S;
    return r;
  case OPF_MIDDLE: return "{" + joined(args, 0, n) + "}" + S;
  case OPF_MMIDDLE:
    r = std::move(args[0]);
    r += "{" + joined(args, 1, n) + "}" + S;
    return r;
  case OPF_MIDDLEM: return "{" + joined(args, 0, n - 1) + "}" + S + B + args[n - 1];
  case OPF_MMIDDLEM:
    r = std::move(args[0]);
    r += " {" + joined(args, 1, n - 1) + "} " + S + B;
    r += args[n - 1];
    return r;
  case OPF_BMIDDLE: return "[" + joined(args, 0, n) + "]" + S;
  case OPF_BMMIDDLE:
    r = std::move(args[0]);
    r += "[" + joined(args, 1, n) + "]" + S;
    return r;
  case OPF_BMIDDLEM: return "[" + joined(args, 0, n - 1) + "]" + S + B + args[n - 1];
  case OPF_BMMIDDLEM:
    r = std::move(args[0]);
    r += "[" + joined(args, 1, n - 1) + "]" + S + B;
    r += args[n - 1];
    return r;
  case OPF_MSELECT:
    r = std::move(args[0]);
    r += "." + opText;
    return r;
  default:
    // Only OPF_MMAP can reach this default, since the other kinds have returned or been rejected
    // above. The operand p with the field f gives "p->f".
    r = std::move(args[0]);
    r += "->" + opText;
    return r;
  }
}

// termParts and unchangedText must both use this one test. If they disagreed on which references
// are terms, the number of texts queued would no longer match the number consumed.
bool isTermRef(storeRefNode r) { return r != NULL && r->kind == SRN_TERM; }

/* The terms whose texts make up t's: the arguments of an application, the
** body of a quantifier, the terms of an unchanged list. */
void termParts(termNode t, std::vector<termNode> &parts) {
  // The order in which parts are added here is the order in which termBody reads their texts, so a
  // term kind that gains a part must be changed in both. Kinds not handled here have no parts, and
  // termBody must not touch its parts pointer for them.
  if (t->kind == TRM_APPLICATION) {
    if (t->args != NULL) parts.assign(t->args->elements.begin(), t->args->elements.end());
  } else if (t->kind == TRM_QUANTIFIER && t->quantified != NULL) {
    // The body is added even when it is null; the walk then supplies an empty text for it, so
    // parts[0] exists in termBody. When the quantified term itself is null nothing is added, and
    // termBody returns before reading parts[0].
    parts.push_back(t->quantified->body);
  } else if (t->kind == TRM_UNCHANGEDOTHERS && t->unchanged != NULL) {
    for (storeRefNode r : t->unchanged->elements) {
      if (isTermRef(r)) parts.push_back(r->content.term);
    }
  }
}

/* The text of an unchanged list whose terms' texts are given, in order. */
std::string unchangedText(storeRefNodeList l, std::string *parts) {
  std::string r;
  if (l == NULL) return r;
  bool first = true;
  for (storeRefNode x : l->elements) {
    if (!first) r += ", ";
    first = false;
    // The pointer moves on only for term references; the others are printed on the spot. With the
    // references x, obj, y and the part texts "x" and "y", the result is "x, obj, y".
    r += isTermRef(x) ? *parts++ : take(storeRefNode_unparse(x));
  }
  return r;
}

/* The text of t from the texts of its parts (which it may take over). */
std::string termBody(termNode t, std::string *parts) {
  switch (t->kind) {
  case TRM_LITERAL:
  case TRM_CONST:
  case TRM_VAR:
  case TRM_ZEROARY: return tokText(t->literal);
  case TRM_APPLICATION: {
    if (t->name == NULL) {
      llerror_fatalBug(message("termNode_unparse: expect non-empty nameNode: TRM_APPLICATION: %q",
                               termNodeList_unparse(t->args)));
    }
    if (t->name->isOpId) {
      return std::string(tokText(t->name->content.opid)) + " (" + joined(parts, 0, termNodeList_size(t->args)) + ") ";
    }
    std::string r = applicationText(t, t->name->content.opform, parts);
    // Applications end in a blank, and outer texts keep it: with variables a, b and c, the inner
    // "a + b " grows into "a + b  + c ", with two blanks before the second operator.
    r += " ";
    return r;
  }
  case TRM_QUANTIFIER: {
    quantifiedTermNode q = t->quantified;
    if (q == NULL) return "";
    return take(quantifierNodeList_unparse(q->quantifiers)) + tokText(q->open) + parts[0] + tokText(q->close);
  }
  case TRM_UNCHANGEDALL: return "unchanged (all)";
  case TRM_UNCHANGEDOTHERS: return "unchanged (" + unchangedText(t->unchanged, parts) + ")";
  case TRM_SIZEOF: return "sizeof (" + take(kviTypeSpecNode_unparse(t->sizeofType)) + ")";
  default: return "";
  }
}

} // namespace

/* Each part's text is made once, before the text of the term holding it,
** the parts in order; the walk keeps its own stack, since a chain of
** operators may be hundreds of thousands deep. */
cstring termNode_unparse(termNode t) {
  if (t == NULL) return NULL;
  // Each non-null term is handled twice. The first time it queues its parts above itself on the
  // stack; when it comes to the top again, their texts are the last ones in texts and its own can
  // be built from them.
  struct pending {
    termNode term;
    size_t parts; /* the number of its parts, once they are queued */
    bool queued;
  };
  std::vector<pending> stack;
  std::vector<std::string> texts; /* the texts made and not yet used */
  std::vector<termNode> parts;
  stack.push_back({t, 0, false});
  while (!stack.empty()) {
    pending &top = stack.back();
    termNode n = top.term;
    if (n == NULL) {
      stack.pop_back();
      texts.emplace_back();
      continue;
    }
    if (!top.queued) {
      top.queued = true;
      parts.clear();
      termParts(n, parts);
      // The count must be stored before the loop below pushes anything: growing the vector may
      // move its elements and leave the reference top dangling.
      top.parts = parts.size();
      // Parts are pushed last to first, so the first one ends up on top and is finished first.
      // That leaves their texts in source order, as termBody expects.
      for (size_t i = parts.size(); i-- > 0;) stack.push_back({parts[i], 0, false});
      continue;
    }
    // The texts of this term's parts are the tail of the vector. With texts holding x, a, b and
    // two parts, first is 1, so termBody sees a and b while x stays for an enclosing term.
    size_t first = texts.size() - top.parts;
    stack.pop_back();
    std::string body = termBody(n, texts.data() + first);
    // Drops the used part texts, including any that were moved from, before the term's own text is
    // added. Each term thus replaces its parts by exactly one text, and at the end only the text
    // of t is left.
    texts.resize(first);
    // The wrapped count gives the number of parenthesis pairs, so 2 around a gives "((a))". They
    // are added here so that an enclosing operator sees the operand already wrapped.
    if (n->wrapped > 0) {
      size_t w = (size_t)n->wrapped;
      body = std::string(w, '(') + body + std::string(w, ')');
    }
    texts.push_back(std::move(body));
  }
  return cstring_copy(texts.back().c_str());
}

// Has the same layout as the TRM_QUANTIFIER case of termBody, which gets its body text from the
// walk instead. A change of layout belongs in both.
cstring quantifiedTermNode_unparse(quantifiedTermNode x) {
  if (x == NULL) return NULL;
  return message("%q%s%q%s", quantifierNodeList_unparse(x->quantifiers), tokText(x->open), termNode_unparse(x->body),
                 tokText(x->close));
}

/* ------------------------------------------------------------------ */
/* Type specifiers, declarators, parameters                            */
/* ------------------------------------------------------------------ */

namespace {

/* Tokens joined by one blank (the keywords of a C type). */
std::string blankJoined(ltokenList l) {
  std::string r;
  for (int i = 0; i < ltokenList_size(l); i++) {
    if (i > 0) r += " ";
    r += tokText(l->elements[(size_t)i]);
  }
  return r;
}

// The blank after the tag is part of the result, so a caller can add "{" directly: "struct s {"
// with a tag and "struct {" without one.
std::string tagText(ltoken tag) { return tag != NULL ? std::string(tokText(tag)) + " " : ""; }

/* The declarator text; withComments puts the base name in a comment. */
std::string typeExprText(typeExpr x, bool withComments) {
  if (x == NULL) return "";
  // Builds the declarator from the name outwards, recursing into the pointed-to, element or result
  // type. A base f under a pointer wrapped once gives "(*f)", and a function level without
  // parameters around it gives "(*f) ()". Without the wrapping it would read "*f ()", a function
  // returning a pointer.
  llassert(x->wrapped < 100);
  std::string body;
  switch (x->kind) {
  case TEXPR_BASE:
    body = withComments ? std::string(" /* ") + tokText(x->content.base) + " */" : tokText(x->content.base);
    break;
  case TEXPR_PTR: body = "*" + typeExprText(x->content.pointer, withComments); break;
  case TEXPR_ARRAY:
    // An array without a bound prints as "[]", because the text of a null term is empty.
    body = typeExprText(x->content.array.elementtype, withComments) + "[" + termText(x->content.array.size) + "]";
    break;
  case TEXPR_FCN: {
    paramNodeList args = x->content.function.args;
    body = typeExprText(x->content.function.returns, withComments) + " (";
    if (paramNodeList_size(args) > 0) body += take(withComments ? paramNodeList_unparseComments(args) : paramNodeList_unparse(args));
    body += ")";
    break;
  }
  default: break;
  }
  size_t n = x->wrapped > 0 ? (size_t)x->wrapped : 0;
  return std::string(n, '(') + body + std::string(n, ')');
}

// Declared ahead because this function and alternatesText call each other.
std::string typeSpecComments(kviTypeSpecNode t, bool alternates);

/* The C text of a kind-3 specifier's alternates: "a, b". */
std::string alternatesText(kviTypeSpecNode t) {
  // Flattens nested conjunctions from left to right, so a joined with the pair b and c gives "a,
  // b, c" in a single list.
  if (t != NULL && t->kind == LTS_CONJ) {
    return alternatesText(t->content.conj.a) + ", " + alternatesText(t->content.conj.b);
  }
  return typeSpecComments(t, true);
}

std::string typeSpecComments(kviTypeSpecNode t, bool alternates) {
  if (t == NULL) {
    llbug(message("kviTypeSpecNode_unparseComments: null typespec"));
    return "";
  }
  if (t->kind == LTS_CONJ) {
    if (alternates) return alternatesText(t);
    return typeSpecComments(t->content.conj.a, false) + " /*@alt " + alternatesText(t->content.conj.b) + "@*/";
  }
  std::string r = take(qualList_toCComments(t->quals));
  switch (t->kind) {
  case LTS_TYPE:
    if (t->content.type == NULL) {
      llbug(message("llassert failed: typespec->content.type != NULL"));
      return r;
    }
    return r + blankJoined(t->content.type->ctypes);
  case LTS_STRUCTUNION: {
    strOrUnionNode n = t->content.structorunion;
    if (n == NULL) {
      llbug(message("llassert failed: n != NULL"));
      return r;
    }
    if (n->kind == SU_STRUCT) r += "struct ";
    else if (n->kind == SU_UNION) r += "union ";
    else BADDEFAULT;
    // A tag without member declarations is a reference, so only its name is printed; braces here
    // would turn it into a definition.
    if (n->opttagid != NULL && stDeclNodeList_size(n->structdecls) == 0) return r + tokText(n->opttagid);
    // A hex escape takes in every hex digit that follows it, so text starting with 0-9 or a-f must
    // not be written directly after \x01 in the same literal. Keep such text in a separate string.
    r += n->opttagid != NULL ? std::string(tokText(n->opttagid)) + " {\n\x02\x01" : std::string("{\n\x02\x01");
    if (n->structdecls != NULL) {
      for (stDeclNode d : n->structdecls->elements) {
        r += typeSpecComments(d->lcltypespec, false) + "\x01" + take(declaratorNodeList_unparse(d->declarators)) + ";\n\x01";
      }
    }
    return r + "\x03}";
  }
  case LTS_ENUM: {
    enumSpecNode e = t->content.enumspec;
    r += "enum";
    if (e != NULL && e->opttagid != NULL) r += std::string(" ") + tokText(e->opttagid);
    /* A reference by tag names the tag alone, as a struct's does (the
    ** members belong to the one definition). */
    if (e != NULL && e->opttagid != NULL && ltokenList_size(e->enums) == 0) return r;
    r += " {" + (e != NULL ? take(ltokenList_unparse(e->enums)) : std::string()) + "}";
    return r;
  }
  default: BADDEFAULT;
  }
}

} // namespace

cstring kviTypeSpecNode_unparse(kviTypeSpecNode t) {
  if (t == NULL) return NULL;
  switch (t->kind) {
  case LTS_TYPE:
    if (t->content.type == NULL) {
      llbug(message("llassert failed: n->content.type != NULL"));
      return NULL;
    }
    return cstring_copy(blankJoined(t->content.type->ctypes).c_str());
  case LTS_STRUCTUNION: {
    strOrUnionNode n = t->content.structorunion;
    std::string r;
    if (n == NULL) return NULL;
    if (n->kind == SU_STRUCT) r = "struct ";
    else if (n->kind == SU_UNION) r = "union ";
    else BADDEFAULT;
    r += tagText(n->opttagid) + "{" + take(stDeclNodeList_unparse(n->structdecls)) + "}";
    return cstring_copy(r.c_str());
  }
  case LTS_ENUM: {
    enumSpecNode e = t->content.enumspec;
    if (e == NULL) return NULL;
    std::string r = "enum " + tagText(e->opttagid) + "{" + take(ltokenList_unparse(e->enums)) + "}";
    return cstring_copy(r.c_str());
  }
  // The plain text shows only the first alternative; the others appear only in the comment forms
  // below.
  case LTS_CONJ: return kviTypeSpecNode_unparse(t->content.conj.a);
  default: llerror_fatalBug(message("kviTypeSpecNode_unparse: unknown kviTypeSpec kind: %d", t->kind));
  }
}

cstring kviTypeSpecNode_unparseComments(kviTypeSpecNode t) {
  if (t == NULL) {
    llbug(message("kviTypeSpecNode_unparseComments: null typespec"));
    return NULL;
  }
  return cstring_copy(typeSpecComments(t, false).c_str());
}

cstring kviTypeSpecNode_unparseAltComments(kviTypeSpecNode t) {
  if (t == NULL) {
    llbug(message("kviTypeSpecNode_unparseComments: null typespec"));
    return NULL;
  }
  return cstring_copy(typeSpecComments(t, true).c_str());
}

// A null expression gives a new empty string here, not NULL; the declaratorNode functions below
// give NULL only for a null node.
cstring typeExpr_unparse(typeExpr x) { return cstring_copy(typeExprText(x, false).c_str()); }
cstring typeExpr_unparseCode(typeExpr x) { return cstring_copy(typeExprText(x, true).c_str()); }

cstring declaratorNode_unparse(declaratorNode x) { return x == NULL ? NULL : typeExpr_unparse(x->type); }
cstring declaratorNode_unparseCode(declaratorNode x) { return x == NULL ? NULL : typeExpr_unparseCode(x->type); }

/* The declarator; an exposed type's invariant is not part of its text. */
cstring declaratorInvNode_unparse(declaratorInvNode x) { return x == NULL ? NULL : declaratorNode_unparse(x->declarator); }

cstring paramNode_unparse(paramNode x) {
  if (x == NULL) return NULL;
  if (x->kind == PELIPSIS) return cstring_copy("...");
  if (x->paramdecl == NULL) return kviTypeSpecNode_unparse(x->type);
  return message("%q %q", kviTypeSpecNode_unparse(x->type), typeExpr_unparse(x->paramdecl));
}

cstring paramNode_unparseComments(paramNode x) {
  if (x == NULL) return NULL;
  if (x->kind == PELIPSIS) return cstring_copy("...");
  if (x->paramdecl == NULL) return kviTypeSpecNode_unparseComments(x->type);
  return message("%q %q", kviTypeSpecNode_unparseComments(x->type), typeExpr_unparseCode(x->paramdecl));
}

cstring typeNameNode_unparse(typeNameNode x) {
  if (x == NULL) return NULL;
  if (!x->isTypeName) return opFormNode_unparse(x->opform);
  if (x->typename_ == NULL) {
    llbug(message("llassert failed: p != NULL"));
    return NULL;
  }
  std::string r = x->typename_->isObj ? "obj " : "";
  r += take(kviTypeSpecNode_unparse(x->typename_->type)) + take(typeExpr_unparse(x->typename_->abstDecl));
  return cstring_copy(r.c_str());
}

/* "T for name" with the renamed operator's signature when it has one. */
cstring replaceNode_unparse(replaceNode x) {
  if (x == NULL) return NULL;
  std::string r = take(typeNameNode_unparse(x->typename_)) + " for ";
  if (x->isCType) {
    r += tokText(x->content.ctype);
  } else {
    // No separator is added, since the signature text begins with its own colon. Without a
    // signature, take turns the null into an empty string and only the name is printed.
    r += take(nameNode_unparse(x->content.renamesortname)) + take(sigNode_unparse(x->signature));
  }
  return cstring_copy(r.c_str());
}

cstring renamingNode_unparse(renamingNode x) {
  if (x == NULL) return NULL;
  if (x->is_replace) return replaceNodeList_unparse(x->content.replace);
  if (x->content.namereplace == NULL) return NULL;
  std::string r = take(typeNameNodeList_unparse(x->content.namereplace->namelist));
  std::string rest = take(replaceNodeList_unparse(x->content.namereplace->replacelist));
  // The comma is added only when both halves have text: the name A and the replacement "B for C"
  // give "A, B for C", and either half alone is printed as it is.
  if (!r.empty() && !rest.empty()) r += ", ";
  return cstring_copy((r + rest).c_str());
}

cstring stDeclNode_unparse(stDeclNode x) {
  if (x == NULL) return NULL;
  return message("%q %q;", kviTypeSpecNode_unparse(x->lcltypespec), declaratorNodeList_unparse(x->declarators));
}

cstring storeRefNode_unparse(storeRefNode x) {
  if (x == NULL) return NULL;
  switch (x->kind) {
  // Starts a separate walk for the term. Inside an unchanged list, term references do not come
  // this way: termParts queues them on the walk already running, so nesting does not deepen the
  // call stack.
  case SRN_TERM: return termNode_unparse(x->content.term);
  case SRN_TYPE: return kviTypeSpecNode_unparse(x->content.type);
  case SRN_OBJ: return cstring_copy("obj");
  case SRN_SPECIAL: return sRef_unparse(x->content.ref);
  default: return NULL;
  }
}

cstring varNode_unparse(varNode x) {
  if (x == NULL) return NULL;
  return message("%s: %s%q", tokText(x->varid), x->isObj ? "obj " : "", kviTypeSpecNode_unparse(x->type));
}

cstring quantifierNode_unparse(quantifierNode x) {
  if (x == NULL) return NULL;
  return message("%s %q", tokText(x->quant), varNodeList_unparse(x->vars));
}

/* "lhs = op (args)", or "op (args)" without a result. */
cstring stmtNode_unparse(stmtNode x) {
  if (x == NULL) return NULL;
  std::string r = x->lhs != NULL ? std::string(tokText(x->lhs)) + " = " : "";
  r += std::string(tokText(x->operator_)) + " (" + take(termNodeList_unparse(x->args)) + ")";
  return cstring_copy(r.c_str());
}

cstring programNode_unparse(programNode x) {
  if (x == NULL) return NULL;
  std::string body;
  switch (x->kind) {
  case ACT_SELF: body = take(stmtNode_unparse(x->content.self)); break;
  // The star is added before the wrapping below, so the parentheses of a wrapped iteration enclose
  // the star too.
  case ACT_ITER: body = take(programNodeList_unparse(x->content.programs)) + "*"; break;
  case ACT_ALTERNATE:
  case ACT_SEQUENCE: {
    const char *sep = x->kind == ACT_ALTERNATE ? " | " : "; ";
    bool first = true;
    if (x->content.programs != NULL) {
      for (programNode p : x->content.programs->elements) {
        if (!first) body += sep;
        first = false;
        // Each nested program adds its own parentheses according to its wrapped count; none are
        // added here for precedence, so the grouping shown is just what the nodes record.
        body += take(programNode_unparse(p));
      }
    }
    break;
  }
  default: BADDEFAULT;
  }
  size_t n = x->wrapped > 0 ? (size_t)x->wrapped : 0;
  return cstring_copy((std::string(n, '(') + body + std::string(n, ')')).c_str());
}

/* The function's result type and declarator. */
cstring fcnNode_unparse(fcnNode x) {
  if (x == NULL) return NULL;
  // Without a result type only the declarator is printed, which avoids a leading blank.
  if (x->typespec == NULL) return declaratorNode_unparse(x->declarator);
  return message("%q %q", kviTypeSpecNode_unparse(x->typespec), declaratorNode_unparse(x->declarator));
}

cstring sortSigNode_unparse(sortSigNode x) {
  if (x == NULL) return NULL;
  return message(": %q -> %s", sortList_unparse(x->domain), sort_getName(x->range));
}
