/*
** cppmain.cpp: the entry points of the preprocessor.
*/
#include "basic.h"
#include "cppmain.h"
#include "cppcomment.h"
#include "cpperror.h"
#include "cpphash.h"
#include "cppinclude.h"
#include "cpplib.h"
#include "fileloc.h"
#include "context.h"
#include "cstring.h"
#include "fileTable.h"
#include "flags.h"
#include "garvek_config.h"
#include "llerror.h"
#include "llmain.h"
#include "message.h"
#include "osd.h"
#include "osdplace.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#define PP_TOKEN_BUFFER_SIZE 200

/* The macros the host's own headers test, fixed when the checker is
** built.  The compiler's own identity (__GNUC__ and friends) is never
** among them. */
#define PP_STR2(x) #x
#define PP_STR(x) PP_STR2(x)
static const char *const s_hostMacros[][2] = {
#if defined(__x86_64__)
    {"__x86_64__", "1"}, {"__x86_64", "1"}, {"__amd64__", "1"}, {"__amd64", "1"},
#endif
#if defined(__i386__)
    {"__i386__", "1"}, {"__i386", "1"},
#endif
#if defined(__aarch64__)
    {"__aarch64__", "1"},
#endif
#if defined(__arm__)
    {"__arm__", "1"},
#endif
#if defined(__riscv)
    {"__riscv", "1"},
#endif
#if defined(__powerpc64__)
    {"__powerpc64__", "1"},
#endif
#if defined(__s390x__)
    {"__s390x__", "1"},
#endif
#if defined(__linux__)
    {"__linux__", "1"}, {"__linux", "1"}, {"__gnu_linux__", "1"},
#endif
#if defined(__unix__)
    {"__unix__", "1"}, {"__unix", "1"},
#endif
#if defined(__ELF__)
    {"__ELF__", "1"},
#endif
#if defined(__LP64__)
    {"__LP64__", "1"},
#endif
#if defined(_LP64)
    {"_LP64", "1"},
#endif
#if defined(__ILP32__)
    {"__ILP32__", "1"},
#endif
#if defined(__CHAR_UNSIGNED__)
    {"__CHAR_UNSIGNED__", "1"},
#endif
#if defined(__CHAR_BIT__)
    {"__CHAR_BIT__", PP_STR(__CHAR_BIT__)},
#endif
#if defined(__SIZEOF_INT__)
    {"__SIZEOF_INT__", PP_STR(__SIZEOF_INT__)},
#endif
#if defined(__SIZEOF_LONG__)
    {"__SIZEOF_LONG__", PP_STR(__SIZEOF_LONG__)},
#endif
#if defined(__SIZEOF_LONG_LONG__)
    {"__SIZEOF_LONG_LONG__", PP_STR(__SIZEOF_LONG_LONG__)},
#endif
#if defined(__SIZEOF_SHORT__)
    {"__SIZEOF_SHORT__", PP_STR(__SIZEOF_SHORT__)},
#endif
#if defined(__SIZEOF_POINTER__)
    {"__SIZEOF_POINTER__", PP_STR(__SIZEOF_POINTER__)},
#endif
#if defined(__SIZEOF_FLOAT__)
    {"__SIZEOF_FLOAT__", PP_STR(__SIZEOF_FLOAT__)},
#endif
#if defined(__SIZEOF_DOUBLE__)
    {"__SIZEOF_DOUBLE__", PP_STR(__SIZEOF_DOUBLE__)},
#endif
#if defined(__SIZEOF_SIZE_T__)
    {"__SIZEOF_SIZE_T__", PP_STR(__SIZEOF_SIZE_T__)},
#endif
#if defined(__SIZEOF_WCHAR_T__)
    {"__SIZEOF_WCHAR_T__", PP_STR(__SIZEOF_WCHAR_T__)},
#endif
#if defined(__ORDER_LITTLE_ENDIAN__) && defined(__ORDER_BIG_ENDIAN__) && defined(__BYTE_ORDER__)
    {"__ORDER_LITTLE_ENDIAN__", PP_STR(__ORDER_LITTLE_ENDIAN__)},
    {"__ORDER_BIG_ENDIAN__", PP_STR(__ORDER_BIG_ENDIAN__)},
    {"__BYTE_ORDER__", PP_STR(__BYTE_ORDER__)},
#endif
    /* Standard C: real headers choose their prototypes by it. */
    {"__STDC__", "1"},
    {NULL, NULL},
};

/* The predefined macros of the checker. */
static const struct {
  const char *name;
  int type;
} s_builtins[] = {
    {"__LINE__", T_SPECLINE},
    {"__FILE__", T_FILE},
    {"__BASE_FILE__", T_BASE_FILE},
    {"__INCLUDE_LEVEL__", T_INCLUDE_LEVEL},
    {"__DATE__", T_DATE},
    {"__TIME__", T_TIME},
    {"__VERSION__", T_VERSION},
    {"__SIZE_TYPE__", T_SIZE_TYPE},
    {"__PTRDIFF_TYPE__", T_PTRDIFF_TYPE},
    {"__WCHAR_TYPE__", T_WCHAR_TYPE},
    {"__USER_LABEL_PREFIX__", T_USER_LABEL_PREFIX_TYPE},
    {"__REGISTER_PREFIX__", T_REGISTER_PREFIX_TYPE},
    {"__GARVEK__", T_CONST},
};

void cppmain_init(void) {
  llassert(g_cppState.opts == NULL);
  memset(&g_cppState, 0, sizeof g_cppState);
  ppOptions *o = dnew(ppOptions);
  o->put_out_comments = true;
  o->cplusplus_comments = true;
  o->dollars_in_ident = true;
  o->pedantic = false;
  o->traditional = false;
  o->inhibit_warnings = false;
  o->warnings_are_errors = false;
  o->no_line_commands = false;
  o->no_output = false;
  o->verbose = false;
  o->no_standard_includes = false;
  g_cppState.opts = o;
  g_cppState.get_token = cpplib_getToken;
  g_cppState.token_buffer = (char *)dmalloc(PP_TOKEN_BUFFER_SIZE);
  g_cppState.token_buffer_size = PP_TOKEN_BUFFER_SIZE;
  g_cppState.buffer = NULL;
  g_cppState.only_seen_white = 1;
  cpplib_initCharTables();
}

void cppmain_addIncludeDir(const char *dir) {
  cppinclude_addDir(dir, false, false);
}

/* Appends the ':'-separated pieces of a search variable ("" is "."). */
static void addPathVariable(const char *var, bool standard) {
  const char *val = osd_getEnvironmentVariable(var);
  if (val == NULL) return;
  std::string v(val);
  size_t pos = 0;
  for (;;) {
    size_t colon = v.find(':', pos);
    std::string piece = v.substr(pos, colon == std::string::npos ? std::string::npos : colon - pos);
    cppinclude_addDir(piece.empty() ? "." : piece.c_str(), standard, false);
    if (colon == std::string::npos) break;
    pos = colon + 1;
  }
}

void cppmain_startup(void) {
  if (g_cppState.opts == NULL) cppmain_init();
  addPathVariable("CPATH", false);
  cpplib_initCharTables();

  for (const auto &b : s_builtins) {
    if (b.type == T_CONST) {
      (void)cpphash_install(b.name, -1, T_CONST, 2, NULL, -1);
    } else {
      (void)cpphash_install(b.name, -1, b.type, 0, NULL, -1);
    }
    cpphash_declarePredefined(b.name, b.type);
  }
  for (int i = 0; s_hostMacros[i][0] != NULL; i++) {
    std::string def = std::string(s_hostMacros[i][0]) + " " + s_hostMacros[i][1];
    (void)cpphash_define(def.data(), def.size(), true, false, false);
  }

  addPathVariable("C_INCLUDE_PATH", true);
  cppinclude_addDir("/usr/local/include", true, true);
  std::string multiarch = GARVEK_MULTIARCH;
  if (!multiarch.empty()) cppinclude_addDir(("/usr/include/" + multiarch).c_str(), true, true);
  cppinclude_addDir("/usr/include", true, true);
  if (!osd_garvekHeaderDir().empty()) cppinclude_addDir(osd_garvekHeaderDir().c_str(), true, true);
}

/* Runs f with no buffer current, so reports carry no file position. */
template <typename F>
static void withoutBuffer(F f) {
  ppBuffer *saved = g_cppState.buffer;
  g_cppState.buffer = NULL;
  f();
  g_cppState.buffer = saved;
}

void cppmain_define(const char *text) {
  if (text == NULL) return;
  if (g_cppState.opts == NULL) cppmain_init();
  withoutBuffer([&]() {
    const char *p = text;
    if (!is_idstart[(unsigned char)*p]) {
      cppReader_error(message("Malformed option `-D%s'", text));
      return;
    }
    while (is_idchar[(unsigned char)*p]) p++;
    if (*p == '(') {
      const char *close = strchr(p, ')');
      if (close == NULL) {
        cppReader_error(message("Malformed option: -D%s (no closing parenthesis)", text));
        p += strlen(p);
      } else {
        p = close + 1;
      }
    }
    std::string def;
    if (*p == '\0') {
      def = std::string(text) + " 1";
    } else if (*p != '=') {
      cppReader_error(message("Malformed option: -D%s (expected '=', found '%c')", text, (int)(unsigned char)*p));
      return;
    } else {
      def.assign(text, (size_t)(p - text));
      def += ' ';
      for (const char *q = p + 1; *q != '\0'; q++) {
        if (q[0] == '\\' && q[1] == '\n') {
          q++;
          continue;
        }
        def += *q;
      }
    }
    (void)cpphash_define(def.data(), def.size(), true, false, false);
  });
}

void cppmain_undefine(const char *name) {
  if (name == NULL) return;
  if (g_cppState.opts == NULL) cppmain_init();
  withoutBuffer([&]() {
    int n = cpphash_checkMacroName(name, "macro");
    if (n > 0) cpphash_removeAll(name, n, false);
  });
}

void cppmain_saveDefinitions(void) {
  if (!context_getFlag(FLG_SINGLEINCLUDE)) cpphash_saveTable();
}

/* Opens the preprocessed file for writing without ever taking over a file
** that someone else made: a new file is created exclusively; the only
** file accepted in its place is the empty, private one the file table
** made for the name.  -1 when neither works. */
static int openOutput(const char *name) {
  int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0 || errno != EEXIST) return fd;
  struct stat ls;
  if (lstat(name, &ls) != 0 || !S_ISREG(ls.st_mode) || ls.st_uid != geteuid() || ls.st_nlink != 1
      || (ls.st_mode & 077) != 0 || ls.st_size != 0) {
    errno = EEXIST;
    return -1;
  }
  fd = open(name, O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat fs;
  if (fstat(fd, &fs) != 0 || fs.st_dev != ls.st_dev || fs.st_ino != ls.st_ino) {
    close(fd);
    errno = EEXIST;
    return -1;
  }
  return fd;
}

/*
** The preprocessed file being written.  The text of the tokens read so far
** (committed bytes at the start of the token buffer) is written a chunk at
** a time.  Should the run end while the file is open, the text of whole
** tokens still goes to it, as it would have gone token by token: at the
** program's exit before the streams are flushed, or when the preprocessor
** is cleaned up.
*/
namespace {
const size_t PP_OUTPUT_CHUNK = (size_t)64 * 1024;

struct ppOutput {
  FILE *file = NULL;
  size_t committed = 0;
  int err = 0; /* the first write that failed: its errno */
};

ppOutput s_output;

void writeCommitted(void) {
  size_t n = s_output.committed;
  if (s_output.file == NULL || n == 0) return;
  if (n > cpplib_written()) n = cpplib_written();
  errno = 0;
  if (fwrite(g_cppState.token_buffer, 1, n, s_output.file) != n && s_output.err == 0) {
    s_output.err = errno != 0 ? errno : EIO;
  }
  cpplib_outputWritten(n);
  /* What follows (a token being read) moves to the start of the buffer. */
  size_t rest = cpplib_written() - n;
  if (rest > 0) memmove(g_cppState.token_buffer, g_cppState.token_buffer + n, rest);
  cpplib_setWritten(rest);
  s_output.committed = 0;
}
} // namespace

int cppmain_preprocessFile(const char *source, const char *target) {
  if (g_cppState.opts == NULL) cppmain_init();
  ppOptions *o = g_cppState.opts;
  o->in_fname = (cstring)source;
  o->out_fname = (cstring)target;
  if (g_cppState.errors >= PP_MAXERRORS) llmain_exit(8);
  /* Each file answers for its own errors: those counted before it (a
  ** malformed D or U word, an earlier file) are not its failure. */
  int before = g_cppState.errors;
  g_cppState.show_column = 1;
  g_cppState.fatal = false;
  g_cppState.directive_read = false;
  g_cppState.output_column = 0;
  cpplib_outputWritten(0);
  g_cppState.lineno = 1;
  g_cppState.only_seen_white = 1;
  g_cppState.multiline_string_line = 0;
  g_cppState.input_stack_listing_current = false;
  cpplib_setWritten(0);

  cppcomment_beginFile();
  if (!cpplib_startFile(source)) llmain_exit(8);

  int fd = openOutput(target);
  FILE *out = fd >= 0 ? fdopen(fd, "w") : NULL;
  if (out == NULL) {
    if (fd >= 0) close(fd);
    cpplib_unwind();
    fileTable_keep(context_fileTable(), target);
    llerror_fatalError(message("Cannot create temporary file for pre-processor output.  Trying to open: %s.  "
                               "Use -tmpdir to change the directory for temporary files.",
                               target));
  }

  /* The output of whole tokens collects in the token buffer and goes out
  ** a chunk at a time; the token being read is never part of it. */
  static const bool s_exitHandler = std::atexit(writeCommitted) == 0;
  (void)s_exitHandler;
  s_output.file = out;
  s_output.committed = 0;
  s_output.err = 0;
  for (;;) {
    s_output.committed = cpplib_written();
    if (s_output.committed >= PP_OUTPUT_CHUNK) writeCommitted();
    if (cpplib_getToken() == CPP_EOF) break;
  }
  s_output.committed = cpplib_written();
  writeCommitted();
  s_output.file = NULL;
  /* A file that did not take all of the text (a full disk) is not read:
  ** the run stops, and its end removes the file. */
  int err = osd_closeWritten(out);
  if (s_output.err != 0) err = s_output.err;
  if (err != 0) fileTable_cannotWriteTemp(target, err);

  if (!context_getFlag(FLG_SINGLEINCLUDE)) cpphash_restoreTable();
  return g_cppState.errors > before ? -1 : 0;
}

void cppmain_cleanup(void) {
  /* A run that ended while the output was open (an exit that returned to
  ** the caller) leaves its stream to be finished and closed here. */
  if (s_output.file != NULL) {
    writeCommitted();
    (void)fclose(s_output.file);
    s_output.file = NULL;
  }
  s_output.committed = 0;
  cpplib_unwind();
  while (g_cppState.if_stack != NULL) {
    ppIfFrame *f = g_cppState.if_stack;
    g_cppState.if_stack = f->next;
    cstring_free(f->control_macro);
    sfree(f);
  }
  cppinclude_freeAll();
  cpphash_clearTable();
  fileloc_clearColumnStretches();
  sfree(g_cppState.token_buffer);
  sfree(g_cppState.opts);
  memset(&g_cppState, 0, sizeof g_cppState);
}
