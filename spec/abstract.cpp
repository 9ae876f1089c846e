/*
** abstract.cpp: the specification syntax tree's module start: the
** built-in names, the operators on bool, the types float and bool, the
** constants TRUE and FALSE; and the set of imported module names.
*/
#include "basic.h"
#include "abstract.h"
#include "imports.h"
#include "kviscan.h"
#include "sort.h"
#include "symtable.h"
#include "message.h"
#include "nodeLists.h"

namespace {

lsymbol s_equalSign = 0, s_eqName = 0, s_boolName = 0, s_capBoolName = 0;
lsymbol s_trueName = 0, s_falseName = 0, s_ifThenElse = 0;
lsymbolSet s_importSet = NULL;

ltoken boolToken(void) { return ltoken_create(simpleId, lsymbol_fromChars("bool")); }

/* The operator form of kind on a copy of the interface scanner's token. */
nameNode builtinForm(wellKnownToken which, int kind) {
  ltoken t = KVIWellKnownToken(which);
  return makeNameNodeForm(makeOpFormNode(ltoken_copy(t), kind, opFormUnion_createAnyOp(ltoken_copy(t)), NULL));
}

} // namespace

lsymbol abstract_boolName(void) { return s_boolName; }
lsymbol abstract_BoolName(void) { return s_capBoolName; }
lsymbol abstract_trueName(void) { return s_trueName; }
lsymbol abstract_falseName(void) { return s_falseName; }
lsymbol abstract_ifThenElseName(void) { return s_ifThenElse; }
void abstract_setBoolName(lsymbol name) { s_boolName = name; }

lsymbol abstract_keySymbol(lsymbol s) {
  if (s != 0 && s == s_equalSign) return s_eqName;
  if (s != 0 && s == s_capBoolName) return s_boolName;
  return s;
}

bool lsymbol_equalName(lsymbol a, lsymbol b) { return a == b || abstract_keySymbol(a) == abstract_keySymbol(b); }

void abstract_init(void) {
  s_equalSign = lsymbol_fromChars("=");
  s_eqName = lsymbol_fromChars("\\eq");
  s_boolName = lsymbol_fromChars("bool");
  s_capBoolName = lsymbol_fromChars("Bool");
  s_trueName = lsymbol_fromChars("TRUE");
  s_falseName = lsymbol_fromChars("FALSE");
  s_ifThenElse = lsymbol_fromChars("if__then__else__");

  ltoken r = boolToken();
  ltoken s = boolToken();
  ltokenList one = ltokenList_singleton(ltoken_copy(s));
  ltokenList two = ltokenList_copy(one);
  sigNode sig1 = makeSignatureNode(NULL, one, ltoken_copy(r));
  (void)symtable_enterOp(g_symtab, builtinForm(WK_NOT, OPF_ANYOPM), sig1);
  ltokenList_push(two, s);
  sigNode sig2 = makeSignatureNode(NULL, two, r);
  (void)symtable_enterOp(g_symtab, builtinForm(WK_AND, OPF_MANYOPM), sigNode_copy(sig2));
  (void)symtable_enterOp(g_symtab, builtinForm(WK_OR, OPF_MANYOPM), sigNode_copy(sig2));
  (void)symtable_enterOp(g_symtab, builtinForm(WK_IMPLIES, OPF_MANYOPM), sig2);

  typeInfo ti = dnew(struct s_typeInfo);
  ti->id = ltoken_createType(LLT_TYPEDEF_NAME, 1, lsymbol_fromChars("float"));
  ti->basedOn = sort_float();
  if (g_symtab != NULL) symtable_enterType(g_symtab, ti);
  else {
    ltoken_free(ti->id);
    sfree(ti);
  }
}

void abstract_initBool(void) {
  (void)sort_makeImmutable(NULL, s_boolName);
  sigNode sig = makeSignatureNode(NULL, ltokenList_new(), boolToken());
  sigNode sigFalse = sigNode_copy(sig);
  (void)symtable_enterOp(g_symtab, makeNameNodeId(ltoken_create(simpleId, lsymbol_fromChars("true"))), sig);
  (void)symtable_enterOp(g_symtab, makeNameNodeId(ltoken_create(simpleId, lsymbol_fromChars("false"))), sigFalse);
  if (g_symtab == NULL) return;

  typeInfo ti = dnew(struct s_typeInfo);
  ti->id = ltoken_copy(KVIWellKnownToken(WK_BOOL));
  if (ti->id == NULL) ti->id = boolToken();
  ltoken_setCode(ti->id, LLT_TYPEDEF_NAME);
  ltoken_setIdType(ti->id, 1);
  ti->basedOn = sort_bool();
  ti->abstract = true;
  symtable_enterType(g_symtab, ti);

  struct s_varInfo v = {};
  v.id = ltoken_createType(simpleId, 0, s_falseName);
  v.sort_ = sort_bool();
  v.kind = VRK_CONST;
  v.export_ = true;
  (void)symtable_enterVar(g_symtab, &v);
  ltoken_setText(v.id, s_trueName);
  (void)symtable_enterVar(g_symtab, &v);
  ltoken_free(v.id);

  importCTrait();
}

void resetImportSet(const char *root) {
  lsymbolSet_free(s_importSet);
  s_importSet = lsymbolSet_new();
  if (root != NULL) (void)lsymbolSet_insert(s_importSet, lsymbol_fromChars(root));
}

bool abstract_isImported(lsymbol name) { return lsymbolSet_member(s_importSet, name); }

termNode termNode_new(int kind) {
  termNode t = dnew(struct s_termNode);
  t->kind = kind;
  t->args = termNodeList_new();
  return t;
}

void termNode_free(termNode t) { sfree(t); }
