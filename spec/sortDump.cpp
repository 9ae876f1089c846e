/*
** sortDump.cpp: the sort section of interface-symbol files.
**
** Every sort of the table from handle 2 on is one line ("sort NAME KIND
** BASE OBJ", a word "nil" where a field has no value); a struct, union or
** enumeration is followed by one line per member and an end line.  The
** reader enters the sorts into the run's table; the members of a struct
** or union get their sorts once the whole section is read (a member's sort
** may come later in the table), and they come back in the reverse order of
** their lines.
*/
#include <cstdio>
#include <string>
#include <vector>

#include "basic.h"
#include "sort.h"
#include "abstract.h"
#include "context.h"
#include "cstring.h"
#include "declNodes.h"
#include "fileloc.h"
#include "kvitokens.h"
#include "kvsLines.h"
#include "llerror.h"
#include "message.h"
#include "symtable.h"

namespace {

const char *nameOf(sort s) { return sort_getName(s); }

const char *symText(lsymbol s) {
  const char *t = lsymbol_toChars(s);
  return t == NULL ? "" : t;
}

/* The member and end lines of an aggregate. */
void dumpMembers(FILE *f, const char *prefix, const sortNode &n, const char *memWord, const char *endWord) {
  for (smemberInfo m = n.members; m != NULL; m = m->next) {
    if (n.kind == SRT_ENUM) fprintf(f, "%ssort %s %s nil nil\n", prefix, symText(m->name), memWord);
    else fprintf(f, "%ssort %s %s %s nil\n", prefix, symText(m->name), memWord, nameOf(m->sort_));
  }
  fprintf(f, "%ssort %s nil nil nil\n", prefix, endWord);
}

/* The reader's state: the aggregates whose member lines are being read
** and their tag.  Cleared by the end line that completes each. */
/* Each kind's own tag: a damaged file's end line of one kind leaves the
** aggregate of another kind its tag. */
struct pendingAggregate {
  lsymbol name = 0;
  lsymbol tag = 0;
  smemberInfo members = NULL;
};
pendingAggregate s_struct, s_union, s_enum;

void freeMembers(smemberInfo m) {
  while (m != NULL) {
    smemberInfo next = m->next;
    sfree(m);
    m = next;
  }
}

void clearPending(pendingAggregate &p) {
  freeMembers(p.members);
  p.members = NULL;
  p.name = 0;
  p.tag = 0;
}

lsymbol sym(const std::string &s) { return kvs_symbol(s); }

/* One sort section being read. */
struct sectionReader : kvsSectionReader {
  std::vector<lsymbol> aggregates; /* structs and unions, in line order */

  ltoken tagToken(lsymbol tag) const {
    return ltoken_createFull(simpleId, tag, fileName, (unsigned int)tsource_lineNumber(source), 0);
  }

  void enterTag(lsymbol tag, int kind, sort s) {
    tagInfo ti = dnew(struct s_tagInfo);
    ti->id = tagToken(tag);
    ti->kind = kind;
    ti->imported = false;
    ti->sort_ = s;
    ti->content = NULL;
    (void)symtable_enterTag(g_symtab, ti);
  }

  /* A "str", "union" or "enum" line: a new pending aggregate. */
  void startAggregate(pendingAggregate &p, const std::string &tagWord, const char *kindWord, const char *kindLower,
                      bool listed) {
    if (p.name != 0 || p.members != NULL) {
      llerror_specPlainError(message("%q: %s non-null %s sort or non-empty member list", where(),
                                       kindLower[0] == 's' ? "unexpected" : "Unexpected",
                                       kindLower));
      clearPending(p);
    }
    if (tagWord == "nil") {
      llerror_fatalError(message("%s: %s missing tag.  Obsolete .kvs file, remove and rerun kvi.", fileName, kindWord));
    }
    p.tag = sym(tagWord);
    cstring name = message("_%s_%s", tagWord.c_str(), kindWord);
    p.name = lsymbol_fromChars(name);
    cstring_free(name);
    if (listed) aggregates.push_back(p.name);
  }

  void endStruct(pendingAggregate &p, int kind, int tagKind, int forwardKind, const char *what) {
    if (p.name == 0) {
      llerror_specPlainError(message("%q: Imported file contains unexpected null %s sort", where(), what));
    } else if (p.members != NULL) {
      sort s = sort_importEntry(p.name, kind, NOSORT, p.tag, kind == SRT_STRUCT, NOSORT, p.members);
      p.members = NULL;
      if (p.tag != 0) enterTag(p.tag, tagKind, s);
    } else if (p.tag != 0) {
      (void)makeForwardTagNode(forwardKind, tagToken(p.tag));
    }
    clearPending(p);
  }

  void endEnum(void) {
    if (s_enum.name != 0 && s_enum.members != NULL) {
      sort s = sort_importEntry(s_enum.name, SRT_ENUM, NOSORT, s_enum.tag, false, NOSORT, s_enum.members);
      s_enum.members = NULL;
      if (s_enum.tag != 0) enterTag(s_enum.tag, TAG_ENUM, s);
    } else {
      llerror_specPlainError(message("%q: unexpected null enum sort or empty member list", where()));
    }
    clearPending(s_enum);
  }

  void line(const char *whole, const char *text) {
    std::vector<kvsWord> w;
    if (kvs_startsWith(text, "sort")) w = kvs_words(text + 4);
    if (w.size() < 4) {
      llerror_specPlainError(
          message("%q: Imported file contains illegal sort declaration.   Skipping this line: \n%q\n", where(), kvs_piece(text)));
      return;
    }
    const std::string &w1 = w[0].text, &w2 = w[1].text, &w3 = w[2].text, &w4 = w[3].text;
    if (w1 == "nil") {
      /* A sort without a name could not be written again: the line is
      ** skipped. */
      llerror_specError(tok, message("Illegal sort declaration in import file: %s:\n%s", fileName, text));
      return;
    }
    lsymbol name = sym(w1);

    if (w2 == "primitive") {
      (void)sort_importEntry(mapping_lookup(renaming, name), SRT_PRIM, NOSORT, 0, false, NOSORT, NULL);
    } else if (w2 == "strMem") {
      smemberInfo m = smemberInfo_make(name, NOSORT, s_struct.members);
      m->sortName = sym(w3);
      s_struct.members = m;
    } else if (w1 == "strEnd") {
      endStruct(s_struct, SRT_STRUCT, TAG_STRUCT, TAG_FWDSTRUCT, "struct");
    } else if (w2 == "str") {
      startAggregate(s_struct, w3, "Struct", "struct", true);
    } else if (w2 == "enumMem") {
      smemberInfo m = smemberInfo_make(name, NOSORT, s_enum.members);
      m->sortName = s_enum.name;
      s_enum.members = m;
    } else if (w1 == "enumEnd") {
      endEnum();
    } else if (w2 == "enum") {
      startAggregate(s_enum, w3, "Enum", "enum", false);
    } else if (w2 == "unionMem") {
      smemberInfo m = smemberInfo_make(name, NOSORT, s_union.members);
      m->sortName = sym(w3);
      s_union.members = m;
    } else if (w1 == "unionEnd") {
      endStruct(s_union, SRT_UNION, TAG_UNION, TAG_FWDUNION, "union");
    } else if (w2 == "union") {
      startAggregate(s_union, w3, "Union", "union", true);
    } else if (w2 == "immutable") {
      (void)sort_importAbstract(name, false, NOSORT);
    } else if (w2 == "hof") {
      (void)sort_importEntry(name, SRT_HOF, NOSORT, 0, false, NOSORT, NULL);
    } else {
      sort base = renamed(w3);
      if (base == NOSORT) {
        /* The column counts from the start of the whole line. */
        size_t col = (size_t)(text - whole) + 4 + w[2].col;
        llerror_specPlainError(message("%q: Imported file contains unknown base sort: %s",
                                       fileloc_formatLineCol(fileName, tsource_lineNumber(source), (int)col),
                                       w3.c_str()));
        return;
      }
      static const struct {
        const char *word;
        int kind;
      } kinds[] = {{"vec", SRT_VECTOR}, {"synonym", SRT_SYN}, {"mutable", SRT_OBJ}, {"obj", SRT_OBJ},
                   {"ptr", SRT_PTR},    {"arr", SRT_ARRAY},   {"tup", SRT_TUPLE},   {"unionval", SRT_UNIONVAL}};
      int kind = SRT_NONE;
      for (const auto &k : kinds)
        if (w2 == k.word) kind = k.kind;
      if (kind == SRT_NONE) {
        llerror_specPlainError(message("Unhandled: %s", w2.c_str()));
        return;
      }
      sort obj = NOSORT;
      if (kind == SRT_VECTOR) {
        obj = renamed(w4);
        if (obj == NOSORT) {
          size_t col = (size_t)(text - whole) + 4 + w[3].col;
          llerror_specPlainError(message("%q: Imported file contains unknown base sort: %s",
                                         fileloc_formatLineCol(fileName, tsource_lineNumber(source), (int)col),
                                         w4.c_str()));
          return;
        }
      }
      /* A line that overwrites a sort known before may not make it its own
      ** base, directly or through the sorts it is built from: every walk
      ** along the bases would go round for ever.  (A line that gives the
      ** sort the bases it has, as a file read again does, changes nothing.) */
      sort old = sort_lookupName(name);
      sortNode was = sort_quietLookup(old);
      if (w2 != "mutable" && old != NOSORT && was.kind == kind && (was.baseSort != base || was.objSort != obj) &&
          (sort_linksTo(base, old) || sort_linksTo(obj, old))) {
        llerror_specPlainError(
            message("%q: Imported file contains circular sort declaration.  Skipping this line: \n%q\n", where(), kvs_piece(text)));
        return;
      }
      /* A struct's or union's value sort has the tag of its aggregate, as
      ** where the file was written: its text is then the tag, not the
      ** members spelt out at every level they are held at. */
      lsymbol tag = 0;
      if ((kind == SRT_TUPLE && sort_quietLookup(base).kind == SRT_STRUCT) || (kind == SRT_UNIONVAL && sort_quietLookup(base).kind == SRT_UNION)) {
        tag = sort_quietLookup(base).tag;
      }
      if (w2 == "mutable") (void)sort_importAbstract(name, true, base);
      else (void)sort_importEntry(name, kind, base, tag, kind == SRT_OBJ || kind == SRT_ARRAY, obj, NULL);
    }
  }

  /* The members of the structs and unions read get their sorts; a member
  ** whose sort would make an aggregate hold itself keeps none. */
  void resolveMembers(void) {
    std::vector<sort> read;
    for (lsymbol a : aggregates) {
      sort s = sort_lookupName(a);
      sortNode n = sort_quietLookup(s);
      if (s == NOSORT) n.kind = SRT_NONE;
      switch (n.kind) {
      case SRT_STRUCT:
      case SRT_UNION:
        read.push_back(s);
        for (smemberInfo m = n.members; m != NULL; m = m->next) {
          m->sort_ = sort_lookupName(mapping_lookup(renaming, m->sortName));
          if (m->sort_ == NOSORT) {
            llerror_specPlainError(
                message("%s: member %s of %s has unknown sort\n", fileName, symText(m->name), symText(a)));
          }
        }
        break;
      case SRT_TUPLE:
      case SRT_UNIONVAL: break;
      default:
        llerror_specPlainError(
            message("%s: %s has unexpected sort kind %s", fileName, symText(a), sort_kindName(n.kind)));
      }
    }
    for (const sortHeldCycle &c : sort_cutHeldCycles(read)) {
      llerror_specPlainError(message("%s: member %s of %s makes %s contain itself", fileName, symText(c.member),
                                     nameOf(c.holder), nameOf(c.held)));
    }
  }
};

} // namespace

void sort_dump(FILE *f, bool forImport) {
  const char *prefix = forImport ? "%KVI" : "";
  fputs("%KVISortTable\n", f);
  for (sort s = 2; s < sort_tableSize(); s++) {
    sortNode n = sort_quietLookup(s);
    if (n.kind == SRT_NONE) continue;
    fputs(prefix, f);
    if (n.name == 0) {
      llbug(message("Invalid sort in sort_dump: sort %d; sortname: %s.  This may result from using .kvs files "
                    "produced by an old version of Garvek.  Remove the .kvs files, and rerun Garvek.",
                    s, symText(n.name)));
      fputs("sort _error_ ", f);
    } else {
      fprintf(f, "sort %s ", symText(n.name));
    }
    if (!forImport && !n.export_) fputs("private ", f);
    const char *base = nameOf(n.baseSort);
    switch (n.kind) {
    case SRT_HOF: fputs("hof nil nil\n", f); break;
    case SRT_PRIM: fputs(n.abstract ? "immutable nil nil\n" : "primitive nil nil\n", f); break;
    case SRT_SYN: fprintf(f, "synonym %s nil\n", base); break;
    case SRT_PTR: fprintf(f, "ptr %s nil\n", base); break;
    case SRT_OBJ: fprintf(f, "%s %s nil\n", n.abstract ? "mutable" : "obj", base); break;
    case SRT_ARRAY: fprintf(f, "arr %s nil\n", base); break;
    case SRT_VECTOR: fprintf(f, "vec %s %s\n", base, nameOf(n.objSort)); break;
    case SRT_TUPLE: fprintf(f, "tup %s nil\n", base); break;
    case SRT_UNIONVAL: fprintf(f, "unionval %s nil\n", base); break;
    case SRT_STRUCT:
    case SRT_UNION:
    case SRT_ENUM: {
      static const char *const words[3][4] = {{"str", "strMem", "strEnd", "Struct has no tag"},
                                              {"union", "unionMem", "unionEnd", "Union has no tag"},
                                              {"enum", "enumMem", "enumEnd", "Enum has no tag"}};
      const char *const *w = words[n.kind == SRT_STRUCT ? 0 : n.kind == SRT_UNION ? 1 : 2];
      if (n.tag == 0) llbug(cstring_copy(w[3]));
      fprintf(f, "%s %s nil\n", w[0], n.tag == 0 ? "nil" : symText(n.tag));
      dumpMembers(f, prefix, n, w[1], w[2]);
      break;
    }
    default:
      llbug(message("sort_dump: unexpected sort: %d", n.kind));
      fputc('\n', f);
    }
  }
  fputs("%KVISortTableEnd\n", f);
}

void sort_import(tsource source, ltoken tok, mapping renaming) {
  sectionReader r{{source, tok, renaming, tsource_getName(source)}, {}};
  if (r.fileName == NULL) r.fileName = "";
  char *line = kvs_lineDue(source, tok, "%KVISortTable");
  if (!kvs_startsWith(line, "%KVISortTable")) {
    llerror_specFatal(tok, message("Expecting \"%%KVISortTable\" line in import file %s:\n%q", r.fileName, kvs_piece(line)));
  }
  for (;;) {
    line = kvs_lineDue(source, tok, "%KVISortTableEnd");
    if (kvs_startsWith(line, "%KVISortTableEnd")) break;
    if (!kvs_startsWith(line, "%KVI")) {
      llerror_specFatal(tok, message("Expecting '%%KVI' prefix in import file %s:\n%q\n", r.fileName, kvs_piece(line)));
    }
    r.line(line, line + 4);
  }
  r.resolveMembers();
}

void sort_resetImport(void) {
  clearPending(s_struct);
  clearPending(s_union);
  clearPending(s_enum);
}
