/*
** kvilib.cpp: the standard headers that a library describes.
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

#include <string>

static const char *const s_ansiHeaders[] = {
    "assert", "ctype", "errno", "float", "limits", "locale", "math", "setjmp", "signal",
    "stdarg", "stddef", "stdio", "stdlib", "strings", "string", "time", "wchar",
};

static const char *const s_posixHeaders[] = {
    "sys/stat", "sys/types", "dirent", "fcntl", "grp", "pwd", "sys/times", "sys/utsname", "sys/wait",
    "termios", "unistd", "utime",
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
static bool inTable(const char *const (&table)[N], const std::string &rel, const std::string &full) {
  for (const char *e : table) {
    if (matches(rel, full, e)) return true;
  }
  return false;
}

static void report(flagcode flag, cstring text) {
  fileloc loc = fileloc_lineOnlyBefore(g_currentloc);
  (void)llerror_optReport(flag, text, loc);
  fileloc_free(loc);
}

bool kvilib_checkInclude(const char *name) {
  llassert(cstring_isDefined(name));
  if (name == NULL) return false;
  std::string full(name);
  for (char &c : full) {
    if (c == '\\') c = '/';
  }
  if (full.size() > 2 && full.compare(full.size() - 2, 2, ".h") == 0) full.resize(full.size() - 2);
  std::string rel = relativeToStandardDir(full);
  const std::string &named = rel.empty() ? full : rel;
  size_t slash = named.rfind('/');
  std::string base = slash == std::string::npos ? named : named.substr(slash + 1);

  if (base == "varargs") {
    report(FLG_USEVARARGS, message("Include file <%s> is inconsistent with ANSI library (should use <stdarg.h>)",
                                   base.c_str()));
    return true;
  }
  if (context_getFlag(FLG_SKIPANSIHEADERS) && context_usingLibrary() && inTable(s_ansiHeaders, rel, full)) {
    return true;
  }
  if (inTable(s_posixHeaders, rel, full)) {
    if (context_usingPosixLibrary()) {
      return context_getFlag(FLG_SKIPPOSIXHEADERS);
    }
    /* Without any library nothing describes the header: no advice. */
    if (context_usingLibrary()) report(FLG_WARNPOSIXHEADERS,
           message("Include file <%s> matches the name of a POSIX library, but the POSIX library is not being "
                   "used.  Consider using +posixlib or +posixstrictlib to select the POSIX library, or "
                   "-warnposix to suppress this message.",
                   named.c_str()));
  }
  return false;
}
