/*
** osd.h: the operating-system layer.  The only module (with source.h)
** that knows the host.
**
** Names: '/' and '\' both separate directories; names are joined with '/';
** a name is absolute when it starts with a separator or has ':' as its
** second character.  Garvek's own search paths are ';'-separated; the
** host's PATH is ':'-separated.
*/
#ifndef GARVEK_OSD_H
#define GARVEK_OSD_H

#include <string>
#include "basic.h"

/* Answers of the path searches. */
#define OSD_FILEFOUND 0
#define OSD_FILENOTFOUND 1
#define OSD_PATHTOOLONG 2

/* The longest candidate name a search forms (with its terminator). */
#define OSD_MAXPATHLEN 1024

/* The separator used when names are joined. */
#define OSD_CONNECTCHAR '/'

bool osd_isConnectChar(char c);
/* The name as this host opens it: each '\\' read as the separator '/'. */
std::string osd_hostName(const char *name);
/* A name that starts with a separator or has ':' as its second character. */
bool osd_isAbsolute(const char *name);

/* Steps through a ';'-separated path: false (len 0) at its end; else skips
** one ';' at *cursor, sets *start and *len to the entry (an empty entry has
** length 0), leaves *cursor after it and answers true. */
bool osd_nextPathEntry(const char **cursor, const char **start, size_t *len);

/* Searches name along a ';'-separated path (the bare name when the path is
** NULL or empty or the name is absolute).  OSD_FILEFOUND with *out a new
** full name, OSD_FILENOTFOUND, or OSD_PATHTOOLONG (the name is too long
** for any entry).  An entry too long to hold the name is skipped, with a
** message the first time. */
int osd_findOnPath(const char *path, const char *name, cstring *out);
/* The same for a name that is there but is no file that opens (a
** directory, a file without read permission): answers like
** osd_findOnPath for anything by that name. */
int osd_findAnyOnPath(const char *path, const char *name, cstring *out);
/* The same along the value of the flag horvanpath. */
int osd_findOnHorvanPath(const char *name, cstring *out);
/* One of Garvek's own files (a standard library, an init file, the C base
** trait): along horvanpath when the user named it, else in Garvek's own
** library folder only, so a file of that name in the folder being checked
** never takes its place.  Answers like osd_findOnPath. */
int osd_findGarvekFile(const char *name, cstring *out);
/* Searches an executable along the ':'-separated environment variable var
** (PATH); when it is not set, the bare name.  Answers like osd_findOnPath. */
int osd_getExePath(const char *var, const char *name, cstring *out);

/* The file name opened for reading, or NULL (errno telling why) when it
** does not open or is a directory (which opens on this host but holds no
** lines), a pipe or a socket (which could wait for a writer forever).  A file that is not a
** regular file (a device, which may never end) is read up to 16 MiB, then
** the stream fails with EFBIG. */
FILE *osd_openForReading(const char *name);
/* Why the file name does not open for reading: the error number (ENOENT
** when it is not there, EISDIR for a directory, EACCES without permission,
** ENXIO for a pipe or socket, ...), or 0 when it opens. */
int osd_readError(const char *name);
/* The file name opened read-only (close-on-exec) without ever waiting for
** a writer: a descriptor, or -1 with errno set.  A pipe (FIFO) or socket
** is closed again and refused as -1 with errno ENXIO; a directory opens
** (its caller reports it). */
int osd_openReadOnly(const char *name);
/* The descriptor's file is a pipe or a socket. */
bool osd_isStreamFd(int fd);
/* Whether what is written to standard output may wait in its buffer
** rather than go out at once: it is a device that is not a terminal
** (such as the null device), or a regular file that standard error does
** not also write to, so that nobody can read it as it grows interleaved
** with standard error. */
bool osd_outputMayWait(void);
/* The name is a file (not a directory) that opens for reading. */
bool osd_fileExists(const char *name);
/* The same, with the close checked. */
bool osd_fileIsReadable(const char *name);
/* A regular file the user may execute. */
bool osd_isExecutable(const char *name);
/* Removes the file; failure is an internal error. */
void osd_unlink(const char *name);

/* Flushes and closes f, a stream written to; 0, or the reason of the
** first write, flush or close that failed (EIO when none was given). */
int osd_closeWritten(FILE *f);

/*
** A file written for the user (a library, an interface-symbol file, a
** generated header) is written whole or not at all.  osd_createWhole
** makes a new file beside the file name (beside the file a symbolic link
** leads to, when name is one) and answers its stream; osd_finishWhole
** flushes and closes it and, only when all of it was written, renames it
** over the old file, which until then is untouched.  A file that is not a
** regular file (a device such as /dev/null) is written in place; a
** directory is refused (EISDIR).  The new file takes the old file's
** permissions.  Until it is finished or abandoned, the new file is removed
** by osd_removeUnfinished, which every end of the process calls (exit, the
** signal handler).
*/
typedef struct osd_wholeFile_s *osd_wholeFile;

/* A new file for name, or NULL with *err the system's reason. */
osd_wholeFile osd_createWhole(const char *name, int *err);
/* The stream the text is written to (a write that fails is remembered and
** answered by osd_finishWhole; the stream takes no more after it). */
FILE *osd_wholeStream(osd_wholeFile w);
/* Flushes and closes the new file and puts it in place of the old one:
** 0, or the system's reason of the first failure (the new file is then
** removed and the old one kept).  Frees w. */
int osd_finishWhole(osd_wholeFile w);
/* Drops the new file (closed and removed; the old one is kept).  Frees w. */
void osd_abandonWhole(osd_wholeFile w);
/* Removes every new file not yet finished or abandoned.  Async-signal-safe:
** only unlink, on names recorded when the files were made. */
void osd_removeUnfinished(void);

/*
** Runs the program argv[0] (found along PATH when it holds no separator)
** with the arguments argv[1..] (NULL-terminated), without a shell, its
** standard output written to the file outfile (created or truncated;
** NULL: not redirected).  Answers the program's exit status, 128 plus the
** signal number when a signal ended it, or -1 when it could not be run.
*/
int osd_system(const char *const *argv, const char *outfile);

/* Borrowed values (NULL when unset). */
const char *osd_getEnvironmentVariable(const char *name);
const char *osd_getEnvironment(const char *name, const char *def);
const char *osd_getHomeDir(void);
/* The folder where the host keeps temporary files: the one a run uses
** when neither -tmpdir nor the environment names another. */
const char *osd_hostTempDir(void);
int osd_getPid(void);

/* Asks the system to back [start, start + size) with large pages where it
** offers them (only advice: nothing changes when it cannot). */
void osd_adviseLargePages(void *start, size_t size);

/* A copy of a macro definition given with -D (no conversion here). */
cstring osd_copyDefinition(const char *text);
/* The part after the last separator, up to its last '.' (a new string). */
cstring osd_fileRoot(const char *path);

#endif
