/*
** traits.h: the trait checker fyx and the operators it lists.
**
** A uses clause becomes a small trait file that includes the used traits
** with their renamings; fyx is run on it (no shell: its arguments are
** passed as they are) and its listing of the operators of those traits is
** read with the signature grammar, each operator entered into the spec
** symbol table.
*/
#ifndef GARVEK_TRAITS_H
#define GARVEK_TRAITS_H

#include <string>
#include <vector>

#include "basic.h"
#include "abstract.h"
#include "specLists.h"

/* One replacement of a trait reference's renaming: the sort name of its
** type name (empty when the type names no sort: it was reported, and the
** text stays empty in its place), then what it replaces (a C type word,
** or an operator's name and its signature text). */
struct traitReplace {
  std::string sortName;
  std::string target;
};

/* A trait reference of a uses clause: its trait names and its renaming
** (the sort names of its type names, then its replacements). */
struct traitRef {
  std::vector<std::string> traitIds;
  bool hasRenaming = false;
  std::vector<std::string> typeNames;
  std::vector<traitReplace> replaces;
};

/* The includes text of a uses clause: for each reference
** "includes (T1, T2)", then "(renaming)" when it has one, and a newline. */
cstring traits_includesText(const std::vector<traitRef> &uses);
/* The renaming text of one reference. */
cstring traits_renamingText(const traitRef &ref);

/* Runs the trait checker for a uses clause. */
void processTraitUses(const std::vector<traitRef> &uses);
/* The same for the node of a uses clause; clause is its token (where a
** listing the grammar rejects is reported). */
void processTraitUses(interfaceNode uses, ltoken clause);
/* Writes the trait input file (its own name, then text, consumed), names
** the output file and runs the checker. */
void runTraitChecker(cstring text);
/* Runs fyx -syms on input with its output in output (a file made for
** it); a failure ends the run.  The listing is read, then the output
** file removed unless keep. */
void invokeFYX(const char *input, const char *output, bool keep);
/* Reads a listing of operators: 0 when read, 1 when the file is not
** found (a bare name is searched along the horvan path, a name with a
** directory part is taken as it stands), 2 when it does not open; the
** last two are counted spec errors. */
int parseSignatures(const char *name);
/* Where an operator line stands in its file: a line the grammar rejects
** is reported there (its columns counted from col on). */
struct opLinePlace {
  const char *file;
  int line;
  unsigned int col;
};
/* Reads one operator line (a syntax error ends the run, reported at the
** place when one is given); the result owns a copy of the name and of the
** signature. */
fyxOp parseOpLine(const char *line, const opLinePlace *place = NULL);
/* Reports a syntax error of the signature grammar at tok, or where the
** text being parsed came from (the uses clause of a checker listing, the
** file line of an operator line); the run ends. */
[[noreturn]] void traits_signatureError(ltoken tok, const char *text);

/* The first operator of the last signature parse. */
extern fyxOp g_importedfyxOp;
/* The signature grammar hands over the operators of a parse; they are
** kept until the next parse (or traits_cleanup). */
void traits_takeOperators(fyxOpList ops);
void traits_cleanup(void);

#endif
