/*
** usymtabInterface.cpp: the declarations of a specification entered into
** the C symbol table.
**
** Constants, variables, types, functions (with their globals and modifies
** clauses) and iterators of a specification become specified entries of
** the C symbol table; spec type specifiers and declarators become C types
** on the way.
*/
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <climits>
#include <string>
#include <vector>

#include "basic.h"
#include "usymtabInterface.h"
#include "clabstract.h"
#include "context.h"
#include "cstring.h"
#include "enumNameList.h"
#include "fileloc.h"
#include "globSet.h"
#include "idDecl.h"
#include "kviscan.h"
#include "kvitokens.h"
#include "llerror.h"
#include "message.h"
#include "multiVal.h"
#include "nodeLists.h"
#include "qtype.h"
#include "qualList.h"
#include "sRef.h"
#include "sRefSet.h"
#include "sort.h"
#include "specLists.h"
#include "symtable.h"
#include "tagName.h"
#include "typeIdSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"

namespace {

/* The warning about object and type modifications is given once a run. */
bool s_objTypeWarned = false;

const char *tokenText(ltoken t) { return t == NULL ? NULL : ltoken_getTextChars(t); }

/* The specifier's qualifiers on e; the qualified type keeps its own list,
** as every declarator of a declaration needs it. */
void reflectQuals(uentry e, qtype q) {
  qualList ql = qualList_copy(qtype_getQuals(q));
  uentry_reflectQualifiers(e, ql);
  qualList_free(ql);
}

/* The entry constructors that locate at the current location see the
** spec token's location while one of these lives. */
class AtToken {
 public:
  explicit AtToken(ltoken t) : saved(g_currentloc), here(t == NULL ? NULL : fileloc_fromSpecToken(t)) {
    if (here != NULL) g_currentloc = here;
  }
  ~AtToken() {
    g_currentloc = saved;
    fileloc_free(here);
  }
  AtToken(const AtToken &) = delete;
  AtToken &operator=(const AtToken &) = delete;

 private:
  fileloc saved;
  fileloc here;
};

/* A literal integer in the base it is written in (0x10 is 16, 010 is 8),
** with an optional suffix of u, U, l and L; false for any other text
** (08 is no octal number). */
bool readInteger(const char *text, long *value) {
  if (text == NULL) return false;
  char *end = NULL;
  long v = strtol(text, &end, 0);
  if (end == text) return false;
  while (*end != '\0' && strchr("uUlL", *end) != NULL) end++;
  if (*end != '\0') return false;
  *value = v;
  return true;
}

/* An array of c, of the size the bound gives when it is an integer
** literal or a constant of known value, else of no size. */
ctype arrayOf(ctype c, termNode bound) {
  long v = -1;
  if (bound != NULL && bound->literal != NULL) {
    if (bound->kind == TRM_LITERAL) {
      if (!readInteger(ltoken_getRawTextChars(bound->literal), &v)) v = -1;
    } else if (bound->kind == TRM_CONST || bound->kind == TRM_VAR) {
      uentry e = usymtab_lookupSafe(tokenText(bound->literal));
      if (e != NULL && uentry_isEitherConstant(e) && multiVal_isInt(uentry_getConstantValue(e)))
        v = multiVal_forceInt(uentry_getConstantValue(e));
    }
  }
  return v >= 0 && v <= INT_MAX ? ctype_makeFixedArray(c, (int)v) : ctype_makeArray(c);
}

bool isLibraryLocation(fileloc loc) { return fileloc_isLibOrSystem(loc) || fileloc_isStandardLibrary(loc); }

/* ---- Leaves ---------------------------------------------------------- */

enum leafKind { LEAF_NAME, LEAF_BASE, LEAF_MODIFIER, LEAF_IGNORE, LEAF_ENUM, LEAF_BAD };

/* How a token of a type specifier's list counts, by its keyword bit, else
** its code. */
leafKind classifyLeaf(ltoken tok, ctype *type) {
  switch (ltoken_getIntField(tok)) {
    case TS_CHAR: *type = ctype_char; return LEAF_BASE;
    case TS_DOUBLE: *type = ctype_double; return LEAF_BASE;
    case TS_FLOAT: *type = ctype_float; return LEAF_BASE;
    case TS_INT: *type = ctype_int; return LEAF_BASE;
    case TS_VOID: *type = ctype_void; return LEAF_BASE;
    case TS_UNKNOWN: *type = ctype_unknown; return LEAF_BASE;
    case TS_LONG: *type = ctype_lint; return LEAF_MODIFIER;
    case TS_SHORT: *type = ctype_sint; return LEAF_MODIFIER;
    case TS_SIGNED: *type = ctype_int; return LEAF_MODIFIER;
    case TS_UNSIGNED: *type = ctype_uint; return LEAF_MODIFIER;
    default: break;
  }
  switch (ltoken_getCode(tok)) {
    case LLT_TYPEDEF_NAME: case simpleId: return LEAF_NAME;
    case LLT_CHAR: *type = ctype_char; return LEAF_BASE;
    case LLT_DOUBLE: *type = ctype_double; return LEAF_BASE;
    case LLT_FLOAT: *type = ctype_float; return LEAF_BASE;
    case LLT_INT: *type = ctype_int; return LEAF_BASE;
    case LLT_VOID: *type = ctype_void; return LEAF_BASE;
    case LLT_UNKNOWN: *type = ctype_unknown; return LEAF_BASE;
    case LLT_LONG: *type = ctype_lint; return LEAF_MODIFIER;
    case LLT_SHORT: *type = ctype_sint; return LEAF_MODIFIER;
    case LLT_SIGNED: *type = ctype_int; return LEAF_MODIFIER;
    case LLT_UNSIGNED: *type = ctype_uint; return LEAF_MODIFIER;
    case LLT_CONST: case LLT_VOLATILE: return LEAF_IGNORE;
    case LLT_ENUM: return LEAF_ENUM;
    default: return LEAF_BAD;
  }
}

/* ---- Struct, union and enum specifiers -------------------------------- */

uentryList convertFields(stDeclNodeList decls) {
  uentryList fields = uentryList_new();
  if (decls == NULL) return fields;
  for (stDeclNode sd : decls->elements) {
    if (sd == NULL || sd->declarators == NULL) continue;
    qtype base = convertKviTypeSpecNode(sd->lcltypespec);
    for (declaratorNode d : sd->declarators->elements) {
      if (d == NULL) continue;
      /* The declarator's layers over the unknown type: the field list
      ** puts the member's base type beneath them.  One at a time, as
      ** reused names were reported when the members were read. */
      idDecl id = idDecl_create(cstring_copy(tokenText(d->id)), qtype_create(convertTypeExpr(ctype_unknown, d->type)));
      AtToken at(d->id);
      uentryList one = decl_fieldList(idDeclList_singleton(id), base);
      for (int i = 0; i < uentryList_size(one); i++) fields = uentryList_add(fields, uentryList_getN(one, i));
      uentryList_clear(one);
      uentryList_free(one);
    }
    qtype_free(base);
  }
  return fields;
}

/* A tag declared without its members so far (in C, or named by a
** specification before its definition). */
bool isForwardTag(uentry tag) {
  ctype t = uentry_getType(tag);
  return ctype_isUnknown(t) || ctype_isAbstract(t) || (ctype_isStructOrUnion(t) && uentryList_isEmpty(ctype_getFields(t)));
}

ctype convertStructOrUnion(strOrUnionNode su) {
  bool isStruct = su->kind == SU_STRUCT;
  if (su->kind != SU_STRUCT && su->kind != SU_UNION)
    llerror_fatalBug(message("convertKviTypeSpecNode: unknown struct or union kind: %d", su->kind));
  cstring name = su->opttagid != NULL ? cstring_copy(tokenText(su->opttagid)) : fakeTag();
  /* A tag named without its members (the grammar gives such a reference
  ** no member declarations, a definition at least one). */
  bool reference = su->structdecls == NULL || su->structdecls->elements.empty();
  if (isStruct ? usymtab_existsStructTag(name) : usymtab_existsUnionTag(name)) {
    uentry tag = isStruct ? usymtab_lookupStructTag(name) : usymtab_lookupUnionTag(name);
    /* A tag only referred to so far (by a member of its own struct, or a
    ** declaration before the definition) takes the members now. */
    if (reference || !isForwardTag(tag)) {
      cstring_free(name);
      return uentry_getAbstractType(tag);
    }
  } else if (reference) {
    /* As in C: the tag stands for the struct its definition will give,
    ** wherever that comes.  Until then it is a struct of that tag without
    ** members, which another tag's struct does not match. */
    fileloc loc = fileloc_fromSpecToken(su->tok);
    ctype none = isStruct ? ctype_createStruct(cstring_copy(name), uentryList_new())
                          : ctype_createUnion(cstring_copy(name), uentryList_new());
    uentry tag = isStruct ? uentry_makeStructTag(name, none, loc) : uentry_makeUnionTag(name, none, loc);
    fileloc_free(loc);
    cstring_free(name);
    return usymtab_supAbstractTypeEntry(tag);
  }
  uentryList fields = convertFields(su->structdecls);
  ctype ct = isStruct ? ctype_createStruct(cstring_copy(name), fields) : ctype_createUnion(cstring_copy(name), fields);
  fileloc loc = fileloc_fromSpecToken(su->tok);
  uentry tag = isStruct ? uentry_makeStructTag(name, ct, loc) : uentry_makeUnionTag(name, ct, loc);
  fileloc_free(loc);
  ct = usymtab_supTypeEntry(tag);
  cstring_free(name);
  return ct;
}

ctype convertEnum(enumSpecNode es) {
  cstring name = es->opttagid != NULL ? cstring_copy(tokenText(es->opttagid)) : fakeTag();
  enumNameList members = enumNameList_new();
  if (es->enums != NULL)
    for (ltoken m : es->enums->elements) members = enumNameList_add(members, cstring_copy(tokenText(m)));
  ctype ct = ctype_createEnum(cstring_copy(name), members);
  if (usymtab_existsEnumTag(name)) {
    ct = uentry_getType(usymtab_lookupEnumTag(name));
  } else {
    fileloc loc = fileloc_fromSpecToken(es->tok);
    ct = usymtab_supTypeEntry(uentry_makeEnumTag(name, ct, loc));
    fileloc_free(loc);
  }
  cstring_free(name);
  if (es->enums != NULL) {
    for (ltoken m : es->enums->elements) {
      fileloc loc = fileloc_fromSpecToken(m);
      uentry e = uentry_makeEnumConstant(tokenText(m), ct, loc);
      if (context_inKviLibrary()) uentry_setDefined(e, loc);
      fileloc_free(loc);
      usymtab_supGlobalEntry(e);
    }
  }
  return ct;
}

/* ---- Functions --------------------------------------------------------- */

/* The position of the parameter of f named name, else -1. */
int getParamNo(const char *name, fcnNode f) {
  typeExpr e = typeExpr_declaredFunction(f->declarator == NULL ? NULL : f->declarator->type);
  if (e == NULL) {
    llbug(cstring_copy("getParamNo: no function level"));
    return -1;
  }
  paramNodeList ps = e->content.function.args;
  if (ps == NULL) return -1;
  int i = 0;
  for (paramNode p : ps->elements) {
    if (p != NULL && p->paramdecl != NULL) {
      ltoken n = getVarName(p->paramdecl);
      if (n != NULL && cstring_equal(tokenText(n), name)) return i;
    }
    i++;
  }
  return -1;
}

/* The term of the let declaration of f named name, looked for among the
** first *visible ones, or NULL.  *visible becomes the declaration's
** position: the names in its term see only the declarations before it, as
** when the term was read ("let p be p + 1" reads the parameter p). */
termNode getLetDecl(const char *name, fcnNode f, size_t *visible) {
  if (f->lets == NULL) return NULL;
  size_t n = std::min(*visible, f->lets->elements.size());
  for (size_t i = 0; i < n; i++) {
    letDeclNode l = f->lets->elements[i];
    if (l == NULL || !cstring_equal(tokenText(l->varid), name)) continue;
    /* A sort written for the name changes nothing: the name stands for its
    ** value term. */
    *visible = i;
    return l->term;
  }
  return NULL;
}

/* The globals set of a function's global declarations, in order. */
globSet convertGlobals(varDeclarationNodeList globals) {
  globSet gs = globSet_new();
  if (globals == NULL) return gs;
  for (varDeclarationNode g : globals->elements) {
    if (g == NULL) continue;
    if (g->isSpecial) {
      gs = globSet_insert(gs, g->sref);
      continue;
    }
    qtype base = convertKviTypeSpecNode(g->type);
    if (g->decls != NULL) {
      for (initDeclNode i : g->decls->elements) {
        if (i == NULL || i->declarator == NULL) continue;
        declaratorNode d = i->declarator;
        const char *name = tokenText(d->id);
        uentry e = usymtab_lookupSafe(name);
        if (e == NULL) continue;
        if (uentry_isPrivate(e)) {
          gs = globSet_insert(gs, sRef_makeSpecState());
          continue;
        }
        uentry copy = uentry_copy(e);
        ctype declared = convertTypeExpr(qtype_getType(base), d->type);
        if (!ctype_match(uentry_getType(copy), declared)) {
          fileloc loc = fileloc_fromSpecToken(d->id);
          llerror_optReport(FLG_TYPE, message("Global type mismatch %s (%t, %t)", name, uentry_getType(copy), declared),
                            loc);
          fileloc_free(loc);
        }
        reflectQuals(copy, base);
        gs = globSet_insert(gs, sRef_copy(uentry_getSref(copy)));
        uentry_free(copy);
      }
    }
    qtype_free(base);
  }
  return gs;
}

/* The storage a modifies clause names. */
sRefSet convertModifies(fcnNode f, uentryList params) {
  sRefSet mods = sRefSet_new();
  modifyNode m = f->modify;
  if (m == NULL || !m->hasStoreRefList || m->list == NULL) return mods;
  for (storeRefNode r : m->list->elements) {
    if (r == NULL) continue;
    switch (r->kind) {
      case SRN_TERM: {
        sRef s = fixTermNode(r->content.term, f, params);
        if (s != NULL && !sRef_isKindUnknown(s)) mods = sRefSet_insert(mods, s);
        break;
      }
      case SRN_TYPE:
      case SRN_OBJ:
        if (!s_objTypeWarned) {
          s_objTypeWarned = true;
          fileloc loc = fileloc_fromSpecToken(f->name);
          llerror_msg(message("%q: Warning: object and type modifications not understood by Garvek",
                              fileloc_unparse(loc)));
          fileloc_free(loc);
        }
        break;
      case SRN_SPECIAL:
        mods = sRefSet_insert(mods, r->content.ref);
        break;
      default:
        BADDEFAULT;
    }
  }
  return mods;
}

/* A checks clause reads and writes what stderr points to. */
void addChecksClauseGlobals(globSet *gs, sRefSet *mods) {
  sRef ref = NULL;
  uentry e = usymtab_lookupSafe("stderr");
  if (e == NULL || !uentry_isVariable(e)) {
    llerror_msg(cstring_copy("Global stderr implied by checks clause, not declared in initializations."));
    ctype t = ctype_unknown;
    if (usymtab_existsType("FILE")) {
      t = usymtab_lookupType("FILE");
    } else {
      llerror_msg(cstring_copy("FILE datatype implied by checks clause not defined."));
    }
    ref = usymtab_supEntrySref(uentry_makeVariableLoc("stderr", t, fileloc_builtin(), false));
  } else {
    ref = uentry_getSref(e);
  }
  *gs = globSet_insert(*gs, sRef_copy(ref));
  *mods = sRefSet_insert(*mods, sRef_makePointer(ref));
}

void setSpecial(uentry e, int special) {
  switch (special) {
    case 0: break;
    case QU_PRINTFLIKE: uentry_setPrintfLike(e); break;
    case QU_SCANFLIKE: uentry_setScanfLike(e); break;
    case QU_MESSAGELIKE: uentry_setMessageLike(e); break;
    default: BADDEFAULT;
  }
}

/* A name that a specification read before this one declares otherwise
** is a respecification, as within one file (there the spec symbol table
** reports it). */
static bool respecifiedElsewhere(const char *name, ctype ct, ltoken tok) {
  uentry old = usymtab_lookupSafe(name);
  if (!uentry_isValid(old) || !fileloc_isSpec(uentry_whereSpecified(old))) return false;
  if (uentry_isFunction(old) != ctype_isFunction(ct) && !uentry_isVariable(old)) return false;
  fileloc here = fileloc_fromSpecToken(tok);
  bool other = !fileloc_sameFile(here, uentry_whereSpecified(old));
  fileloc_free(here);
  if (!other || ctype_match(uentry_getType(old), ct)) return false;
  llerror_respecification(tok);
  return true;
}

/* A function with its clauses. One that may modify anything has no
** modifies list: its body and its callers are not held to one. */
static uentry makeFunctionWithClauses(fcnNode f, const char *name, ctype ct, typeIdSet access, globSet globs,
                                      sRefSet mods, fileloc loc, bool isPrivate) {
  if (isPrivate) return uentry_makePrivFunction(name, ct, access, globs, mods, loc);
  modifyNode m = f->modify;
  if (m != NULL && !m->hasStoreRefList && !m->modifiesNothing) {
    sRefSet_free(mods);
    uentry e = uentry_makeFunction(name, ct, access, globs, sRefSet_undefined, loc, false);
    uentry_setImpResult(e, true);
    return e;
  }
  return uentry_makeFunctionFull(name, ct, access, globs, mods, loc);
}

/* The function of a declaration, once its type is known. */
void declareFcnAux(fcnNode f, qtype qt, ctype ct, typeId tid, bool isPrivate, bool withClauses) {
  const char *name = tokenText(f->declarator == NULL ? f->name : f->declarator->id);
  fileloc loc = fileloc_fromSpecToken(f->declarator == NULL ? f->name : f->declarator->id);
  fileloc_setColumn(loc, 0);
  uentryList params = uentryList_undefined;
  if (ctype_isFunction(ct)) {
    params = ctype_argsFunction(ct);
  } else {
    llbug(message("Not function: %s", ctype_unparse(ct)));
  }

  globSet globs = globSet_undefined;
  sRefSet mods = sRefSet_undefined;
  if (withClauses) {
    mods = convertModifies(f, params);
    globs = convertGlobals(f->globals);
    globSet_allElements(globs, g) { uentry_noteClauseGlobal(name, g); }
    if (f->checks != NULL) addChecksClauseGlobals(&globs, &mods);
  }
  typeIdSet access = tid != USYMTAB_NOTYPEID ? typeIdSet_single(tid) : context_fileAccessTypes();

  if (usymtab_exists(name)) {
    uentry old = usymtab_lookup(name);
    if (!isPrivate) (void)respecifiedElsewhere(name, ct, f->declarator == NULL ? f->name : f->declarator->id);
    if (uentry_isForward(old) || fileloc_isLibOrSystem(uentry_whereSpecified(old))) {
      typeIdSet acc = uentry_isFunction(old) ? typeIdSet_union(uentry_getAccess(old), context_fileAccessTypes())
                                             : context_fileAccessTypes();
      uentry e = withClauses ? makeFunctionWithClauses(f, name, ct, acc, globs, mods, loc, false)
                             : uentry_makeSpecFunctionLoc(name, ct, acc, loc);
      if (!withClauses) {
        globSet_free(globs);
        sRefSet_free(mods);
      }
      reflectQuals(e, qt);
      usymtab_supEntry(e);
    } else {
      globSet_free(globs);
      sRefSet_free(mods);
    }
    fileloc_free(loc);
    return;
  }

  uentry e;
  if (!withClauses) {
    e = uentry_makeSpecFunctionLoc(name, ct, access, loc);
  } else {
    e = makeFunctionWithClauses(f, name, ct, access, globs, mods, loc, isPrivate);
  }
  if (!isPrivate && context_inKviLibrary()) uentry_setDefined(e, loc);
  reflectQuals(e, qt);
  setSpecial(e, f->special);
  usymtab_supEntry(e);
  fileloc_free(loc);
}

/* A function standing in a constant or variable declaration: no clauses;
** the specifier and declarator stay with the declaration. */
struct s_fcnNode plainFcnNode(kviTypeSpecNode t, declaratorNode d) {
  struct s_fcnNode f = {};
  f.name = d->id;
  f.typespec = t;
  f.declarator = d;
  return f;
}

/* The value of a constant's initializer when it is a literal. */
multiVal literalValue(termNode t, ctype ct) {
  if (t == NULL || t->kind != TRM_LITERAL || t->literal == NULL) return multiVal_undefined;
  const char *text = ltoken_getRawTextChars(t->literal);
  size_t n = text == NULL ? 0 : strlen(text);
  if (n == 0) return multiVal_undefined;
  if (text[0] == '"') {
    if (n < 2 || text[n - 1] != '"') {
      llbug(message("literalValue: bad string literal: %s", text));
      return multiVal_undefined;
    }
    return multiVal_makeString(cstring_copyLength(text + 1, n - 2));
  }
  if (ctype_equal(ct, ctype_int) || ctype_equal(ct, ctype_uint) || ctype_equal(ct, ctype_sint)
      || ctype_equal(ct, ctype_usint) || ctype_equal(ct, ctype_ulint) || ctype_isPointer(ct)) {
    long v = 0;
    if (readInteger(text, &v)) return multiVal_makeInt((int)v);
  }
  return multiVal_undefined;
}

}  // namespace

/* ---- Types ------------------------------------------------------------- */

ctype convertLeaves(ltokenList tokens) {
  ctype c = ctype_unknown;
  if (tokens == NULL) return c;
  for (ltoken tok : tokens->elements) {
    ctype t = ctype_unknown;
    switch (classifyLeaf(tok, &t)) {
      case LEAF_NAME: {
        const char *name = tokenText(tok);
        if (usymtab_existsTypeEither(name)) {
          c = ctype_combine(usymtab_lookupType(name), c);
        } else if (cstring_equal(name, "bool")) {
          c = ctype_bool;
        } else if (cstring_equal(name, "float")) {
          /* float is no keyword of the spec language: it comes as a name. */
          c = ctype_combine(ctype_float, c);
        } else {
          fileloc loc = fileloc_fromSpecToken(tok);
          llerror_optReport(FLG_UNRECOG, message("Unrecognized type: %s", name), loc);
          usymtab_supGlobalEntry(uentry_makeDatatypeAux(name, ctype_unknown, MAYBE, NO, fileloc_builtin(), false));
          fileloc_free(loc);
        }
        break;
      }
      case LEAF_BASE: c = ctype_combine(t, c); break;
      case LEAF_MODIFIER: c = ctype_combine(c, t); break;
      case LEAF_IGNORE: break;
      case LEAF_ENUM:
        llbug(cstring_copy("convertLeaves: enum"));
        c = ctype_int;
        break;
      case LEAF_BAD: llerror_fatalBug(message("convertLeaves: bad token: %q", ltoken_unparseCodeName(tok)));
    }
  }
  return c;
}

qtype convertKviTypeSpecNode(kviTypeSpecNode t) {
  if (t == NULL) {
    llbug(cstring_copy("convertKviTypeSpecNode: null"));
    return qtype_unknown();
  }
  qtype q;
  switch (t->kind) {
    case LTS_TYPE:
      q = qtype_create(convertLeaves(t->content.type == NULL ? NULL : t->content.type->ctypes));
      break;
    case LTS_STRUCTUNION: q = qtype_create(convertStructOrUnion(t->content.structorunion)); break;
    case LTS_ENUM: q = qtype_create(convertEnum(t->content.enumspec)); break;
    case LTS_CONJ: {
      qtype a = convertKviTypeSpecNode(t->content.conj.a);
      qtype b = convertKviTypeSpecNode(t->content.conj.b);
      q = isLibraryLocation(g_currentloc) ? qtype_mergeImplicitAlt(a, b) : qtype_mergeAlt(a, b);
      break;
    }
    default: llerror_fatalBug(message("convertKviTypeSpecNode: unknown kviTypeSpec kind: %d", t->kind));
  }
  q = qtype_addQualList(q, t->quals);
  /* No pointer levels leave the type alone (an alternate type among
  ** them, which rebuilding on its base would make int | int). */
  return t->pointers > 0 ? qtype_addPointers(t->pointers, q) : q;
}

ctype convertTypeExpr(ctype base, typeExpr e) {
  ctype c = base;
  for (typeExpr l : typeExpr_layers(e)) {
    switch (l->kind) {
      case TEXPR_PTR: c = ctype_makePointer(c); break;
      case TEXPR_ARRAY: c = arrayOf(c, l->content.array.size); break;
      case TEXPR_FCN: {
        uentryList params = uentryList_new();
        if (l->content.function.args != NULL) {
          int i = 0;
          for (paramNode p : l->content.function.args->elements) params = uentryList_add(params, paramNode_toUentry(p, i++));
        }
        c = ctype_makeParamsFunction(c, params);
        break;
      }
      default: llerror_fatalBug(message("convertTypeExpr: unknown typeExprKind: %d", l->kind));
    }
  }
  return c;
}

ltoken getVarName(typeExpr e) {
  while (e != NULL) {
    switch (e->kind) {
      case TEXPR_BASE: return e->content.base;
      case TEXPR_PTR: e = e->content.pointer; break;
      case TEXPR_ARRAY: e = e->content.array.elementtype; break;
      case TEXPR_FCN: e = e->content.function.returns; break;
      default: llerror_fatalBug(message("getVarName: unknown typeExprKind: %d", e->kind));
    }
  }
  return NULL;
}

uentry paramNode_toUentry(paramNode p, int paramno) {
  if (p == NULL) {
    llbug(cstring_copy("paramNode_toUentry: NULL"));
    return uentry_makeVariableParam(NULL, ctype_unknown, sRef_makeParam(paramno, ctype_unknown));
  }
  if (p->kind == PELIPSIS) return uentry_makeElipsisMarker();
  qtype q = convertKviTypeSpecNode(p->type);
  qtype_setType(q, convertTypeExpr(qtype_getType(q), p->paramdecl));
  ltoken n = getVarName(p->paramdecl);
  idDecl d = idDecl_create(n == NULL ? NULL : cstring_copy(tokenText(n)), q);
  /* The parameter is specified where its name stands. */
  AtToken at(n);
  uentry e = uentry_makeParam(d, paramno);
  idDecl_free(d);
  return e;
}

/* ---- Modifies terms ---------------------------------------------------- */

namespace {

/* Whether the storage an application of op names is reached through that
** of its first argument (else it names none). */
bool formReachesFirstArgument(opFormNode op, termNodeList args) {
  if (op == NULL) return false;
  int nargs = termNodeList_size(args);
  switch (op->kind) {
    case OPF_MANYOP: {
      /* x' and x^ (the post and pre states, however the init file spells
      ** them) denote the same object as x. */
      ltoken o = op->content.anyop;
      const char *raw = ltoken_getRawTextChars(o);
      bool state = ltoken_getCode(o) == preSym || ltoken_getCode(o) == postSym || cstring_equal(raw, "'")
                   || cstring_equal(raw, "^");
      return nargs == 1 && state;
    }
    case OPF_ANYOPM: return nargs == 1 && cstring_equal(tokenText(op->content.anyop), "*");
    /* a[i] is an element of a; a[i, j] is no C storage (its operator has
    ** been reported as undeclared). */
    case OPF_BMMIDDLE: return op->content.middle <= 1;
    case OPF_MSELECT:
    case OPF_MMAP: return true;
    case OPF_MANYOPM: {
      /* p + n and p - n of a pointer p: the C side takes the storage they
      ** reach for p's, so the clause does too. */
      const char *o = tokenText(op->content.anyop);
      return nargs == 2 && (cstring_equal(o, "+") || cstring_equal(o, "-"));
    }
    /* The other forms (brackets alone, if-terms, logical and other infix
    ** operators) name no storage of a modifies clause. */
    case OPF_BMIDDLE:
    case OPF_SELECT:
    case OPF_MAP:
    case OPF_IF:
    case OPF_ANYOP:
    case OPF_MIDDLE:
    case OPF_MMIDDLE:
    case OPF_MIDDLEM:
    case OPF_MMIDDLEM:
    case OPF_BMIDDLEM:
    case OPF_BMMIDDLEM:
      return false;
    default: BADDEFAULT;
  }
}

/* The storage an application of op names, given the storage s of its
** first argument (not NULL); op is one that formReachesFirstArgument
** takes. */
sRef formStorage(opFormNode op, termNodeList args, sRef s) {
  switch (op->kind) {
    case OPF_MANYOP: return s;
    case OPF_ANYOPM: return sRef_makePointer(s);
    case OPF_BMMIDDLE: {
      if (op->content.middle == 1 && termNodeList_size(args) >= 2) {
        termNode index = termNodeList_getN(args, 1);
        long v = 0;
        if (index != NULL && index->kind == TRM_LITERAL && readInteger(ltoken_getRawTextChars(index->literal), &v))
          return sRef_makeArrayFetchKnown(s, (int)v);
      }
      return sRef_makeAnyArrayFetch(s);
    }
    case OPF_MSELECT:
    case OPF_MMAP: {
      const char *field = tokenText(op->content.anyop);
      ctype rt = ctype_realType(sRef_getType(s));
      if (op->kind == OPF_MMAP) {
        if (!ctype_isRealPointer(rt)) return NULL;
        rt = ctype_realType(ctype_baseArrayPtr(rt));
      }
      if (!ctype_isStructOrUnion(rt) || uentry_isInvalid(uentryList_lookupField(ctype_getFields(rt), field))) return NULL;
      return op->kind == OPF_MMAP ? sRef_makeArrow(s, field) : sRef_makeField(s, field);
    }
    case OPF_MANYOPM: return ctype_isRealPointer(ctype_realType(sRef_getType(s))) ? s : NULL;
    default: return NULL;
  }
}

/* The storage a name in a term of f names: a let name's term is followed
** (*next), else a parameter or global; NULL for none. */
sRef nameStorage(termNode t, fcnNode f, uentryList params, size_t *visibleLets, termNode *next) {
  *next = NULL;
  const char *name = ltoken_getRawTextChars(t->literal);
  if (name == NULL) return NULL;
  termNode let = getLetDecl(name, f, visibleLets);
  if (let != NULL) {
    *next = let;
    return NULL;
  }
  int i = getParamNo(name, f);
  if (i >= 0) {
    uentry p = i < uentryList_size(params) ? uentryList_getN(params, i) : uentry_undefined;
    return sRef_makeParam(i, uentry_isValid(p) ? uentry_getType(p) : ctype_unknown);
  }
  usymId id = usymtab_getId(name);
  if (id != USYMIDINVALID) return sRef_makeGlobal(id, uentry_getType(usymtab_getGlobalEntry(id)));
  if (usymtab_existsVar(name)) return sRef_makeSpecState();
  /* A name that is nothing at all was reported when the term was read. */
  return NULL;
}

} // namespace

/* Down the first arguments to the name at the bottom (through the terms of
** let names), then back up, each application making its storage of the
** one below: no recursion, as the chain may be hundreds of thousands
** long. */
sRef fixTermNode(termNode t, fcnNode f, uentryList params) {
  std::vector<termNode> above; /* the applications passed on the way down */
  size_t visibleLets = SIZE_MAX;
  sRef s = NULL;
  while (t != NULL) {
    if (t->kind == TRM_CONST || t->kind == TRM_VAR || t->kind == TRM_ZEROARY) {
      termNode let = NULL;
      s = nameStorage(t, f, params, &visibleLets, &let);
      t = let;
      continue;
    }
    if (t->kind != TRM_APPLICATION) break;
    if (t->name == NULL)
      llerror_fatalBug(message("fixTermNode: expect non-empty nameNode: TRM_APPLICATION: %q", termNode_unparse(t)));
    /* A trait operator applied (f(x)) names no C storage; an undeclared
    ** one was reported when the term was read. */
    if (t->name->isOpId || !formReachesFirstArgument(t->name->content.opform, t->args)) break;
    above.push_back(t);
    t = termNodeList_head(t->args);
  }
  for (size_t i = above.size(); s != NULL && i-- > 0;) s = formStorage(above[i]->name->content.opform, above[i]->args, s);
  return s;
}

sRef processTermNode(opFormNode op, termNodeList args, fcnNode f, uentryList params) {
  if (!formReachesFirstArgument(op, args)) return NULL;
  sRef s = fixTermNode(termNodeList_head(args), f, params);
  return s == NULL ? NULL : formStorage(op, args, s);
}

/* ---- Declarations ------------------------------------------------------ */

void declareConstant(constDeclarationNode c, bool isPrivate) {
  if (c == NULL) return;
  qtype base = convertKviTypeSpecNode(c->type);
  if (c->decls != NULL) {
    for (initDeclNode i : c->decls->elements) {
      if (i == NULL || i->declarator == NULL) continue;
      declaratorNode d = i->declarator;
      ctype ct = convertTypeExpr(qtype_getType(base), d->type);
      if (ctype_isFunction(ct)) {
        struct s_fcnNode f = plainFcnNode(c->type, d);
        declareFcn(&f, USYMTAB_NOTYPEID, isPrivate, false);
        continue;
      }
      fileloc loc = fileloc_fromSpecToken(d->id);
      uentry e = uentry_makeConstantAux(tokenText(d->id), ct, loc, isPrivate, literalValue(i->value, ct));
      reflectQuals(e, base);
      if (!isPrivate && context_inKviLibrary()) uentry_setDefined(e, loc);
      fileloc_free(loc);
      usymtab_supGlobalEntry(e);
    }
  }
  qtype_free(base);
}

void declareVar(varDeclarationNode v, bool isPrivate) {
  if (v == NULL || v->isSpecial) return;
  qtype base = convertKviTypeSpecNode(v->type);
  if (v->decls != NULL) {
    for (initDeclNode i : v->decls->elements) {
      if (i == NULL || i->declarator == NULL) continue;
      declaratorNode d = i->declarator;
      ctype ct = convertTypeExpr(qtype_getType(base), d->type);
      if (ctype_isFunction(ct)) {
        struct s_fcnNode f = plainFcnNode(v->type, d);
        declareFcnAux(&f, qtype_undefined, ct, USYMTAB_NOTYPEID, isPrivate, false);
        continue;
      }
      if (!isPrivate && usymtab_existsGlob(tokenText(d->id)) && respecifiedElsewhere(tokenText(d->id), ct, d->id)) {
        continue;
      }
      fileloc loc = fileloc_fromSpecToken(d->id);
      uentry e = uentry_makeVariableLoc(tokenText(d->id), ct, loc, isPrivate);
      reflectQuals(e, base);
      if (uentry_isCheckedUnknown(e)) {
        if (context_getFlag(FLG_IMPCHECKEDSTRICTSPECGLOBS)) uentry_setCheckedStrict(e);
        else if (context_getFlag(FLG_IMPCHECKEDSPECGLOBS)) uentry_setChecked(e);
        else if (context_getFlag(FLG_IMPCHECKMODSPECGLOBS)) uentry_setCheckMod(e);
      }
      if (!isPrivate && context_inKviLibrary()) uentry_setDefined(e, loc);
      fileloc_free(loc);
      if (d->isRedecl) usymtab_supGlobalEntry(e);
      else (void)usymtab_supEntrySref(e);
    }
  }
  qtype_free(base);
}

static void declareAbstractOps(abstractNode a, typeId tid) {
  if (a->body == NULL || a->body->fcns == NULL) return;
  for (fcnNode f : a->body->fcns->elements) {
    if (f == NULL) continue;
    if (f->typespec != NULL) {
      declareFcn(f, tid, false, true);
      continue;
    }
    const char *name = tokenText(f->name);
    fileloc loc = fileloc_fromSpecToken(f->name);
    if (usymtab_exists(name)) {
      uentry old = usymtab_lookup(name);
      typeIdSet acc = typeIdSet_insert(uentry_getAccess(old), tid);
      uentry e;
      if (uentry_isForward(old)) {
        e = uentry_makeForwardFunction(name, acc, loc);
      } else {
        if (context_inKviLibrary()) llbug(message("declareType: operation %s already declared", name));
        e = uentry_makeFunctionFull(name, uentry_getType(old), acc, globSet_undefined, sRefSet_undefined, loc);
      }
      usymtab_supEntry(e);
    } else {
      fileloc tloc = fileloc_fromSpecToken(a->tok);
      usymtab_supEntry(uentry_makeSpecFunction(name, tid, tloc));
      fileloc_free(tloc);
    }
    fileloc_free(loc);
  }
}

void declareType(typeNode t, bool isPrivate) {
  if (t == NULL) return;
  switch (t->kind) {
    case TK_ABSTRACT: {
      abstractNode a = t->content.abstract;
      fileloc loc = fileloc_fromSpecToken(a->tok);
      uentry e = uentry_makeDatatypeAux(tokenText(a->name), ctype_unknown, a->isMutable ? YES : NO, YES, loc, isPrivate);
      fileloc_free(loc);
      if (a->isRefCounted) uentry_setRefCounted(e);
      if (!isPrivate && context_inKviLibrary()) uentry_setDefined(e, uentry_whereSpecified(e));
      ctype ct = usymtab_supAbstractTypeEntry(e);
      /* The module of the specification has access to the type. */
      if (!context_inKviLibrary() && !context_inImport() && context_getFlag(FLG_ACCESSMODULE)) {
        context_addFileAccess(ctype_typeId(ct));
      }
      if (!isPrivate) declareAbstractOps(a, ctype_typeId(ct));
      break;
    }
    case TK_EXPOSED: {
      exposedNode x = t->content.exposed;
      qtype base = convertKviTypeSpecNode(x->type);
      if (x->decls != NULL) {
        for (declaratorInvNode di : x->decls->elements) {
          if (di == NULL || di->declarator == NULL) continue;
          declaratorNode d = di->declarator;
          fileloc loc = fileloc_fromSpecToken(d->id);
          uentry e = uentry_makeDatatypeAux(tokenText(d->id), convertTypeExpr(qtype_getType(base), d->type), MAYBE,
                                            NO, loc, isPrivate);
          reflectQuals(e, base);
          if (!isPrivate && context_inKviLibrary()) uentry_setDefined(e, loc);
          fileloc_free(loc);
          (void)usymtab_supTypeEntry(e);
        }
      }
      qtype_free(base);
      break;
    }
    default: llerror_fatalBug(message("declareType ERROR: unknown kind: %d", t->kind));
  }
}

/* The sort of a library type: an abstract type is a sort of its own, an
** arithmetic type a synonym of the sort of its kind. */
static sort librarySort(ltoken tok, uentry e) {
  lsymbol text = ltoken_getText(tok);
  if (uentry_isAbstractDatatype(e)) {
    return uentry_isMutableDatatype(e) ? sort_makeMutable(tok, text) : sort_makeImmutable(tok, text);
  }
  ctype real = ctype_realType(uentry_getType(e));
  if (ctype_isFloatingPrim(real)) {
    return sort_makeSyn(tok, ctype_isFloat(real) ? sort_float() : sort_double(), text);
  }
  if (ctype_isCharLike(real) && !ctype_isArbitraryIntegral(real)) return sort_makeSyn(tok, sort_char(), text);
  if (ctype_isRealNumeric(real) || ctype_isEnum(real) || ctype_isRealBool(real)) {
    return sort_makeSyn(tok, sort_int(), text);
  }
  return sort_makeImmutable(tok, text);
}

bool declareLibraryTypeName(ltoken tok) {
  if (tok == NULL || g_symtab == NULL) return false;
  lsymbol text = ltoken_getText(tok);
  const char *name = lsymbol_toChars(text);
  if (name == NULL || symtable_exists(g_symtab, text) || !usymtab_existsType(name)) return false;
  int scope = symtable_scopeInfo(g_symtab)->kind;
  if (scope != SPE_GLOBAL && scope != SPE_FILEMARK) return false;
  uentry e = usymtab_getTypeEntrySafe(usymtab_getTypeId(name));
  if (!uentry_isValid(e) || !uentry_isDatatype(e)) return false;
  if (!fileloc_isLibOrSystem(uentry_whereSpecified(e)) && !fileloc_isLibOrSystem(uentry_whereDeclared(e))) {
    return false;
  }
  typeInfo ti = dnew(struct s_typeInfo);
  ti->id = ltoken_copy(tok);
  ltoken_setCode(ti->id, LLT_TYPEDEF_NAME);
  ltoken_setIdType(ti->id, 1);
  ti->basedOn = librarySort(tok, e);
  ti->abstract = uentry_isAbstractDatatype(e);
  ti->modifiable = uentry_isMutableDatatype(e);
  ti->fromLibrary = true;
  symtable_enterType(g_symtab, ti);
  return true;
}

bool declareLibraryVariable(ltoken tok, sort s) {
  if (tok == NULL || g_symtab == NULL) return false;
  lsymbol text = ltoken_getText(tok);
  const char *name = lsymbol_toChars(text);
  if (name == NULL || symtable_exists(g_symtab, text) || !usymtab_existsGlob(name)) return false;
  int scope = symtable_scopeInfo(g_symtab)->kind;
  if (scope != SPE_GLOBAL && scope != SPE_FILEMARK) return false;
  uentry e = usymtab_lookupGlobSafe(name);
  if (!uentry_isValid(e) || !uentry_isVariable(e)) return false;
  if (!fileloc_isLibOrSystem(uentry_whereSpecified(e)) && !fileloc_isLibOrSystem(uentry_whereDeclared(e))) {
    return false;
  }
  struct s_varInfo v = {};
  v.id = tok;
  v.sort_ = sort_makeGlobal(s);
  v.kind = VRK_VAR;
  v.fromLibrary = true;
  (void)symtable_enterVar(g_symtab, &v);
  return true;
}

void declareFcn(fcnNode f, typeId tid, bool isPrivate, bool withClauses) {
  if (f == NULL) return;
  qtype q = convertKviTypeSpecNode(f->typespec);
  ctype ct = convertTypeExpr(qtype_getType(q), f->declarator == NULL ? NULL : f->declarator->type);
  declareFcnAux(f, q, ct, tid, isPrivate, withClauses);
  qtype_free(q);
}

/* The iterators this run's specifications declared or imported: an
** interface-symbol file written by the run carries them. */
static std::vector<std::string> s_iterators;

static void noteIterator(const char *name) {
  for (const std::string &n : s_iterators) {
    if (n == name) return;
  }
  s_iterators.push_back(name);
}

const std::vector<std::string> &kvsIterators(void) { return s_iterators; }

void declareIter(iterNode i) {
  if (i == NULL) return;
  fileloc loc = fileloc_fromSpecToken(i->name);
  uentryList params = uentryList_new();
  if (i->params != NULL) {
    int n = 0;
    for (paramNode p : i->params->elements) params = uentryList_add(params, paramNode_toUentry(p, n++));
  }
  const char *name = tokenText(i->name);
  noteIterator(name);
  usymtab_supEntry(uentry_makeIter(name, ctype_makeFunction(ctype_void, params), loc));
  usymtab_supEntry(uentry_makeEndIter(name, loc));
  fileloc_free(loc);
}

/* ------------------------------------------------------------------ */
/* What an interface-symbol file carries of a C entry                  */
/* ------------------------------------------------------------------ */

/* A reference as interface-symbol text: a parameter "p<n>", a special
** state "s<n>", a global "g<name>", the target of a reference "t<ref>",
** any element "a<ref>", a field "f<name>.<ref>".  Other kinds have no
** text (false). */
static bool refText(sRef s, std::string &out) {
  if (s == NULL) return false;
  switch (s->kind) {
    case SK_PARAM: out += "p" + std::to_string(s->info->paramno); return true;
    case SK_SPECIAL: out += "s" + std::to_string((int)s->info->spec); return true;
    case SK_CVAR: {
      if (!sRef_isGlobal(s) || sRef_isFileStatic(s)) return false;
      uentry e = sRef_getUentry(s);
      const char *name = uentry_isValid(e) ? uentry_rawName(e) : NULL;
      if (name == NULL || *name == '\0' || strpbrk(name, ",. \t") != NULL) return false;
      out += "g";
      out += name;
      return true;
    }
    case SK_PTR: out += "t"; return refText(s->info->ref, out);
    case SK_ARRAYFETCH: out += "a"; return refText(s->info->arrayfetch.arr, out);
    case SK_FIELD: {
      const char *field = cstring_toCharsSafe(s->info->field.field);
      if (*field == '\0' || strpbrk(field, ",. \t") != NULL) return false;
      out += "f";
      out += field;
      out += ".";
      return refText(s->info->field.rec, out);
    }
    default: return false;
  }
}

static std::string refsText(sRefSet set) {
  std::string out;
  sRefSet_elements(set, el) {
    std::string one;
    if (!refText(el, one)) continue;
    if (!out.empty()) out += ",";
    out += one;
  }
  return out.empty() ? "-" : out;
}

/* A C type as interface-symbol text: a fixed primitive "b<n>", a named
** type "u<name>;", a pointer "*<type>", an array "[<type>", a function
** "(<result>{,<name>=<type>[@<states>]|,.})", where the states are the
** parameter's annotations (uentry_dumpStates).  Any other type is written
** unknown. */
static void typeText(ctype c, std::string &out) {
  if (c >= ctype_unknown && c <= ctype_ldouble) {
    out += "b" + std::to_string((int)c);
    return;
  }
  if (ctype_isUA(c)) {
    cstring name = usymtab_getTypeEntryName(ctype_typeId(c));
    const char *n = cstring_toCharsSafe(name);
    if (*n != '\0' && strpbrk(n, ";,=()@% \t") == NULL) {
      out += "u";
      out += n;
      out += ";";
    } else {
      out += "b0";
    }
    cstring_free(name);
    return;
  }
  if (ctype_isPointer(c) && !ctype_isFunction(c)) {
    out += "*";
    typeText(ctype_baseArrayPtr(c), out);
    return;
  }
  if (ctype_isArray(c)) {
    out += "[";
    typeText(ctype_baseArrayPtr(c), out);
    return;
  }
  if (ctype_isFunction(c)) {
    out += "(";
    typeText(ctype_baseFunction(c), out);
    uentryList params = ctype_argsFunction(c);
    if (uentryList_isVoid(params)) out += ",=b1";
    int n = uentryList_size(params);
    for (int i = 0; i < n; i++) {
      uentry p = uentryList_getN(params, i);
      if (uentry_isElipsisMarker(p)) {
        out += ",.";
        continue;
      }
      cstring pn = uentry_isValid(p) ? uentry_getName(p) : NULL;
      const char *text = cstring_toCharsSafe(pn);
      out += ",";
      if (strpbrk(text, ";,=()@% \t") == NULL) out += text;
      cstring_free(pn);
      out += "=";
      typeText(uentry_isValid(p) ? uentry_getType(p) : ctype_unknown, out);
      if (uentry_isVariable(p)) {
        cstring states = uentry_dumpStates(p);
        if (cstring_isNonEmpty(states)) {
          out += "@";
          out += states;
        }
        cstring_free(states);
      }
    }
    out += ")";
    return;
  }
  out += "b0";
}

/* Reads a text made by typeText.  A text that is not one whole (an unknown
** code, a number out of range, a list or name left open, annotations that
** are not a parameter's, anything after the type) is damaged: ok becomes
** false.  A type name no type of this run has is the unknown type.
** Nesting is bounded: a damaged file cannot exhaust the stack. */
class TypeTextReader {
 public:
  explicit TypeTextReader(const std::string &text) : t(text) {}

  /* The type of the whole text; ctype_unknown when damaged. */
  ctype readWhole(void) {
    ctype c = read(0);
    if (i != t.size()) ok = false;
    return ok ? c : ctype_unknown;
  }
  bool wasRead(void) const { return ok; }

 private:
  const std::string &t;
  size_t i = 0;
  bool ok = true;

  ctype fail(void) {
    ok = false;
    i = t.size();
    return ctype_unknown;
  }

  /* The text from i up to the first of stops (i moved there); npos when
  ** none comes. */
  bool upTo(const char *stops, std::string &out) {
    size_t end = t.find_first_of(stops, i);
    if (end == std::string::npos) return false;
    out = t.substr(i, end - i);
    i = end;
    return true;
  }

  ctype read(int depth) {
    if (!ok || i >= t.size() || depth > 200) return fail();
    char c = t[i++];
    switch (c) {
      case 'b': {
        size_t start = i;
        while (i < t.size() && isdigit((unsigned char)t[i])) i++;
        if (i == start || i - start > 2) return fail();
        int n = atoi(t.substr(start, i - start).c_str());
        if (n < ctype_unknown || n > ctype_ldouble) return fail();
        return (ctype)n;
      }
      case 'u': {
        std::string name;
        if (!upTo(";", name) || name.empty()) return fail();
        i++;
        return usymtab_existsType(name.c_str()) ? usymtab_lookupType(name.c_str()) : ctype_unknown;
      }
      case '*': {
        ctype base = read(depth + 1);
        return ok ? ctype_makePointer(base) : ctype_unknown;
      }
      case '[': {
        ctype base = read(depth + 1);
        return ok ? ctype_makeArray(base) : ctype_unknown;
      }
      case '(': return readFunction(depth);
      default: return fail();
    }
  }

  ctype readFunction(int depth) {
    ctype result = read(depth + 1);
    if (!ok) return ctype_unknown;
    uentryList params = uentryList_new();
    int n = 0;
    while (ok && i < t.size() && t[i] == ',') {
      i++;
      if (i < t.size() && t[i] == '.') {
        i++;
        params = uentryList_add(params, uentry_makeElipsisMarker());
        continue;
      }
      std::string pname;
      if (!upTo("=,()", pname) || t[i] != '=') {
        (void)fail();
        break;
      }
      i++;
      ctype pt = read(depth + 1);
      if (!ok) break;
      uentry p = uentry_makeVariableParam(pname.empty() ? NULL : pname.c_str(), pt, sRef_makeParam(n, pt));
      params = uentryList_add(params, p);
      n++;
      if (i < t.size() && t[i] == '@') {
        i++;
        std::string states;
        if (!upTo(",)", states) || !uentry_undumpStates(p, states.c_str())) (void)fail();
      }
    }
    if (ok && (i >= t.size() || t[i] != ')')) (void)fail();
    if (!ok) {
      uentryList_free(params);
      return ctype_unknown;
    }
    i++;
    return ctype_makeFunction(result, params);
  }
};

/* The entry constructors that locate at the current location see loc
** while one of these lives. */
class AtLocation {
 public:
  explicit AtLocation(fileloc loc) : saved(g_currentloc) {
    if (loc != NULL) g_currentloc = loc;
  }
  ~AtLocation() { g_currentloc = saved; }
  AtLocation(const AtLocation &) = delete;
  AtLocation &operator=(const AtLocation &) = delete;

 private:
  fileloc saved;
};

std::string kvsEntryText(const char *name) {
  uentry e = usymtab_lookupSafe(name);
  if (!uentry_isValid(e)) return std::string();
  if (uentry_isFunction(e)) {
    /* An entry made from a file that carried no clauses has none to give. */
    if (!fileloc_isSpec(uentry_whereSpecified(e)) && !uentry_hasGlobs(e) && !uentry_hasMods(e)) return std::string();
    sRefSet globs = sRefSet_new();
    globSet_allElements(uentry_getGlobs(e), g) { globs = sRefSet_insert(globs, g); }
    std::string type;
    typeText(uentry_getType(e), type);
    cstring states = uentry_dumpStates(e);
    std::string text = std::string(uentry_hasMods(e) ? "1 " : "0 ") + type + " " + refsText(globs) + " " +
                       refsText(uentry_getMods(e)) + " " + cstring_toCharsSafe(states);
    cstring_free(states);
    sRefSet_free(globs);
    return text;
  }
  if (uentry_isVariable(e)) {
    if (uentry_isCheckedUnknown(e) && ctype_isUnknown(uentry_getType(e))) return std::string();
    std::string type;
    typeText(uentry_getType(e), type);
    cstring states = uentry_dumpStates(e);
    std::string text = std::to_string((int)uentry_getCheckedKind(e)) + " " + type + " " + cstring_toCharsSafe(states);
    cstring_free(states);
    return text;
  }
  return std::string();
}

namespace {

/* How a reference text reads. */
enum refRead { REF_OK, REF_UNKNOWN, REF_DAMAGED };

/* The reference of a text made by refText, from position i on.  A global
** no variable of this run has, and a reference nested deeper than any the
** checker follows (a file cannot exhaust the stack), are REF_UNKNOWN; a
** text that is none is REF_DAMAGED. */
refRead textRef(const std::string &t, size_t &i, bool copyGlobal, sRef *out, int depth = 0) {
  *out = NULL;
  if (depth > 200) return REF_UNKNOWN;
  if (i >= t.size()) return REF_DAMAGED;
  char c = t[i++];
  switch (c) {
    case 'p':
    case 's': {
      size_t start = i;
      while (i < t.size() && isdigit((unsigned char)t[i])) i++;
      if (i == start || i - start > 4) return REF_DAMAGED;
      int n = atoi(t.substr(start, i - start).c_str());
      if (c == 'p') {
        *out = sRef_makeParam(n, ctype_unknown);
        return REF_OK;
      }
      if (n < (int)SR_NOTHING || n > (int)SR_SYSTEM) return REF_DAMAGED;
      *out = sRef_makeSpecial((speckind)n);
      return REF_OK;
    }
    case 'g': {
      std::string name = t.substr(i);
      i = t.size();
      if (name.empty()) return REF_DAMAGED;
      uentry e = usymtab_lookupSafe(name.c_str());
      if (!uentry_isValid(e) || !uentry_isVariable(e)) return REF_UNKNOWN;
      *out = copyGlobal ? sRef_copy(uentry_getSref(e)) : uentry_getSref(e);
      return REF_OK;
    }
    case 't':
    case 'a': {
      sRef r = NULL;
      refRead got = textRef(t, i, false, &r, depth + 1);
      if (got == REF_OK) *out = c == 't' ? sRef_makePointer(r) : sRef_makeAnyArrayFetch(r);
      return got;
    }
    case 'f': {
      size_t dot = t.find('.', i);
      if (dot == std::string::npos || dot == i) return REF_DAMAGED;
      std::string field = t.substr(i, dot - i);
      i = dot + 1;
      sRef r = NULL;
      refRead got = textRef(t, i, false, &r, depth + 1);
      if (got == REF_OK) *out = sRef_makeField(r, field.c_str());
      return got;
    }
    default: return REF_DAMAGED;
  }
}

/* The references of a comma separated list ("-" for none) that this run
** knows; false for a list that is damaged. */
bool textRefs(const std::string &list, bool copyGlobal, std::vector<sRef> &refs) {
  if (list == "-") return true;
  size_t start = 0;
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    std::string one = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    size_t i = 0;
    sRef r = NULL;
    refRead got = textRef(one, i, copyGlobal, &r);
    if (got == REF_DAMAGED || (got == REF_OK && i != one.size())) return false;
    if (got == REF_OK) refs.push_back(r);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

std::vector<std::string> entryWords(const char *text) {
  std::vector<std::string> w;
  std::string word;
  for (const char *p = text;; p++) {
    if (*p == '\0' || *p == ' ' || *p == '\t' || *p == '\n') {
      if (!word.empty()) w.push_back(word);
      word.clear();
      if (*p == '\0') break;
    } else {
      word += *p;
    }
  }
  return w;
}

}  // namespace

bool kvsEntryFunction(const char *name, const char *text, fileloc loc, bool enter) {
  /* "HASMODS TYPE GLOBALS MODIFIES", and the function's own annotations
  ** in a file of this version. */
  std::vector<std::string> w = entryWords(text);
  if ((w.size() != 4 && w.size() != 5) || (w[0] != "0" && w[0] != "1")) return false;
  /* The parameters are specified where the line stands. */
  AtLocation at(loc);
  TypeTextReader reader(w[1]);
  ctype type = reader.readWhole();
  if (!reader.wasRead() || (!ctype_isFunction(type) && !ctype_isUnknown(type))) return false;
  std::vector<sRef> globRefs, modRefs;
  if (!textRefs(w[2], true, globRefs) || !textRefs(w[3], false, modRefs)) return false;
  if (!enter) {
    /* Read as they would be, on an entry that goes nowhere. */
    if (w.size() == 4) return true;
    uentry probe = uentry_makeFunction(name, ctype_unknown, typeIdSet_emptySet(), globSet_undefined,
                                       sRefSet_undefined, loc, false);
    bool ok = uentry_undumpStates(probe, w[4].c_str());
    uentry_free(probe);
    return ok;
  }
  uentry e;
  globSet globs = globSet_new();
  for (sRef g : globRefs) globs = globSet_insert(globs, g);
  if (w[0] == "1") {
    sRefSet mods = sRefSet_new();
    for (sRef m : modRefs) mods = sRefSet_insert(mods, m);
    e = uentry_makeFunctionFull(name, type, typeIdSet_emptySet(), globs, mods, loc);
  } else {
    e = uentry_makeFunction(name, type, typeIdSet_emptySet(), globs, sRefSet_undefined, loc, false);
    uentry_setImpResult(e, true);
  }
  if (w.size() == 5 && !uentry_undumpStates(e, w[4].c_str())) {
    uentry_free(e);
    return false;
  }
  usymtab_supGlobalEntry(e);
  return true;
}

bool kvsEntryVariable(const char *name, const char *text, fileloc loc, bool enter) {
  /* "CHECKED TYPE", and the variable's annotations in a file of this
  ** version. */
  std::vector<std::string> w = entryWords(text);
  if ((w.size() != 2 && w.size() != 3) || w[0].size() != 1 || w[0][0] < '0' + (int)CH_UNKNOWN ||
      w[0][0] > '0' + (int)CH_CHECKEDSTRICT) {
    return false;
  }
  AtLocation at(loc);
  TypeTextReader reader(w[1]);
  ctype type = reader.readWhole();
  if (!reader.wasRead()) return false;
  uentry e = usymtab_lookupSafe(name);
  if (!enter) {
    /* The annotations are read as they would be for such a variable. */
    if (w.size() == 3) {
      uentry probe = uentry_makeVariableLoc(name, type, loc, false);
      bool ok = uentry_undumpStates(probe, w[2].c_str());
      uentry_free(probe);
      return ok;
    }
    return true;
  }
  if (!uentry_isValid(e) || !uentry_isVariable(e)) return false;
  if (ctype_isUnknown(uentry_getType(e))) {
    uentry_setType(e, type);
    sRef_setType(uentry_getSref(e), type);
  }
  if (w.size() == 3) return uentry_undumpStates(e, w[2].c_str());
  switch ((chkind)(w[0][0] - '0')) {
    case CH_UNKNOWN: break;
    case CH_UNCHECKED: break; /* the default checks it no more than this */
    case CH_CHECKED: uentry_setChecked(e); break;
    case CH_CHECKMOD: uentry_setCheckMod(e); break;
    case CH_CHECKEDSTRICT: uentry_setCheckedStrict(e); break;
  }
  return true;
}

std::string kvsIterText(const char *name) {
  uentry e = usymtab_lookupSafe(name);
  if (!uentry_isValid(e) || !uentry_isIter(e) || !ctype_isFunction(uentry_getType(e))) return std::string();
  std::string type;
  typeText(uentry_getType(e), type);
  return type;
}

bool kvsEntryIterator(const char *name, const char *text, fileloc loc, bool enter) {
  /* "TYPE": a function type of no result whose parameters carry their
  ** annotations (yield parameters among them). */
  std::vector<std::string> w = entryWords(text);
  if (w.size() != 1 || *name == '\0' || strpbrk(name, ";,=()@%") != NULL) return false;
  AtLocation at(loc);
  TypeTextReader reader(w[0]);
  ctype type = reader.readWhole();
  if (!reader.wasRead() || !ctype_isFunction(type) || !ctype_isVoid(ctype_baseFunction(type))) return false;
  if (!enter) return true;
  cstring endName = message("end_%s", name);
  bool known = usymtab_existsGlob(name) || usymtab_existsGlob(cstring_toCharsSafe(endName));
  cstring_free(endName);
  noteIterator(name);
  /* An iterator declared before (by a specification read in this run)
  ** stays as it is. */
  if (known) return true;
  usymtab_supEntry(uentry_makeIter(name, type, loc));
  usymtab_supEntry(uentry_makeEndIter(name, loc));
  return true;
}
