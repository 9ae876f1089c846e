/*
** kvh.cpp: generated headers of specifications.
*/
#include "basic.h"
#include "kvh.h"
#include <cerrno>
#include <cstdio>
#include <map>
#include <algorithm>
#include <string>
#include <vector>
#include "context.h"
#include "cstring.h"
#include "llerror.h"
#include "llmain.h"
#include "message.h"
#include "nodeLists.h"
#include "osd.h"
#include "qualList.h"
#include "source.h"

namespace {

struct kvhState {
  bool on;          /* a header is being made for the current file */
  std::string base; /* the file's root name: the header lies in the current directory */
  FILE *f;          /* the open scratch file, or NULL */
};

kvhState KvhFile = {false, std::string(), NULL};
/* Only the first scratch file that cannot be opened in a run is reported. */
bool s_scratchFailureReported = false;
/* The headers begun in this run, each with the specification it is for:
** headers lie in the current directory, so two specifications of one name
** in two folders would write the same one. */
std::map<std::string, std::string> s_headersMade;

std::string scratchName(void) { return KvhFile.base + ".kvh_tmp"; }

std::string take(cstring s) {
  std::string r = s == NULL ? std::string() : std::string(s);
  cstring_free(s);
  return r;
}

const char *tokText(ltoken t) {
  const char *s = ltoken_getRawTextChars(t);
  return s == NULL ? "" : s;
}

std::string declaratorText(typeExpr x) {
  if (x == NULL) return "?";
  llassert(x->wrapped < 100);
  std::string body;
  switch (x->kind) {
  case TEXPR_BASE: body = tokText(x->content.base); break;
  case TEXPR_PTR: body = "*" + declaratorText(x->content.pointer); break;
  case TEXPR_ARRAY:
    body = declaratorText(x->content.array.elementtype) + "[" + take(termNode_unparse(x->content.array.size)) + "]";
    break;
  case TEXPR_FCN:
    body = declaratorText(x->content.function.returns) + " (" +
           take(paramNodeList_unparseComments(x->content.function.args)) + ")";
    break;
  default: BADDEFAULT;
  }
  size_t n = x->wrapped > 0 ? (size_t)x->wrapped : 0;
  return std::string(n, '(') + body + std::string(n, ')');
}

std::string declaratorText(declaratorNode d) { return declaratorText(d == NULL ? NULL : d->type); }

std::string typeText(kviTypeSpecNode t) { return take(kviTypeSpecNode_unparseComments(t)); }

/* A struct or union specifier with members, or an enum one with
** enumerators. */
bool hasBody(kviTypeSpecNode t) {
  if (t == NULL) return false;
  if (t->kind == LTS_STRUCTUNION) return t->content.structorunion != NULL && stDeclNodeList_size(t->content.structorunion->structdecls) > 0;
  if (t->kind == LTS_ENUM) return t->content.enumspec != NULL && ltokenList_size(t->content.enumspec->enums) > 0;
  return false;
}

/* "struct tag", "union tag" or "enum tag" for a specifier with a tag. */
std::string tagReference(kviTypeSpecNode t) {
  if (t->kind == LTS_STRUCTUNION) {
    strOrUnionNode n = t->content.structorunion;
    if (n->opttagid == NULL) return std::string();
    return std::string(n->kind == SU_UNION ? "union " : "struct ") + tokText(n->opttagid);
  }
  enumSpecNode n = t->content.enumspec;
  return n->opttagid == NULL ? std::string() : std::string("enum ") + tokText(n->opttagid);
}

/* The specifier's annotations, as comments before it. */
std::string qualComments(kviTypeSpecNode t) {
  std::string r = take(qualList_toCComments(t->quals));
  return r;
}

bool isPlainName(declaratorNode d) { return d != NULL && d->id != NULL && d->type != NULL && d->type->kind == TEXPR_BASE; }

void forwardTag(const char *word, ltoken tag) {
  if (!KvhFile.on) return;
  kvh_outputLine(message("%s %s;", word, tokText(tag)));
}

/* The scratch file is finished with: closed, removed and forgotten (its
** text is not needed any more, so a close that fails changes nothing). */
void dropScratch(void) {
  (void)fclose(KvhFile.f);
  KvhFile.f = NULL;
  osd_unlink(scratchName().c_str());
  llmain_noteScratchFile(NULL);
}

/* A header that could not be written whole (the old one is kept). */
void cannotWrite(const std::string &name, int err) {
  llerror_specError(NULL, message("Cannot write kvh file: %s (%s)", name.c_str(), llerror_systemErrorText(err)));
}

} // namespace

void kvh_init(tsource src) {
  KvhFile.on = context_flagKvh();
  if (!KvhFile.on) return;
  llassert(KvhFile.f == NULL);
  KvhFile.base = take(osd_fileRoot(tsource_getName(src)));
  const char *spec = tsource_getName(src) == NULL ? "" : tsource_getName(src);
  auto made = s_headersMade.emplace(KvhFile.base + ".kvh", spec);
  if (!made.second) {
    KvhFile.on = false;
    llerror_specError(NULL, message("Cannot write kvh file: %s.kvh (it would replace the header of %s)",
                                    KvhFile.base.c_str(), made.first->second.c_str()));
    return;
  }
  std::string name = scratchName();
  /* Noted before it exists, so that no moment is left in which an
  ** interrupt would leave it behind. */
  llmain_noteScratchFile(name.c_str());
  KvhFile.f = fopen(name.c_str(), "w+");
  if (KvhFile.f == NULL) {
    llmain_noteScratchFile(NULL);
    KvhFile.on = false;
    if (!s_scratchFailureReported) {
      s_scratchFailureReported = true;
      llerror_specError(NULL, message("Cannot write .kvh file: %s.kvh", KvhFile.base.c_str()));
    }
    return;
  }
}

void kvh_outputLine(cstring text) {
  if (KvhFile.on) {
    llassert(KvhFile.f != NULL);
    if (KvhFile.f != NULL) {
      /* A write that fails is answered when the header is made. */
      if (cstring_isDefined(text) && text[0] != '\0') (void)fputs(text, KvhFile.f);
      (void)fputc('\n', KvhFile.f);
    }
  }
  cstring_free(text);
}

void kvh_processImports(interfaceNodeList l) {
  if (!KvhFile.on) return;
  /* Bracketed imports in the first pass, the others in the second. */
  for (int pass = 0; pass < 2; pass++) {
    if (pass == 1) kvh_outputLine(cstring_copy("# include \"bool.h\""));
    if (l == NULL) continue;
    for (interfaceNode n : l->elements) {
      if (n == NULL || n->kind != INF_IMPORTS || n->content.imports == NULL) continue;
      for (importNode i : n->content.imports->elements) {
        if (i == NULL || (i->kind == IMPBRACKET) != (pass == 0)) continue;
        const char *name = tokText(i->val);
        kvh_outputLine(pass == 0 ? message("# include <%s.h>", name) : message("# include \"%s.h\"", name));
      }
    }
  }
  kvh_outputLine(NULL);
}

cstring kvh_getVarDecl(kviTypeSpecNode t, initDeclNodeList decls, int qualifier) {
  if (!KvhFile.on) return NULL;
  std::string r = "extern";
  if (qualifier == QLF_CONST) r += " const";
  else if (qualifier == QLF_VOLATILE) r += " volatile";
  r += " " + typeText(t) + KVH_BREAK;
  bool first = true;
  if (decls != NULL) {
    for (initDeclNode d : decls->elements) {
      r += first ? " " : ", ";
      first = false;
      r += declaratorText(d == NULL ? NULL : d->declarator);
    }
  }
  r += ";";
  return cstring_copy(r.c_str());
}

cstring kvh_getTypeDecl(typeNode t) {
  if (!KvhFile.on || t == NULL || t->kind != TK_EXPOSED) return NULL;
  exposedNode e = t->content.exposed;
  if (e == NULL) return NULL;
  std::string type = typeText(e->type);
  if (declaratorInvNodeList_size(e->decls) == 0) return cstring_copy((type + ";").c_str());
  std::vector<declaratorNode> decls;
  for (declaratorInvNode di : e->decls->elements) decls.push_back(di == NULL ? NULL : di->declarator);
  /* A struct, union or enum body is written in the first typedef only:
  ** the others name it by its tag, or else by a typedef name the first
  ** gives it plainly (that one goes first).  With neither, the names
  ** share one typedef. */
  std::string again = type;
  bool together = false;
  if (hasBody(e->type)) {
    std::string tag = tagReference(e->type);
    if (!tag.empty()) {
      again = qualComments(e->type) + tag;
    } else {
      size_t plain = 0;
      while (plain < decls.size() && !isPlainName(decls[plain])) plain++;
      if (plain < decls.size()) {
        std::rotate(decls.begin(), decls.begin() + (long)plain, decls.begin() + (long)plain + 1);
        again = qualComments(e->type) + tokText(decls[0]->id);
      } else {
        together = decls.size() > 1;
      }
    }
  }
  std::string r;
  if (together) {
    std::string names;
    for (declaratorNode d : decls) {
      r += "\n# ifndef EXPOSED_TYPE_";
      r += d == NULL ? "?" : tokText(d->id);
      names += (names.empty() ? "" : ", ") + declaratorText(d);
    }
    r += "\ntypedef " + type + " " + names + ";\n";
    for (size_t i = 0; i < decls.size(); i++) r += "# endif\n";
    return cstring_copy(r.c_str());
  }
  bool first = true;
  for (declaratorNode d : decls) {
    r += "\n# ifndef EXPOSED_TYPE_";
    r += d == NULL ? "?" : tokText(d->id);
    r += "\ntypedef " + (first ? type : again) + " " + declaratorText(d) + ";\n# endif\n";
    first = false;
  }
  return cstring_copy(r.c_str());
}

cstring kvh_getFcnDecl(kviTypeSpecNode t, declaratorNode d) {
  if (!KvhFile.on) return NULL;
  std::string r = "extern " + typeText(t) + KVH_BREAK + declaratorText(d) + ";";
  return cstring_copy(r.c_str());
}

void kvh_outputForwardStruct(ltoken tag) { forwardTag("struct", tag); }

void kvh_outputForwardUnion(ltoken tag) { forwardTag("union", tag); }

cstring kvh_declaratorText(typeExpr x) { return cstring_copy(declaratorText(x).c_str()); }

void kvh_close(void) {
  if (!KvhFile.on) return;
  KvhFile.on = false;
  llassert(KvhFile.f != NULL);
  if (KvhFile.f == NULL) return;

  std::string name = KvhFile.base + ".kvh";
  /* The header is written to a new file that replaces the old one only
  ** when complete: a full disk or an interrupt keeps the old header. */
  int err = 0;
  osd_wholeFile out = osd_createWhole(name.c_str(), &err);
  if (out == NULL) {
    llerror_specError(NULL, message("Cannot open kvh file for output: %s", name.c_str()));
    dropScratch();
    return;
  }
  FILE *f = osd_wholeStream(out);

  /* The texts collected in the scratch file, which itself may have failed
  ** to take them all. */
  errno = 0;
  if (fflush(KvhFile.f) != 0 || ferror(KvhFile.f) || fseek(KvhFile.f, 0L, SEEK_SET) != 0) {
    err = errno != 0 ? errno : EIO;
    osd_abandonWhole(out);
    cannotWrite(name, err);
    dropScratch();
    return;
  }

  fprintf(f, "/* Output from %s */\n", GARVEK_SHORT_BANNER);
  int indent = 0;
  int column = 0;
  int c;
  errno = 0;
  while ((c = fgetc(KvhFile.f)) != EOF) {
    switch (c) {
    case KVH_BREAK:
      if (column > 0) {
        fputc(' ', f);
      } else {
        for (int i = 0; i < indent; i++) fputc(' ', f);
      }
      break;
    case KVH_INDENT: indent += 4; break;
    case KVH_UNDENT: indent -= 4; break;
    case '\n':
      fputc(c, f);
      column = 0;
      break;
    default:
      fputc(c, f);
      column++;
      break;
    }
  }
  err = ferror(KvhFile.f) ? (errno != 0 ? errno : EIO) : 0;
  if (err != 0) {
    osd_abandonWhole(out);
  } else {
    err = osd_finishWhole(out);
  }
  if (err != 0) {
    cannotWrite(name, err);
  }
  dropScratch();
}
