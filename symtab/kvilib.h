/*
** kvilib.h: library files and the standard headers they describe.
**
** A library file (.kvd) holds the type table, the type-id sets, the
** global symbol table and the module access table of a run, so that a
** later run can start from them.  The standard libraries are such files,
** found along the library search path.
*/
#ifndef GARVEK_KVILIB_H
#define GARVEK_KVILIB_H

#include "basic.h"

#include <cstdio>
#include <string>
#include <vector>

/* True when the system header name need not be read because the standard
** library in use describes it.  The name is a path ('/' or '\'
** separated, with or without its .h extension); a header under one of the
** host's standard include directories is known by its name below that
** directory ("stdio", "sys/stat").  May report a usevarargs or
** warnposixheaders message at the line before the current location. */
bool kvilib_checkInclude(const char *name);

/* The header that name is (as kvilib_checkInclude takes it) when the
** library in use describes it, so that it is not read: its entry in the
** tables ("stdio", "sys/stat"); NULL otherwise.  Reports nothing. */
const char *kvilib_describedHeader(const char *name);

/* One macro of a standard header: its name, and the value that the
** library gives it for conditionals ("" when it gives none). */
struct kvilibMacro {
  std::string name;
  std::string value;
};

/* The names that the described header (an entry that
** kvilib_describedHeader answers) defines as macros, as the library in
** use describes it: the C standard's, with the POSIX and UNIX libraries
** POSIX's as well, and with the UNIX libraries those of its X/Open
** System Interfaces. */
std::vector<kvilibMacro> kvilib_headerMacros(const char *header);

/* Loads the library named by the flag load (fatal when it cannot be
** opened); falls back to the standard library, then to the fixed type
** table. */
void kvilib_loadDump(const char *path);
/* Finds and loads the selected standard library; answers whether it was
** loaded (a missing or unreadable one is reported). */
bool kvilib_loadStandardLibrary(void);
/* While the sections of a library are read, takes the report of a fault
** found in them (an internal error at the library's location) as the
** library's damage: the first is reported as a damaged library, the
** library is not used and the run goes on; text is consumed.  False (text
** kept) when no library is being read. */
bool kvilib_takeDamage(cstring text);
/* True once the library being read was found damaged: its readers stop. */
bool kvilib_loadDamaged(void);
/* Closes the library file a fatal error left open while it was read (for
** a process that goes on after the end of a run). */
void kvilib_closeLoadFile(void);
/* Writes the library file named by the flag dump, whole or not at all;
** answers whether it was written (a failure is reported).  A file that
** exists and is not a library file is never overwritten. */
bool kvilib_dumpState(const char *path);

/* Reads one line whole, whatever its length, without its line end
** ("\n" or "\r\n"); false at the end of the file. */
bool kvilib_readLine(FILE *f, std::string &line);

#endif
