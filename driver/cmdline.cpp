/*
** cmdline.cpp: the command line and options files.
**
** Options files are read before the command line: every file named by -f
** (found by a pre-scan of the arguments), or else garvek.rc in HOME and in
** the current directory.  Each line of an options file holds flags written
** as on the command line; an item beginning with '#' or ';' ends the line.
*/
#include "basic.h"
#include "cmdline.h"
#include "llmain.h"
#include "help.h"
#include "context.h"
#include "flags.h"
#include "llerror.h"
#include "message.h"
#include "cstring.h"
#include "fileloc.h"
#include "source.h"
#include "osd.h"
#include "cppmain.h"

#include <cerrno>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace {

/* The options files being read, outermost first (device and inode), so
** that a file named again inside itself is not read again. */
struct fileIdentity {
  dev_t dev;
  ino_t ino;
};
std::vector<fileIdentity> s_openOptionsFiles;

bool identityOf(const char *name, fileIdentity *out) {
  struct stat st;
  if (name == NULL || stat(osd_hostName(name).c_str(), &st) != 0) return false;
  out->dev = st.st_dev;
  out->ino = st.st_ino;
  return true;
}

bool isBeingRead(const fileIdentity &id) {
  for (const fileIdentity &f : s_openOptionsFiles) {
    if (f.dev == id.dev && f.ino == id.ino) return true;
  }
  return false;
}

/* A report under a flag at the current location (subject to suppression). */
void reportAtCurrent(flagcode flag, cstring text) { (void)llerror_optReport(flag, text, g_currentloc); }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

/* The files that the default search reads, so that one file is not read
** twice when HOME is the current directory. */
std::vector<fileIdentity> s_defaultFilesRead;

} // namespace

/* The KVI init file named by i (kept by the command line's result). */
static tsource *s_initFileSlot = NULL;

/* In an options file a second init file is said and ignored (the first
** one holds); on the command line the later word wins (it is the user's
** last say). */
static void cmdline_setInitFile(const char *arg, bool fromOptionsFile) {
  if (s_initFileSlot == NULL) return;
  if (*s_initFileSlot != NULL) {
    if (fromOptionsFile) {
      llmain_printBanner();
      llerror_msg(message("%q: Init file already set: %s (ignoring %q)", fileloc_unparse(g_currentloc),
                          tsource_getName(*s_initFileSlot), cstring_printable(arg)));
      return;
    }
    tsource_free(*s_initFileSlot);
  }
  *s_initFileSlot = tsource_create(arg, ".kvr", 0);
}

bool cmdline_readOptionsFileNamed(const char *name, std::vector<std::string> &passThrough, int *err) {
  if (err != NULL) *err = 0;
  fileIdentity id;
  if (identityOf(name, &id) && isBeingRead(id)) {
    llmain_printBanner();
    reportAtCurrent(FLG_SYNTAX,
                    message("Options file %q is already being read (not read again)", cstring_printable(name)));
    return true;
  }
  FILE *rcfile = osd_openForReading(name); /* a directory is no options file */
  if (rcfile == NULL) {
    if (err != NULL) *err = errno != 0 ? errno : ENOENT;
    return false;
  }

  fileloc saved = g_currentloc;
  g_currentloc = fileloc_createFileOnly(name);
  llmain_readOptionsFile(rcfile, name, passThrough);
  fileloc rcloc = g_currentloc;
  g_currentloc = saved;
  fileloc_free(rcloc);
  return true;
}

/* What to say of an options file that could not be opened (err: why):
** that it is not there, or why it cannot be read. */
cstring cmdline_optionsFileProblem(const char *name, int err) {
  if (err == ENOENT || err == ENOTDIR || err == 0) return message("Options file not found: %q", cstring_printable(name));
  return message("Cannot read options file: %q (%s)", cstring_printable(name), llerror_systemErrorText(err));
}

/* The argument of a flag in an options file: the next run of non-blank
** characters on the line, or an empty string; *at becomes where it
** starts. */
static std::string nextArgument(char *&s, const char **at) {
  while (*s == ' ' || *s == '\t') s++;
  *at = s;
  std::string arg;
  while (*s != '\0' && !isBlank(*s)) arg += *s++;
  return arg;
}

/* A string flag's value from an options file: surrounding double quotes
** are removed; an opening quote alone is reported and kept. */
static cstring stringArgument(const std::string &arg) {
  if (!arg.empty() && arg[0] == '"') {
    if (arg.size() >= 2 && arg[arg.size() - 1] == '"') {
      return cstring_copy(arg.substr(1, arg.size() - 2).c_str());
    }
    reportAtCurrent(FLG_SYNTAX, message("Unmatched \" in option string: %q", cstring_printable(arg.c_str())));
  }
  return cstring_copy(arg.c_str());
}

namespace {
/* While an item of an options file is handled, the current column is
** where the word spoken of starts (the item, or its argument); afterwards
** it is the column after what the item took. */
class itemColumns {
public:
  itemColumns(char *&s) : m_s(s), m_start(s), m_col(fileloc_column(g_currentloc)) {}
  ~itemColumns() { fileloc_setColumn(g_currentloc, m_col + (int)(m_s - m_start)); }
  itemColumns(const itemColumns &) = delete;
  itemColumns &operator=(const itemColumns &) = delete;
  void at(const char *p) { fileloc_setColumn(g_currentloc, m_col + (int)(p - m_start)); }

private:
  char *&m_s;
  const char *m_start;
  int m_col;
};
} // namespace

/* One item of an options file: sign, name and (for flags that take one)
** the argument.  s points at the sign; it is left after the item. */
static void readOptionsItem(char *&s, const char *line, std::vector<std::string> &passThrough) {
  itemColumns columns(s);
  bool set = true;
  if (*s == '+' || *s == '-') {
    set = (*s == '+');
    s++;
  } else {
    llmain_printBanner();
    std::string rest(s);
    while (!rest.empty() && rest.back() == '\n') rest.pop_back();
    reportAtCurrent(FLG_SYNTAX,
                    message("Bad flag syntax (+ or - expected, + is assumed): %q", cstring_printable(rest.c_str())));
  }

  /* The name runs to the first blank outside double quotes. */
  std::string name;
  bool inQuote = false;
  while (*s != '\0' && (inQuote || !isBlank(*s))) {
    if (*s == '"') {
      inQuote = !inQuote;
    } else if (*s == '\\' && inQuote && s[1] != '\0') {
      name += *s++;
    }
    name += *s++;
  }

  if (name.empty()) {
    std::string whole(line);
    while (!whole.empty() && whole.back() == '\n') whole.pop_back();
    llerror_fatalError(message("Missing flag: %q", cstring_printable(whole.c_str())));
  }

  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  flagcode opt = flags_lookup(buf.data());
  const char *canon = buf.data();

  if (opt == SKIP_FLAG) return;
  if (opt == INVALID_FLAG) {
    if (flags_isModeName(canon)) {
      context_setMode(canon);
    } else {
      llmain_printBanner();
      if (llerror_optReport(FLG_BADFLAG, message("Unrecognized option: %q", cstring_printable(canon)), g_currentloc)) {
        llmain_optionNotUnderstood();
      }
    }
    return;
  }

  context_userSetFlag(opt, set);
  if (!flagcode_hasArgument(opt)) return;

  if (opt == FLG_HELP) {
    llmain_printBanner();
    reportAtCurrent(FLG_BADFLAG, message("Cannot use help in rc files"));
  } else if (opt == FLG_DEFINE || opt == FLG_UNDEFINE) {
    passThrough.push_back(canon);
  } else if (opt == FLG_INCLUDEPATH) {
    cppmain_addIncludeDir(canon + 1);
  } else if (opt == FLG_SPECPATH) {
    llmain_addSpecDir(canon + 1);
  } else if (flagcode_hasValue(opt) || flagcode_hasString(opt) || opt == FLG_OPTF || opt == FLG_INIT) {
    const char *argAt = s;
    std::string arg = nextArgument(s, &argAt);
    if (arg.empty()) {
      llmain_printBanner();
      reportAtCurrent(FLG_BADFLAG,
                      message("Flag %s must be followed by an argument", flagcode_unparse(opt)));
      return;
    }
    columns.at(argAt);
    if (flagcode_hasValue(opt)) {
      flags_setNumber(opt, arg.c_str());
    } else if (opt == FLG_OPTF) {
      int err = 0;
      if (!cmdline_readOptionsFileNamed(arg.c_str(), passThrough, &err)) {
        llmain_printBanner();
        if (llerror_optReport(FLG_SYNTAX, cmdline_optionsFileProblem(arg.c_str(), err), g_currentloc)) {
          llmain_optionNotUnderstood();
        }
      }
    } else if (opt == FLG_INIT) {
      cmdline_setInitFile(arg.c_str(), true);
    } else {
      flags_setString(opt, stringArgument(arg));
    }
  } else {
    BADBRANCH;
  }
}

/* The lines of an options file, each whole (NUL characters included),
** without its newline (and a carriage return before it). */
namespace {
class optionsLines {
public:
  explicit optionsLines(FILE *f) : m_file(f) {}
  ~optionsLines() { free(m_buf); }
  optionsLines(const optionsLines &) = delete;
  optionsLines &operator=(const optionsLines &) = delete;

  /* The next line, in storage the reader keeps until its next call (NUL
  ** terminated after its last character); NULL at the end of the file. */
  char *next(size_t *len) {
    ssize_t n = getline(&m_buf, &m_cap, m_file);
    if (n < 0) return NULL;
    size_t l = (size_t)n;
    if (l > 0 && m_buf[l - 1] == '\n') l--;
    if (l > 0 && m_buf[l - 1] == '\r') l--;
    m_buf[l] = '\0';
    *len = l;
    return m_buf;
  }

private:
  FILE *m_file;
  char *m_buf = NULL;
  size_t m_cap = 0;
};
} // namespace

void llmain_readOptionsFile(FILE *rcfile, const char *name, std::vector<std::string> &passThrough) {
  fileIdentity id;
  bool known = identityOf(name, &id);
  if (known) s_openOptionsFiles.push_back(id);

  optionsLines lines(rcfile);
  bool nulReported = false;
  char *line;
  size_t len = 0;
  while ((line = lines.next(&len)) != NULL) {
    fileloc_setLineno(g_currentloc, fileloc_lineno(g_currentloc) + 1);
    /* A NUL character would end the line where it stands: it is read as a
    ** blank, so that the rest of the line and of the file still count, and
    ** the first one of the file is reported. */
    for (size_t i = strlen(line); i < len; i++) {
      if (line[i] != '\0') continue;
      if (!nulReported) {
        nulReported = true;
        fileloc_setColumn(g_currentloc, (int)i + 1);
        llmain_printBanner();
        reportAtCurrent(FLG_SYNTAX, cstring_copy("NUL character in options file (read as a blank)"));
      }
      line[i] = ' ';
    }
    fileloc_setColumn(g_currentloc, 1);

    char *s = line;
    for (;;) {
      char *blanks = s;
      while (isBlank(*s)) s++;
      fileloc_addColumn(g_currentloc, (int)(s - blanks));
      if (*s == '\0' || *s == '#' || *s == ';') break;
      readOptionsItem(s, line, passThrough);
    }
  }

  if (known) s_openOptionsFiles.pop_back();
  llerror_checkIo(fclose(rcfile) == 0, "fclose (rcfile) == 0", __FILE__, __LINE__);
}

/* Reads the default options file dir/garvek.rc (or garvek.rc) when it
** exists and was not read already under another name. */
static void readDefaultOptionsFile(const std::string &name, cmdline_result &res) {
  fileIdentity id;
  if (!identityOf(name.c_str(), &id)) return;
  for (const fileIdentity &f : s_defaultFilesRead) {
    if (f.dev == id.dev && f.ino == id.ino) return;
  }
  s_defaultFilesRead.push_back(id);
  /* It is there: one that cannot be read is said, with why. */
  int err = 0;
  if (!cmdline_readOptionsFileNamed(name.c_str(), res.passThrough, &err) && err != ENOENT) {
    llmain_printBanner();
    llerror_diagMessage(cmdline_optionsFileProblem(name.c_str(), err));
  }
}

void cmdline_readOptionsFiles(int argc, char **argv, cmdline_result &res) {
  bool nof = false;
  bool namedFile = false;
  s_initFileSlot = &res.initFile;

  for (int i = 1; i < argc; i++) {
    const char *word = argv[i];
    if (strcmp(word, "--") == 0) break; /* the rest are file names */
    if (word[0] != '+' && word[0] != '-') continue;
    if (strcmp(word + 1, "nof") == 0) {
      nof = true;
    } else if (strcmp(word + 1, "f") == 0) {
      if (i + 1 >= argc) {
        llerror_fatalError(message("Flag f to select options file requires an argument"));
      }
      i++;
      namedFile = true;
      int err = 0;
      if (!cmdline_readOptionsFileNamed(argv[i], res.passThrough, &err)) {
        /* The user named it: a run without the settings it holds is no
        ** run the user asked for. */
        llmain_printBanner();
        llerror_diagMessage(cmdline_optionsFileProblem(argv[i], err));
        llmain_optionNotUnderstood();
      }
    }
  }

  if (nof || namedFile) return;

  const char *home = osd_getHomeDir();
  if (home != NULL && *home != '\0') {
    std::string name(home);
    if (!osd_isConnectChar(name.back())) name += OSD_CONNECTCHAR;
    name += "garvek.rc";
    readDefaultOptionsFile(name, res);
  }
  readDefaultOptionsFile("garvek.rc", res);
}

void cmdline_processArgs(int argc, char **argv, cmdline_result &res) {
  s_initFileSlot = &res.initFile;

  for (int i = 1; i < argc; i++) {
    const char *thisarg = argv[i];

    if (res.help) {
      llmain_printBanner();
      res.helpAnswered = true;
      const char *topic = thisarg;
      if (*topic == '+' || *topic == '-') topic++;
      const char *next = (i + 1 < argc) ? argv[i + 1] : NULL;
      bool understood = true;
      if (help_answerTopic(topic, next, &understood)) i++;
      if (!understood) llmain_optionNotUnderstood();
      continue;
    }

    if (thisarg[0] != '+' && thisarg[0] != '-') {
      res.fileNames.push_back(thisarg);
      continue;
    }

    /* "--" ends the options: every word after it names a file, so that a
    ** file whose name begins with '-' or '+' can be checked. */
    if (strcmp(thisarg, "--") == 0) {
      for (i++; i < argc; i++) res.fileNames.push_back(argv[i]);
      break;
    }

    bool set = (thisarg[0] == '+');
    std::vector<char> buf(thisarg + 1, thisarg + strlen(thisarg) + 1);
    flagcode opt = flags_lookup(buf.data());
    const char *canon = buf.data();

    if (opt == SKIP_FLAG) continue;
    if (opt == INVALID_FLAG) {
      if (flags_isModeName(canon)) {
        context_setMode(canon);
      } else {
        llmain_printBanner();
        llerror_specialError(message("Unrecognized option: %s", canon));
        llmain_optionNotUnderstood();
      }
      continue;
    }

    context_userSetFlag(opt, set);
    if (!flagcode_hasArgument(opt)) continue;

    if (opt == FLG_HELP) {
      res.help = true;
    } else if (opt == FLG_DEFINE || opt == FLG_UNDEFINE) {
      res.passThrough.push_back(canon);
    } else if (opt == FLG_INCLUDEPATH) {
      cppmain_addIncludeDir(canon + 1);
    } else if (opt == FLG_SPECPATH) {
      llmain_addSpecDir(canon + 1);
    } else if (flagcode_hasValue(opt)) {
      if (i + 1 >= argc) {
        llerror_fatalError(message("Flag %s must be followed by a number", flagcode_unparse(opt)));
      }
      flags_setNumber(opt, argv[++i]);
    } else if (flagcode_hasString(opt) || opt == FLG_OPTF || opt == FLG_INIT) {
      if (i + 1 >= argc) {
        llerror_fatalError(message("Flag %s must be followed by a string", flagcode_unparse(opt)));
      }
      const char *arg = argv[++i];
      if (opt == FLG_OPTF) {
        /* read by the pre-scan */
      } else if (opt == FLG_INIT) {
        cmdline_setInitFile(arg, false);
      } else {
        flags_setString(opt, cstring_copy(arg));
      }
    } else {
      BADBRANCH;
    }
  }
}

bool cmdline_hasUnclosedQuote(const char *word) {
  bool open = false;
  int backslashes = 0;
  for (const char *p = word; *p != '\0'; p++) {
    if (*p == '"' && backslashes % 2 == 0) open = !open;
    backslashes = (*p == '\\') ? backslashes + 1 : 0;
  }
  return open;
}

/* The definition reaches the preprocessor as the user wrote it, as a
** compiler's -D does: -DVSTR="abc" defines VSTR as the string "abc". */
void llmain_passThroughOption(const char *word) {
  if (word == NULL || *word == '\0') return;
  if (cmdline_hasUnclosedQuote(word)) {
    llmain_printBanner();
    reportAtCurrent(FLG_BADFLAG, message("Unclosed quote in flag: %q", cstring_printable(word)));
    return;
  }
  if (word[0] == 'D') {
    cstring def = osd_copyDefinition(word + 1);
    cppmain_define(def);
    cstring_free(def);
  } else if (word[0] == 'U') {
    cppmain_undefine(word + 1);
  } else {
    llbug(message("llmain_passThroughOption: not a D or U word: %s", word));
  }
}
