/*
** fileTable.h: the run's table of every file it touches, and the names of
** temporary files.
**
** Each entry has a small integer id that locations carry instead of a
** name.  Ids are never reused.  The table owns the names; every name it
** answers is borrowed.
*/
#ifndef GARVEK_FILETABLE_H
#define GARVEK_FILETABLE_H

#include "basic.h"
#include "glist.h"
#include "hashTable.h"

typedef enum {
  FILE_NORMAL = 0,   /* sources and specifications */
  FILE_LTEMP = 1,    /* trait-language temporary file */
  FILE_NODELETE = 2, /* marked by fileTable_keep: never removed */
  FILE_HEADER = 3,   /* headers, imports, libraries, spec files by name */
  FILE_MACROS = 4    /* temporary macro file */
} fileEntryKind;

typedef struct s_fileEntry {
  bool ftemp;      /* temporary file */
  bool fsystem;    /* lies under a system directory */
  bool fspecial;   /* scanner or grammar source, or made from one */
  cstring fname;   /* full name, owned */
  cstring basename; /* name without directory and extension, owned */
  unsigned char kind; /* fileEntryKind */
  int fder;        /* id of the file this one is derived from, -1 none */
} *fileEntry;

struct s_fileTable : gList<fileEntry> {
  hashTable htable; /* name -> id */
};

#define fileTable_undefined ((fileTable)NULL)
inline bool fileTable_isDefined(fileTable t) { return t != NULL; }
inline bool fileTable_isUndefined(fileTable t) { return t == NULL; }
inline int fileTable_size(fileTable t) { return t == NULL ? 0 : t->nelements; }

fileTable fileTable_create(void);
void fileTable_free(fileTable t);

/* Enters name (taken over) and returns its id; a name already present is
** an internal error and answers the existing id. */
int fileTable_addFilePrim(fileTable t, cstring name, bool temp, fileEntryKind kind, int fder);
/* Takes the name over (kind normal). */
int fileTable_addFile(fileTable t, cstring name);
/* The rest copy the name. */
int fileTable_addSourceCopy(fileTable t, const char *name);
int fileTable_addHeader(fileTable t, const char *name);
int fileTable_addSpecFile(fileTable t, const char *name);
int fileTable_addImportFile(fileTable t, const char *name);
int fileTable_addLibraryFile(fileTable t, const char *name);

/*
** Temporary files.  Each of these makes a new temporary name in the
** context's temporary directory, creates the file (empty, readable and
** writable by the owner only) so that no one else can take the name, and
** enters it; the caller opens it for writing.
*/
int fileTable_addTempCFile(fileTable t, int fid);
int fileTable_addTempMacros(fileTable t);
int fileTable_addTempFyx(fileTable t);

/* dir, prefix (at most 3 letters), a process part (first name of the run
** only), a three-letter counter and suffix.  The file is created
** exclusively before the name is returned (a new string). */
cstring fileTable_makeTempName(const char *dir, const char *pre, const char *suf);
/* A temporary file that did not take all that was written to it (a full
** disk; err is the system's reason) is no input: the run stops, and its
** end removes the file. */
[[noreturn]] void fileTable_cannotWriteTemp(const char *name, int err);
/* Advances a three-letter counter in place, first letter fastest. */
void nextMsg(char *counter);

/* Lookup. */
int fileTable_getIndex(fileTable t, const char *name); /* HBUCKET_DNE when absent */
int fileTable_lookup(fileTable t, const char *name);   /* -1 when absent */
bool fileTable_exists(fileTable t, const char *name);
int fileTable_originId(fileTable t, const char *name);
bool fileTable_inRange(fileTable t, int fid);

/* Names (borrowed). */
cstring fileTable_getName(fileTable t, int fid);
cstring fileTable_getSourceName(fileTable t, int fid);
cstring fileTable_getBaseName(fileTable t, int fid);

bool fileTable_isSpecialFile(fileTable t, int fid);
bool fileTable_isSystemFile(fileTable t, int fid);
bool fileTable_isHeader(fileTable t, int fid);
bool fileTable_isTemp(fileTable t, int fid);
/* The id fid was derived from, or fid itself. */
int fileTable_parentId(fileTable t, int fid);
bool fileTable_sameOrigin(fileTable t, int a, int b);

void fileTable_keep(fileTable t, const char *name);
/* The temporary file name has been removed already: the end of the run
** leaves it alone (its id stays). */
void fileTable_markRemoved(fileTable t, const char *name);
/* Removes the temporary files (run end, unless keep). */
void fileTable_cleanup(fileTable t);
/* Lists the temporary files on standard error. */
void fileTable_printTemps(fileTable t);

const char *fileEntryKind_unparse(fileEntryKind k);

/* Starts the temporary-name state afresh (counter "AAA", process part
** again).  Only for tests. */
void fileTable_resetTempNames(void);

#endif
