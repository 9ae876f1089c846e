/*
** symtableDump.cpp: the symbol-table section of interface-symbol files.
**
** The operators (one line per signature) and tags in the order of the
** table's hash chains, then the exported functions (each followed by its
** globals line), types, constants and variables.  The reader enters what
** it reads into the spec symbol table, in import mode, and the declared
** names into the C symbol table (of unknown C type) where C does not know
** them yet.  Operator and function lines are read with the signature
** grammar.
*/
#include <cstdio>
#include <string>
#include <vector>

#include "basic.h"
#include "symtable.h"
#include "abstract.h"
#include "context.h"
#include "cstring.h"
#include "ctype.h"
#include "fileloc.h"
#include "kvitokens.h"
#include "kvsLines.h"
#include "llerror.h"
#include "message.h"
#include "nodeLists.h"
#include "sort.h"
#include "traits.h"
#include "typeIdSet.h"
#include "uentry.h"
#include "usymtab.h"
#include "usymtabInterface.h"

namespace {

const char *symText(lsymbol s) {
  const char *t = lsymbol_toChars(s);
  return t == NULL ? "" : t;
}

const char *tokText(ltoken t) { return symText(ltoken_getText(t)); }

std::string take(cstring s) {
  std::string r = s == NULL ? "" : s;
  cstring_free(s);
  return r;
}

struct dumpTarget {
  FILE *f;
  const char *prefix;
};

void dumpHashed(opInfo op, tagInfo tag, void *closure) {
  dumpTarget *d = (dumpTarget *)closure;
  if (op != NULL) {
    std::string name = take(nameNode_unparse(op->name));
    for (int i = 0; i < sigNodeSet_size(op->signatures); i++) {
      std::string sig = take(sigNode_unparse(op->signatures->elements[(size_t)i]));
      fprintf(d->f, "%sop %s %s\n", d->prefix, name.c_str(), sig.c_str());
    }
    return;
  }
  if (tag == NULL || tag->id == NULL) return;
  const char *word;
  switch (tag->kind) {
  case TAG_ENUM: word = "enum"; break;
  case TAG_STRUCT:
  case TAG_FWDSTRUCT: word = "struct"; break;
  case TAG_UNION:
  case TAG_FWDUNION: word = "union"; break;
  default: llerror_impossible(__FILE__, __LINE__, "tag kind");
  }
  fprintf(d->f, "%stag %s %s\n", d->prefix, tokText(tag->id), word);
}

std::string globalsText(pairNodeList globals) {
  std::string r;
  if (globals != NULL) {
    for (pairNode p : globals->elements) {
      r += sort_getName(p->sort_);
      r += " ";
      r += tokText(p->tok);
      r += "; ";
    }
  }
  return r;
}

/* The reader's pending function: read from a "fcn" line, entered when its
** "fcnGlobals" line follows. */
fcnInfo s_pending = NULL;

void freePairs(pairNodeList l) {
  if (l == NULL) return;
  for (pairNode p : l->elements) ltoken_free(p->tok);
  pairNodeList_free(l);
}

void freeFcnInfo(fcnInfo fi) {
  if (fi == NULL) return;
  ltoken_free(fi->id);
  sortSigNode_free(fi->signature);
  freePairs(fi->globals);
  sfree(fi);
}

lsymbol sym(const std::string &s) { return kvs_symbol(s); }

/* One symbol-table section being read. */
struct sectionReader : kvsSectionReader {
  fileloc loc = NULL; /* the line's location, for the C entries */
  const char *whole = NULL; /* the line being read, with its prefix */
  /* A function whose C entry waits for the clauses a later line may give,
  ** at its own line's location; a variable whose C entry this file made. */
  std::string deferredFcn;
  fileloc deferredLoc = NULL;
  std::string madeVar;
  fileloc madeVarLoc = NULL;

  ~sectionReader() {
    fileloc_free(deferredLoc);
    fileloc_free(madeVarLoc);
  }

  /* The waiting function gets an entry without clauses, as a file of an
  ** older version declares it. */
  void flushDeferred(void) {
    if (!deferredFcn.empty() && !usymtab_existsGlob(deferredFcn.c_str())) {
      usymtab_supGlobalEntry(uentry_makeFunction(deferredFcn.c_str(), ctype_unknown, typeIdSet_emptySet(), NULL,
                                                 NULL, deferredLoc, false));
    }
    deferredFcn.clear();
    fileloc_free(deferredLoc);
    deferredLoc = NULL;
  }

  /* "NAME TEXT" of an entry line: the name, and the text after it. */
  static bool entryParts(const char *text, std::string &name, const char **rest) {
    while (*text == ' ' || *text == '\t') text++;
    const char *end = text;
    while (*end != '\0' && *end != ' ' && *end != '\t') end++;
    if (end == text || *end == '\0') return false;
    name.assign(text, (size_t)(end - text));
    while (*end == ' ' || *end == '\t') end++;
    *rest = end;
    return true;
  }

  /* An entry line is read whole even when its entry is not made (a
  ** specification read in this run declared the name already): damage is
  ** reported either way. */
  void entryFcnLine(const char *line, const char *text) {
    std::string name;
    const char *rest = NULL;
    bool read = entryParts(text, name, &rest);
    if (read) {
      /* An entry declared before (by a specification read in this run)
      ** stays as it is. */
      bool enter = name == deferredFcn && !usymtab_existsGlob(name.c_str());
      read = kvsEntryFunction(name.c_str(), rest, enter ? deferredLoc : loc, enter);
    }
    if (!read) {
      llerror_specPlainError(message("%q: illegal function entry.  Skipping this line:\n%q", where(), kvs_piece(line)));
    }
    flushDeferred();
  }

  void entryVarLine(const char *line, const char *text) {
    std::string name;
    const char *rest = NULL;
    bool read = entryParts(text, name, &rest);
    if (read) {
      bool enter = name == madeVar;
      read = kvsEntryVariable(name.c_str(), rest, enter ? madeVarLoc : loc, enter);
    }
    if (!read) {
      llerror_specPlainError(message("%q: illegal variable entry.  Skipping this line:\n%q", where(), kvs_piece(line)));
    }
    clearMadeVar();
  }

  void clearMadeVar(void) {
    madeVar.clear();
    fileloc_free(madeVarLoc);
    madeVarLoc = NULL;
  }

  cstring whereCol(size_t col) const { return fileloc_formatLineCol(fileName, lineNo(), (int)col); }

  ltoken lineToken(int code, const std::string &name) const {
    return ltoken_createFull(code, sym(name), fileName, (unsigned int)lineNo(), 0);
  }


  /* Parses the text of an operator or function line; its domain sorts
  ** renamed. */
  fyxOp parse(const char *text) const {
    std::string withNewline = std::string(text) + "\n";
    /* A text the grammar rejects is reported at its place in the file. */
    opLinePlace place = {fileName, lineNo(), whole == NULL ? 0 : (unsigned int)(text - whole)};
    fyxOp op = parseOpLine(withNewline.c_str(), &place);
    if (op != NULL && op->signature != NULL) {
      ltokenList d = op->signature->domain;
      for (int i = 0; i < ltokenList_size(d); i++) {
        ltoken t = d->elements[(size_t)i];
        ltoken_setText(t, mapping_lookup(renaming, ltoken_getText(t)));
      }
    }
    return op;
  }

  static void freeOp(fyxOp op) {
    if (op == NULL) return;
    sigNode_free(op->signature);
    fyxOp_free(op);
  }

  void opLine(const char *line, const char *text) {
    fyxOp op = parse(text);
    if (op == NULL) {
      llerror_specPlainError(
          message("%q: Imported file contains illegal operator declaration:\n skipping this line: %q", where(), kvs_piece(line)));
      return;
    }
    (void)symtable_enterOp(g_symtab, nameNode_copy(op->name), sigNode_copy(op->signature));
    freeOp(op);
  }

  void typeLine(const char *line, const char *fields, size_t fieldsCol) {
    std::vector<kvsWord> w = kvs_words(fields);
    if (w.size() < 3) {
      llerror_specPlainError(message("%q: illegal type declaration:\n skipping this line: %q", where(), kvs_piece(line)));
      return;
    }
    sort s = renamed(w[1].text);
    if (s == NOSORT) {
      llerror_specPlainError(message("%q: Imported files contains unknown base sort", whereCol(fieldsCol + w[1].col)));
      return;
    }
    typeInfo ti = dnew(struct s_typeInfo);
    ti->id = lineToken(LLT_TYPEDEF_NAME, w[0].text);
    ti->basedOn = s;
    const std::string &kind = w[2].text;
    ti->abstract = kind != "exposed";
    ti->modifiable = kind == "exposed" || kind == "mutable";
    ti->export_ = true;
    const char *name = w[0].text.c_str();
    if (!usymtab_existsGlobAny(name)) {
      int mut = ti->abstract ? (ti->modifiable ? YES : NO) : MAYBE;
      uentry e = uentry_makeDatatype(name, ctype_unknown, mut, ti->abstract ? YES : NO, loc);
      if (ti->abstract) (void)usymtab_supAbstractTypeEntry(e);
      else (void)usymtab_supTypeEntry(e);
    }
    symtable_enterType(g_symtab, ti);
  }

  void varLine(const char *line, const char *fields, size_t fieldsCol, int kind) {
    std::vector<kvsWord> w = kvs_words(fields);
    if (w.size() < 2) {
      if (kind == VRK_VAR) {
        llerror_specPlainError(
            message("%q: Imported file contains illegal variable declaration.  Skipping this line.", where()));
      } else if (kind == VRK_CONST) {
        llerror_specPlainError(message("%q: Imported file contains illegal constant declaration: %q", where(), kvs_piece(line)));
      } else {
        llerror_specPlainError(message("%q: Illegal enum constant declaration.  Skipping this line:\n%q", where(), kvs_piece(line)));
      }
      return;
    }
    sort s = renamed(w[1].text);
    if (s == NOSORT) {
      if (kind == VRK_ENUM) llerror_specPlainError(message("%q: unknown base sort\n", whereCol(fieldsCol + w[1].col)));
      else llerror_specPlainError(message("%q: Imported file contains unknown base sort", whereCol(fieldsCol + w[1].col)));
      return;
    }
    struct s_varInfo v = {};
    v.id = lineToken(simpleId, w[0].text);
    v.sort_ = s;
    v.kind = kind;
    v.export_ = true;
    (void)symtable_enterVar(g_symtab, &v);
    ltoken_free(v.id);
    const char *name = w[0].text.c_str();
    if (kind == VRK_VAR) {
      if (!usymtab_existsGlob(name)) {
        /* Entered with its storage, as a specification read in this run
        ** enters it: the globals lists of later functions name it. */
        (void)usymtab_supEntrySref(uentry_makeVariableLoc(name, ctype_unknown, loc, false));
        clearMadeVar();
        madeVar = name;
        madeVarLoc = fileloc_copy(loc);
      }
    } else if (kind == VRK_CONST) {
      if (!usymtab_existsGlob(name)) usymtab_supGlobalEntry(uentry_makeConstant(name, ctype_unknown, loc));
    } else if (!usymtab_exists(name)) {
      usymtab_supGlobalEntry(uentry_makeConstant(name, ctype_unknown, loc));
    }
  }

  /* The next word of text from *p on (as a scanf "%s" reads it), *p moved
  ** past it; false when only white space is left. */
  static bool nextWord(const char **p, std::string &word) {
    const char *s = *p;
    while (*s != '\0' && isspace((unsigned char)*s)) s++;
    if (*s == '\0') return false;
    const char *start = s;
    while (*s != '\0' && !isspace((unsigned char)*s)) s++;
    word.assign(start, (size_t)(s - start));
    *p = s;
    return true;
  }

  /* The global pairs of a globals text: "SORT NAME; " repeated.  Each pair
  ** reads only its own two words, so a long list costs its length. */
  pairNodeList globalPairs(const char *text) const {
    pairNodeList pairs = pairNodeList_new();
    const char *rest = text;
    std::string sortName, var;
    for (;;) {
      const char *p = rest;
      while (*p == ' ' || *p == '\t') p++;
      if (*p == '\0' || *p == '\n') break;
      p = rest;
      if (!nextWord(&p, sortName) || !nextWord(&p, var)) {
        llerror_specPlainError(message(
            "%q: Imported file contains illegal function global declaration.\nSkipping rest of the line: %s (%s)",
            where(), text, rest));
        break;
      }
      /* The name ends at its ';'. */
      var = var.substr(0, var.find(';'));
      pairNode pr = dnew(struct s_pairNode);
      pr->sort_ = sort_makeSortNoOps(NULL, sym(sortName));
      pr->tok = ltoken_create(NOTTOKEN, sym(var));
      pairs = pairNodeList_add(pairs, pr);
      const char *semi = strchr(rest, ';');
      if (semi == NULL) break;
      rest = semi + 1;
    }
    return pairs;
  }

  void fcnGlobalsLine(const char *line, const char *text) {
    pairNodeList pairs = globalPairs(text);
    if (s_pending == NULL) {
      llerror_specPlainError(message("%q: Unexpected function globals.  Skipping this line: \n%q", where(), kvs_piece(line)));
      freePairs(pairs);
      return;
    }
    freePairs(s_pending->globals);
    s_pending->globals = pairs;
    fcnInfo fi = s_pending;
    s_pending = NULL;
    (void)symtable_enterFct(g_symtab, fi);
  }

  void fcnLine(const char *line, const char *text) {
    if (s_pending != NULL) {
      llerror_specPlainError(message("%q: illegal function declaration.  Skipping this line:\n%q", where(), kvs_piece(line)));
      return;
    }
    fyxOp op = parse(text);
    if (op == NULL) {
      llerror_specPlainError(message("%q: illegal function declaration: %q", where(), kvs_piece(line)));
      return;
    }
    if (op->name == NULL || !op->name->isOpId || op->signature == NULL) {
      llerror_specPlainError(message("%q: unexpected function name: %q", where(), kvs_piece(line)));
      freeOp(op);
      return;
    }
    sigNode sig = op->signature;
    fcnInfo fi = dnew(struct s_fcnInfo);
    fi->id = ltoken_copy(op->name->content.opid);
    fi->export_ = true;
    sortSigNode ss = dnew(struct s_sortSigNode);
    ss->tok = ltoken_copy(sig->tok);
    ss->domain = sortList_new();
    for (int i = 0; i < ltokenList_size(sig->domain); i++) {
      ltoken t = sig->domain->elements[(size_t)i];
      sortList_addh(ss->domain, sort_makeSortNoOps(t, ltoken_getText(t)));
    }
    ss->range = sort_makeSortNoOps(sig->range, ltoken_getText(sig->range));
    ss->key = sig->key;
    fi->signature = ss;
    fi->globals = pairNodeList_new();
    s_pending = fi;
    const char *name = tokText(fi->id);
    if (!usymtab_existsGlob(name)) {
      deferredFcn = name;
      deferredLoc = fileloc_copy(loc);
    }
    freeOp(op);
  }

  /* "NAME TYPE": an iterator and its parameters (a file of an older
  ** version has no such lines).  A line that does not read whole is
  ** skipped, as other damaged lines are. */
  void iterLine(const char *line, const char *text) {
    std::string name;
    const char *rest = NULL;
    bool read = entryParts(text, name, &rest);
    if (read) read = kvsEntryIterator(name.c_str(), rest, loc, true);
    if (!read) {
      llerror_specPlainError(message("%q: illegal iterator declaration.  Skipping this line:\n%q", where(), kvs_piece(line)));
    }
  }

  void line(const char *wholeLine, const char *text) {
    size_t col = (size_t)(text - wholeLine);
    whole = wholeLine;
    loc = fileloc_createImport(fileName, lineNo());
    bool entryLine = kvs_startsWith(text, "entryFcn") || kvs_startsWith(text, "entryVar");
    if (!entryLine) clearMadeVar();
    if (!entryLine && !kvs_startsWith(text, "fcnGlobals")) flushDeferred();
    if (kvs_startsWith(text, "entryFcn")) {
      entryFcnLine(text, kvs_after(text, "entryFcn"));
    } else if (kvs_startsWith(text, "entryVar")) {
      entryVarLine(text, kvs_after(text, "entryVar"));
    } else if (kvs_startsWith(text, "op")) {
      opLine(text, kvs_after(text, "op"));
    } else if (kvs_startsWith(text, "type")) {
      typeLine(text, text + 4, col + 4);
    } else if (kvs_startsWith(text, "var")) {
      varLine(text, text + 3, col + 3, VRK_VAR);
    } else if (kvs_startsWith(text, "const")) {
      varLine(text, text + 5, col + 5, VRK_CONST);
    } else if (kvs_startsWith(text, "enumConst")) {
      varLine(text, text + 9, col + 9, VRK_ENUM);
    } else if (kvs_startsWith(text, "fcnGlobals")) {
      fcnGlobalsLine(text, kvs_after(text, "fcnGlobals"));
    } else if (kvs_startsWith(text, "fcn")) {
      fcnLine(text, kvs_after(text, "fcn"));
    } else if (kvs_startsWith(text, "iter")) {
      iterLine(text, kvs_after(text, "iter"));
    } else if (kvs_startsWith(text, "tag")) {
      /* Tags come from the sort section. */
    } else {
      llerror_specPlainError(message("%q: Unknown symbol declaration.  Skipping this line:\n%q", where(), kvs_piece(text)));
    }
    fileloc_free(loc);
    loc = NULL;
    whole = NULL;
  }
};

} // namespace

void symtable_dump(symtable t, FILE *f, bool forImport) {
  const char *prefix = forImport ? "%KVI" : "";
  fputs("%KVISymbolTable\n", f);
  dumpTarget target{f, prefix};
  symtable_forEachHashed(t, dumpHashed, &target);
  for (int i = 1; i < symtable_size(t); i++) {
    void *info = symtable_entryInfo(t, i);
    switch (symtable_entryKind(t, i)) {
    case SYK_FCN: {
      fcnInfo fi = (fcnInfo)info;
      /* A function without a signature has no line that could be read. */
      if (fi->signature == NULL) break;
      if (!forImport && !fi->export_) fputs("spec ", f);
      std::string sig = take(sortSigNode_unparse(fi->signature));
      fprintf(f, "%sfcn %s %s \n", prefix, tokText(fi->id), sig.c_str());
      fprintf(f, "%%KVIfcnGlobals %s\n", globalsText(fi->globals).c_str());
      if (forImport) {
        std::string entry = kvsEntryText(tokText(fi->id));
        if (!entry.empty()) fprintf(f, "%%KVIentryFcn %s %s\n", tokText(fi->id), entry.c_str());
      }
      break;
    }
    case SYK_SCOPE: {
      if (forImport) break;
      static const char *const scopes[] = {"Global scope\n", "Function scope\n", "Quantifier scope\n",
                                           "Claim scope\n", "Abstract type scope\n"};
      int kind = ((scopeInfo)info)->kind;
      if (kind >= SPE_GLOBAL && kind < SPE_FILEMARK) fputs(scopes[kind], f);
      break;
    }
    case SYK_TYPE: {
      typeInfo ti = (typeInfo)info;
      /* A library type is the loaded library's, not the module's. */
      if (forImport && ti->fromLibrary) break;
      if (!forImport && !ti->export_) fputs("spec ", f);
      const char *kind = !ti->abstract ? "exposed" : ti->modifiable ? "mutable" : "immutable";
      fprintf(f, "%stype %s %s %s\n", prefix, tokText(ti->id), sort_getName(ti->basedOn), kind);
      break;
    }
    case SYK_VAR: {
      varInfo vi = (varInfo)info;
      static const char *const words[] = {"const", "enumConst", "var", "local", "global", "let", "param", "quant"};
      if (vi->kind < VRK_CONST || vi->kind > VRK_QUANT) llerror_impossible(__FILE__, __LINE__, "variable kind");
      if (vi->kind > VRK_VAR) {
        if (!forImport) fprintf(f, "%s %s %s\n", words[vi->kind], tokText(vi->id), sort_getName(vi->sort_));
        break;
      }
      /* A library variable is the loaded library's, not the module's. */
      if (forImport && vi->fromLibrary) break;
      if (!forImport && !vi->export_) fputs("spec ", f);
      fprintf(f, "%s%s %s %s\n", prefix, words[vi->kind], tokText(vi->id), sort_getName(vi->sort_));
      if (forImport && vi->kind == VRK_VAR) {
        std::string entry = kvsEntryText(tokText(vi->id));
        if (!entry.empty()) fprintf(f, "%%KVIentryVar %s %s\n", tokText(vi->id), entry.c_str());
      }
      break;
    }
    default: break;
    }
  }
  /* The iterators, after the types their parameters name. */
  if (forImport) {
    for (const std::string &name : kvsIterators()) {
      std::string text = kvsIterText(name.c_str());
      if (!text.empty()) fprintf(f, "%%KVIiter %s %s\n", name.c_str(), text.c_str());
    }
  }
  fputs("%KVISymbolTableEnd\n", f);
}

void symtable_import(tsource source, ltoken tok, mapping renaming) {
  sectionReader r{{source, tok, renaming, tsource_getName(source)}};
  if (r.fileName == NULL) r.fileName = "";
  char *line = kvs_lineDue(source, tok, "%KVISymbolTable");
  if (!kvs_startsWith(line, "%KVISymbolTable")) {
    llerror_specFatal(tok, message("Expecting '%%KVISymbolTable' line in import file %s:\n%q\n", r.fileName, kvs_piece(line)));
  }
  symtable_setImportMode(g_symtab, true);
  for (;;) {
    line = kvs_lineDue(source, tok, "%KVISymbolTableEnd");
    if (kvs_startsWith(line, "%KVISymbolTableEnd")) break;
    if (!kvs_startsWith(line, "%KVI")) {
      llerror_specFatal(tok, message("Expecting '%%KVI' prefix in import file %s:\n%q\n", r.fileName, kvs_piece(line)));
    }
    r.line(line, line + 4);
  }
  r.flushDeferred();
  symtable_setImportMode(g_symtab, false);
  /* A function whose globals line never came is not entered, nor carried
  ** into the next file read. */
  symtable_resetImport();
}

void symtable_resetImport(void) {
  freeFcnInfo(s_pending);
  s_pending = NULL;
}
