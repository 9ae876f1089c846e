/*
** cpplib.h: the preprocessor's state and its reading engine.
**
** One process-wide record, g_cppState, holds the stack of input buffers
** (source files and macro expansions), the token buffer into which every
** token's output text is written, the include search chain, the
** conditional stack and the small switches of the reader.  The reader
** turns the current buffer into output text one token at a time; the
** preprocessed file is the concatenation of those texts.
**
** The other preprocessor modules: cpphash (macro table and definitions),
** cppmacro (macro expansion), cppinclude (#include and the search chain),
** cppcond (conditional compilation), cppcomment (comment rewriting and
** control comments), cppexp (#if expressions), cpperror (direct reports)
** and cppmain (the entry points called by the main program).
*/
#ifndef GARVEK_CPPLIB_H
#define GARVEK_CPPLIB_H

#include "basic.h"

#include <ctime>

struct ppHashNode;
struct ppIncludeDir;
struct ppIfFrame;
struct ppBuffer;
struct ppIncludedFile;

/* Token kinds answered by the reader. */
typedef enum {
  CPP_EOF = -1,
  CPP_OTHER = 0,
  CPP_COMMENT = 1,
  CPP_HSPACE = 2,
  CPP_VSPACE = 3,
  CPP_NAME = 4,
  CPP_NUMBER = 5,
  CPP_CHAR = 6,
  CPP_STRING = 7,
  CPP_DIRECTIVE = 8,
  CPP_LPAREN = 9,
  CPP_RPAREN = 10,
  CPP_LBRACE = 11,
  CPP_RBRACE = 12,
  CPP_COMMA = 13,
  CPP_SEMICOLON = 14,
  CPP_3DOTS = 15,
  CPP_POP = 16
} ppToken;

/* Directive kinds (rows of the directive table). */
typedef enum {
  T_DEFINE = 1,
  T_INCLUDE = 2,
  T_IFDEF = 4,
  T_IFNDEF = 5,
  T_IF = 6,
  T_ELSE = 7,
  T_PRAGMA = 8,
  T_ELIF = 9,
  T_UNDEF = 10,
  T_LINE = 11,
  T_ERROR = 12,
  T_WARNING = 13,
  T_ENDIF = 14,
  T_IDENT = 15
} ppDirectiveKind;

/* At most this many input buffers are open at once. */
#define PP_MAXBUFFERS 200
/* The error count never goes above this; a fatal report sets it. */
#define PP_MAXERRORS 1000

/* A place in a buffer the reader can go back to. */
typedef struct ppParseMark {
  struct ppParseMark *next;
  struct ppBuffer *buf;
  long position;
  /* line bookkeeping at the mark, restored when going back */
  long line_base;
  int lineno;
  int colno;
} ppParseMark;

typedef enum { PPB_FILE = 0, PPB_MACRO = 1, PPB_TEXT = 2 } ppBufferKind;

/* Where the names of a macro argument stand in the source: from offset on,
** its text comes from the given line (until the next mark). */
typedef struct ppLineMark {
  size_t offset;
  int line;
} ppLineMark;

typedef struct ppBuffer {
  char *buf;             /* start of text (owned, NUL after the end) */
  char *cur;             /* read position */
  char *rlimit;          /* end of valid text */
  char *alimit;          /* end of the allocation */
  char *prev;            /* start of the current token */
  cstring fname;         /* NULL for a macro expansion or a scanned string (owned) */
  cstring nominal_fname; /* set by #line, else fname (interned or fname) */
  struct ppIncludeDir *dir; /* where the file was found */
  char *line_base;       /* start of the stretch whose line is known */
  int lineno;            /* line at line_base */
  int colno;             /* column at line_base */
  bool (*refill)(struct ppBuffer *);
  void (*cleanup)(struct ppBuffer *);
  struct ppHashNode *hnode; /* macro being expanded (macro buffers) */
  ppParseMark *marks;
  struct ppIfFrame *if_stack; /* the conditional stack when pushed */
  char system_header_p;  /* 0 none, 1 system header, 2 second kind */
  char seen_eof;
  int has_escapes;       /* text holds macro-expansion escapes */
  ppBufferKind kind;
  /* The included-files entry of this file (included file buffers). */
  struct ppIncludedFile *incfile;
  /* Per quote (0 the apostrophe, 1 the double quote): a constant of that
  ** kind read from after unclosed_from up to unclosed_to, the newline that
  ** ended an unclosed one, is unclosed too (file buffers). */
  const char *unclosed_from[2];
  const char *unclosed_to[2];
  /* Tells this reading of the file from every other (file buffers). */
  unsigned long reading;
  /* The file table entry found for nominal_fname (an interned name, and
  ** an entry keeps its name): fid_name NULL until one is found. */
  cstring fid_name;
  void *fid_table;
  int fid;
  /* The source line the tokens of a macro buffer come from: that of the
  ** macro's name where the expansion began (0 unknown). */
  int src_line;
  /* An argument's text: the lines of its names, by offset (borrowed, for
  ** as long as the buffer is open). */
  const ppLineMark *line_marks;
  size_t n_line_marks;
} ppBuffer;

typedef struct ppIncludedFile {
  struct ppIncludedFile *next;
  cstring name;          /* owned */
  cstring control_macro; /* owned; NULL until known */
} ppIncludedFile;

/* One pair of a header-name map. */
typedef struct ppFileNameMap {
  struct ppFileNameMap *next;
  cstring map_from;
  cstring map_to;
} ppFileNameMap;

/* The map of one directory. */
typedef struct ppFileNameMapList {
  struct ppFileNameMapList *next;
  cstring map_list_name;
  ppFileNameMap *map_list_map;
} ppFileNameMapList;

typedef struct ppIncludeDir {
  struct ppIncludeDir *next;
  cstring fname;         /* owned; "" stands for the current directory */
  cstring control_macro; /* unused slot */
  char c_system_include_path; /* one of the built-in standard directories */
  ppFileNameMap *name_map;
  char got_name_map;
} ppIncludeDir;

typedef struct ppIfFrame {
  struct ppIfFrame *next;
  cstring fname;         /* nominal name of the file that opened it (borrowed) */
  int lineno;
  int if_succeeded;      /* groups of this conditional already taken */
  cstring control_macro; /* owned; only for a file's first #ifndef */
  int type;              /* T_IF, T_ELIF or T_ELSE */
  const char *opener;    /* the directive that opened it: "if", "ifdef", "ifndef" */
} ppIfFrame;

typedef struct ppOptions {
  cstring in_fname;      /* borrowed */
  cstring out_fname;     /* borrowed */
  ppFileNameMapList *map_list;
  /* fixed settings */
  bool put_out_comments;
  bool cplusplus_comments;
  bool dollars_in_ident;
  bool pedantic;
  bool traditional;
  bool inhibit_warnings;
  bool warnings_are_errors;
  bool no_line_commands;
  bool no_output;
  bool verbose;
  bool no_standard_includes;
  /* the include search chain */
  ppIncludeDir *include;
  ppIncludeDir *bracket_start;
  ppIncludeDir *system_start;
  ppIncludeDir *last_include;
} ppOptions;

typedef struct ppState {
  ppToken (*get_token)(void);
  ppBuffer *buffer;      /* current buffer; NULL when none */
  ppBuffer buffer_stack[PP_MAXBUFFERS];
  int errors;
  ppOptions *opts;
  char *token_buffer;
  size_t token_buffer_size;
  size_t written;        /* write position in token_buffer */
  int multiline_string_line;
  int system_include_depth;
  ppIncludedFile *all_include_files;
  int max_include_len;
  ppIfFrame *if_stack;
  bool parsing_if_directive;
  bool input_stack_listing_current;
  int no_macro_expand;
  int show_column;
  bool parsing_include_directive;
  bool output_escapes;
  char only_seen_white;  /* 0 no, 1 yes, 2 start of an included file */
  int lineno;            /* output line number */
  struct tm *timebuf;
  /* switches of this reader */
  int output_escapes_depth; /* nesting of output_escapes */
  int collecting_args;   /* while above 0, newlines are written as blanks */
  bool in_directive_line; /* a directive line is being read */
  bool in_passed_line;    /* the rest of a line passed on (#ident) is read as text */
  bool directive_read;    /* the directive's line has been read whole (a #define's, an
                          ** #undef's, ...): what its handler reports stands on the
                          ** line of its '#', though the reader may be lines past it */
  bool fatal;            /* a fatal report ended the file's reading */
  int directive_line;    /* line of the '#' of the directive being handled */
  int directive_col;     /* and its column */
  bool directive_at_start; /* that '#' came before any other token of an included file */
  int expansion_line;    /* line of the innermost file where the open macro expansion began */
  int output_column;     /* characters of the current output line already in the output file */
} ppState;

extern ppState g_cppState;

/* The characters that begin an identifier and those inside one (letters,
** '_' and '$'; and digits). */
inline bool cpplib_isIdStart(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$'; }
inline bool cpplib_isIdChar(int c) { return cpplib_isIdStart(c) || (c >= '0' && c <= '9'); }

/* Character classes (set up at start-up). */
extern bool is_idchar[256];
extern bool is_idstart[256];
extern bool is_hor_space[256];
extern bool is_space[256];
void cpplib_initCharTables(void);

/* ---- token buffer ---- */
void cpplib_reserve(size_t n);
/* Appends c (the buffer always ends in a NUL after the written text). */
inline void cpplib_putc(char c) {
  if (g_cppState.written + 2 > g_cppState.token_buffer_size) cpplib_reserve(1);
  g_cppState.token_buffer[g_cppState.written++] = c;
  g_cppState.token_buffer[g_cppState.written] = '\0';
}
void cpplib_puts(const char *s, size_t n);
inline void cpplib_putStr(const char *s) { cpplib_puts(s, strlen(s)); }
inline size_t cpplib_written(void) { return g_cppState.written; }
void cpplib_badWritten(size_t n);
inline void cpplib_setWritten(size_t n) {
  if (n > g_cppState.written) {
    cpplib_badWritten(n);
    return;
  }
  g_cppState.written = n;
  if (g_cppState.token_buffer != NULL) g_cppState.token_buffer[n] = '\0';
}
/* The token buffer's text from position from (valid until the next write). */
inline char *cpplib_textAt(size_t from) { return g_cppState.token_buffer + from; }

/* Output escapes: while on, names of disabled macros are written "@-NAME",
** separators "@ " and a literal '@' "@@" (macro-argument expansion). */
void cpplib_beginEscapes(void);
void cpplib_endEscapes(void);

/* ---- buffers ---- */
inline ppBuffer *cpplib_stackEnd(void) { return &g_cppState.buffer_stack[PP_MAXBUFFERS]; }
inline ppBuffer *cpplib_prevBuffer(ppBuffer *b) {
  return (b != NULL && b + 1 < cpplib_stackEnd()) ? b + 1 : NULL;
}
inline bool cpplib_atEnd(ppBuffer *b) { return b->cur >= b->rlimit; }
inline int cpplib_peek(ppBuffer *b) { return b->cur < b->rlimit ? (unsigned char)*b->cur : -1; }
/* Pushes a buffer over a copy of text[0..len) of the given kind; NULL when
** the stack is full (a fatal preprocessor error has then been reported). */
ppBuffer *cpplib_pushBuffer(const char *text, size_t len, ppBufferKind kind);
/* Runs the current buffer's clean-up and makes the next outer one current. */
void cpplib_popBuffer(void);
/* The innermost buffer that reads a file, or NULL. */
ppBuffer *cpplib_fileBuffer(void);
/* The outermost file buffer (the source file), or NULL. */
ppBuffer *cpplib_baseFileBuffer(void);
/* The number of file buffers open. */
int cpplib_fileDepth(void);
/* Line and column of buffer b at its read position. */
void cpplib_lineAndCol(ppBuffer *b, int *line, int *col);
/* The current line of the innermost file (0 without one). */
int cpplib_currentLine(void);
/* The source line of the token b has just read, as __LINE__ gives it: a
** token of a file stands on its own line, one of a macro's replacement on
** the line of the name that began the expansion, and one of an argument
** on the line it was written on.  The innermost file's line when b says
** nothing. */
int cpplib_tokenLine(ppBuffer *b);
/* Makes the line at the read position of b the given one. */
void cpplib_setLine(ppBuffer *b, int line);
/* Sets the checker's current location from the reader (at the line of the
** directive's '#' while a directive read whole is handled). */
void cpplib_setLocation(void);
/* The checker's current location becomes the '#' of the directive being
** handled. */
void cpplib_setDirectiveLocation(void);

/* ---- reading ---- */
ppToken cpplib_getToken(void);
/* For directive handlers: skips space and comments, answers CPP_VSPACE
** at the end of the line (without consuming the newline). */
ppToken cpplib_getDirectiveToken(void);
/* Reads the rest of the line like a directive line and discards it. */
void cpplib_skipRestOfLine(void);
/* Reads the rest of a directive line into the token buffer: constants
** and comments as tokens, backslash-newline pairs removed. */
void cpplib_copyRestOfLine(void);
/* Reads the rest of a directive line with its macros expanded. */
void cpplib_readExpandedLine(void);
/* Skips blanks, tabs, backslash-newlines, separators and comments in the
** current buffer, without writing or interpreting anything. */
void cpplib_skipHSpace(void);
/* The kind of the directive named name[0..len), or 0. */
int cpplib_directiveKind(const char *name, size_t len);
/* Skips a string or character constant starting at p (the quote) within
** [p, end): answers the position after it (or end).  A newline ends an
** unterminated constant when stopAtNewline. */
const char *cpplib_skipQuoted(const char *p, const char *end, bool stopAtNewline);

/* Pushes a buffer for the file and reads it; false when nothing was
** pushed or read (reported). */
bool cpplib_startFile(const char *fname);
/* Reads the open file fd into a new file buffer; NULL when nothing was
** pushed or read (reported).  fd is closed in every case. */
ppBuffer *cpplib_readFile(int fd, const char *fname, int system_header_p, ppIncludeDir *dir);

/* The columns of the output where macros are expanded, for the messages
** of the checker (fileloc_addColumnStretch).  An expansion has just been
** pushed as the current buffer: useColumn is the source column of the
** macro's name when it was read from the file, 0 when it came from an
** expansion whose end was read to find the call's '('. */
void cpplib_noteExpansion(int useColumn);
/* A built-in's value, written from pos of the token buffer on, stands
** for its name, read from the file from useColumn up to nextColumn. */
void cpplib_noteReplacedName(size_t pos, int useColumn, int nextColumn);
/* n characters of the token buffer went to the output file. */
void cpplib_outputWritten(size_t n);

/* Writes a line marker for the position of buffer b: flag 0 none, 1
** entering, 2 leaving; " 3" follows for a system header. */
void cpplib_outputLineCommand(ppBuffer *b, int flag);
/* Counts n newlines written to the output (the output line stays at the
** largest int past "#line 2147483647"). */
void cpplib_addOutputLines(size_t n);
/* The check made after output newlines: newlines or a marker when the
** output line and the source line differ. */
void cpplib_lineCheck(void);

/* Parse marks. */
void cpplib_setMark(ppParseMark *m);
void cpplib_clearMark(ppParseMark *m);
void cpplib_gotoMark(ppParseMark *m);
void cpplib_moveMark(ppParseMark *m);

/* Writes the name as a string literal into the token buffer. */
void cpplib_quoteString(const char *s);

/* Ends the reading of the current file: pops every buffer. */
void cpplib_unwind(void);
/* The nominal name of the innermost file, or NULL. */
const char *cpplib_currentFileName(void);

#endif
