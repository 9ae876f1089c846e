/*
** fileloc.h: source locations, lists of locations and the include stack.
**
** A fileloc names a place a message can point at: a line and column of a
** file in the file table, a library, an import, the command line, or
** nothing known (NULL).  The file table owns every file name; a location
** holds only the file id.
*/
#ifndef GARVEK_FILELOC_H
#define GARVEK_FILELOC_H

#include "basic.h"
#include "glist.h"

typedef enum {
  FL_NORMAL = 0,   /* code file */
  FL_SPEC = 1,     /* specification file */
  FL_LIB = 2,      /* library file */
  FL_STDLIB = 3,   /* library under the system include directory */
  FL_STDHDR = 4,   /* file under the system include directory */
  FL_IMPORT = 5,   /* imported specification */
  FL_BUILTIN = 6,  /* built-in (the command line) */
  FL_PREPROC = 7,  /* line only: no column shown */
  FL_RC = 8,       /* plain file entered by name (options files) */
  FL_EXTERNAL = 9  /* external */
} flocKind;

struct s_fileloc {
  unsigned char kind; /* flocKind */
  int fid;            /* file table id, -1 for none */
  int lineno;         /* 1-based; 0 or less: no line */
  int column;         /* 1-based; 0: no column */
};

/* The current source location of the run (owned by the context's file
** handling; fileloc_free never releases it). */
extern fileloc g_currentloc;

#define fileloc_undefined ((fileloc)NULL)
inline bool fileloc_isDefined(fileloc f) { return f != NULL; }
inline bool fileloc_isUndefined(fileloc f) { return f == NULL; }

/* The kind a location in file fid gets: spec, system header or code. */
flocKind fileloc_kindOfFile(int fid);

/* Construction (every result is new unless said otherwise). */
fileloc fileloc_create(int fid, int line, int col);
fileloc fileloc_createSpec(int fid, int line, int col);
fileloc fileloc_createImport(const char *name, int line);
fileloc fileloc_createLib(const char *name);
fileloc fileloc_createFileOnly(const char *name);
fileloc fileloc_fromSpecToken(ltoken t);
/* Shared singletons (never freed; copies return them as they are). */
fileloc fileloc_builtin(void);
fileloc fileloc_external(void);
fileloc fileloc_createBuiltinShared(void);
fileloc fileloc_externalShared(void);
/* A new built-in location (file id -1, no line). */
fileloc fileloc_createBuiltin(void);
fileloc fileloc_lineOnly(fileloc loc);
fileloc fileloc_lineOnlyBefore(fileloc loc);
fileloc fileloc_copy(fileloc loc);
fileloc fileloc_copyLineOnly(fileloc loc);
/* old takes new's value (in place when it can); see the module. */
fileloc fileloc_update(fileloc old, fileloc fnew);
fileloc fileloc_resetToFile(fileloc loc, int fid);
void fileloc_subColumn(fileloc loc, int x);
fileloc fileloc_decColumn(fileloc loc, int x);
/* fileloc_decColumn(loc, x), reusing old (given up) where it can. */
fileloc fileloc_decColumnOver(fileloc old, fileloc loc, int x);
/* fileloc_decColumn(loc, x) written into dest when it is a record of its
** own made without a report; answers whether it was. */
bool fileloc_decColumnInto(struct s_fileloc *dest, fileloc loc, int x);
/* Releases loc unless it is NULL, the current location or shared. */
void fileloc_free(fileloc loc);
/* The same without the current-location test. */
void fileloc_freeAlways(fileloc loc);

/* Queries. */
int fileloc_lineno(fileloc loc);
int fileloc_column(fileloc loc);
int fileloc_fileId(fileloc loc);
void fileloc_setLineno(fileloc loc, int line);
void fileloc_setColumn(fileloc loc, int col);
void fileloc_addLine(fileloc loc, int n);
/* line + n for n >= 0, held at INT_MAX ("#line 2147483647" is valid, and
** the lines after it must not wrap round). */
int fileloc_linePlus(int line, size_t n);
void fileloc_addColumn(fileloc loc, int n);
void fileloc_incColumn(fileloc loc);
void fileloc_nextLine(fileloc loc);

bool fileloc_isCodeKind(fileloc loc);
bool fileloc_isSpec(fileloc loc);
bool fileloc_isLib(fileloc loc);
bool fileloc_isStdLibKind(fileloc loc);
bool fileloc_isSpecOrLib(fileloc loc);
bool fileloc_isLibOrSystem(fileloc loc);
bool fileloc_isBuiltin(fileloc loc);
bool fileloc_isExternal(fileloc loc);
bool fileloc_isHeader(fileloc loc);
bool fileloc_isSpecialFile(fileloc loc);
bool fileloc_isSystemFile(fileloc loc);
bool fileloc_isStandardLibrary(fileloc loc);
/* The file name a message shows (the source file of a preprocessed
** temporary file); "<unknown>" for NULL.  Borrowed. */
cstring fileloc_filename(fileloc loc);
/* The file's base name (no directory, no extension).  Borrowed. */
cstring fileloc_getBase(fileloc loc);

/*
** Places of preprocessed lines that differ from the source's.  The scanner
** counts the columns of the preprocessed text, in which a macro's use
** stands replaced by its expansion, so that from the expansion on a line's
** columns run past the source's; and a kept definition continued over
** several lines stands there as one line.  The preprocessor notes, for
** each such line, where each stretch of it begins (a column of the
** preprocessed line) and the source place it stands for: in an expansion
** every column is the column of the macro's use; in a stretch copied from
** the source the columns run on from its source line and column.  A
** location prints the source's place.  reading tells one reading of the
** file from the next (a header read twice may expand its macros
** differently): a stretch of a new reading replaces the line's earlier
** ones.
*/
void fileloc_addColumnStretch(int fid, int line, unsigned long reading, int column, int sourceLine,
                              int sourceColumn, bool expansion);
/* Drops the line's last stretch when it is one copied from the source
** (the expansion it ended goes on after all). */
void fileloc_dropCopiedStretch(int fid, int line);
/* The source line and column of column col of line line of file fid. */
void fileloc_sourcePlace(int fid, int line, int col, int *sourceLine, int *sourceColumn);
void fileloc_clearColumnStretches(void);

/* Texts (new strings). */
cstring fileloc_unparse(fileloc loc);
cstring fileloc_unparseFilename(fileloc loc);
cstring fileloc_formatLine(const char *name, int line);
cstring fileloc_formatLineCol(const char *name, int line, int col);
cstring fileloc_unparseRaw(fileloc loc);

/* Comparisons. */
bool fileloc_sameFile(fileloc a, fileloc b);
bool fileloc_equal(fileloc a, fileloc b);
bool fileloc_withinLines(fileloc a, fileloc b, int n);
bool fileloc_sameFileName(fileloc a, fileloc b);
bool fileloc_sameOrigin(fileloc a, fileloc b);
bool fileloc_sameModule(fileloc a, fileloc b);
bool fileloc_lessthan(fileloc a, fileloc b);
bool fileloc_notBefore(fileloc a, fileloc b);
/* Three-way: NULL first, then file id, column, line. */
int fileloc_compare(fileloc a, fileloc b);

/*
** filelocList: the uses of a declaration.  NULL is the empty list.  The
** list owns its locations.  Slot 0 may hold NULL, the marker for "also
** used where no single place can be listed".
*/
struct s_filelocList : gList<fileloc> {};
typedef struct s_filelocList *filelocList;

#define filelocList_undefined ((filelocList)NULL)
inline bool filelocList_isDefined(filelocList l) { return l != NULL; }
inline bool filelocList_isEmpty(filelocList l) { return l == NULL || l->nelements == 0; }
inline int filelocList_size(filelocList l) { return l == NULL ? 0 : l->nelements; }

filelocList filelocList_new(void);
void filelocList_free(filelocList l);
filelocList filelocList_add(filelocList l, fileloc loc);
filelocList filelocList_addUndefined(filelocList l);
/* loc is borrowed (a copy is added when needed). */
filelocList filelocList_addDifferentFile(filelocList l, fileloc where, fileloc loc);
/* Moves t's locations to the end of s and releases t's record. */
filelocList filelocList_append(filelocList s, filelocList t);
int filelocList_realSize(filelocList l);
bool filelocList_hasUndefined(filelocList l);
cstring filelocList_unparseUses(filelocList l);

/*
** filelocStack: the include sites of the file being read.  The bottom is
** the main file, the top the file being read.  Owns its locations.
*/
struct s_filelocStack : gList<fileloc> {};
typedef struct s_filelocStack *filelocStack;

#define filelocStack_undefined ((filelocStack)NULL)
inline bool filelocStack_isDefined(filelocStack s) { return s != NULL; }
inline int filelocStack_size(filelocStack s) { return s == NULL ? 0 : s->nelements; }

filelocStack filelocStack_new(void);
void filelocStack_free(filelocStack s);
/* Pushes loc (owned). */
void filelocStack_push(filelocStack s, fileloc loc);
/* Frees every element, keeps the record. */
void filelocStack_clear(filelocStack s);
/* The element below the top (borrowed). */
fileloc filelocStack_nextTop(filelocStack s);
/* true: loc pushed as a new include level; false: the stack was cut back
** to an including file, whose place loc (owned) takes. */
bool filelocStack_popPushFile(filelocStack s, fileloc loc);
int filelocStack_includeDepth(filelocStack s);
void filelocStack_printIncludes(filelocStack s);

#endif
