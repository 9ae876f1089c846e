/*
** traits.cpp: the trait checker fyx and the operators it lists.
**
** The checker is an outside program found along PATH and run without a
** shell.  Its input and output are trait-language temporary files of the
** file table: each is created when its name is made (no one else can take
** the name) and written where it is; both are noted for removal on an
** interrupt and removed at the end of the run unless keep is on.  The
** output file is removed as soon as it has been read (unless keep).
*/
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "basic.h"
#include "traits.h"
#include "declNodes.h"
#include "nodeLists.h"
#include "sort.h"
#include "signature.h"
#include "context.h"
#include "cstring.h"
#include "fileTable.h"
#include "flags.h"
#include "fyxscan.h"
#include "llerror.h"
#include "llmain.h"
#include "message.h"
#include "osd.h"
#include "source.h"

fyxOp g_importedfyxOp = NULL;

namespace {

/* The operators of the last parse, with their signatures. */
fyxOpList s_lastOperators = NULL;
/* The source being parsed: a syntax error ends the run during the parse,
** and the source is then freed by traits_cleanup. */
tsource s_parsing = NULL;
/* Where the text being parsed came from, when its own source is no file a
** user can look at: the uses clause whose checker listing is read (the
** listing is a temporary file), or the file line of an operator line. */
ltoken s_usesClause = NULL;
const opLinePlace *s_opLinePlace = NULL;

/* The most of a listing line that a report shows. */
const size_t LISTING_PIECE = 60;

/* A scan error in a listing or an operator line is reported where a parse
** error there is (a byte of a listing, such as a NUL, that the trait
** language does not have); in any other file, the scanner reports it. */
void listingScanError(unsigned int line, unsigned int col, const char *text) {
  if (s_usesClause == NULL && s_opLinePlace == NULL) return;
  traits_signatureError(ltoken_createFull(FXT_SIMPLEID, lsymbol_undefined, tsource_getName(s_parsing), line, col),
                        text);
}

void startParse(tsource src) {
  if (s_parsing != NULL) tsource_free(s_parsing);
  s_parsing = src;
  FYXScanReset(src);
  FYXScanSetErrorReporter(listingScanError);
  FYXReportEolTokens(false);
  signature_setTrace(false);
}

void endParse(void) {
  abstract_setTraitImport(false);
  FYXScanReset(NULL);
  FYXScanSetErrorReporter(NULL);
  if (s_parsing != NULL) {
    (void)tsource_close(s_parsing);
    tsource_free(s_parsing);
    s_parsing = NULL;
  }
}

void freeOperators(fyxOpList ops) {
  if (ops == NULL) return;
  for (fyxOp op : ops->elements) {
    sigNode_free(op->signature);
    fyxOp_free(op);
  }
  fyxOpList_free(ops);
}

bool hasDirectoryPart(const char *name) {
  for (const char *p = name; *p != '\0'; p++) {
    if (osd_isConnectChar(*p)) return true;
  }
  return false;
}

std::string joined(const std::vector<std::string> &items) {
  std::string r;
  for (size_t i = 0; i < items.size(); i++) {
    if (i > 0) r += ", ";
    r += items[i];
  }
  return r;
}

/* Opens the file made for a temporary name for writing, where it is:
** the name's own file, never one put in its place. */
FILE *openMadeFile(const char *name) {
  int fd = open(name, O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return NULL;
  FILE *f = fdopen(fd, "w");
  if (f == NULL) (void)close(fd);
  return f;
}

/* A new trait-language temporary file: its name (borrowed from the file
** table). */
const char *newTraitFile(void) {
  fileTable ft = context_fileTable();
  int id = fileTable_addTempFyx(ft);
  const char *name = fileTable_getName(ft, id);
  llmain_noteTempFile(name);
  return name;
}

} // namespace

void traits_takeOperators(fyxOpList ops) {
  fyxOpList old = s_lastOperators;
  s_lastOperators = ops;
  freeOperators(old);
}

void traits_cleanup(void) {
  endParse();
  /* A fatal error in a parse leaves them set. */
  s_usesClause = NULL;
  s_opLinePlace = NULL;
  freeOperators(s_lastOperators);
  s_lastOperators = NULL;
  g_importedfyxOp = NULL;
}

cstring traits_renamingText(const traitRef &ref) {
  /* A type name that names no sort (reported) keeps its place with an
  ** empty text: the sort parameters are matched by position, so leaving
  ** it out would rename the wrong ones. */
  const std::vector<std::string> &types = ref.typeNames;
  std::vector<std::string> replaces;
  for (const traitReplace &r : ref.replaces) replaces.push_back(r.sortName + " for " + r.target);
  std::string text = joined(types);
  if (!types.empty() && !replaces.empty()) text += ", ";
  text += joined(replaces);
  return cstring_copy(text.c_str());
}

cstring traits_includesText(const std::vector<traitRef> &uses) {
  std::string text;
  for (const traitRef &ref : uses) {
    text += "includes (" + joined(ref.traitIds) + ")";
    if (ref.hasRenaming) {
      cstring renaming = traits_renamingText(ref);
      text += "(";
      text += cstring_toCharsSafe(renaming);
      text += ")";
      cstring_free(renaming);
    }
    text += "\n";
  }
  return cstring_copy(text.c_str());
}

void processTraitUses(const std::vector<traitRef> &uses) {
  runTraitChecker(traits_includesText(uses));
}

namespace {

/* The sort name a type name of a renaming stands for (empty when it names
** none: reported). */
std::string renamingSortName(typeNameNode tn) {
  if (tn == NULL) return std::string();
  if (tn->opform != NULL || tn->typename_ == NULL) {
    llerror_specFatal(tn->opform == NULL ? NULL : tn->opform->tok,
                      cstring_copy("Attempt to rename operator with uses: use FYX includes renaming facility"));
  }
  sort s = typeExpr_applySort(tn->typename_->abstDecl, kviTypeSpecNode_sort(tn->typename_->type));
  if (sort_isHOFSortKind(s)) llerror_specFatal(NULL, cstring_copy("KVI uses cannot handle higher-order types"));
  if (s == NOSORT) {
    cstring text = typeNameNode_unparse(tn);
    llerror_specPlainError(message("Unrecognized type in uses: %q", text));
    return std::string();
  }
  s = sort_makeVal(s);
  if (tn->typename_->isObj) s = sort_makeObj(s);
  const char *name = sort_getName(s);
  return name == NULL ? std::string() : std::string(name);
}

} // namespace

void processTraitUses(interfaceNode uses, ltoken clause) {
  std::vector<traitRef> refs;
  if (uses != NULL && uses->content.uses != NULL) {
    for (traitRefNode r : uses->content.uses->elements) {
      traitRef ref;
      if (r->traitid != NULL) {
        for (ltoken t : r->traitid->elements) ref.traitIds.push_back(cstring_toCharsSafe(ltoken_getRawTextChars(t)));
      }
      if (r->rename != NULL) {
        ref.hasRenaming = true;
        typeNameNodeList names = r->rename->is_replace ? NULL : r->rename->content.namereplace->namelist;
        replaceNodeList reps =
            r->rename->is_replace ? r->rename->content.replace : r->rename->content.namereplace->replacelist;
        if (names != NULL) {
          for (typeNameNode tn : names->elements) ref.typeNames.push_back(renamingSortName(tn));
        }
        if (reps != NULL) {
          for (replaceNode rp : reps->elements) {
            traitReplace one;
            one.sortName = renamingSortName(rp->typename_);
            if (rp->isCType) {
              one.target = cstring_toCharsSafe(ltoken_getRawTextChars(rp->content.ctype));
            } else {
              cstring n = nameNode_unparse(rp->content.renamesortname);
              one.target = cstring_toCharsSafe(n);
              cstring_free(n);
              if (rp->signature != NULL) {
                cstring sig = sigNode_unparse(rp->signature);
                one.target += cstring_toCharsSafe(sig);
                cstring_free(sig);
              }
            }
            ref.replaces.push_back(one);
          }
        }
      }
      refs.push_back(ref);
    }
  }
  s_usesClause = clause;
  processTraitUses(refs);
  s_usesClause = NULL;
}

void runTraitChecker(cstring text) {
  const char *input = newTraitFile();
  FILE *in = openMadeFile(input);
  if (in == NULL) {
    cstring_free(text);
    llerror_fatalError(message("Unable to write intermediate file: %s", input));
  }
  cstring base = osd_fileRoot(input);
  fprintf(in, "%s : trait\n%s", cstring_toCharsSafe(base), cstring_toCharsSafe(text));
  cstring_free(base);
  cstring_free(text);
  int err = osd_closeWritten(in);
  if (err != 0) fileTable_cannotWriteTemp(input, err);

  const char *output = newTraitFile();
  invokeFYX(input, output, context_getFlag(FLG_KEEP));
}

void invokeFYX(const char *input, const char *output, bool keep) {
  cstring checker = NULL;
  switch (osd_getExePath("PATH", "fyx", &checker)) {
    case OSD_FILEFOUND:
      break;
    case OSD_PATHTOOLONG:
      cstring_free(checker);
      llerror_fatalBug(cstring_copy("invokeFYX: fyx plus directory from search path is too long"));
    default:
      cstring_free(checker);
      llerror_fatalError(cstring_copy("Cannot find FYX checker: check your command search path."));
  }

  fflush(llerror_msgStream());
  const char *const syms[] = {checker, "-syms", input, NULL};
  int status = osd_system(syms, output);
  if (status != 0) {
    /* Once more without the listing, so that the checker shows its
    ** messages. */
    const char *const show[] = {checker, input, NULL};
    (void)osd_system(show, NULL);
    cstring_free(checker);
    /* The checker's messages name its input, a temporary file that is
    ** gone after the run: the clause it was made for is named. */
    if (s_usesClause != NULL) {
      llerror_fatalError(message("%q: FYX trait used contains errors.", ltoken_unparseLoc(s_usesClause)));
    }
    llerror_fatalError(cstring_copy("FYX trait used contains errors."));
  }
  cstring_free(checker);

  if (parseSignatures(output) != 0) return;
  if (!keep) {
    osd_unlink(output);
    fileTable_markRemoved(context_fileTable(), output);
  }
}

int parseSignatures(const char *name) {
  tsource src = tsource_create(name, "", 0);
  bool found;
  if (hasDirectoryPart(name)) {
    found = osd_findOnPath("", name, NULL) == OSD_FILEFOUND;
  } else {
    found = tsource_getPath(context_getHorvanPath(), src);
  }
  if (!found) {
    llerror_specPlainError(message("FYX signature parsing: can't find file %s containing trait", name));
    tsource_free(src);
    return 1;
  }
  if (!tsource_open(src)) {
    llerror_specPlainError(cstring_copy("FYX parsing: can't open file containing trait"));
    tsource_free(src);
    return 2;
  }
  startParse(src);
  abstract_setTraitImport(true);
  int result = signature_parse();
  endParse();
  return result;
}

fyxOp parseOpLine(const char *line, const opLinePlace *place) {
  tsource src = tsource_fromString("operator line", line);
  if (!tsource_open(src)) llassert_fail("tsource_open (sourceFile)", __FILE__, __LINE__);
  startParse(src);
  g_importedfyxOp = NULL;
  s_opLinePlace = place;
  int result = signature_parse();
  s_opLinePlace = NULL;
  endParse();
  if (result != 0) llerror_specFatalPlain(message("Error in parsing line: %s", line));
  if (g_importedfyxOp == NULL) {
    llassert_fail("g_importedfyxOp != NULL", __FILE__, __LINE__);
    return NULL;
  }
  return makeFyxOpNode(nameNode_copy(g_importedfyxOp->name), sigNode_copy(g_importedfyxOp->signature));
}

void traits_signatureError(ltoken tok, const char *text) {
  cstring problem = message("There has been a problem parsing an FYX signature: %s", text);
  if (s_opLinePlace != NULL) {
    /* The token stands in the line's text; the line stands in its file. */
    ltoken at = ltoken_createFull(tok == NULL ? FXT_SIMPLEID : ltoken_getCode(tok), ltoken_getText(tok),
                                  s_opLinePlace->file, (unsigned int)s_opLinePlace->line,
                                  s_opLinePlace->col + ltoken_getCol(tok));
    llerror_specFatal(at, problem);
  }
  if (s_usesClause != NULL) {
    /* The listing is gone after the run: the clause is named, and the
    ** listing's line follows. */
    cstring where;
    if (tok == NULL || ltoken_getCode(tok) == LEOFTOKEN || s_parsing == NULL) {
      where = cstring_copy("at the end of the trait checker's listing for this uses clause");
    } else {
      std::string piece;
      if (ltoken_getLine(tok) == (unsigned int)tsource_lineNumber(s_parsing)) {
        const char *line = s_parsing->line == NULL ? "" : s_parsing->line;
        piece = std::string(line).substr(0, LISTING_PIECE);
        if (strlen(line) > LISTING_PIECE) piece += "...";
      }
      where = message("in line %u of the trait checker's listing for this uses clause: %s", ltoken_getLine(tok),
                      piece.c_str());
    }
    llerror_specFatal(s_usesClause, message("%q, %q", problem, where));
  }
  llerror_specFatal(tok, problem);
}
