/*
** osdplace.h: where Garvek's own files are (part of the operating-system
** layer; also built into the trait checker, so it uses nothing but the C++
** library).
**
** The folders are found once, from the running program's own location:
**   - a build run from its build folder (or a build folder moved whole)
**     uses the files the build wrote in share/garvek beside the program;
**   - an installed program (PREFIX/bin/garvek, also once PREFIX is moved)
**     uses PREFIX/share/garvek;
**   - a program copied away from both has no folder of its own (empty
**     names): only what the user names (HORVAN_PATH, -load, ...) is read.
** A folder counts only when it holds the init file kviinit.kvr; Garvek's
** own headers are its include/ folder.  No path of the machine the
** program was built on is used.
*/
#ifndef GARVEK_OSDPLACE_H
#define GARVEK_OSDPLACE_H

#include <string>

/* The folder of Garvek's libraries, init files and traits (no final
** separator; empty when the program has none). */
const std::string &osd_garvekLibraryDir(void);
/* The folder of Garvek's own small standard headers (no final separator;
** empty when the program has none). */
const std::string &osd_garvekHeaderDir(void);

#endif
