/*
** kvilib.cpp: library files (frame, sections, standard-library lookup)
** and the standard headers that a library describes.
**
** Every line of a library is read whole, whatever its length, so that a
** library Garvek writes can always be read back.
*/
#include "basic.h"
#include "kvilib.h"
#include "context.h"
#include "cstring.h"
#include "fileloc.h"
#include "flags.h"
#include "garvek_config.h"
#include "llerror.h"
#include "message.h"
#include "ctype.h"
#include "typeIdSet.h"
#include "usymtab.h"
#include "osd.h"
#include "llmain.h"
#include "maccess.h"

#include <string>

static const char *const s_ansiHeaders[] = {
    "assert", "ctype", "errno", "float", "limits", "locale", "math", "setjmp", "signal",
    "stdarg", "stddef", "stdio", "stdlib", "strings", "string", "time", "wchar",
};

static const char *const s_posixHeaders[] = {
    "sys/stat", "sys/types", "dirent", "fcntl", "grp", "pwd", "sys/times", "sys/utsname", "sys/wait",
    "termios", "unistd", "utime",
};

/* Headers the POSIX library describes whole as well, whose macros (the
** fd_set operations) would otherwise expand into the host's code.  They
** are read, without advice, when another library is in use. */
static const char *const s_posixWholeHeaders[] = {
    "sys/select",
};

/* The host's standard include directories, most specific first. */
static std::string relativeToStandardDir(const std::string &name) {
  std::string multiarch = GARVEK_MULTIARCH;
  std::string dirs[3] = {multiarch.empty() ? std::string() : "/usr/include/" + multiarch + "/",
                         "/usr/local/include/", "/usr/include/"};
  for (const std::string &d : dirs) {
    if (!d.empty() && name.size() > d.size() && name.compare(0, d.size(), d) == 0) {
      size_t i = d.size();
      while (i < name.size() && name[i] == '/') i++;
      return name.substr(i);
    }
  }
  return std::string();
}

/* Whether the header rel (relative to its standard directory) or, for a
** name outside those, the name's last components match entry. */
static bool matches(const std::string &rel, const std::string &full, const char *entry) {
  if (!rel.empty()) return rel == entry;
  size_t n = strlen(entry);
  if (full.size() == n) return full == entry;
  return full.size() > n && full.compare(full.size() - n, n, entry) == 0 && full[full.size() - n - 1] == '/';
}

template <size_t N>
static const char *inTable(const char *const (&table)[N], const std::string &rel, const std::string &full) {
  for (const char *e : table) {
    if (matches(rel, full, e)) return e;
  }
  return NULL;
}

/* At the line of the #include, where the preprocessor has put the current
** location. */
static void report(flagcode flag, cstring text) {
  fileloc loc = fileloc_lineOnly(g_currentloc);
  (void)llerror_optReport(flag, text, loc);
  fileloc_free(loc);
}

/* The name of a header as the tables write it: without its ".h", with
** '/' separators, below its standard include directory when it is in one
** (rel; empty otherwise). */
static void headerNames(const char *name, std::string &full, std::string &rel) {
  full = name;
  for (char &c : full) {
    if (c == '\\') c = '/';
  }
  if (full.size() > 2 && full.compare(full.size() - 2, 2, ".h") == 0) full.resize(full.size() - 2);
  rel = relativeToStandardDir(full);
}

/* The entry of the tables that names the header the library in use
** describes, NULL when it describes none. */
static const char *describedHeader(const std::string &full, const std::string &rel) {
  if (!context_usingLibrary()) return NULL;
  if (context_getFlag(FLG_SKIPANSIHEADERS)) {
    const char *e = inTable(s_ansiHeaders, rel, full);
    if (e != NULL) return e;
  }
  if (context_usingPosixLibrary() && context_getFlag(FLG_SKIPPOSIXHEADERS)) {
    const char *e = inTable(s_posixHeaders, rel, full);
    if (e == NULL) e = inTable(s_posixWholeHeaders, rel, full);
    return e;
  }
  return NULL;
}

bool kvilib_checkInclude(const char *name) {
  llassert(cstring_isDefined(name));
  if (name == NULL) return false;
  std::string full, rel;
  headerNames(name, full, rel);
  const std::string &named = rel.empty() ? full : rel;
  size_t slash = named.rfind('/');
  std::string base = slash == std::string::npos ? named : named.substr(slash + 1);

  if (base == "varargs") {
    report(FLG_USEVARARGS, message("Include file <%s> is inconsistent with ANSI library (should use <stdarg.h>)",
                                   base.c_str()));
    return true;
  }
  if (describedHeader(full, rel) != NULL) return true;
  if (!context_usingPosixLibrary() && inTable(s_posixHeaders, rel, full) != NULL) {
    /* Without any library nothing describes the header: no advice. */
    if (context_usingLibrary()) report(FLG_WARNPOSIXHEADERS,
           message("Include file <%s> matches the name of a POSIX library, but the POSIX library is not being "
                   "used.  Consider using +posixlib or +posixstrictlib to select the POSIX library, or "
                   "-warnposix to suppress this message.",
                   named.c_str()));
  }
  return false;
}

const char *kvilib_describedHeader(const char *name) {
  if (name == NULL) return NULL;
  std::string full, rel;
  headerNames(name, full, rel);
  return describedHeader(full, rel);
}

/* ---- Lines ---- */

bool kvilib_readLine(FILE *f, std::string &line) {
  line.clear();
  if (f == NULL) return false;
  int c;
  bool any = false;
  /* The characters are gathered a stretch at a time. */
  char part[256];
  size_t n = 0;
  while ((c = getc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    part[n++] = (char)c;
    if (n == sizeof(part)) {
      line.append(part, n);
      n = 0;
    }
  }
  line.append(part, n);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

static bool hasPrefix(const std::string &s, const char *p) {
  return s.compare(0, strlen(p), p) == 0;
}

/* The name with ".kvd" added when its last component has no extension. */
static std::string withExtension(const char *path) {
  std::string name(path);
  const char *base = path;
  for (const char *p = path; *p != '\0'; p++) {
    if (osd_isConnectChar(*p)) base = p + 1;
  }
  if (strchr(base, '.') == NULL) name += ".kvd";
  return name;
}

/* The file name of a path: its part after the last separator. */
static const char *baseName(const char *path) {
  const char *base = path;
  for (const char *p = path; *p != '\0'; p++) {
    if (osd_isConnectChar(*p)) base = p + 1;
  }
  return base;
}

static void setLibraryLocation(const char *name) {
  fileloc old = g_currentloc;
  g_currentloc = fileloc_createLib(name);
  fileloc_free(old);
}

static void progressDot(void) {
  if (!context_getFlag(FLG_SHOWSCAN)) return;
  fflush(llerror_msgStream());
  fprintf(stderr, ".");
  fflush(stderr);
}

/* ---- Reading ---- */

/* The library file being read: a fatal error while it is read ends the
** run with the file open, and the end of a run that does not end the
** process closes it (kvilib_closeLoadFile).
**
** While the sections of a library are read: whether a fault was found in
** them.  A library that does not hold together is not used: its first
** fault is reported as the library's damage (kvilib_takeDamage), the
** readers stop at the end of the line they are in, and what they read is
** discarded, so the run goes on as for any library that cannot be read. */
static FILE *s_loadFile = NULL;

static bool s_readingSections = false;
static bool s_damaged = false;

void kvilib_closeLoadFile(void) {
  s_readingSections = false;
  s_damaged = false;
  if (s_loadFile == NULL) return;
  (void)fclose(s_loadFile);
  s_loadFile = NULL;
}

/* Closes the library file f, read to its end. */
static void closeLoaded(FILE *f, const char *what) {
  if (s_loadFile == f) s_loadFile = NULL;
  llerror_checkIo(fclose(f) == 0, what, __FILE__, __LINE__);
}

bool kvilib_takeDamage(cstring text) {
  if (!s_readingSections) return false;
  if (s_damaged) {
    cstring_free(text);
    return true;
  }
  s_damaged = true;
  llerror_libraryCorrupted(message("%q: Library file appears to be corrupted.  Error: %q", fileloc_unparse(g_currentloc),
                              text));
  return true;
}

bool kvilib_loadDamaged(void) { return s_readingSections && s_damaged; }

/* Forgets what the sections of a damaged library filled: the global symbol
** table, the type table (left empty, as before any library), the type-id
** sets and the module access table. */
static void discardLoaded(void) {
  usymtab_free();
  usymtab_initMod();
  cttable_reset();
  typeIdSet_destroyMod();
  typeIdSet_initMod();
  maccess_initMod();
}

/* What the run goes on with after a library file is refused: a file named
** by -load gives way to the standard library; the standard library itself
** to none. */
static cstring fallbackText(bool named) {
  if (named) {
    return message("Attempting to continue with the standard library (%s.kvd) instead.", context_unparseLibrary());
  }
  return cstring_copy("Attempting to continue without library.");
}

static void notLibrary(const char *name, const char *what, bool named) {
  llerror_loadWarning(message("Load library %s is not in Garvek library format%s.  %q", name, what,
                              fallbackText(named)));
}

static void readSectionsPrim(FILE *f) {
  cttable_load(f);
  progressDot();
  if (s_damaged) return;
  typeIdSet_loadTable(f);
  progressDot();
  if (s_damaged) return;
  usymtab_load(f);
  progressDot();
  if (s_damaged) return;
  context_loadModuleAccess(f);
  progressDot();
}

/* Reads the sections of f, whose frame was accepted; answers whether they
** were loaded (a damaged library is reported and nothing of it is kept).
** check runs first, inside the same watch. */
static bool readSections(FILE *f, void (*check)(FILE *, const char *), const char *name) {
  s_readingSections = true;
  s_damaged = false;
  if (check != NULL) check(f, name);
  if (!s_damaged) readSectionsPrim(f);
  bool damaged = s_damaged;
  s_readingSections = false;
  s_damaged = false;
  if (damaged) discardLoaded();
  return !damaged;
}

/* Whether the last line of f that is not empty, from position at on, is
** ";;End", read line by line; the position is left anywhere. */
static bool lastLineIsEndForward(FILE *f, long at) {
  if (fseek(f, at, SEEK_SET) != 0) return true;
  std::string line;
  std::string last;
  bool any = false;
  while (kvilib_readLine(f, line)) {
    if (line.empty()) continue;
    any = true;
    last.swap(line);
  }
  return any && last == ";;End";
}

/* The same, read backwards from the end: only the trailing empty lines
** and the last line are read.  Lines are the stretches between newlines,
** each without one carriage return at its end; a last line longer than
** ";;End" and its carriage return decides at once. */
static bool lastLineIsEnd(FILE *f, long at) {
  if (fseek(f, 0, SEEK_END) != 0) return lastLineIsEndForward(f, at);
  long pos = ftell(f);
  if (pos < at) return lastLineIsEndForward(f, at);
  std::string seg; /* the line being read, last character first */
  char buf[512];
  for (;;) {
    long n = pos - at < (long)sizeof(buf) ? pos - at : (long)sizeof(buf);
    bool start = n == 0;
    if (!start) {
      pos -= n;
      if (fseek(f, pos, SEEK_SET) != 0 || fread(buf, 1, (size_t)n, f) != (size_t)n) {
        return lastLineIsEndForward(f, at);
      }
    }
    for (long i = n - 1; i >= -1; i--) {
      if (i >= 0 && buf[i] != '\n') {
        seg.push_back(buf[i]);
        if (seg.size() > 6) return false;
        continue;
      }
      if (i < 0 && !start) break; /* the line goes on before this stretch */
      /* A whole line: its carriage return dropped, an empty one passed over. */
      if (!seg.empty() && seg.front() == '\r') seg.erase(0, 1);
      if (!seg.empty()) return seg == "dnE;;";
      if (i < 0) return false; /* the start: no line but empty ones */
    }
  }
}

/* Whether the last line of f, from its current position on, is ";;End";
** the position is kept. */
static bool endsWithEndLine(FILE *f) {
  long at = ftell(f);
  if (at < 0) return true; /* not seekable: nothing to check against */
  bool ends = lastLineIsEnd(f, at);
  clearerr(f);
  if (fseek(f, at, SEEK_SET) != 0) return true;
  return ends;
}

/* A file cut short would otherwise load part of its declarations without
** a word. */
static void checkEndLine(FILE *f, const char *name) {
  if (!endsWithEndLine(f)) llbug(message("Library %s ends before its last line (;;End)", name));
}

/* Reads the library file f (named name); answers whether it was loaded.
** A rejected frame, or damaged sections, load nothing. */
static bool loadLibraryFile(FILE *f, const char *name, bool named) {
  std::string line;
  if (!kvilib_readLine(f, line) || !hasPrefix(line, ";;Garvek Dump:")) {
    notLibrary(name, "", named);
    return false;
  }
  if (!kvilib_readLine(f, line)) {
    notLibrary(name, " (missing lines)", named);
    return false;
  }
  if (!hasPrefix(line, ";;")) {
    notLibrary(name, "", named);
    return false;
  }
  if (hasPrefix(line, ";;ctTable")) {
    llerror_loadWarning(message("Load library %s is in obsolete Garvek library format.  Attempting to continue "
                                "anyway, but results may be incorrect.  Rebuild the library with this version of "
                                "garvek.", name));
    return readSections(f, NULL, name);
  }

  float version = 0.0f;
  if (sscanf(line.c_str(), ";;Garvek %f", &version) != 1) {
    notLibrary(name, " (missing version number)", named);
    return false;
  }
  if (2.2 - (double)version >= 1.1920928955078125e-07) {
    std::string text = line.size() > 9 ? line.substr(9) : std::string();
    llerror_loadWarning(message("Load library %s is in obsolete Garvek library format (version %s).  Attempting "
                                "to continue anyway, but results may be incorrect.  Rebuild the library with "
                                "this version of garvek.", name, text.c_str()));
    return readSections(f, NULL, name);
  }

  int code = 0;
  char rest = '\0';
  if (!kvilib_readLine(f, line) || sscanf(line.c_str(), ";;lib:%d%c", &code, &rest) < 1) {
    llerror_loadWarning(message("Load library %s is not in Garvek library format (missing library code). %q", name,
                                fallbackText(named)));
    return false;
  }
  if (code < (int)FLG_NOLIB || code > (int)FLG_POSIXSTRICTLIB) {
    llerror_loadWarning(message("Load library %s has invalid library code.  %q", name, fallbackText(named)));
    return false;
  }
  if (!readSections(f, checkEndLine, name)) return false;
  if (named) context_setLibrary((flagcode)code);
  return true;
}

void kvilib_loadDump(const char *path) {
  std::string name = withExtension(path);
  FILE *f = osd_openForReading(name.c_str());
  if (f == NULL) {
    if (context_getFlag(FLG_SHOWSCAN)) fprintf(llerror_msgStream(), " >\n");
    /* The name tried: the path with the extension it was given. */
    llerror_fatalError(message("Cannot open dump file for loading: %s", name.c_str()));
  }
  s_loadFile = f;
  setLibraryLocation(name.c_str());
  if (!loadLibraryFile(f, name.c_str(), true)) {
    /* The standard library is read while this file is still open. */
    s_loadFile = NULL;
    bool loaded = kvilib_loadStandardLibrary();
    s_loadFile = f;
    if (!loaded) cttable_init();
  }
  closeLoaded(f, "fclose (f) == 0");
}

bool kvilib_loadStandardLibrary(void) {
  cstring libname = message("%s.kvd", context_unparseLibrary());
  cstring found = NULL;
  const char *kind = context_getFlag(FLG_STRICTLIB) ? "strict " : context_getFlag(FLG_UNIXLIB) ? "unix " : "";
  if (osd_findGarvekFile(libname, &found) != OSD_FILEFOUND) {
    llerror_diagMessage(message("Cannot find %sstandard library: %s", kind, libname));
    llerror_diagMessage(cstring_copy("     Check HORVAN_PATH environment variable."));
    cstring_free(libname);
    cstring_free(found);
    return false;
  }
  cstring_free(libname);

  FILE *f = osd_openForReading(found);
  if (f == NULL) {
    llerror_diagMessage(message("Cannot read standard library: %s", found));
    llerror_diagMessage(cstring_copy("     Check HORVAN_PATH environment variable."));
    cstring_free(found);
    return false;
  }

  s_loadFile = f;
  if (context_getFlag(FLG_WHICHLIB)) {
    std::string line;
    if (!kvilib_readLine(f, line)) llerror_fatalError(cstring_copy("Standard library format invalid"));
    if (kvilib_readLine(f, line)) {
      if (hasPrefix(line, ";;")) {
        llerror_diagMessage(message("Standard library: %s", found));
        llerror_diagMessage(message("   (created using %s)", line.c_str() + 2));
      }
    } else {
      llerror_diagMessage(message("Standard library: %s <cannot read creation information>", found));
    }
    closeLoaded(f, "fclose (stdlib) == 0");
    f = osd_openForReading(found);
    if (f == NULL) {
      llerror_diagMessage(message("Cannot read standard library: %s", found));
      llerror_diagMessage(cstring_copy("     Check HORVAN_PATH environment variable."));
      cstring_free(found);
      return false;
    }
    s_loadFile = f;
  }

  /* Messages name the library by its file name, wherever it was found
  ** (+whichlib tells where). */
  setLibraryLocation(baseName(found));
  bool showscan = context_getFlag(FLG_SHOWSCAN);
  if (showscan) context_setFlag(FLG_SHOWSCAN, false, false);
  bool ok = loadLibraryFile(f, found, false);
  if (showscan) context_setFlag(FLG_SHOWSCAN, true, false);
  closeLoaded(f, "fclose (stdlib) == 0");
  cstring_free(found);
  return ok;
}

/* ---- Writing ---- */

/* An existing file is only replaced when it is a library file itself
** (or empty): a mistyped -dump must not destroy a source file. */
static bool mayOverwrite(const char *name) {
  FILE *f = osd_openForReading(name);
  if (f == NULL) return true;
  std::string line;
  bool any = kvilib_readLine(f, line);
  fclose(f);
  return !any || hasPrefix(line, ";;Garvek Dump:");
}

static void writeLine(FILE *f, const char *text) {
  (void)fputs(text, f);
  (void)fputc('\n', f);
}

bool kvilib_dumpState(const char *path) {
  std::string name = withExtension(path);
  bool showscan = context_getFlag(FLG_SHOWSCAN);
  if (showscan) fprintf(stderr, "< Dumping to %s ", name.c_str());

  if (!mayOverwrite(name.c_str())) {
    llerror_specialError(message("Cannot open dump file for writing: %s (not a library, so it is kept)", name.c_str()));
    return false;
  }
  /* The library is written to a new file that takes the old one's place
  ** only once all of it is written: a full disk or an interrupt leaves the
  ** old library as it was. */
  int err = 0;
  osd_wholeFile out = osd_createWhole(name.c_str(), &err);
  if (out == NULL) {
    llerror_specialError(
        message("Cannot open dump file for writing: %s (%s)", name.c_str(), llerror_systemErrorText(err)));
    return false;
  }
  FILE *f = osd_wholeStream(out);

  usymtab_prepareDump();
  cstring l1 = message(";;Garvek Dump: %s", name.c_str());
  writeLine(f, l1);
  cstring_free(l1);
  writeLine(f, ";;" GARVEK_BANNER);
  cstring l3 = message(";;lib:%d", (int)context_getLibrary());
  writeLine(f, l3);
  cstring_free(l3);

  writeLine(f, ";;ctTable");
  cttable_dump(f);
  progressDot();
  writeLine(f, ";;tistable");
  typeIdSet_dumpTable(f);
  progressDot();
  writeLine(f, ";;symTable");
  usymtab_dump(f);
  progressDot();
  writeLine(f, ";; Modules access");
  context_dumpModuleAccess(f);
  writeLine(f, ";;End");
  err = osd_finishWhole(out);
  if (showscan) fprintf(llerror_msgStream(), " >\n");
  if (err != 0) {
    llerror_specialError(message("Cannot write dump file: %s (%s)", name.c_str(), llerror_systemErrorText(err)));
    return false;
  }
  return true;
}
