/*
** sort.cpp: the sorts of the specification languages.
**
** The table of a run's sorts, indexed by handle, with an index by name
** beside it (every maker looks its name up first, so names are unique),
** and the makers that derive sorts and declare the operators they bring.
** The table grows geometrically.
*/
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "basic.h"
#include "sort.h"
#include "abstract.h"
#include "kviscan.h"
#include "context.h"
#include "llerror.h"
#include "message.h"
#include "cstring.h"

namespace {

bool s_started = false;
/* Made once and never destroyed, so that what the entries hold stays
** reachable when a fatal error ends the run. */
std::vector<sortNode> &s_table = *new std::vector<sortNode>();
std::unordered_map<lsymbol, sort> &s_byName = *new std::unordered_map<lsymbol, sort>();
bool s_exporting = true;
/* Structs and unions known to hold, by value, only complete structs and
** unions that hold none but such in turn: none of them can hold a struct
** that is not complete yet.  A specification gives members once; an
** interface-symbol file may give an aggregate others, and the set is then
** emptied. */
std::unordered_set<sort> &s_closedAggregates = *new std::unordered_set<sort>();

int s_structCount = 0, s_unionCount = 0, s_enumCount = 0, s_anonCount = 1;
lsymbol s_underscore = 0;

ltoken s_intToken = NULL;
nameNode s_indexName = NULL;   /* __ [__] */
nameNode s_bracketName = NULL; /* __ [] */
nameNode s_nilName = NULL;
nameNode s_plusName = NULL;
nameNode s_minusName = NULL;

sort s_bool, s_Bool, s_int, s_char, s_void, s_float, s_double, s_cstring, s_charArray, s_charVec;

sortNode noSortEntry(void) {
  sortNode n{};
  n.kind = SRT_NONE;
  n.name = lsymbol_fromChars("_unknown");
  return n;
}

sortNode &entryOf(sort s) {
  static sortNode none;
  if (s > 0 && (size_t)s < s_table.size()) return s_table[(size_t)s];
  if (!s_table.empty()) return s_table[0];
  none = noSortEntry();
  return none;
}

int kindOf(sort s) { return entryOf(s).kind; }

const char *nameText(sort s) {
  const char *t = lsymbol_toChars(entryOf(s).name);
  return t == NULL ? "" : t;
}

/* The two names' texts joined, interned: a name of any length (a type
** or tag name of the specification has no limit). */
lsymbol sp(lsymbol a, lsymbol b) {
  /* The texts are copied before the new name is interned. */
  std::string x = lsymbol_toChars(a) == NULL ? "" : lsymbol_toChars(a);
  std::string y = lsymbol_toChars(b) == NULL ? "" : lsymbol_toChars(b);
  return lsymbol_fromChars((x + y).c_str());
}

lsymbol sym(const char *s) { return lsymbol_fromChars(s); }

void freeMembers(smemberInfo m) {
  while (m != NULL) {
    smemberInfo next = m->next;
    sfree(m);
    m = next;
  }
}

sort sortEnter(sortNode rec) {
  auto it = rec.name == 0 ? s_byName.end() : s_byName.find(rec.name);
  if (it != s_byName.end() && s_table[(size_t)it->second].kind == rec.kind) {
    freeMembers(rec.members);
    return it->second;
  }
  rec.handle = (sort)s_table.size();
  s_table.push_back(rec);
  if (rec.name != 0 && it == s_byName.end()) s_byName[rec.name] = rec.handle;
  return rec.handle;
}

sortNode newRecord(int kind, lsymbol name) {
  sortNode n{};
  n.kind = kind;
  n.name = name;
  n.export_ = s_exporting;
  n.imported = context_inImport();
  return n;
}

const char *kindText(const sortNode &n) {
  if (n.kind == SRT_NONE) return "NOSORT";
  if (n.abstract) return n.mutable_ ? "MUTABLE" : "IMMUTABLE";
  return sort_kindName(n.kind);
}

void sortError(ltoken t, sort existing, const sortNode &rec) {
  const sortNode &old = entryOf(existing);
  if (old.kind <= SRT_FIRST || old.kind > SRT_ENUM || rec.kind <= SRT_FIRST || rec.kind > SRT_ENUM) {
    llbug(message("sortError: illegal sort kind"));
  }
  llerror_specError(t, message("Sort %s defined as %s cannot be redefined as %s", lsymbol_toCharsSafe(rec.name),
                               kindText(old), kindText(rec)));
}

/* The common pattern: the existing sort of the record's name, or the
** record appended; *isNew tells which. */
sort commonMake(ltoken t, sortNode rec, bool *isNew) {
  *isNew = false;
  sort found = sort_lookupName(rec.name);
  if (found == NOSORT) {
    *isNew = true;
    return sortEnter(rec);
  }
  if (entryOf(found).kind != rec.kind) sortError(t, found, rec);
  freeMembers(rec.members);
  return found;
}

/* Stands for the int token in an operator's domain or range. */
const sort INT_TOKEN = -1;

/* A sort-name token: an identifier of kind 3 naming the sort. */
ltoken sortToken(sort s) {
  if (s == INT_TOKEN) return ltoken_copy(s_intToken);
  return ltoken_createType(simpleId, 3, entryOf(s).name);
}

ltoken nameToken(lsymbol name) { return ltoken_createType(simpleId, 2, name); }

/* A sort in error (the no-sort) brings no operators: a member whose
** type was in error gets no selector, a vector of such elements no index. */
bool anyNoSort(const std::vector<sort> &domain, sort range) {
  if (range == NOSORT) return true;
  for (sort s : domain)
    if (s == NOSORT) return true;
  return false;
}

void declare(nameNode name, std::vector<sort> domain, sort range) {
  if (anyNoSort(domain, range)) {
    nameNode_free(name);
    return;
  }
  ltokenList d = ltokenList_new();
  for (sort s : domain) ltokenList_push(d, sortToken(s));
  (void)symtable_enterOp(g_symtab, name, makeSignatureNode(NULL, d, sortToken(range)));
}

void declareBoolRange(nameNode name, std::vector<sort> domain) {
  if (anyNoSort(domain, INT_TOKEN)) {
    nameNode_free(name);
    return;
  }
  ltokenList d = ltokenList_new();
  for (sort s : domain) ltokenList_push(d, sortToken(s));
  ltoken b = ltoken_copy(KVIWellKnownToken(WK_BOOL));
  if (b == NULL) b = ltoken_createType(simpleId, 3, sym("bool"));
  (void)symtable_enterOp(g_symtab, name, makeSignatureNode(NULL, d, b));
}

void declareSizeof(sort s) { declare(makeNameNodeId(nameToken(sym("sizeof"))), {s}, INT_TOKEN); }

nameNode fieldForm(int kind, lsymbol field) {
  return makeNameNodeForm(makeOpFormNode(NULL, kind, opFormUnion_createAnyOp(nameToken(field)), NULL));
}

void declareArrayOps(sort element, sort container, int dim) {
  declare(nameNode_copy(s_indexName), {container, INT_TOKEN}, element);
  for (int i = 1; i <= dim; i++) {
    std::vector<sort> domain{container};
    for (int j = 0; j < i; j++) domain.push_back(INT_TOKEN);
    declareBoolRange(makeNameNodeId(nameToken(sym("isSub"))), domain);
  }
}

void declareFieldOps(sort s) {
  sort ptr = NOSORT;
  for (smemberInfo m = entryOf(s).members; m != NULL; m = m->next) {
    declare(fieldForm(OPF_MSELECT, m->name), {s}, m->sort_);
    if (ptr == NOSORT) ptr = sort_makePtr(NULL, s);
    declare(fieldForm(OPF_MMAP, m->name), {ptr}, m->sort_);
  }
}

sort tagged(int kind, ltoken tag, const char *word, int *counter, char letter) {
  lsymbol tagName;
  bool real = tag != NULL;
  if (real) {
    tagName = ltoken_getText(tag);
  } else {
    cstring base = context_currentFileBase();
    cstring text = message("%c%s%d%c", letter, base == NULL ? "" : base, *counter, letter);
    (*counter)++;
    tagName = sym(text);
    cstring_free(text);
  }
  cstring nm = message("_%s_%s", lsymbol_toCharsSafe(tagName), word);
  lsymbol name = sym(nm);
  cstring_free(nm);
  sortNode rec = newRecord(kind, name);
  rec.tag = tagName;
  rec.realtag = real;
  rec.mutable_ = kind != SRT_ENUM;
  bool isNew;
  return commonMake(tag, rec, &isNew);
}

/* The value sorts being made, innermost last.  A value sort is made from
** the value sorts of its members (or its elements): a sort that holds
** itself by value would ask for itself while it is made, and gets the
** no-sort there.  The makers are never nested deeper than the bound (see
** makeHeldValues, which keeps them shallow). */
std::vector<sort> &s_valuing = *new std::vector<sort>();
const size_t MAX_VALUE_NESTING = 64;

/* The vector of each array, once made (its name is derived from its
** element's value sort, which would otherwise have to be made first). */
std::unordered_map<sort, sort> &s_vectorOf = *new std::unordered_map<sort, sort>();

bool isValuing(sort s) {
  for (sort x : s_valuing)
    if (x == s) return true;
  return false;
}

struct Valuing {
  bool ok;
  explicit Valuing(sort s) : ok(s_valuing.size() < MAX_VALUE_NESTING && !isValuing(s)) {
    if (ok) s_valuing.push_back(s);
  }
  ~Valuing() {
    if (ok) s_valuing.pop_back();
  }
};

/* The sort whose value sort sort_makeVal (s) makes from others: an
** array, struct or union reached through synonyms; NOSORT for any other. */
sort needsValue(sort s) {
  for (int i = 0; i < 1000 && kindOf(s) == SRT_SYN; i++) s = entryOf(s).baseSort;
  int k = kindOf(s);
  return k == SRT_ARRAY || k == SRT_STRUCT || k == SRT_UNION ? s : NOSORT;
}

/* Whether s's value sort is made (for a struct or union, with its members
** once s has them: see valueOf). */
bool hasValue(sort s) {
  sort v;
  switch (kindOf(s)) {
  case SRT_ARRAY: return s_vectorOf.count(s) != 0;
  case SRT_STRUCT: v = sort_lookupName(sp(entryOf(s).name, sym("_Tuple"))); break;
  case SRT_UNION: v = sort_lookupName(sp(entryOf(s).name, sym("_UnionVal"))); break;
  default: return true;
  }
  return v != NOSORT && (entryOf(v).members != NULL || entryOf(s).members == NULL);
}

/* The next sort, after the cursor, whose value sort s's own is made from
** (the element of an array, then the members of a struct or union). */
struct HeldCursor {
  sort s;
  bool elementDone = false;
  smemberInfo member = NULL;
  explicit HeldCursor(sort x) : s(x) {
    if (kindOf(x) != SRT_ARRAY) {
      elementDone = true;
      member = entryOf(x).members;
    }
  }
  sort next() {
    if (!elementDone) {
      elementDone = true;
      return needsValue(entryOf(s).baseSort);
    }
    while (member != NULL) {
      sort m = needsValue(member->sort_);
      member = member->next;
      if (m != NOSORT) return m;
    }
    return NOSORT;
  }
  bool done() const { return elementDone && member == NULL; }
};

sort makeValueOf(sort s) {
  switch (kindOf(s)) {
  case SRT_ARRAY: return sort_makeVec(NULL, s);
  case SRT_STRUCT: return sort_makeTuple(NULL, s);
  case SRT_UNION: return sort_makeUnion(NULL, s);
  default: return s;
  }
}

/* Makes, innermost first and without recursion, the value sorts that the
** value sort of s is made from, so that making s's own asks only for sorts
** that exist (a chain of aggregates read from a file without their value
** sorts would otherwise nest the makers as deep as the chain).  Each sort
** is visited once; one met again on the way (a sort that holds itself) is
** left to the maker's guard. */
void makeHeldValues(sort s) {
  std::vector<HeldCursor> stack;
  std::unordered_set<sort> seen{s};
  stack.emplace_back(s);
  while (!stack.empty()) {
    HeldCursor &c = stack.back();
    sort d = NOSORT;
    while (d == NOSORT && !c.done()) {
      d = c.next();
      if (d != NOSORT && (seen.count(d) != 0 || isValuing(d) || hasValue(d))) d = NOSORT;
    }
    if (d != NOSORT) {
      seen.insert(d);
      stack.emplace_back(d);
      continue;
    }
    sort done = c.s;
    stack.pop_back();
    if (done != s) (void)makeValueOf(done);
  }
}

sort valueOf(sort s, int kind, ltoken t, const char *suffix) {
  sortNode rec = newRecord(kind, sp(entryOf(s).name, sym(suffix)));
  rec.tag = entryOf(s).tag;
  rec.realtag = entryOf(s).realtag;
  rec.baseSort = s;
  /* An existing value sort is taken as it is, before its members would be
  ** made again; but one made while s had no members yet (for a pointer to
  ** s, inside s's definition or before it) gets them when s has them. */
  sort found = sort_lookupName(rec.name);
  if (found != NOSORT) {
    if (entryOf(found).kind != kind) {
      sortError(t, found, rec);
      return found;
    }
    if (entryOf(found).members != NULL || entryOf(s).members == NULL) return found;
  }
  Valuing guard(s);
  if (!guard.ok) return found;
  makeHeldValues(s);
  /* The members, in order, with their value sorts (making one may grow
  ** the table, so the list is copied first). */
  std::vector<std::pair<lsymbol, sort>> members;
  for (smemberInfo m = entryOf(s).members; m != NULL; m = m->next) members.push_back({m->name, m->sort_});
  smemberInfo head = NULL, *tail = &head;
  for (auto &m : members) {
    *tail = smemberInfo_make(m.first, sort_makeVal(m.second), NULL);
    tail = &(*tail)->next;
  }
  sort r = found;
  bool isNew = true;
  if (found != NOSORT) {
    freeMembers(s_table[(size_t)found].members);
    s_table[(size_t)found].members = head;
  } else {
    rec.members = head;
    r = commonMake(t, rec, &isNew);
  }
  if (isNew) {
    if (kind == SRT_TUPLE) {
      std::vector<sort> domain;
      int k = 0;
      for (smemberInfo m = entryOf(r).members; m != NULL; m = m->next, k++) {
        declare(fieldForm(OPF_MSELECT, m->name), {r}, m->sort_);
        domain.push_back(m->sort_);
      }
      ltoken open = ltoken_copy(KVIWellKnownToken(WK_LBRACKET));
      ltoken close = ltoken_copy(KVIWellKnownToken(WK_RBRACKET));
      declare(makeNameNodeForm(makeOpFormNode(open, OPF_BMIDDLE, opFormUnion_createMiddle(k), close)), domain, r);
    } else {
      sort ptr = NOSORT;
      for (smemberInfo m = entryOf(r).members; m != NULL; m = m->next) {
        declare(fieldForm(OPF_MSELECT, m->name), {r}, m->sort_);
        if (ptr == NOSORT) ptr = sort_makePtr(NULL, r);
        declare(fieldForm(OPF_MMAP, m->name), {ptr}, m->sort_);
      }
    }
  }
  return r;
}

} // namespace

smemberInfo smemberInfo_make(lsymbol name, sort s, smemberInfo next) {
  smemberInfo m = dnew(struct s_smemberInfo);
  m->name = name;
  m->sort_ = s;
  m->next = next;
  return m;
}

/* ------------------------------------------------------------------ */
/* Module                                                              */
/* ------------------------------------------------------------------ */

void sort_init(void) {
  sort_destroyMod();
  s_started = true;
  s_exporting = true;
  s_structCount = s_unionCount = s_enumCount = 0;
  s_anonCount = 1;
  s_underscore = sym("_");
  abstract_setBoolName(sym("bool"));
  s_intToken = ltoken_createType(simpleId, 3, sym("int"));
  ltoken lb = KVIWellKnownToken(WK_LBRACKET), rb = KVIWellKnownToken(WK_RBRACKET);
  s_indexName = makeNameNodeForm(makeOpFormNode(ltoken_copy(lb), OPF_BMMIDDLE, opFormUnion_createMiddle(1), ltoken_copy(rb)));
  s_bracketName = makeNameNodeForm(makeOpFormNode(ltoken_copy(lb), OPF_BMMIDDLE, opFormUnion_createMiddle(0), ltoken_copy(rb)));
  s_nilName = makeNameNodeId(nameToken(sym("NIL")));
  ltoken plus = ltoken_create(simpleOp, sym("+")), minus = ltoken_create(simpleOp, sym("-"));
  s_plusName = makeNameNodeForm(makeOpFormNode(ltoken_copy(plus), OPF_MANYOPM, opFormUnion_createAnyOp(plus), NULL));
  s_minusName = makeNameNodeForm(makeOpFormNode(ltoken_copy(minus), OPF_MANYOPM, opFormUnion_createAnyOp(minus), NULL));

  sortNode none = noSortEntry();
  (void)sortEnter(none);
  sortNode hof{};
  hof.kind = SRT_HOF;
  (void)sortEnter(hof);
  s_bool = sort_makeImmutable(NULL, sym("bool"));
  s_Bool = sort_makeSortNoOps(NULL, sym("Bool"));
  sortNode &capBool = s_table[(size_t)s_Bool];
  capBool.kind = SRT_SYN;
  capBool.baseSort = s_bool;
  capBool.mutable_ = false;
  capBool.abstract = true;
  s_int = sort_makeSort(NULL, sym("int"));
  s_char = sort_makeSort(NULL, sym("char"));
  s_void = sort_makeSort(NULL, sym("void"));
  s_cstring = sort_makePtr(NULL, s_char);
  s_charArray = sort_makeArr(NULL, s_char);
  s_charVec = sort_makeVal(s_charArray);
  s_float = sort_makeSort(NULL, sym("float"));
  s_double = sort_makeSort(NULL, sym("double"));
}

void sort_destroyMod(void) {
  for (sortNode &n : s_table) freeMembers(n.members);
  s_table.clear();
  s_byName.clear();
  s_vectorOf.clear();
  s_valuing.clear();
  s_closedAggregates.clear();
  ltoken_free(s_intToken);
  s_intToken = NULL;
  for (nameNode *n : {&s_indexName, &s_bracketName, &s_nilName, &s_plusName, &s_minusName}) {
    nameNode_free(*n);
    *n = NULL;
  }
  s_started = false;
}

int sort_tableSize(void) { return (int)s_table.size(); }

sort sort_bool(void) { return s_bool; }
sort sort_capBool(void) { return s_Bool; }
sort sort_int(void) { return s_int; }
sort sort_char(void) { return s_char; }
sort sort_void(void) { return s_void; }
sort sort_float(void) { return s_float; }
sort sort_double(void) { return s_double; }
sort sort_cstring(void) { return s_cstring; }
sort sort_charArray(void) { return s_charArray; }
sort sort_charVector(void) { return s_charVec; }

/* ------------------------------------------------------------------ */
/* Lookups and predicates                                              */
/* ------------------------------------------------------------------ */

sortNode sort_lookup(sort s) {
  if (!s_started) llbug(message("llassert failed: sortTable != NULL"));
  if (s != 0 && (s < 0 || (size_t)s >= s_table.size())) {
    llbug(message("llassert failed: sor == 0"));
    return entryOf(0);
  }
  return entryOf(s);
}

sortNode sort_quietLookup(sort s) { return entryOf(s); }

int sort_levels(sort s) { return entryOf(s).levels; }

sort sort_lookupName(lsymbol name) {
  if (name == 0) return NOSORT;
  auto it = s_byName.find(name);
  if (it == s_byName.end() || it->second == 0) return NOSORT;
  return it->second;
}

lsymbol sort_getLsymbol(sort s) { return entryOf(s).name; }
const char *sort_getName(sort s) { return nameText(s); }

sort sort_getUnderlying(sort s) {
  for (int i = 0; i < 11; i++) {
    if (kindOf(s) != SRT_SYN) return s;
    s = entryOf(s).baseSort;
  }
  if (kindOf(s) == SRT_SYN) llbug(message("sort_getUnderlying: depth charge: %d", 11));
  return s;
}

bool sort_equal(sort a, sort b) { return a == b || sort_getUnderlying(a) == sort_getUnderlying(b); }

bool sort_equalRef(const sort *a, const sort *b) { return a != NULL && b != NULL && sort_equal(*a, *b); }

bool sort_compatible(sort a, sort b) {
  if (sort_equal(a, b)) return true;
  sort ua = sort_getUnderlying(a), ub = sort_getUnderlying(b);
  return ub == s_charVec && ub != NOSORT && (ua == s_cstring || ua == s_charArray);
}

bool sort_isValidSort(sort s) {
  int k = kindOf(s);
  return k != SRT_FIRST && k != SRT_NONE && k <= SRT_ENUM;
}

bool sort_isHOFSortKind(sort s) { return kindOf(s) == SRT_HOF; }
bool sort_isMutable(sort s) { return entryOf(s).mutable_; }

bool sort_isMutableKind(sort s) {
  int k = kindOf(sort_getUnderlying(s));
  return k == SRT_PTR || k == SRT_OBJ || k == SRT_ARRAY || k == SRT_STRUCT || k == SRT_UNION;
}

const char *sort_kindName(int kind) {
  static const char *const names[] = {"NOSORT", "HOFSORT", "PRIMITIVE", "SYNONYM", "POINTER", "OBJ", "ARRAY",
                                      "VECTOR", "STRUCT", "TUPLE", "UNION", "UNIONVAL", "ENUM"};
  return kind >= SRT_NONE && kind <= SRT_ENUM ? names[kind - 1] : "<unknown sort kind>";
}

bool sort_setExporting(bool on) {
  bool old = s_exporting;
  s_exporting = on;
  return old;
}

namespace {

std::string takeText(cstring s) {
  std::string r = s == NULL ? "" : s;
  cstring_free(s);
  return r;
}

} // namespace

/* Built without recursion: a sort may stand at the end of a chain of
** pointers, objects, arrays and value sorts as long as the table. */
cstring sort_unparse(sort s) {
  /* What is still to be written, the next on top: a sort's text, or a
  ** text as it stands. */
  struct piece {
    bool isText;
    sort s;
    std::string text;
  };
  std::vector<piece> todo{{false, s, ""}};
  std::string out;
  auto sortPiece = [&todo](sort x) { todo.push_back({false, x, ""}); };
  auto textPiece = [&todo](std::string t) { todo.push_back({true, NOSORT, std::move(t)}); };
  while (!todo.empty()) {
    piece p = std::move(todo.back());
    todo.pop_back();
    if (p.isText) {
      out += p.text;
      continue;
    }
    /* A copy: making a value sort may grow the table. */
    sortNode n = entryOf(p.s);
    switch (n.kind) {
    case SRT_NONE: out += n.name == 0 ? "_unknown" : nameText(p.s); break;
    case SRT_HOF: out += "procedural"; break;
    case SRT_PRIM:
    case SRT_SYN: out += nameText(p.s); break;
    case SRT_PTR:
      textPiece(" *");
      sortPiece(sort_makeVal(n.baseSort));
      break;
    case SRT_OBJ:
      out += "obj ";
      sortPiece(n.baseSort);
      break;
    case SRT_ARRAY:
      out += "array of ";
      sortPiece(sort_makeVal(n.baseSort));
      break;
    case SRT_VECTOR:
      out += "vector of ";
      sortPiece(n.baseSort);
      break;
    case SRT_STRUCT:
    case SRT_TUPLE:
    case SRT_UNION:
    case SRT_UNIONVAL:
    case SRT_ENUM: {
      static const char *const words[] = {"obj struct", "struct", "obj union", "union", "enum"};
      out += words[n.kind - SRT_STRUCT];
      if (n.tag != 0 && n.realtag) {
        out += " ";
        out += lsymbol_toCharsSafe(n.tag);
        break;
      }
      /* Enumerations: the member names joined by ", "; the others: each
      ** member's sort and name, as in int x; char c; */
      out += " {";
      if (n.kind == SRT_ENUM) {
        for (smemberInfo m = n.members; m != NULL; m = m->next) {
          out += lsymbol_toCharsSafe(m->name);
          if (m->next != NULL) out += ", ";
        }
        out += "}";
        break;
      }
      textPiece("}");
      std::vector<smemberInfo> members;
      for (smemberInfo m = n.members; m != NULL; m = m->next) members.push_back(m);
      for (auto m = members.rbegin(); m != members.rend(); ++m) {
        textPiece(std::string(" ") + lsymbol_toCharsSafe((*m)->name) + "; ");
        sortPiece((*m)->sort_);
      }
      break;
    }
    default: out += "illegal";
    }
  }
  return cstring_copy(out.c_str());
}

/* ------------------------------------------------------------------ */
/* Makers                                                              */
/* ------------------------------------------------------------------ */

sort sort_makeNoSort(void) { return NOSORT; }

sort sort_makeSortNoOps(ltoken t, lsymbol name) {
  (void)t;
  sort found = sort_lookupName(name);
  if (found != NOSORT) return found;
  return sortEnter(newRecord(SRT_PRIM, name));
}

sort sort_makeSort(ltoken t, lsymbol name) {
  sort s = sort_makeSortNoOps(t, name);
  declareSizeof(s);
  return s;
}

sort sort_fromLsymbol(lsymbol name) { return sort_makeSortNoOps(NULL, name); }

sort sort_makeImmutable(ltoken t, lsymbol name) {
  sortNode rec = newRecord(SRT_PRIM, name);
  rec.abstract = true;
  sort found = sort_lookupName(name);
  if (found == NOSORT) {
    sort s = sortEnter(rec);
    declareSizeof(s);
    return s;
  }
  const sortNode &old = entryOf(found);
  if (old.kind != SRT_PRIM && old.abstract && !old.mutable_) sortError(t, found, rec);
  return found;
}

sort sort_makeMutable(ltoken t, lsymbol name) {
  bool existed = sort_lookupName(name) != NOSORT;
  sort imm = sort_makeImmutable(t, name);
  const sortNode &i = entryOf(imm);
  if (existed && i.kind != SRT_PRIM && i.abstract && !i.mutable_) return NOSORT;
  sortNode rec = newRecord(SRT_OBJ, sp(sp(s_underscore, name), sym("_Obj")));
  rec.baseSort = imm;
  rec.abstract = true;
  rec.mutable_ = true;
  sort found = sort_lookupName(rec.name);
  if (found == NOSORT) return sortEnter(rec);
  const sortNode &old = entryOf(found);
  if (old.kind != SRT_OBJ && old.abstract && old.mutable_) sortError(t, found, rec);
  return found;
}

sort sort_makeSyn(ltoken t, sort base, lsymbol name) {
  if (name == 0) llbug(message("sort_makeSyn: synonym must have name"));
  sortNode rec = newRecord(SRT_SYN, sp(s_underscore, name));
  rec.baseSort = base;
  rec.levels = entryOf(base).levels;
  bool isNew;
  return commonMake(t, rec, &isNew);
}

sort sort_makeObj(sort s) {
  sort u = sort_getUnderlying(s);
  const sortNode &n = entryOf(u);
  switch (n.kind) {
  case SRT_NONE:
  case SRT_HOF: return u;
  case SRT_VECTOR:
    if (n.objSort == NOSORT) {
      llbug(message("sort_makeObj: Inconsistent vector reps:invalid objSort field"));
      return u;
    }
    return n.objSort;
  case SRT_TUPLE:
  case SRT_UNIONVAL:
    if (n.baseSort == NOSORT) {
      llbug(message("sort_makeObj: Inconsistent tuples or unionvals reps: invalid baseSort field"));
      return u;
    }
    return n.baseSort;
  default: {
    sortNode rec = newRecord(SRT_OBJ, sp(sp(s_underscore, n.name), sym("_Obj")));
    rec.baseSort = u;
    rec.mutable_ = true;
    rec.imported = true;
    rec.levels = n.levels;
    bool isNew;
    return commonMake(NULL, rec, &isNew);
  }
  }
}

sort sort_makePtr(ltoken t, sort s) {
  int k = kindOf(s);
  if (k == SRT_HOF || k == SRT_NONE) return s;
  /* The declarations that would go deeper are reported and made of no
  ** sort (typeExpr_applySort). */
  if (entryOf(s).levels >= SORT_MAXLEVELS) return NOSORT;
  if (k != SRT_ARRAY && k != SRT_STRUCT && k != SRT_UNION) s = sort_makeObj(s);
  sortNode rec = newRecord(SRT_PTR, sp(sp(s_underscore, entryOf(s).name), sym("_Ptr")));
  rec.baseSort = s;
  rec.levels = entryOf(s).levels + 1;
  bool isNew;
  sort p = commonMake(t, rec, &isNew);
  if (isNew) {
    sort a = sort_makeArr(t, s);
    declare(nameNode_copy(s_bracketName), {p}, a);
    declare(nameNode_copy(s_plusName), {p, INT_TOKEN}, p);
    declare(nameNode_copy(s_minusName), {p, INT_TOKEN}, p);
    declare(nameNode_copy(s_nilName), {}, p);
    declare(nameNode_copy(s_plusName), {INT_TOKEN, p}, p);
    declare(nameNode_copy(s_minusName), {p, p}, INT_TOKEN);
  }
  return p;
}

sort sort_makePtrN(sort s, int n) {
  if (n < 0) llbug(message("llassert failed: pointers >= 0"));
  for (int i = 0; i < n; i++) s = sort_makePtr(NULL, s);
  return s;
}

sort sort_makeArr(ltoken t, sort s) {
  int k = kindOf(s);
  if (k == SRT_HOF || k == SRT_NONE) return s;
  if (entryOf(s).levels >= SORT_MAXLEVELS) return NOSORT;
  if (k != SRT_ARRAY && k != SRT_STRUCT && k != SRT_UNION && k != SRT_OBJ) s = sort_makeObj(s);
  sortNode rec = newRecord(SRT_ARRAY, sp(sp(s_underscore, entryOf(s).name), sym("_Arr")));
  rec.baseSort = s;
  rec.mutable_ = true;
  rec.levels = entryOf(s).levels + 1;
  bool isNew;
  sort a = commonMake(t, rec, &isNew);
  if (isNew) {
    int d = 0;
    for (sort x = a; kindOf(x) == SRT_ARRAY && d < SORT_MAXLEVELS; x = entryOf(x).baseSort) d++;
    (void)sort_makeVec(t, a);
    declareArrayOps(s, a, d);
  }
  return a;
}

sort sort_makeVec(ltoken t, sort a) {
  int k = kindOf(a);
  if (k == SRT_HOF || k == SRT_NONE) return a;
  auto known = s_vectorOf.find(a);
  if (known != s_vectorOf.end() && kindOf(known->second) == SRT_VECTOR) return known->second;
  if (k != SRT_ARRAY) {
    llbug(message("sort_makeVec: only arrays can become vectors: given sort is %s", sort_kindName(k)));
  }
  if (entryOf(a).baseSort == NOSORT) llbug(message("sort_makeVec: arrays must have base (element) sort"));
  Valuing guard(a);
  if (!guard.ok) return NOSORT;
  makeHeldValues(a);
  sort e = sort_makeVal(entryOf(a).baseSort);
  /* Elements without a value (a type in error) make no vector. */
  if (e == NOSORT) return NOSORT;
  sortNode rec = newRecord(SRT_VECTOR, sp(sp(s_underscore, entryOf(e).name), sym("_Vec")));
  rec.baseSort = e;
  rec.objSort = a;
  rec.levels = entryOf(e).levels + 1;
  bool isNew;
  sort v = commonMake(t, rec, &isNew);
  if (isNew) {
    int d = 0;
    for (sort x = v; kindOf(x) == SRT_VECTOR && d < SORT_MAXLEVELS; x = entryOf(x).baseSort) d++;
    declareArrayOps(e, v, d);
  }
  if (k == SRT_ARRAY && kindOf(v) == SRT_VECTOR) s_vectorOf[a] = v;
  return v;
}

sort sort_makeVal(sort s) {
  sort r = s;
  for (int guard = 0; guard < 1000; guard++) {
    const sortNode &n = entryOf(r);
    if (n.kind == SRT_SYN) {
      r = n.baseSort;
      continue;
    }
    if (n.kind == SRT_OBJ) {
      if (n.baseSort == NOSORT) {
        llbug(message("sort_makeVal: expecting a base sort for Obj"));
        llerror_fatalBug(message("sort_makeVal: invalid return sort kind: %d", SRT_NONE));
      }
      r = n.baseSort;
    } else if (n.kind == SRT_ARRAY) {
      r = sort_makeVec(NULL, r);
    } else if (n.kind == SRT_STRUCT) {
      r = sort_makeTuple(NULL, r);
    } else if (n.kind == SRT_UNION) {
      r = sort_makeUnion(NULL, r);
    } else if (n.kind <= SRT_FIRST || n.kind >= SRT_LAST) {
      llbug(message("sort_makeVal: invalid sort kind"));
    }
    break;
  }
  /* A type in error has the no-sort, and so has its value (and a sort that
  ** holds itself, see valueOf). */
  return r;
}

sort sort_makeGlobal(sort s) {
  sort u = sort_getUnderlying(s);
  switch (kindOf(u)) {
  case SRT_VECTOR:
  case SRT_TUPLE:
  case SRT_UNIONVAL:
    llbug(message("sort_makeGlobal: can't make vectors, tuples, or unionvals global"));
    return u;
  case SRT_NONE:
  case SRT_HOF:
  case SRT_ARRAY:
  case SRT_STRUCT:
  case SRT_UNION: return u;
  default: return sort_makeObj(u);
  }
}

sort sort_makeFormal(sort s) {
  sort u = sort_getUnderlying(s);
  if (kindOf(u) == SRT_STRUCT) return sort_makeTuple(NULL, u);
  if (kindOf(u) == SRT_UNION) return sort_makeUnion(NULL, u);
  return u;
}

/* What a value of s holds by value: s with synonyms, objects, arrays,
** vectors and value sorts followed to what they stand for or hold (a
** pointer, an enumeration or a named sort holds nothing).  The walk stops
** after as many links as there are sorts. */
static sort heldAggregate(sort s) {
  for (size_t steps = 0; steps <= s_table.size(); steps++) {
    switch (kindOf(s)) {
    case SRT_SYN:
    case SRT_OBJ:
    case SRT_ARRAY:
    case SRT_VECTOR:
    case SRT_TUPLE:
    case SRT_UNIONVAL: s = entryOf(s).baseSort; break;
    case SRT_STRUCT:
    case SRT_UNION: return s;
    default: return NOSORT;
    }
  }
  return NOSORT;
}

/* target is a struct or union that has no members yet. */
bool sort_holds(sort s, sort target) {
  sort first = heldAggregate(s);
  if (first == NOSORT) return false;
  if (first == target) return true;
  if (s_closedAggregates.count(first) != 0) return false;
  /* Depth first over the aggregates held, with an explicit stack; on the
  ** way back an aggregate whose members are all closed (and which has
  ** members) becomes closed itself. */
  struct Frame {
    sort agg;
    smemberInfo next;
    bool closed;
  };
  std::vector<Frame> stack;
  std::unordered_set<sort> seen{first};
  stack.push_back({first, entryOf(first).members, entryOf(first).members != NULL});
  while (!stack.empty()) {
    Frame &f = stack.back();
    if (f.next == NULL) {
      sort done = f.agg;
      bool closed = f.closed;
      stack.pop_back();
      if (closed) s_closedAggregates.insert(done);
      else if (!stack.empty()) stack.back().closed = false;
      continue;
    }
    sort held = heldAggregate(f.next->sort_);
    f.next = f.next->next;
    if (held == NOSORT || s_closedAggregates.count(held) != 0) continue;
    if (held == target) return true;
    if (!seen.insert(held).second) {
      /* Met again: on the stack (a cycle) or not closed when it was
      ** left. */
      f.closed = false;
      continue;
    }
    smemberInfo ms = entryOf(held).members;
    stack.push_back({held, ms, ms != NULL});
  }
  return false;
}

bool sort_linksTo(sort from, sort target) {
  if (target == NOSORT) return false;
  std::vector<sort> todo{from};
  std::unordered_set<sort> seen;
  while (!todo.empty()) {
    sort s = todo.back();
    todo.pop_back();
    if (s == NOSORT || !seen.insert(s).second) continue;
    if (s == target) return true;
    todo.push_back(entryOf(s).baseSort);
    todo.push_back(entryOf(s).objSort);
  }
  return false;
}

std::vector<sortHeldCycle> sort_cutHeldCycles(const std::vector<sort> &roots) {
  /* Depth first over the aggregates held, with an explicit stack: a member
  ** that leads back to an aggregate still on the stack closes a cycle. */
  enum : char { UNSEEN, ON_STACK, DONE };
  std::unordered_map<sort, char> state;
  std::vector<sortHeldCycle> cut;
  struct Frame {
    sort agg;
    smemberInfo next;
  };
  std::vector<Frame> stack;
  for (sort root : roots) {
    int k = kindOf(root);
    if ((k != SRT_STRUCT && k != SRT_UNION) || state[root] != UNSEEN) continue;
    state[root] = ON_STACK;
    stack.push_back({root, entryOf(root).members});
    while (!stack.empty()) {
      Frame &f = stack.back();
      if (f.next == NULL) {
        state[f.agg] = DONE;
        stack.pop_back();
        continue;
      }
      smemberInfo m = f.next;
      f.next = m->next;
      sort held = heldAggregate(m->sort_);
      if (held == NOSORT) continue;
      char &st = state[held];
      if (st == ON_STACK) {
        cut.push_back({f.agg, m->name, held});
        m->sort_ = NOSORT;
      } else if (st == UNSEEN) {
        st = ON_STACK;
        stack.push_back({held, entryOf(held).members});
      }
    }
  }
  if (!cut.empty()) s_closedAggregates.clear();
  return cut;
}

sort sort_makeStructSort(ltoken tag) { return tagged(SRT_STRUCT, tag, "Struct", &s_structCount, 's'); }
sort sort_makeUnionSort(ltoken tag) { return tagged(SRT_UNION, tag, "Union", &s_unionCount, 'u'); }
sort sort_makeEnumSort(ltoken tag) { return tagged(SRT_ENUM, tag, "Enum", &s_enumCount, 'e'); }

static bool updateMembers(sort s, smemberInfo members) {
  if ((size_t)s >= s_table.size() || s == NOSORT || s_table[(size_t)s].members != NULL) {
    freeMembers(members);
    return false;
  }
  s_table[(size_t)s].members = members;
  return true;
}

bool sort_updateStr(sort s, smemberInfo members) {
  if (!updateMembers(s, members)) return false;
  (void)sort_makeTuple(NULL, s);
  declareFieldOps(s);
  return true;
}

bool sort_updateUnion(sort s, smemberInfo members) {
  if (!updateMembers(s, members)) return false;
  (void)sort_makeUnion(NULL, s);
  declareFieldOps(s);
  return true;
}

bool sort_updateEnum(sort s, smemberInfo members) {
  if (!updateMembers(s, members)) return false;
  for (smemberInfo m = entryOf(s).members; m != NULL; m = m->next) {
    declare(makeNameNodeId(nameToken(m->name)), {}, s);
  }
  declareSizeof(s);
  return true;
}

sort sort_makeTuple(ltoken t, sort s) {
  if (kindOf(s) != SRT_STRUCT) {
    llerror_fatalError(message("sort_makeTuple: Only structs can become tuples: given sort is %s", sort_kindName(kindOf(s))));
  }
  return valueOf(s, SRT_TUPLE, t, "_Tuple");
}

sort sort_makeUnion(ltoken t, sort s) {
  if (kindOf(s) != SRT_UNION) {
    llerror_fatalError(message("sort_makeUnion: only unions can become unionVals: given sort is: %s", sort_kindName(kindOf(s))));
  }
  return valueOf(s, SRT_UNIONVAL, t, "_UnionVal");
}

sort sort_makeHOFSort(sort result) {
  sortNode rec = newRecord(SRT_HOF, 0);
  rec.baseSort = result;
  rec.handle = (sort)s_table.size();
  cstring nm = message("_HOF_sort_%d", rec.handle);
  rec.name = sym(nm);
  cstring_free(nm);
  s_table.push_back(rec);
  s_byName[rec.name] = rec.handle;
  return rec.handle;
}

/* ------------------------------------------------------------------ */
/* Entries read from interface-symbol files                            */
/* ------------------------------------------------------------------ */

sort sort_importEntry(lsymbol name, int kind, sort base, lsymbol tag, bool mutable_, sort objSort,
                      smemberInfo members) {
  sortNode rec = newRecord(kind, name);
  rec.tag = tag;
  rec.realtag = true;
  rec.baseSort = base;
  rec.objSort = objSort;
  rec.members = members;
  rec.mutable_ = mutable_;
  if (kind == SRT_OBJ || kind == SRT_SYN) rec.levels = entryOf(base).levels;
  else if (kind == SRT_PTR || kind == SRT_ARRAY || kind == SRT_VECTOR) rec.levels = entryOf(base).levels + 1;
  sort found = sort_lookupName(name);
  if (found == NOSORT) return sortEnter(rec);
  sortNode &old = s_table[(size_t)found];
  if (old.kind != kind) {
    sortError(NULL, found, rec);
    freeMembers(rec.members);
    return found;
  }
  /* The same sort read again: the entry takes the record, its handle
  ** kept.  Members read again may differ from the first ones, so what
  ** was known of the aggregates they hold is forgotten. */
  if ((kind == SRT_STRUCT || kind == SRT_UNION) && !s_closedAggregates.empty()) s_closedAggregates.clear();
  if (old.members != rec.members) freeMembers(old.members);
  rec.handle = found;
  old = rec;
  return found;
}

sort sort_importAbstract(lsymbol name, bool mutable_, sort base) {
  sortNode rec = newRecord(mutable_ ? SRT_OBJ : SRT_PRIM, name);
  rec.abstract = true;
  rec.mutable_ = mutable_;
  rec.baseSort = base;
  sort found = sort_lookupName(name);
  if (found == NOSORT) return sortEnter(rec);
  if (s_table[(size_t)found].kind != rec.kind) sortError(NULL, found, rec);
  return found;
}

/* ------------------------------------------------------------------ */
/* Containers                                                          */
/* ------------------------------------------------------------------ */

sortList sortList_new(void) { return new s_sortList(); }
void sortList_addh(sortList l, sort s) {
  if (l != NULL) l->elements.push_back(s);
}
void sortList_reset(sortList l) {
  if (l != NULL) l->current = 0;
}
void sortList_advance(sortList l) {
  if (l == NULL) return;
  if (l->current >= (int)l->elements.size()) {
    llbug(message("llassert failed: s->current < s->nelements"));
    return;
  }
  l->current++;
}
sort sortList_current(sortList l) {
  if (l == NULL || l->current < 0 || l->current >= (int)l->elements.size()) {
    llbug(message("sortList_current: current out of range: %d (size: %d)", l == NULL ? 0 : l->current,
                  l == NULL ? 0 : (int)l->elements.size()));
    return NOSORT;
  }
  return l->elements[(size_t)l->current];
}
cstring sortList_unparse(sortList l) {
  if (l == NULL || l->elements.empty()) return NULL;
  std::string r;
  for (size_t i = 0; i < l->elements.size(); i++) {
    if (i > 0) r += ", ";
    r += nameText(l->elements[i]);
  }
  return cstring_copy(r.c_str());
}
void sortList_free(sortList l) { delete l; }

sortSet sortSet_new(void) {
  sortSet s = new s_sortSet();
  s->elements.reserve(8);
  return s;
}
sortSet sortSet_newSized(int n) {
  sortSet s = new s_sortSet();
  if (n > 0) s->elements.reserve((size_t)n);
  return s;
}
sortSet sortSet_copy(sortSet s) {
  sortSet r = sortSet_newSized(sortSet_size(s));
  if (s != NULL) {
    for (sort x : s->elements) (void)sortSet_insert(r, x);
  }
  return r;
}
bool sortSet_member(sortSet s, sort x) {
  if (s == NULL) return false;
  for (sort e : s->elements) {
    if (sort_equalRef(&e, &x)) return true;
  }
  return false;
}
bool sortSet_insert(sortSet s, sort x) {
  if (s == NULL) {
    llbug(message("llassert failed: sortSet_isDefined (s)"));
    return false;
  }
  if (sortSet_member(s, x)) return false;
  s->elements.push_back(x);
  return true;
}
sort sortSet_choose(sortSet s) {
  if (s == NULL || s->elements.empty()) {
    llbug(message("llassert failed: sortSet_isDefined (s) && s->entries > 0"));
    return NOSORT;
  }
  return s->elements[0];
}
int sortSet_size(sortSet s) { return s == NULL ? 0 : (int)s->elements.size(); }
cstring sortSet_unparseClean(sortSet s) {
  if (sortSet_size(s) == 0) return NULL;
  std::string r;
  for (size_t i = 0; i < s->elements.size(); i++) {
    if (i > 0) r += ", ";
    r += nameText(s->elements[i]);
  }
  return cstring_copy(r.c_str());
}
cstring sortSet_unparse(sortSet s) { return message("{ %q }", sortSet_unparseClean(s)); }
cstring sortSet_unparseOr(sortSet s) {
  int n = sortSet_size(s);
  if (n == 0) return NULL;
  std::string r;
  for (int i = 0; i < n; i++) {
    if (i > 0) r += i == n - 1 ? " or " : ", ";
    r += takeText(sort_unparse(s->elements[(size_t)i]));
  }
  return cstring_copy(r.c_str());
}
void sortSet_free(sortSet s) { delete s; }

sortSetList sortSetList_new(void) {
  sortSetList l = new s_sortSetList();
  l->elements.reserve(8);
  return l;
}
void sortSetList_addh(sortSetList l, sortSet s) {
  if (l != NULL) l->elements.push_back(s);
}
void sortSetList_reset(sortSetList l) {
  if (l != NULL) l->current = 0;
}
void sortSetList_advance(sortSetList l) {
  if (l != NULL) l->current++;
}
sortSet sortSetList_current(sortSetList l) {
  if (l == NULL || l->current < 0 || l->current >= (int)l->elements.size()) {
    llbug(message("sortSetList_current: current out of range: %d (size: %d)", l == NULL ? 0 : l->current,
                  l == NULL ? 0 : (int)l->elements.size()));
    return NULL;
  }
  return l->elements[(size_t)l->current];
}
sortSet sortSetList_head(sortSetList l) {
  if (l == NULL || l->elements.empty()) {
    llbug(message("llassert failed: s->nelements > 0"));
    return NULL;
  }
  return l->elements[0];
}
cstring sortSetList_unparse(sortSetList l) {
  std::string r = "[ ";
  if (l != NULL) {
    for (size_t i = 0; i < l->elements.size(); i++) {
      if (i > 0) r += ", ";
      r += takeText(sortSet_unparse(l->elements[i]));
    }
  }
  r += "]";
  return cstring_copy(r.c_str());
}
void sortSetList_free(sortSetList l) { delete l; }
