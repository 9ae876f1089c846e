/*
** fileloc.cpp: source locations, location lists and the include stack.
*/
#include "basic.h"
#include "fileloc.h"

#include <climits>
#include "fileTable.h"
#include "cstring.h"
#include "general.h"
#include "message.h"
#include "context.h"
#include "flags.h"
#include "osdplace.h"

#include <cstring>
#include <string>
#include "llerror.h"
#include "lsymbol.h"
#include "ltoken.h"
#include "osd.h"

#include <string>
#include <unordered_map>
#include <vector>

// Builds, copies, compares and prints the records that tie a message to a file id, line and
// column, and keeps two growing containers of them: the uses of a declaration and the chain of
// include sites. The records hold ids only; names, parents and origins are asked of the context's
// file table. One built-in and one external record are shared, so the setters and releasing
// functions test for those kinds before touching anything. A separate map notes where preprocessed
// lines depart from their source, and printing consults it. Stretches must therefore be added
// before a location on their line is unparsed, and clearing the map makes later texts show the
// recorded numbers.
fileloc g_currentloc = NULL;

static const int filelocListBASESIZE = 8;
static const int filelocStackBASESIZE = 8;

/* The system include directory: names under it are system headers. */
static const char *const SYSTEM_INCLUDE_DIR = "/usr/include";

/* True when name begins with dir, a separator of either kind matching a
** separator of either kind. */
static bool fileloc_hasDirPrefix(const char *name, const char *dir) {
  if (name == NULL) {
    return *dir == '\0';
  }
  // The walk is led by dir, so a name that ends first fails: "/usr" against "/usr/include" gives
  // false.
  for (; *dir != '\0'; dir++, name++) {
    if (*name == '\0') {
      return false;
    }
    if (*name == *dir) {
      continue;
    }
    if (osd_isConnectChar(*name) && osd_isConnectChar(*dir)) {
      continue;
    }
    return false;
  }
  return true;
}

static bool fileloc_isSystemIncludeName(const char *name) {
  return fileloc_hasDirPrefix(name, SYSTEM_INCLUDE_DIR);
}

// The test goes by kind, not by address, so a record from fileloc_createBuiltin counts as shared
// too: setters leave it alone, copies answer the same pointer and the releasing functions keep it.
static bool fileloc_isShared(fileloc f) {
  return f != NULL && (f->kind == FL_BUILTIN || f->kind == FL_EXTERNAL);
}

// Sets all four fields, so no record starts with a stale one; the constructors differ only in the
// kind and numbers they pass.
static fileloc fileloc_createPrim(flocKind kind, int fid, int line, int col) {
  fileloc f = dnew(struct s_fileloc);
  f->kind = (unsigned char)kind;
  f->fid = fid;
  f->lineno = line;
  f->column = col;
  return f;
}

// The specification test comes first, so a specification file under the system include directory
// is FL_SPEC, not FL_STDHDR. A negative id has no table entry to ask about and counts as code.
flocKind fileloc_kindOfFile(int fid) {
  if (fid < 0) {
    return FL_NORMAL;
  }
  cstring name = fileTable_getName(context_fileTable(), fid);
  if (path_isSpecFile(name)) {
    return FL_SPEC;
  }
  if (fileloc_isSystemIncludeName(name)) {
    return FL_STDHDR;
  }
  return FL_NORMAL;
}

fileloc fileloc_create(int fid, int line, int col) {
  return fileloc_createPrim(fileloc_kindOfFile(fid), fid, line, col);
}

// The kind is given outright, without a look at the file's name as in fileloc_create.
fileloc fileloc_createSpec(int fid, int line, int col) {
  return fileloc_createPrim(FL_SPEC, fid, line, col);
}

/* The id of name, entered as a header-kind entry when new. */
static int fileloc_headerId(const char *name, int (*adder)(fileTable, const char *)) {
  fileTable ft = context_fileTable();
  int fid = fileTable_lookup(ft, name);
  // A name already in the table keeps its id and its entry; the adder runs only when the lookup
  // answers a negative id.
  if (fid < 0) {
    fid = adder(ft, name);
  }
  return fid;
}

fileloc fileloc_createImport(const char *name, int line) {
  int fid = fileloc_headerId(name, fileTable_addImportFile);
  return fileloc_createPrim(FL_IMPORT, fid, line, 0);
}

fileloc fileloc_createLib(const char *name) {
  int fid = fileloc_headerId(name, fileTable_addLibraryFile);
  // The kind depends on where the library lies: a name under /usr/include gives FL_STDLIB, others
  // FL_LIB. Line and column are 0 because the location stands for the whole file.
  flocKind kind = fileloc_isSystemIncludeName(name) ? FL_STDLIB : FL_LIB;
  return fileloc_createPrim(kind, fid, 0, 0);
}

/* An options file may be named more than once (two -f flags, or the same
** file reached through HOME and the current directory): the file keeps its
** one entry. */
fileloc fileloc_createFileOnly(const char *name) {
  fileTable ft = context_fileTable();
  int fid = fileTable_lookup(ft, name);
  if (fid < 0) {
    fid = fileTable_addFile(ft, cstring_copy(name));
  }
  return fileloc_createPrim(FL_RC, fid, 0, 0);
}

fileloc fileloc_fromSpecToken(ltoken t) {
  const char *name = (t == NULL) ? NULL : lsymbol_toChars(ltoken_getFileName(t));
  /* The pool text may move when names are interned; the table copies it
  ** before anything else can intern. */
  int fid = fileloc_headerId(name, fileTable_addSpecFile);
  int line = (t == NULL) ? 0 : (int)ltoken_getLine(t);
  int col = (t == NULL) ? 0 : (int)ltoken_getCol(t);
  // The kind follows from the file's name, not from the fact that a token gave it. A NULL token
  // still yields a record, with line and column 0.
  return fileloc_createPrim(fileloc_kindOfFile(fid), fid, line, col);
}

// Both records are made on first request and then handed out again and again, so no holder may
// change or release them.
static fileloc s_builtinLoc = NULL;
static fileloc s_externalLoc = NULL;

fileloc fileloc_builtin(void) {
  if (s_builtinLoc == NULL) {
    s_builtinLoc = fileloc_createPrim(FL_BUILTIN, -1, 0, 0);
  }
  return s_builtinLoc;
}

fileloc fileloc_external(void) {
  if (s_externalLoc == NULL) {
    s_externalLoc = fileloc_createPrim(FL_EXTERNAL, -1, 0, 0);
  }
  return s_externalLoc;
}

fileloc fileloc_createBuiltinShared(void) { return fileloc_builtin(); }
fileloc fileloc_externalShared(void) { return fileloc_external(); }

fileloc fileloc_createBuiltin(void) {
  return fileloc_createPrim(FL_BUILTIN, -1, 0, 0);
}

fileloc fileloc_lineOnly(fileloc loc) {
  if (loc == NULL) {
    return fileloc_createPrim(FL_PREPROC, -1, 0, 0);
  }
  return fileloc_createPrim(FL_PREPROC, loc->fid, loc->lineno, loc->column);
}

fileloc fileloc_lineOnlyBefore(fileloc loc) {
  if (loc == NULL) {
    return fileloc_createPrim(FL_PREPROC, -1, 0, 0);
  }
  int line = loc->lineno > 1 ? loc->lineno - 1 : loc->lineno;
  return fileloc_createPrim(FL_PREPROC, loc->fid, line, 0);
}

// Shared records come back as they are, so the result may be the argument itself; passing it to
// fileloc_free is still right in both cases.
fileloc fileloc_copy(fileloc loc) {
  if (loc == NULL || fileloc_isShared(loc)) {
    return loc;
  }
  return fileloc_createPrim((flocKind)loc->kind, loc->fid, loc->lineno, loc->column);
}

fileloc fileloc_copyLineOnly(fileloc loc) {
  if (loc == NULL || fileloc_isShared(loc)) {
    return loc;
  }
  return fileloc_createPrim((flocKind)loc->kind, loc->fid, loc->lineno, 0);
}

// Gives up old and answers the record to use from now on, which may be old itself, a new copy, the
// shared record or NULL, so callers must store the result. fnew is only read and remains the
// caller's.
fileloc fileloc_update(fileloc old, fileloc fnew) {
  if (fnew == NULL) {
    fileloc_free(old);
    return NULL;
  }
  // A shared record must not be written over, as its other holders would see the change.
  if (old == NULL || fileloc_isShared(old)) {
    return fileloc_copy(fnew);
  }
  if (fileloc_isShared(fnew) && old != g_currentloc) {
    /* Written over with a shared location, the owned record would count
    ** as shared itself and never be freed: answer the shared one. */
    fileloc_free(old);
    return fnew;
  }
  if (old != fnew) {
    old->kind = fnew->kind;
    old->fid = fnew->fid;
    old->lineno = fnew->lineno;
    old->column = fnew->column;
  }
  return old;
}

// Reuses loc when it is a record of its own and makes a new one otherwise, so the result must be
// stored. The kind is worked out again because the new file may be of another sort.
fileloc fileloc_resetToFile(fileloc loc, int fid) {
  if (loc == NULL || fileloc_isShared(loc)) {
    return fileloc_create(fid, 1, 1);
  }
  loc->kind = (unsigned char)fileloc_kindOfFile(fid);
  loc->fid = fid;
  loc->lineno = 1;
  loc->column = 1;
  return loc;
}

void fileloc_subColumn(fileloc loc, int x) {
  if (loc == NULL || x < 1 || fileloc_isShared(loc)) {
    return;
  }
  // The result must stay at column 1 or more: column 5 less 4 gives 1, while column 5 less 5 is
  // reported and leaves the column as it was.
  llassert(loc->column > x);
  if (loc->column > x) {
    loc->column -= x;
  }
}

fileloc fileloc_decColumn(fileloc loc, int x) {
  fileloc ret = fileloc_copy(loc);
  // Shared records leave here, before the column test; their column is 0, so nearly any x would
  // otherwise be reported.
  if (ret == NULL || fileloc_isShared(ret)) {
    return ret;
  }
  // Column 5 with x 5 would give 0, which means no column, so the copy is answered with its column
  // unchanged after the report.
  if (x >= ret->column) {
    llbug(message("%s:%d: llassert failed: ret->column > x: %q", __FILE__, __LINE__,
                  message("decColumn: %d", x)));
    return ret;
  }
  ret->column -= x;
  return ret;
}

/* What fileloc_decColumn(loc, x) gives, written over old when old is a
** record of its own and the column allows it (a scanner's location of its
** last name, renewed for every name); old is given up either way. */
fileloc fileloc_decColumnOver(fileloc old, fileloc loc, int x) {
  // The column test runs last, inside fileloc_decColumnInto, which writes nothing when x is too
  // large. The way below then goes through fileloc_decColumn, which makes the report.
  if (old != NULL && old != loc && old != g_currentloc && !fileloc_isShared(old)
      && fileloc_decColumnInto(old, loc, x)) {
    return old;
  }
  fileloc_free(old);
  return fileloc_decColumn(loc, x);
}

/* Writes into dest what fileloc_decColumn(loc, x) gives, when that is a
** record of its own made without a report (x before loc's column);
** answers whether it did. */
bool fileloc_decColumnInto(struct s_fileloc *dest, fileloc loc, int x) {
  // Every refusal comes before the first write, so false leaves dest untouched. With loc at column
  // 9 and x 3, dest becomes a copy of loc at column 6.
  if (dest == NULL || loc == NULL || fileloc_isShared(loc) || x >= loc->column) return false;
  *dest = *loc;
  dest->column -= x;
  return true;
}

void fileloc_free(fileloc loc) {
  // The current location is known by its pointer, so a copy of it is released like any other
  // record.
  if (loc == NULL || loc == g_currentloc || fileloc_isShared(loc)) {
    return;
  }
  sfree(loc);
}

// Can release the current location itself. g_currentloc is not reset here, so a caller that does
// so must give it a new value before it is used again.
void fileloc_freeAlways(fileloc loc) {
  if (loc == NULL || fileloc_isShared(loc)) {
    return;
  }
  sfree(loc);
}

/*
** Queries
*/

int fileloc_lineno(fileloc loc) { return loc == NULL ? -1 : loc->lineno; }
int fileloc_column(fileloc loc) { return loc == NULL ? -1 : loc->column; }
int fileloc_fileId(fileloc loc) { return loc == NULL ? -1 : loc->fid; }

void fileloc_setLineno(fileloc loc, int line) {
  if (loc != NULL && !fileloc_isShared(loc)) {
    loc->lineno = line;
  }
}

void fileloc_setColumn(fileloc loc, int col) {
  if (loc != NULL && !fileloc_isShared(loc)) {
    loc->column = col;
  }
}

int fileloc_linePlus(int line, size_t n) {
  if (line < 0) line = 0;
  return n >= (size_t)(INT_MAX - line) ? INT_MAX : line + (int)n;
}

void fileloc_addLine(fileloc loc, int n) {
  if (loc != NULL && !fileloc_isShared(loc)) {
    // A negative n must not reach the size_t parameter: it would turn into a huge count and pin
    // the line at INT_MAX.
    loc->lineno = n >= 0 ? fileloc_linePlus(loc->lineno, (size_t)n) : loc->lineno + n;
  }
}

void fileloc_addColumn(fileloc loc, int n) {
  if (loc != NULL && !fileloc_isShared(loc)) {
    loc->column += n;
  }
}

void fileloc_incColumn(fileloc loc) { fileloc_addColumn(loc, 1); }

void fileloc_nextLine(fileloc loc) {
  if (loc != NULL && !fileloc_isShared(loc)) {
    loc->lineno = fileloc_linePlus(loc->lineno, 1);
    loc->column = 1;
  }
}

bool fileloc_isCodeKind(fileloc loc) { return loc != NULL && loc->kind == FL_NORMAL; }
bool fileloc_isSpec(fileloc loc) { return loc != NULL && loc->kind == FL_SPEC; }
bool fileloc_isLib(fileloc loc) { return loc != NULL && loc->kind == FL_LIB; }
bool fileloc_isStdLibKind(fileloc loc) { return loc != NULL && loc->kind == FL_STDLIB; }
// A range test over the flocKind values 1 to 3 (specification, library, system library); a kind
// inserted or moved in the enum changes the answer.
bool fileloc_isSpecOrLib(fileloc loc) {
  return loc != NULL && loc->kind >= FL_SPEC && loc->kind <= FL_STDLIB;
}
// Covers the flocKind values 2 to 4, and depends on the enum's order in the same way.
bool fileloc_isLibOrSystem(fileloc loc) {
  return loc != NULL && loc->kind >= FL_LIB && loc->kind <= FL_STDHDR;
}
bool fileloc_isBuiltin(fileloc loc) { return loc != NULL && loc->kind == FL_BUILTIN; }
bool fileloc_isExternal(fileloc loc) { return loc != NULL && loc->kind == FL_EXTERNAL; }

/* The file table's answers; ids outside the table answer false. */
static bool fileloc_validFid(int fid) {
  // The queries below make this test before handing an id to the table, so the -1 of built-in and
  // external locations stops here.
  return fid >= 0 && fileTable_inRange(context_fileTable(), fid);
}

bool fileloc_isHeader(fileloc loc) {
  return loc != NULL && fileloc_validFid(loc->fid)
         && fileTable_isHeader(context_fileTable(), loc->fid);
}

bool fileloc_isSpecialFile(fileloc loc) {
  return loc != NULL && fileloc_validFid(loc->fid)
         && fileTable_isSpecialFile(context_fileTable(), loc->fid);
}

bool fileloc_isSystemFile(fileloc loc) {
  return loc != NULL && !fileloc_isShared(loc) && fileloc_validFid(loc->fid)
         && fileTable_isSystemFile(context_fileTable(), loc->fid);
}

// Compares the base name alone, which has no directory or extension, so ansi.kvd counts in
// whatever folder it lies.
bool fileloc_isStandardLibrary(fileloc loc) {
  if (loc == NULL || loc->fid < 0) {
    return false;
  }
  cstring base = fileloc_getBase(loc);
  static const char *const names[] = {"ansi", "ansistrict", "unix", "unixstrict",
                                      "posixstrict", "posix"};
  for (const char *n : names) {
    if (cstring_equal(base, n)) {
      return true;
    }
  }
  return false;
}

// Lent out by fileloc_filename just as a table name is, so callers must not free it.
static char s_unknownName[] = "<unknown>";

cstring fileloc_filename(fileloc loc) {
  if (loc == NULL) {
    return s_unknownName;
  }
  return fileTable_getSourceName(context_fileTable(), loc->fid);
}

cstring fileloc_getBase(fileloc loc) {
  llassert(fileloc_isDefined(loc));
  if (loc == NULL) {
    return NULL;
  }
  return fileTable_getBaseName(context_fileTable(), loc->fid);
}

/*
** Columns of lines where a macro was expanded
*/

namespace {
// A stretch has no stored end: it runs up to the column where the line's next one begins, and the
// last runs to the end of the line.
struct ColumnStretch {
  int column;       /* first column of the preprocessed line it covers */
  int line;         /* the source line there */
  int source;       /* the source column there */
  bool expansion;   /* every column of it is that source column */
};
// The stretches of one line in one reading of its file, with their columns strictly rising.
struct ColumnStretches {
  unsigned long reading = 0;
  std::vector<ColumnStretch> stretches;
};
std::unordered_map<unsigned long long, ColumnStretches> s_columnStretches;

/* A preprocessed file's lines are its source file's. */
unsigned long long columnKey(int fid, int line) {
  fid = fileTable_parentId(context_fileTable(), fid);
  // File id in the upper 32 bits, line in the lower. The line goes through unsigned int so that no
  // sign bits can spread into the file's half.
  return ((unsigned long long)(unsigned int)fid << 32) | (unsigned int)line;
}
} // namespace

void fileloc_addColumnStretch(int fid, int line, unsigned long reading, int column, int sourceLine,
                              int sourceColumn, bool expansion) {
  if (fid < 0 || line <= 0 || column <= 0 || sourceLine <= 0 || sourceColumn <= 0) {
    return;
  }
  ColumnStretches &m = s_columnStretches[columnKey(fid, line)];
  // The first stretch of a new reading empties the line's list, so places from two readings never
  // mix.
  if (m.reading != reading) {
    m.stretches.clear();
    m.reading = reading;
  }
  // Keeps the columns strictly rising, as the scan in fileloc_sourcePlace needs. With 5, 9 and 12
  // held, a new stretch at 9 removes 12 and the old 9, then goes in after 5.
  if (!m.stretches.empty() && m.stretches.back().column >= column) {
    /* a stretch that covers nothing gives way to the one after it */
    while (!m.stretches.empty() && m.stretches.back().column >= column) {
      m.stretches.pop_back();
    }
  }
  m.stretches.push_back({column, sourceLine, sourceColumn, expansion});
}

void fileloc_dropCopiedStretch(int fid, int line) {
  // Uses find, not the index operator, so that asking about a line without stretches adds no empty
  // entry. Once the copied stretch is gone, the one before it covers those columns again.
  auto it = s_columnStretches.find(columnKey(fid, line));
  if (it != s_columnStretches.end() && !it->second.stretches.empty() && !it->second.stretches.back().expansion) {
    it->second.stretches.pop_back();
  }
}

// Take "x = N + 1;" with N expanded to 1000. The expansion starts at column 5 and stands for
// source column 5; the copied rest starts at column 9 and stands for column 6. Column 7 lies in
// the expansion and gives 5; column 10, the plus sign, gives 6 + (10 - 9) = 7.
void fileloc_sourcePlace(int fid, int line, int col, int *sourceLine, int *sourceColumn) {
  *sourceLine = line;
  *sourceColumn = col;
  if (s_columnStretches.empty() || col <= 0) {
    return;
  }
  auto it = s_columnStretches.find(columnKey(fid, line));
  if (it == s_columnStretches.end()) {
    return;
  }
  const ColumnStretch *at = NULL;
  // Finds the last stretch that starts at or before col; the rising order allows the early stop.
  for (const ColumnStretch &c : it->second.stretches) {
    if (c.column > col) {
      break;
    }
    at = &c;
  }
  // Before the first stretch nothing has been replaced, so the line and column already set stand.
  if (at == NULL) {
    return;
  }
  *sourceLine = at->line;
  *sourceColumn = at->expansion ? at->source : at->source + (col - at->column);
}

void fileloc_clearColumnStretches(void) {
  s_columnStretches.clear();
}

/*
** Texts
*/

static bool fileloc_parenFormat(void) {
  return context_getFlag(FLG_PARENFILEFORMAT);
}

cstring fileloc_formatLine(const char *name, int line) {
  if (fileloc_parenFormat()) {
    return message("%s(%d)", name, line);
  }
  return message("%s:%d", name, line);
}

cstring fileloc_formatLineCol(const char *name, int line, int col) {
  if (!context_getFlag(FLG_SHOWCOLUMN)) {
    return fileloc_formatLine(name, line);
  }
  if (fileloc_parenFormat()) {
    return message("%s(%d,%d)", name, line, col);
  }
  return message("%s:%d:%d", name, line, col);
}

/* The name a message gives the file of loc: Garvek's own libraries and
** headers are named within their folder (ansi.kvd, stdbool.h), so that no
** message shows where the checker itself is installed. */
static const char *fileloc_shownName(fileloc loc) {
  const char *name = fileloc_filename(loc);
  for (const std::string *dir : {&osd_garvekLibraryDir(), &osd_garvekHeaderDir()}) {
    size_t n = dir->size();
    // The slash test keeps a folder whose name merely begins like dir from matching, and the last
    // test keeps a bare "dir/" from giving an empty name. An empty dir is passed over. The answer
    // points into the table's name and is borrowed.
    if (n > 0 && strncmp(name, dir->c_str(), n) == 0 && name[n] == '/' && name[n + 1] != '\0') return name + n + 1;
  }
  return name;
}

cstring fileloc_unparse(fileloc loc) {
  if (loc == NULL) {
    return cstring_copy("< Location unknown >");
  }
  switch ((flocKind)loc->kind) {
    case FL_LIB:
      return message("load file %s", fileloc_shownName(loc));
    case FL_IMPORT:
      if (fileloc_parenFormat()) {
        return message("import file %s(%d)", fileloc_filename(loc), loc->lineno);
      }
      return message("import file %s:%d", fileloc_filename(loc), loc->lineno);
    case FL_BUILTIN:
      return cstring_copy("Command Line");
    // Prints the stored line directly, unlike the default way below, which first translates it to
    // the source's place.
    case FL_PREPROC:
      return fileloc_formatLine(fileloc_shownName(loc), loc->lineno);
    case FL_EXTERNAL:
      return cstring_copy("<external>");
    default:
      break;
  }
  const char *name = fileloc_shownName(loc);
  if (loc->lineno > 0) {
    int line, col;
    fileloc_sourcePlace(loc->fid, loc->lineno, loc->column, &line, &col);
    // Tests the stored column: a location made without one, as by fileloc_copyLineOnly, prints its
    // line alone even when columns are switched on.
    if (context_getFlag(FLG_SHOWCOLUMN) && loc->column != 0) {
      return fileloc_formatLineCol(name, line, col);
    }
    return fileloc_formatLine(name, line);
  }
  return cstring_copy(name);
}

// NULL gives NULL here, not a text as in fileloc_unparse; other results are new strings for the
// caller to free.
cstring fileloc_unparseFilename(fileloc loc) {
  if (loc == NULL) {
    return NULL;
  }
  switch ((flocKind)loc->kind) {
    case FL_LIB:
      return message("load file %s", fileloc_shownName(loc));
    case FL_IMPORT:
      return message("import file %s", fileloc_filename(loc));
    case FL_BUILTIN:
      return cstring_copy("# builtin #");
    case FL_EXTERNAL:
      return cstring_copy("<external>");
    default:
      return cstring_copy(fileloc_shownName(loc));
  }
}

cstring fileloc_unparseRaw(fileloc loc) {
  if (loc == NULL) {
    return cstring_copy("<undef>");
  }
  return message("%d:%d:%d", loc->fid, loc->lineno, loc->column);
}

/*
** Comparisons
*/

bool fileloc_sameFile(fileloc a, fileloc b) {
  // Library and system header locations never count as the same file, even with equal ids.
  // Built-in and external ones both carry id -1 and so do match each other.
  if (a == NULL || b == NULL || fileloc_isLibOrSystem(a) || fileloc_isLibOrSystem(b)) {
    return false;
  }
  return a->fid == b->fid;
}

bool fileloc_equal(fileloc a, fileloc b) {
  // The pointer test makes two NULLs equal, and a library location equal to itself, which
  // fileloc_sameFile alone would deny.
  if (a == b) {
    return true;
  }
  return a != NULL && b != NULL && a->column == b->column && a->lineno == b->lineno
         && fileloc_sameFile(a, b);
}

bool fileloc_withinLines(fileloc a, fileloc b, int n) {
  /* Lines are held at INT_MAX, so the sum is taken in a wider type. */
  return a != NULL && b != NULL && a->lineno <= b->lineno
         && (long long)b->lineno <= (long long)a->lineno + n && fileloc_sameFile(a, b);
}

bool fileloc_sameFileName(fileloc a, fileloc b) {
  if (a == NULL || b == NULL) {
    return a == b;
  }
  // Shared locations have id -1 and thus no base name to compare, so their ids decide. For the
  // rest, foo.c and foo.h count as the same because the base name drops the extension.
  if (fileloc_isShared(a) || fileloc_isShared(b)) {
    return fileloc_sameFile(a, b);
  }
  return cstring_equal(fileloc_getBase(a), fileloc_getBase(b));
}

bool fileloc_sameOrigin(fileloc a, fileloc b) {
  if (a == NULL || b == NULL) {
    return a == b;
  }
  if (a->fid == b->fid) {
    return true;
  }
  return fileTable_sameOrigin(context_fileTable(), a->fid, b->fid);
}

// Tests run from the strictest tie to the loosest: same id, same origin, then a system file on
// either side, which is accepted with any partner. Only when a special file is involved do
// matching base names suffice.
bool fileloc_sameModule(fileloc a, fileloc b) {
  if (a == NULL || b == NULL || fileloc_isLibOrSystem(a) || fileloc_isLibOrSystem(b)) {
    return false;
  }
  if (a->fid == b->fid) {
    return true;
  }
  fileTable ft = context_fileTable();
  if (fileTable_sameOrigin(ft, a->fid, b->fid)) {
    return true;
  }
  if (fileloc_isSystemFile(a) || fileloc_isSystemFile(b)) {
    return true;
  }
  if (fileloc_isSpecialFile(a) || fileloc_isSpecialFile(b)) {
    return cstring_equal(fileloc_getBase(a), fileloc_getBase(b));
  }
  return false;
}

// A strict order by file id, line and column: equal places answer false both ways, as does a NULL
// on either side.
bool fileloc_lessthan(fileloc a, fileloc b) {
  if (a == NULL || b == NULL) {
    return false;
  }
  if (a->fid != b->fid) {
    return a->fid < b->fid;
  }
  if (a->lineno != b->lineno) {
    return a->lineno < b->lineno;
  }
  return a->column < b->column;
}

bool fileloc_notBefore(fileloc a, fileloc b) {
  if (a == NULL || b == NULL) {
    return false;
  }
  if (a->fid != b->fid) {
    return true;
  }
  return b->lineno > a->lineno || (b->lineno == a->lineno && b->column >= a->column);
}

static int int_compare3(int x, int y) {
  return x < y ? -1 : (x > y ? 1 : 0);
}

int fileloc_compare(fileloc a, fileloc b) {
  if (a == NULL || b == NULL) {
    if (a == b) return 0;
    return a == NULL ? -1 : 1;
  }
  int r = int_compare3(a->fid, b->fid);
  if (r == 0) r = int_compare3(a->column, b->column);
  if (r == 0) r = int_compare3(a->lineno, b->lineno);
  return r;
}

/*
** Location lists
*/

filelocList filelocList_new(void) {
  return NULL;
}

void filelocList_free(filelocList l) {
  if (l == NULL) {
    return;
  }
  // fileloc_free passes over the NULL marker and shared records, so the elements need no test
  // here.
  for (int i = 0; i < l->nelements; i++) {
    fileloc_free(l->elements[i]);
  }
  gList_free(l);
}

// Takes loc over without copying it, and may create or move the list, so callers must store the
// result.
filelocList filelocList_add(filelocList l, fileloc loc) {
  if (l == NULL) {
    l = gList_create<s_filelocList>(filelocListBASESIZE);
  }
  // Adding the marker to the list a, b gives NULL, b, a: the order of uses is not kept. In an
  // empty list the plain append already puts it in slot 0.
  if (loc == NULL && l->nelements > 0) {
    /* the marker goes to slot 0, whatever stood there to the end */
    fileloc first = l->elements[0];
    l->elements[0] = NULL;
    gList_append<fileloc>(l, first, filelocListBASESIZE);
  } else {
    gList_append<fileloc>(l, loc, filelocListBASESIZE);
  }
  return l;
}

bool filelocList_hasUndefined(filelocList l) {
  return l != NULL && l->nelements > 0 && l->elements[0] == NULL;
}

filelocList filelocList_addUndefined(filelocList l) {
  // A list holds one marker at most by this way; a second would push the first to the end as if it
  // were a use.
  if (filelocList_hasUndefined(l)) {
    return l;
  }
  return filelocList_add(l, NULL);
}

filelocList filelocList_addDifferentFile(filelocList l, fileloc where, fileloc loc) {
  if (filelocList_hasUndefined(l)) {
    return l;
  }
  /* A use in another file is marked however many uses the list holds
  ** already: the uses that two branches of one function made in the
  ** declaring module's own files come back as two entries. */
  if (!fileloc_sameFileName(loc, where)) {
    return filelocList_addUndefined(l);
  }
  // One use in the same file is enough, so later ones change nothing. The copy is needed because
  // the list frees what it holds, while loc is still the caller's.
  if (filelocList_isEmpty(l)) {
    return filelocList_add(l, fileloc_copy(loc));
  }
  return l;
}

filelocList filelocList_append(filelocList s, filelocList t) {
  llassert(s != t || s == NULL);
  if (t == NULL || s == t) {
    return s;
  }
  if (s == NULL) {
    s = gList_create<s_filelocList>(filelocListBASESIZE);
  }
  for (int i = 0; i < t->nelements; i++) {
    gList_append<fileloc>(s, t->elements[i], filelocListBASESIZE);
  }
  // Only t's record goes; its locations now belong to s and must not be freed with it.
  gList_free(t);
  return s;
}

int filelocList_realSize(filelocList l) {
  int n = 0;
  for (int i = 0; i < filelocList_size(l); i++) {
    if (l->elements[i] != NULL) {
      n++;
    }
  }
  return n;
}

cstring filelocList_unparseUses(filelocList l) {
  // Also turns away a NULL list and one holding nothing but the marker, so the loop below has at
  // least one place to print.
  if (filelocList_realSize(l) == 0) {
    return NULL;
  }
  int width = context_getValue(FLG_LINELEN);
  std::string text;
  bool first = true;
  int curfid = -1;
  int running = 0;
  for (int i = 0; i < l->nelements; i++) {
    fileloc loc = l->elements[i];
    if (loc == NULL) {
      continue;
    }
    // A full text starts whenever the file differs from the previous entry's; only neighbouring
    // uses are grouped, so a file met again later starts a new line.
    if (first || loc->fid != curfid) {
      cstring full = fileloc_unparse(loc);
      if (!first) {
        text += "\n   ";
      }
      text += full;
      running = cstring_length(full) + 3;
      cstring_free(full);
      curfid = loc->fid;
      first = false;
    } else {
      // running is the width used so far. With a line length of 80, another place joins while
      // running is 70 or less; beyond that it moves to a new line indented by six.
      if (width - 3 >= running + 7) {
        text += ", ";
      } else {
        text += "\n      ";
        running = 6;
      }
      int line, col;
      fileloc_sourcePlace(loc->fid, loc->lineno, loc->column, &line, &col);
      cstring pos = message("%d,%d", line, col);
      text += pos;
      cstring_free(pos);
      running += int_digits(line) + int_digits(col) + 3;
    }
  }
  return cstring_copy(text.c_str());
}

/*
** Include stack
*/

filelocStack filelocStack_new(void) {
  return gList_create<s_filelocStack>(filelocStackBASESIZE);
}

void filelocStack_clear(filelocStack s) {
  if (s == NULL) {
    return;
  }
  for (int i = 0; i < s->nelements; i++) {
    fileloc_free(s->elements[i]);
    s->elements[i] = NULL;
  }
  // The freed slots go back to the spare count, so used and spare slots still add up to the space
  // allocated.
  s->nspace += s->nelements;
  s->nelements = 0;
}

void filelocStack_free(filelocStack s) {
  if (s == NULL) {
    return;
  }
  filelocStack_clear(s);
  gList_free(s);
}

void filelocStack_push(filelocStack s, fileloc loc) {
  if (s == NULL) {
    // The stack takes ownership of loc, so without a stack it must be released here or nobody
    // would do it.
    fileloc_free(loc);
    return;
  }
  gList_append<fileloc>(s, loc, filelocStackBASESIZE);
}

// For the stack main.c, a.h, b.h this is the entry of a.h, the file that includes the one being
// read.
fileloc filelocStack_nextTop(filelocStack s) {
  llassert(filelocStack_isDefined(s) && s->nelements > 1);
  if (s == NULL || s->nelements <= 1) {
    return NULL;
  }
  return s->elements[s->nelements - 2];
}

bool filelocStack_popPushFile(filelocStack s, fileloc loc) {
  llassert(filelocStack_isDefined(s));
  if (s == NULL) {
    fileloc_free(loc);
    return false;
  }
  // Searches from the top, so the nearest level of the same origin wins. With main.c, a.h, b.h and
  // a loc in a.h, the records of a.h and b.h are freed, the size drops from 3 to 2, one slot
  // becomes spare and loc takes a.h's place.
  for (int i = s->nelements - 1; i >= 0; i--) {
    if (fileloc_sameOrigin(s->elements[i], loc)) {
      for (int j = i; j < s->nelements; j++) {
        // loc may be the very record already on the stack; freeing it would leave the slot filled
        // below pointing at released memory.
        if (s->elements[j] != loc) {
          fileloc_free(s->elements[j]);
        }
        s->elements[j] = NULL;
      }
      s->nspace += s->nelements - (i + 1);
      s->nelements = i + 1;
      s->elements[i] = loc;
      return false;
    }
  }
  gList_append<fileloc>(s, loc, filelocStackBASESIZE);
  return true;
}

int filelocStack_includeDepth(filelocStack s) {
  int depth = 0;
  // Starts above the bottom because the main file is not an include; special files add no depth.
  for (int i = 1; i < filelocStack_size(s); i++) {
    if (!fileloc_isSpecialFile(s->elements[i])) {
      depth++;
    }
  }
  return depth;
}

void filelocStack_printIncludes(filelocStack s) {
  if (s == NULL) {
    return;
  }
  bool prep = context_isPreprocessing();
  // Preprocessing mode is left while the messages go out and entered again at the end, so the
  // caller finds the mode it had.
  if (prep) {
    context_exitPreprocessing();
  }
  // Starts two below the top, leaving out the file being read and the entry that
  // filelocStack_nextTop answers. For main.c, a.h, b.h, c.h it prints a.h and then main.c.
  for (int i = s->nelements - 3; i >= 0; i--) {
    fileloc current = s->elements[i];
    // The bottom entry is printed even when it is a special file, so the chain always ends at the
    // main file.
    if (i == 0 || !fileloc_isSpecialFile(current)) {
      llerror_locMsg(cstring_copy("Include site"), current);
    }
  }
  if (prep) {
    context_enterPreprocessing();
  }
}
