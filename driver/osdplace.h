/*
** osdplace.h: where Garvek's own files are (part of the operating-system
** layer; also built into the trait checker, so it uses nothing but the C++
** library).
**
** The folders are found once, from the running program's own location:
**   - a build run from its build folder (or a checkout moved whole) uses
**     the source folder's lib/ and include/, seen from the build folder;
**   - an installed program (PREFIX/bin/garvek, also once PREFIX is moved)
**     uses PREFIX/share/garvek and its include/;
**   - otherwise (a build folder copied away from its sources) the source
**     folder the build was made from.
** A folder counts only when it holds the init file kviinit.kvr.
*/
#ifndef GARVEK_OSDPLACE_H
#define GARVEK_OSDPLACE_H

#include <string>

/* The folder of Garvek's libraries, init files and traits (no final
** separator). */
const std::string &osd_garvekLibraryDir(void);
/* The folder of Garvek's own small standard headers (no final separator). */
const std::string &osd_garvekHeaderDir(void);

#endif
