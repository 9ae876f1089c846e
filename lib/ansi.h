/*
** ansi.h: the standard C library as Garvek's ansi and ansistrict
** libraries describe it.
**
** Written for Garvek from the text of the C standard (1989), its 1995
** amendment (<wchar.h>, EILSEQ) and POSIX (<strings.h>).  With
** GARVEK_POSIX (the POSIX and UNIX libraries, which include this file)
** struct lconv has the members C99 adds.  While a library is in
** use these headers are not read, so what they define as macros is
** declared here: constants, and functions for macros that behave like
** functions (an argument that a macro may evaluate twice is sef).
** Functions that change nothing their caller can see say modifies
** nothing, so that checks of modifications know them.  Every input and
** output function says what it changes: the stream it reads or writes
** (*stdout, *stdin and *stderr for those that name none), and errno for
** those whose other effects are on the file system alone.
**
** With GARVEK_STRICT (the strict libraries) results are never ignorable
** by design (no alt void) and functions name the hidden state they use
** and change: internalState, fileSystem and errno.
*/

/* ---------------------------------------------------------------- */
/* <stddef.h>                                                        */
/* ---------------------------------------------------------------- */

typedef long ptrdiff_t;
typedef unsigned long size_t;
typedef int wchar_t;

/*@constant null anytype NULL = 0; @*/

/* offsetof (type, member) needs a type argument: no declaration. */

/* ---------------------------------------------------------------- */
/* <errno.h>                                                         */
/* ---------------------------------------------------------------- */

extern int errno;

/*@constant int EDOM; @*/
/*@constant int EILSEQ; @*/
/*@constant int ERANGE; @*/

/* ---------------------------------------------------------------- */
/* <assert.h>                                                        */
/* ---------------------------------------------------------------- */

/* The argument is any scalar, a null pointer included; only its truth is
** tested, so nothing it points to is read and it need not point to defined
** storage.  When it is false the call does not return: after assert (p),
** p is not null. */
extern /*@falseexit@*/ void assert(/*@sef@*/ /*@null@*/ /*@reldef@*/ int /*@alt lltX_bool, void *@*/ expression)
  /*@modifies nothing@*/;

/* ---------------------------------------------------------------- */
/* <ctype.h>: each test may evaluate its argument more than once and  */
/* answers a truth value.                                            */
/* ---------------------------------------------------------------- */

extern int /*@alt lltX_bool@*/ isalnum(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isalpha(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ iscntrl(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isdigit(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isgraph(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ islower(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isprint(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ ispunct(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isspace(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isupper(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int /*@alt lltX_bool@*/ isxdigit(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int tolower(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;
extern int toupper(/*@sef@*/ int /*@alt char@*/ c) /*@modifies nothing@*/;

/* ---------------------------------------------------------------- */
/* <float.h>                                                         */
/* ---------------------------------------------------------------- */

/*@constant int FLT_RADIX; @*/
/*@constant int FLT_ROUNDS; @*/
/*@constant int FLT_MANT_DIG; @*/
/*@constant int DBL_MANT_DIG; @*/
/*@constant int LDBL_MANT_DIG; @*/
/*@constant int FLT_DIG; @*/
/*@constant int DBL_DIG; @*/
/*@constant int LDBL_DIG; @*/
/*@constant int FLT_MIN_EXP; @*/
/*@constant int DBL_MIN_EXP; @*/
/*@constant int LDBL_MIN_EXP; @*/
/*@constant int FLT_MIN_10_EXP; @*/
/*@constant int DBL_MIN_10_EXP; @*/
/*@constant int LDBL_MIN_10_EXP; @*/
/*@constant int FLT_MAX_EXP; @*/
/*@constant int DBL_MAX_EXP; @*/
/*@constant int LDBL_MAX_EXP; @*/
/*@constant int FLT_MAX_10_EXP; @*/
/*@constant int DBL_MAX_10_EXP; @*/
/*@constant int LDBL_MAX_10_EXP; @*/
/*@constant float FLT_MAX; @*/
/*@constant double DBL_MAX; @*/
/*@constant long double LDBL_MAX; @*/
/*@constant float FLT_EPSILON; @*/
/*@constant double DBL_EPSILON; @*/
/*@constant long double LDBL_EPSILON; @*/
/*@constant float FLT_MIN; @*/
/*@constant double DBL_MIN; @*/
/*@constant long double LDBL_MIN; @*/

/* ---------------------------------------------------------------- */
/* <limits.h>                                                        */
/* ---------------------------------------------------------------- */

/*@constant int CHAR_BIT; @*/
/*@constant int SCHAR_MIN; @*/
/*@constant int SCHAR_MAX; @*/
/*@constant int UCHAR_MAX; @*/
/*@constant int CHAR_MIN; @*/
/*@constant int CHAR_MAX; @*/
/*@constant int MB_LEN_MAX; @*/
/*@constant int SHRT_MIN; @*/
/*@constant int SHRT_MAX; @*/
/*@constant int USHRT_MAX; @*/
/*@constant int INT_MIN; @*/
/*@constant int INT_MAX; @*/
/*@constant unsigned int UINT_MAX; @*/
/*@constant long LONG_MIN; @*/
/*@constant long LONG_MAX; @*/
/*@constant unsigned long ULONG_MAX; @*/

/* ---------------------------------------------------------------- */
/* <locale.h>                                                        */
/* ---------------------------------------------------------------- */

struct lconv {
  char *decimal_point;
  char *thousands_sep;
  char *grouping;
  char *int_curr_symbol;
  char *currency_symbol;
  char *mon_decimal_point;
  char *mon_thousands_sep;
  char *mon_grouping;
  char *positive_sign;
  char *negative_sign;
  char int_frac_digits;
  char frac_digits;
  char p_cs_precedes;
  char p_sep_by_space;
  char n_cs_precedes;
  char n_sep_by_space;
  char p_sign_posn;
  char n_sign_posn;
#ifdef GARVEK_POSIX
  /* the international formats, which C99 adds */
  char int_p_cs_precedes;
  char int_p_sep_by_space;
  char int_n_cs_precedes;
  char int_n_sep_by_space;
  char int_p_sign_posn;
  char int_n_sign_posn;
#endif
};

/*@constant int LC_ALL; @*/
/*@constant int LC_COLLATE; @*/
/*@constant int LC_CTYPE; @*/
/*@constant int LC_MONETARY; @*/
/*@constant int LC_NUMERIC; @*/
/*@constant int LC_TIME; @*/

#ifdef GARVEK_STRICT
extern /*@observer@*/ /*@null@*/ char *setlocale(int category, /*@null@*/ const char *locale)
  /*@globals internalState@*/ /*@modifies internalState@*/;
extern /*@observer@*/ struct lconv *localeconv(void) /*@globals internalState@*/ /*@modifies nothing@*/;
#else
extern /*@observer@*/ /*@null@*/ char *setlocale(int category, /*@null@*/ const char *locale);
extern /*@observer@*/ struct lconv *localeconv(void) /*@modifies nothing@*/;
#endif

/* ---------------------------------------------------------------- */
/* <math.h>: domain and range errors set errno.                     */
/* ---------------------------------------------------------------- */

/*@constant double HUGE_VAL; @*/

#ifdef GARVEK_STRICT
extern double acos(double x) /*@modifies errno@*/;
extern double asin(double x) /*@modifies errno@*/;
extern double atan(double x) /*@modifies nothing@*/;
extern double atan2(double y, double x) /*@modifies errno@*/;
extern double cos(double x) /*@modifies nothing@*/;
extern double sin(double x) /*@modifies nothing@*/;
extern double tan(double x) /*@modifies nothing@*/;
extern double cosh(double x) /*@modifies errno@*/;
extern double sinh(double x) /*@modifies errno@*/;
extern double tanh(double x) /*@modifies nothing@*/;
extern double exp(double x) /*@modifies errno@*/;
extern double frexp(double value, /*@out@*/ int *exponent) /*@modifies *exponent@*/;
extern double ldexp(double x, int exp) /*@modifies errno@*/;
extern double log(double x) /*@modifies errno@*/;
extern double log10(double x) /*@modifies errno@*/;
extern double modf(double value, /*@out@*/ double *iptr) /*@modifies *iptr@*/;
extern double pow(double x, double y) /*@modifies errno@*/;
extern double sqrt(double x) /*@modifies errno@*/;
extern double ceil(double x) /*@modifies nothing@*/;
extern double fabs(double x) /*@modifies nothing@*/;
extern double floor(double x) /*@modifies nothing@*/;
extern double fmod(double x, double y) /*@modifies nothing@*/;
#else
extern double acos(double x) /*@modifies nothing@*/;
extern double asin(double x) /*@modifies nothing@*/;
extern double atan(double x) /*@modifies nothing@*/;
extern double atan2(double y, double x) /*@modifies nothing@*/;
extern double cos(double x) /*@modifies nothing@*/;
extern double sin(double x) /*@modifies nothing@*/;
extern double tan(double x) /*@modifies nothing@*/;
extern double cosh(double x) /*@modifies nothing@*/;
extern double sinh(double x) /*@modifies nothing@*/;
extern double tanh(double x) /*@modifies nothing@*/;
extern double exp(double x) /*@modifies nothing@*/;
extern double frexp(double value, /*@out@*/ int *exponent) /*@modifies *exponent@*/;
extern double ldexp(double x, int exp) /*@modifies nothing@*/;
extern double log(double x) /*@modifies nothing@*/;
extern double log10(double x) /*@modifies nothing@*/;
extern double modf(double value, /*@out@*/ double *iptr) /*@modifies *iptr@*/;
extern double pow(double x, double y) /*@modifies nothing@*/;
extern double sqrt(double x) /*@modifies nothing@*/;
extern double ceil(double x) /*@modifies nothing@*/;
extern double fabs(double x) /*@modifies nothing@*/;
extern double floor(double x) /*@modifies nothing@*/;
extern double fmod(double x, double y) /*@modifies nothing@*/;
#endif

/* ---------------------------------------------------------------- */
/* <setjmp.h>                                                        */
/* ---------------------------------------------------------------- */

typedef long jmp_buf[32];

/* A jmp_buf argument is passed as a pointer to its first element. */
extern int setjmp(/*@out@*/ long *env) /*@modifies *env@*/;
extern /*@exits@*/ void longjmp(long *env, int val);

/* ---------------------------------------------------------------- */
/* <signal.h>                                                        */
/* ---------------------------------------------------------------- */

typedef int sig_atomic_t;

/*@constant int SIGABRT; @*/
/*@constant int SIGFPE; @*/
/*@constant int SIGILL; @*/
/*@constant int SIGINT; @*/
/*@constant int SIGSEGV; @*/
/*@constant int SIGTERM; @*/

/* The handlers SIG_DFL, SIG_IGN and the error result SIG_ERR. */
/*@constant void (*SIG_DFL)(int); @*/
/*@constant void (*SIG_IGN)(int); @*/
/*@constant void (*SIG_ERR)(int); @*/

#ifdef GARVEK_STRICT
extern void (*signal(int sig, /*@null@*/ void (*func)(int)))(int)
  /*@globals internalState@*/ /*@modifies internalState, errno@*/;
extern int raise(int sig) /*@globals internalState@*/ /*@modifies internalState@*/;
#else
extern void (*signal(int sig, /*@null@*/ void (*func)(int)))(int);
extern int raise(int sig);
#endif

/* ---------------------------------------------------------------- */
/* <stdarg.h>                                                        */
/* ---------------------------------------------------------------- */

typedef /*@abstract@*/ char *va_list;

/* va_arg takes a type: the checker knows it itself.  va_start defines
** the list it is given and va_end ends it; both are macros in every
** implementation, described here as the functions they act as. */
extern void va_start(/*@out@*/ va_list ap, ...) /*@modifies ap@*/;
extern void va_end(va_list ap) /*@modifies ap@*/;

/* ---------------------------------------------------------------- */
/* <stdio.h>                                                         */
/* ---------------------------------------------------------------- */

typedef /*@abstract@*/ struct garvek_file FILE;
typedef /*@abstract@*/ struct garvek_fpos fpos_t;

/*@constant int _IOFBF; @*/
/*@constant int _IOLBF; @*/
/*@constant int _IONBF; @*/
/*@constant int BUFSIZ; @*/
/*@constant int EOF; @*/
/*@constant int FOPEN_MAX; @*/
/*@constant int FILENAME_MAX; @*/
/*@constant int L_tmpnam; @*/
/*@constant int SEEK_CUR; @*/
/*@constant int SEEK_END; @*/
/*@constant int SEEK_SET; @*/
/*@constant int TMP_MAX; @*/

extern FILE *stdin;
extern FILE *stdout;
extern FILE *stderr;

#ifdef GARVEK_STRICT
extern int remove(const char *filename) /*@globals fileSystem@*/ /*@modifies fileSystem, errno@*/;
extern int rename(const char *old, const char *new)
  /*@globals fileSystem@*/ /*@modifies fileSystem, errno@*/;
extern /*@null@*/ /*@dependent@*/ FILE *tmpfile(void)
  /*@globals fileSystem@*/ /*@modifies fileSystem, errno@*/;
extern /*@observer@*/ /*@null@*/ char *tmpnam(/*@null@*/ /*@out@*/ char *s)
  /*@globals internalState@*/ /*@modifies *s, internalState@*/;
extern int fclose(FILE *stream) /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern int fflush(/*@null@*/ FILE *stream)
  /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern /*@null@*/ /*@dependent@*/ FILE *fopen(const char *filename, const char *mode)
  /*@globals fileSystem@*/ /*@modifies fileSystem, errno@*/;
extern /*@null@*/ /*@dependent@*/ FILE *freopen(const char *filename, const char *mode, FILE *stream)
  /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern void setbuf(FILE *stream, /*@null@*/ /*@exposed@*/ /*@out@*/ char *buf)
  /*@globals fileSystem@*/ /*@modifies fileSystem, *stream, *buf@*/;
extern int setvbuf(FILE *stream, /*@null@*/ /*@exposed@*/ /*@out@*/ char *buf, int mode, size_t size)
  /*@globals fileSystem@*/ /*@modifies fileSystem, *stream, *buf@*/;
/*@printflike@*/ extern int fprintf(FILE *stream, const char *format, ...)
  /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
/*@scanflike@*/ extern int fscanf(FILE *stream, const char *format, ...)
  /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
/*@printflike@*/ extern int printf(const char *format, ...)
  /*@globals stdout, fileSystem@*/ /*@modifies *stdout, fileSystem, errno@*/;
/*@scanflike@*/ extern int scanf(const char *format, ...)
  /*@globals stdin, fileSystem@*/ /*@modifies *stdin, fileSystem, errno@*/;
/*@printflike@*/ extern int sprintf(/*@unique@*/ /*@out@*/ char *s, const char *format, ...) /*@modifies *s@*/;
/*@scanflike@*/ extern int sscanf(const char *s, const char *format, ...) /*@modifies nothing@*/;
extern int vfprintf(FILE *stream, const char *format, va_list arg)
  /*@globals fileSystem@*/ /*@modifies *stream, arg, fileSystem, errno@*/;
extern int vprintf(const char *format, va_list arg)
  /*@globals stdout, fileSystem@*/ /*@modifies *stdout, arg, fileSystem, errno@*/;
extern int vsprintf(/*@unique@*/ /*@out@*/ char *s, const char *format, va_list arg) /*@modifies *s, arg@*/;
extern int fgetc(FILE *stream) /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern /*@null@*/ char *fgets(/*@out@*/ /*@returned@*/ char *s, int n, FILE *stream)
  /*@globals fileSystem@*/ /*@modifies *s, *stream, fileSystem, errno@*/;
extern int fputc(int /*@alt char@*/ c, FILE *stream) /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern int fputs(const char *s, FILE *stream)
  /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern int getc(/*@sef@*/ FILE *stream) /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern int getchar(void) /*@globals stdin, fileSystem@*/ /*@modifies *stdin, fileSystem, errno@*/;
extern /*@null@*/ char *gets(/*@out@*/ /*@returned@*/ char *s)
  /*@globals stdin, fileSystem@*/ /*@modifies *s, *stdin, fileSystem, errno@*/;
extern int putc(int /*@alt char@*/ c, /*@sef@*/ FILE *stream)
  /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern int putchar(int /*@alt char@*/ c) /*@globals stdout, fileSystem@*/ /*@modifies *stdout, fileSystem, errno@*/;
extern int puts(const char *s) /*@globals stdout, fileSystem@*/ /*@modifies *stdout, fileSystem, errno@*/;
extern int ungetc(int /*@alt char@*/ c, FILE *stream) /*@modifies *stream@*/;
extern size_t fread(/*@out@*/ void *ptr, size_t size, size_t nmemb, FILE *stream)
  /*@globals fileSystem@*/ /*@modifies *ptr, *stream, fileSystem, errno@*/;
extern size_t fwrite(const void *ptr, size_t size, size_t nmemb, FILE *stream)
  /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern int fgetpos(FILE *stream, /*@out@*/ fpos_t *pos) /*@modifies *pos, errno@*/;
extern int fseek(FILE *stream, long int offset, int whence) /*@modifies *stream, errno@*/;
extern int fsetpos(FILE *stream, const fpos_t *pos) /*@modifies *stream, errno@*/;
extern long int ftell(FILE *stream) /*@modifies errno@*/;
extern void rewind(FILE *stream) /*@modifies *stream@*/;
extern void clearerr(FILE *stream) /*@modifies *stream@*/;
extern int feof(FILE *stream) /*@modifies nothing@*/;
extern int ferror(FILE *stream) /*@modifies nothing@*/;
extern void perror(/*@null@*/ const char *s)
  /*@globals errno, stderr, fileSystem@*/ /*@modifies *stderr, fileSystem@*/;
#else
extern int /*@alt void@*/ remove(const char *filename) /*@modifies errno@*/;
extern int /*@alt void@*/ rename(const char *old, const char *new) /*@modifies errno@*/;
extern /*@null@*/ /*@dependent@*/ FILE *tmpfile(void) /*@modifies errno@*/;
extern /*@observer@*/ /*@null@*/ char *tmpnam(/*@null@*/ /*@out@*/ char *s) /*@modifies *s@*/;
extern int /*@alt void@*/ fclose(FILE *stream) /*@modifies *stream@*/;
extern int /*@alt void@*/ fflush(/*@null@*/ FILE *stream) /*@modifies *stream@*/;
extern /*@null@*/ /*@dependent@*/ FILE *fopen(const char *filename, const char *mode) /*@modifies errno@*/;
extern /*@null@*/ /*@dependent@*/ FILE *freopen(const char *filename, const char *mode, FILE *stream)
  /*@modifies *stream@*/;
extern void setbuf(FILE *stream, /*@null@*/ /*@exposed@*/ /*@out@*/ char *buf) /*@modifies *stream, *buf@*/;
extern int /*@alt void@*/ setvbuf(FILE *stream, /*@null@*/ /*@exposed@*/ /*@out@*/ char *buf, int mode,
                                  size_t size) /*@modifies *stream, *buf@*/;
/*@printflike@*/ extern int /*@alt void@*/ fprintf(FILE *stream, const char *format, ...)
  /*@modifies *stream@*/;
/*@scanflike@*/ extern int fscanf(FILE *stream, const char *format, ...) /*@modifies *stream@*/;
/*@printflike@*/ extern int /*@alt void@*/ printf(const char *format, ...) /*@modifies *stdout@*/;
/*@scanflike@*/ extern int scanf(const char *format, ...) /*@modifies *stdin@*/;
/*@printflike@*/ extern int /*@alt void@*/ sprintf(/*@unique@*/ /*@out@*/ char *s, const char *format, ...)
  /*@modifies *s@*/;
/*@scanflike@*/ extern int sscanf(const char *s, const char *format, ...) /*@modifies nothing@*/;
extern int /*@alt void@*/ vfprintf(FILE *stream, const char *format, va_list arg)
  /*@modifies *stream, arg@*/;
extern int /*@alt void@*/ vprintf(const char *format, va_list arg) /*@modifies *stdout, arg@*/;
extern int /*@alt void@*/ vsprintf(/*@unique@*/ /*@out@*/ char *s, const char *format, va_list arg)
  /*@modifies *s, arg@*/;
extern int fgetc(FILE *stream) /*@modifies *stream@*/;
extern /*@null@*/ char *fgets(/*@out@*/ /*@returned@*/ char *s, int n, FILE *stream)
  /*@modifies *s, *stream@*/;
extern int /*@alt void@*/ fputc(int /*@alt char@*/ c, FILE *stream) /*@modifies *stream@*/;
extern int /*@alt void@*/ fputs(const char *s, FILE *stream) /*@modifies *stream@*/;
extern int getc(/*@sef@*/ FILE *stream) /*@modifies *stream@*/;
extern int getchar(void) /*@modifies *stdin@*/;
extern /*@null@*/ char *gets(/*@out@*/ /*@returned@*/ char *s) /*@modifies *s, *stdin@*/;
extern int /*@alt void@*/ putc(int /*@alt char@*/ c, /*@sef@*/ FILE *stream) /*@modifies *stream@*/;
extern int /*@alt void@*/ putchar(int /*@alt char@*/ c) /*@modifies *stdout@*/;
extern int /*@alt void@*/ puts(const char *s) /*@modifies *stdout@*/;
extern int /*@alt void@*/ ungetc(int /*@alt char@*/ c, FILE *stream) /*@modifies *stream@*/;
extern size_t fread(/*@out@*/ void *ptr, size_t size, size_t nmemb, FILE *stream)
  /*@modifies *ptr, *stream@*/;
extern size_t /*@alt void@*/ fwrite(const void *ptr, size_t size, size_t nmemb, FILE *stream)
  /*@modifies *stream@*/;
extern int fgetpos(FILE *stream, /*@out@*/ fpos_t *pos) /*@modifies *pos@*/;
extern int /*@alt void@*/ fseek(FILE *stream, long int offset, int whence) /*@modifies *stream@*/;
extern int /*@alt void@*/ fsetpos(FILE *stream, const fpos_t *pos) /*@modifies *stream@*/;
extern long int ftell(FILE *stream) /*@modifies nothing@*/;
extern void rewind(FILE *stream) /*@modifies *stream@*/;
extern void clearerr(FILE *stream) /*@modifies *stream@*/;
extern int feof(FILE *stream) /*@modifies nothing@*/;
extern int ferror(FILE *stream) /*@modifies nothing@*/;
extern void perror(/*@null@*/ const char *s) /*@modifies *stderr@*/;
#endif

/* ---------------------------------------------------------------- */
/* <stdlib.h>                                                        */
/* ---------------------------------------------------------------- */

typedef struct { int quot; int rem; } div_t;
typedef struct { long int quot; long int rem; } ldiv_t;

/*@constant int EXIT_FAILURE; @*/
/*@constant int EXIT_SUCCESS; @*/
/*@constant int RAND_MAX; @*/
/*@constant int MB_CUR_MAX; @*/

extern double atof(const char *nptr) /*@modifies nothing@*/;
extern int atoi(const char *nptr) /*@modifies nothing@*/;
extern long int atol(const char *nptr) /*@modifies nothing@*/;
#ifdef GARVEK_STRICT
extern double strtod(const char *nptr, /*@null@*/ /*@out@*/ char **endptr) /*@modifies *endptr, errno@*/;
extern long int strtol(const char *nptr, /*@null@*/ /*@out@*/ char **endptr, int base)
  /*@modifies *endptr, errno@*/;
extern unsigned long int strtoul(const char *nptr, /*@null@*/ /*@out@*/ char **endptr, int base)
  /*@modifies *endptr, errno@*/;
extern int rand(void) /*@globals internalState@*/ /*@modifies internalState@*/;
extern void srand(unsigned int seed) /*@globals internalState@*/ /*@modifies internalState@*/;
extern /*@null@*/ /*@observer@*/ char *getenv(const char *name) /*@globals internalState@*/
  /*@modifies nothing@*/;
extern int system(/*@null@*/ const char *string) /*@globals internalState, fileSystem@*/
  /*@modifies fileSystem, errno@*/;
#else
extern double strtod(const char *nptr, /*@null@*/ /*@out@*/ char **endptr) /*@modifies *endptr@*/;
extern long int strtol(const char *nptr, /*@null@*/ /*@out@*/ char **endptr, int base)
  /*@modifies *endptr@*/;
extern unsigned long int strtoul(const char *nptr, /*@null@*/ /*@out@*/ char **endptr, int base)
  /*@modifies *endptr@*/;
extern int rand(void);
extern void srand(unsigned int seed);
extern /*@null@*/ /*@observer@*/ char *getenv(const char *name) /*@modifies nothing@*/;
extern int /*@alt void@*/ system(/*@null@*/ const char *string);
#endif
extern /*@null@*/ /*@only@*/ void *calloc(size_t nmemb, size_t size) /*@modifies nothing@*/;
extern /*@null@*/ /*@only@*/ /*@out@*/ void *malloc(size_t size) /*@modifies nothing@*/;
/* realloc hands ptr's block back as its result (returned): where the
** result is null the call failed and ptr is still the caller's.  The
** block is moved as it is, so its contents need not be defined (out). */
extern /*@null@*/ /*@only@*/ void *realloc(/*@null@*/ /*@out@*/ /*@only@*/ /*@returned@*/ void *ptr, size_t size) /*@modifies *ptr@*/;
extern void free(/*@null@*/ /*@out@*/ /*@only@*/ void *ptr) /*@modifies *ptr@*/;
extern /*@exits@*/ void abort(void);
extern int atexit(void (*func)(void));
extern /*@exits@*/ void exit(int status);
extern /*@null@*/ /*@dependent@*/ void *bsearch(const void *key, const void *base, size_t nmemb, size_t size,
                                               int (*compar)(const void *, const void *))
  /*@modifies nothing@*/;
extern void qsort(void *base, size_t nmemb, size_t size, int (*compar)(const void *, const void *))
  /*@modifies *base@*/;
extern int abs(int j) /*@modifies nothing@*/;
extern div_t div(int numer, int denom) /*@modifies nothing@*/;
extern long int labs(long int j) /*@modifies nothing@*/;
extern ldiv_t ldiv(long int numer, long int denom) /*@modifies nothing@*/;
extern int mblen(/*@null@*/ const char *s, size_t n);
extern int mbtowc(/*@null@*/ /*@out@*/ wchar_t *pwc, /*@null@*/ const char *s, size_t n) /*@modifies *pwc@*/;
extern int wctomb(/*@null@*/ /*@out@*/ char *s, wchar_t wchar) /*@modifies *s@*/;
extern size_t mbstowcs(/*@out@*/ wchar_t *pwcs, const char *s, size_t n) /*@modifies *pwcs@*/;
extern size_t wcstombs(/*@out@*/ char *s, const wchar_t *pwcs, size_t n) /*@modifies *s@*/;

/* ---------------------------------------------------------------- */
/* <string.h>: the objects of a copy must not overlap (memmove's may), */
/* so the destination of each is unique.                            */
/* ---------------------------------------------------------------- */

#ifdef GARVEK_STRICT
extern void *memcpy(/*@unique@*/ /*@out@*/ /*@returned@*/ void *s1, const void *s2, size_t n) /*@modifies *s1@*/;
extern void *memmove(/*@out@*/ /*@returned@*/ void *s1, const void *s2, size_t n) /*@modifies *s1@*/;
extern char *strcpy(/*@unique@*/ /*@out@*/ /*@returned@*/ char *s1, const char *s2) /*@modifies *s1@*/;
extern char *strncpy(/*@unique@*/ /*@out@*/ /*@returned@*/ char *s1, const char *s2, size_t n) /*@modifies *s1@*/;
extern char *strcat(/*@unique@*/ /*@returned@*/ char *s1, const char *s2) /*@modifies *s1@*/;
extern char *strncat(/*@unique@*/ /*@returned@*/ char *s1, const char *s2, size_t n) /*@modifies *s1@*/;
extern void *memset(/*@out@*/ /*@returned@*/ void *s, int /*@alt char@*/ c, size_t n) /*@modifies *s@*/;
#else
extern void /*@alt void@*/ *memcpy(/*@unique@*/ /*@out@*/ /*@returned@*/ void *s1, const void *s2, size_t n) /*@modifies *s1@*/;
extern void /*@alt void@*/ *memmove(/*@out@*/ /*@returned@*/ void *s1, const void *s2, size_t n) /*@modifies *s1@*/;
extern char /*@alt void@*/ *strcpy(/*@unique@*/ /*@out@*/ /*@returned@*/ char *s1, const char *s2) /*@modifies *s1@*/;
extern char /*@alt void@*/ *strncpy(/*@unique@*/ /*@out@*/ /*@returned@*/ char *s1, const char *s2, size_t n) /*@modifies *s1@*/;
extern char /*@alt void@*/ *strcat(/*@unique@*/ /*@returned@*/ char *s1, const char *s2) /*@modifies *s1@*/;
extern char /*@alt void@*/ *strncat(/*@unique@*/ /*@returned@*/ char *s1, const char *s2, size_t n) /*@modifies *s1@*/;
extern void /*@alt void@*/ *memset(/*@out@*/ /*@returned@*/ void *s, int /*@alt char@*/ c, size_t n) /*@modifies *s@*/;
#endif
extern int memcmp(const void *s1, const void *s2, size_t n) /*@modifies nothing@*/;
extern int strcmp(const char *s1, const char *s2) /*@modifies nothing@*/;
extern int strcoll(const char *s1, const char *s2) /*@modifies nothing@*/;
extern int strncmp(const char *s1, const char *s2, size_t n) /*@modifies nothing@*/;
extern size_t strxfrm(/*@out@*/ /*@null@*/ char *s1, const char *s2, size_t n) /*@modifies *s1@*/;
extern /*@null@*/ /*@dependent@*/ void *memchr(const void *s, int /*@alt char@*/ c, size_t n)
  /*@modifies nothing@*/;
extern /*@null@*/ /*@dependent@*/ char *strchr(const char *s, int /*@alt char@*/ c) /*@modifies nothing@*/;
extern size_t strcspn(const char *s1, const char *s2) /*@modifies nothing@*/;
extern /*@null@*/ /*@dependent@*/ char *strpbrk(const char *s1, const char *s2) /*@modifies nothing@*/;
extern /*@null@*/ /*@dependent@*/ char *strrchr(const char *s, int /*@alt char@*/ c) /*@modifies nothing@*/;
extern size_t strspn(const char *s1, const char *s2) /*@modifies nothing@*/;
extern /*@null@*/ /*@dependent@*/ char *strstr(const char *s1, const char *s2) /*@modifies nothing@*/;
#ifdef GARVEK_STRICT
extern /*@null@*/ /*@dependent@*/ char *strtok(/*@null@*/ char *s1, const char *s2)
  /*@globals internalState@*/ /*@modifies *s1, internalState@*/;
extern /*@observer@*/ char *strerror(int errnum) /*@globals internalState@*/ /*@modifies nothing@*/;
#else
extern /*@null@*/ /*@dependent@*/ char *strtok(/*@null@*/ char *s1, const char *s2) /*@modifies *s1@*/;
extern /*@observer@*/ char *strerror(int errnum) /*@modifies nothing@*/;
#endif
extern size_t strlen(const char *s) /*@modifies nothing@*/;

/* ---------------------------------------------------------------- */
/* <strings.h> (POSIX)                                               */
/* ---------------------------------------------------------------- */

extern int strcasecmp(const char *s1, const char *s2) /*@modifies nothing@*/;
extern int strncasecmp(const char *s1, const char *s2, size_t n) /*@modifies nothing@*/;

/* ---------------------------------------------------------------- */
/* <time.h>                                                          */
/* ---------------------------------------------------------------- */

typedef long clock_t;
typedef long time_t;

struct tm {
  int tm_sec;
  int tm_min;
  int tm_hour;
  int tm_mday;
  int tm_mon;
  int tm_year;
  int tm_wday;
  int tm_yday;
  int tm_isdst;
};

/*@constant int CLOCKS_PER_SEC; @*/

#ifdef GARVEK_STRICT
extern clock_t clock(void) /*@globals internalState@*/ /*@modifies nothing@*/;
extern time_t time(/*@null@*/ /*@out@*/ time_t *timer) /*@globals internalState@*/ /*@modifies *timer@*/;
extern /*@observer@*/ char *asctime(const struct tm *timeptr) /*@globals internalState@*/
  /*@modifies internalState@*/;
extern /*@observer@*/ char *ctime(const time_t *timer) /*@globals internalState@*/ /*@modifies internalState@*/;
extern /*@observer@*/ /*@null@*/ struct tm *gmtime(const time_t *timer) /*@globals internalState@*/
  /*@modifies internalState@*/;
extern /*@observer@*/ /*@null@*/ struct tm *localtime(const time_t *timer) /*@globals internalState@*/
  /*@modifies internalState@*/;
#else
extern clock_t clock(void) /*@modifies nothing@*/;
extern time_t /*@alt void@*/ time(/*@null@*/ /*@out@*/ time_t *timer) /*@modifies *timer@*/;
extern /*@observer@*/ char *asctime(const struct tm *timeptr);
extern /*@observer@*/ char *ctime(const time_t *timer);
extern /*@observer@*/ /*@null@*/ struct tm *gmtime(const time_t *timer);
extern /*@observer@*/ /*@null@*/ struct tm *localtime(const time_t *timer);
#endif
extern double difftime(time_t time1, time_t time0) /*@modifies nothing@*/;
/* mktime reads the broken-down time but for the day of the week and of
** the year, which it sets, with the others brought into their ranges. */
extern time_t mktime(/*@special@*/ struct tm *timeptr)
  /*@uses timeptr->tm_sec, timeptr->tm_min, timeptr->tm_hour, timeptr->tm_mday, timeptr->tm_mon,
          timeptr->tm_year, timeptr->tm_isdst@*/
  /*@defines timeptr->tm_wday, timeptr->tm_yday@*/ /*@modifies *timeptr@*/;
extern size_t strftime(/*@out@*/ char *s, size_t maxsize, const char *format, const struct tm *timeptr)
  /*@modifies *s@*/;

/* ---------------------------------------------------------------- */
/* <wchar.h> (1995 amendment)                                        */
/* ---------------------------------------------------------------- */

typedef unsigned int wint_t;
typedef struct { int garvek_state; } mbstate_t;

/*@constant wint_t WEOF; @*/
/*@constant wchar_t WCHAR_MIN; @*/
/*@constant wchar_t WCHAR_MAX; @*/

#ifdef GARVEK_STRICT
extern wint_t fgetwc(FILE *stream) /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern /*@null@*/ wchar_t *fgetws(/*@out@*/ /*@returned@*/ wchar_t *s, int n, FILE *stream)
  /*@globals fileSystem@*/ /*@modifies *s, *stream, fileSystem, errno@*/;
extern wint_t fputwc(wchar_t c, FILE *stream) /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern int fputws(const wchar_t *s, FILE *stream)
  /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern int fwide(FILE *stream, int mode) /*@modifies *stream@*/;
extern int fwprintf(FILE *stream, const wchar_t *format, ...)
  /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern int fwscanf(FILE *stream, const wchar_t *format, ...)
  /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern wint_t getwc(/*@sef@*/ FILE *stream) /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern wint_t getwchar(void) /*@globals stdin, fileSystem@*/ /*@modifies *stdin, fileSystem, errno@*/;
extern wint_t putwc(wchar_t c, /*@sef@*/ FILE *stream)
  /*@globals fileSystem@*/ /*@modifies *stream, fileSystem, errno@*/;
extern wint_t putwchar(wchar_t c) /*@globals stdout, fileSystem@*/ /*@modifies *stdout, fileSystem, errno@*/;
extern int swprintf(/*@out@*/ wchar_t *s, size_t n, const wchar_t *format, ...) /*@modifies *s@*/;
extern int swscanf(const wchar_t *s, const wchar_t *format, ...) /*@modifies nothing@*/;
extern wint_t ungetwc(wint_t c, FILE *stream) /*@modifies *stream@*/;
extern int vfwprintf(FILE *stream, const wchar_t *format, va_list arg)
  /*@globals fileSystem@*/ /*@modifies *stream, arg, fileSystem, errno@*/;
extern int vswprintf(/*@out@*/ wchar_t *s, size_t n, const wchar_t *format, va_list arg) /*@modifies *s, arg@*/;
extern int vwprintf(const wchar_t *format, va_list arg)
  /*@globals stdout, fileSystem@*/ /*@modifies *stdout, arg, fileSystem, errno@*/;
extern int wprintf(const wchar_t *format, ...) /*@globals stdout, fileSystem@*/ /*@modifies *stdout, fileSystem, errno@*/;
extern int wscanf(const wchar_t *format, ...) /*@globals stdin, fileSystem@*/ /*@modifies *stdin, fileSystem, errno@*/;
#else
extern wint_t fgetwc(FILE *stream) /*@modifies *stream@*/;
extern /*@null@*/ wchar_t *fgetws(/*@out@*/ /*@returned@*/ wchar_t *s, int n, FILE *stream)
  /*@modifies *s, *stream@*/;
extern wint_t /*@alt void@*/ fputwc(wchar_t c, FILE *stream) /*@modifies *stream@*/;
extern int /*@alt void@*/ fputws(const wchar_t *s, FILE *stream) /*@modifies *stream@*/;
extern int fwide(FILE *stream, int mode) /*@modifies *stream@*/;
extern int /*@alt void@*/ fwprintf(FILE *stream, const wchar_t *format, ...) /*@modifies *stream@*/;
extern int fwscanf(FILE *stream, const wchar_t *format, ...) /*@modifies *stream@*/;
extern wint_t getwc(/*@sef@*/ FILE *stream) /*@modifies *stream@*/;
extern wint_t getwchar(void) /*@modifies *stdin@*/;
extern wint_t /*@alt void@*/ putwc(wchar_t c, /*@sef@*/ FILE *stream) /*@modifies *stream@*/;
extern wint_t /*@alt void@*/ putwchar(wchar_t c) /*@modifies *stdout@*/;
extern int /*@alt void@*/ swprintf(/*@out@*/ wchar_t *s, size_t n, const wchar_t *format, ...) /*@modifies *s@*/;
extern int swscanf(const wchar_t *s, const wchar_t *format, ...) /*@modifies nothing@*/;
extern wint_t /*@alt void@*/ ungetwc(wint_t c, FILE *stream) /*@modifies *stream@*/;
extern int /*@alt void@*/ vfwprintf(FILE *stream, const wchar_t *format, va_list arg) /*@modifies *stream, arg@*/;
extern int /*@alt void@*/ vswprintf(/*@out@*/ wchar_t *s, size_t n, const wchar_t *format, va_list arg)
  /*@modifies *s, arg@*/;
extern int /*@alt void@*/ vwprintf(const wchar_t *format, va_list arg) /*@modifies *stdout, arg@*/;
extern int /*@alt void@*/ wprintf(const wchar_t *format, ...) /*@modifies *stdout@*/;
extern int wscanf(const wchar_t *format, ...) /*@modifies *stdin@*/;
#endif
extern double wcstod(const wchar_t *nptr, /*@null@*/ /*@out@*/ wchar_t **endptr) /*@modifies *endptr@*/;
extern long int wcstol(const wchar_t *nptr, /*@null@*/ /*@out@*/ wchar_t **endptr, int base)
  /*@modifies *endptr@*/;
extern unsigned long int wcstoul(const wchar_t *nptr, /*@null@*/ /*@out@*/ wchar_t **endptr, int base)
  /*@modifies *endptr@*/;
#ifdef GARVEK_STRICT
extern wchar_t *wcscpy(/*@out@*/ /*@returned@*/ wchar_t *s1, const wchar_t *s2) /*@modifies *s1@*/;
extern wchar_t *wcsncpy(/*@out@*/ /*@returned@*/ wchar_t *s1, const wchar_t *s2, size_t n) /*@modifies *s1@*/;
extern wchar_t *wcscat(/*@returned@*/ wchar_t *s1, const wchar_t *s2) /*@modifies *s1@*/;
extern wchar_t *wcsncat(/*@returned@*/ wchar_t *s1, const wchar_t *s2, size_t n) /*@modifies *s1@*/;
#else
extern wchar_t /*@alt void@*/ *wcscpy(/*@out@*/ /*@returned@*/ wchar_t *s1, const wchar_t *s2) /*@modifies *s1@*/;
extern wchar_t /*@alt void@*/ *wcsncpy(/*@out@*/ /*@returned@*/ wchar_t *s1, const wchar_t *s2, size_t n) /*@modifies *s1@*/;
extern wchar_t /*@alt void@*/ *wcscat(/*@returned@*/ wchar_t *s1, const wchar_t *s2) /*@modifies *s1@*/;
extern wchar_t /*@alt void@*/ *wcsncat(/*@returned@*/ wchar_t *s1, const wchar_t *s2, size_t n) /*@modifies *s1@*/;
#endif
extern int wcscmp(const wchar_t *s1, const wchar_t *s2) /*@modifies nothing@*/;
extern int wcscoll(const wchar_t *s1, const wchar_t *s2) /*@modifies nothing@*/;
extern int wcsncmp(const wchar_t *s1, const wchar_t *s2, size_t n) /*@modifies nothing@*/;
extern size_t wcsxfrm(/*@out@*/ /*@null@*/ wchar_t *s1, const wchar_t *s2, size_t n) /*@modifies *s1@*/;
extern /*@null@*/ /*@dependent@*/ wchar_t *wcschr(const wchar_t *s, wchar_t c) /*@modifies nothing@*/;
extern size_t wcscspn(const wchar_t *s1, const wchar_t *s2) /*@modifies nothing@*/;
extern /*@null@*/ /*@dependent@*/ wchar_t *wcspbrk(const wchar_t *s1, const wchar_t *s2)
  /*@modifies nothing@*/;
extern /*@null@*/ /*@dependent@*/ wchar_t *wcsrchr(const wchar_t *s, wchar_t c) /*@modifies nothing@*/;
extern size_t wcsspn(const wchar_t *s1, const wchar_t *s2) /*@modifies nothing@*/;
extern /*@null@*/ /*@dependent@*/ wchar_t *wcsstr(const wchar_t *s1, const wchar_t *s2)
  /*@modifies nothing@*/;
extern /*@null@*/ /*@dependent@*/ wchar_t *wcstok(/*@null@*/ wchar_t *s1, const wchar_t *s2,
                                                 wchar_t **ptr) /*@modifies *s1, *ptr@*/;
extern size_t wcslen(const wchar_t *s) /*@modifies nothing@*/;
extern /*@null@*/ /*@dependent@*/ wchar_t *wmemchr(const wchar_t *s, wchar_t c, size_t n)
  /*@modifies nothing@*/;
extern int wmemcmp(const wchar_t *s1, const wchar_t *s2, size_t n) /*@modifies nothing@*/;
#ifdef GARVEK_STRICT
extern wchar_t *wmemcpy(/*@out@*/ /*@returned@*/ wchar_t *s1, const wchar_t *s2, size_t n) /*@modifies *s1@*/;
extern wchar_t *wmemmove(/*@out@*/ /*@returned@*/ wchar_t *s1, const wchar_t *s2, size_t n) /*@modifies *s1@*/;
extern wchar_t *wmemset(/*@out@*/ /*@returned@*/ wchar_t *s, wchar_t c, size_t n) /*@modifies *s@*/;
#else
extern wchar_t /*@alt void@*/ *wmemcpy(/*@out@*/ /*@returned@*/ wchar_t *s1, const wchar_t *s2, size_t n) /*@modifies *s1@*/;
extern wchar_t /*@alt void@*/ *wmemmove(/*@out@*/ /*@returned@*/ wchar_t *s1, const wchar_t *s2, size_t n) /*@modifies *s1@*/;
extern wchar_t /*@alt void@*/ *wmemset(/*@out@*/ /*@returned@*/ wchar_t *s, wchar_t c, size_t n) /*@modifies *s@*/;
#endif
extern size_t wcsftime(/*@out@*/ wchar_t *s, size_t maxsize, const wchar_t *format, const struct tm *timeptr)
  /*@modifies *s@*/;
extern wint_t btowc(int c) /*@modifies nothing@*/;
extern int wctob(wint_t c) /*@modifies nothing@*/;
extern int mbsinit(/*@null@*/ const mbstate_t *ps) /*@modifies nothing@*/;
extern size_t mbrlen(const char *s, size_t n, /*@null@*/ mbstate_t *ps) /*@modifies *ps@*/;
extern size_t mbrtowc(/*@null@*/ /*@out@*/ wchar_t *pwc, const char *s, size_t n, /*@null@*/ mbstate_t *ps)
  /*@modifies *pwc, *ps@*/;
extern size_t wcrtomb(/*@null@*/ /*@out@*/ char *s, wchar_t wc, /*@null@*/ mbstate_t *ps) /*@modifies *s, *ps@*/;
extern size_t mbsrtowcs(/*@null@*/ /*@out@*/ wchar_t *dst, const char **src, size_t len, /*@null@*/ mbstate_t *ps)
  /*@modifies *dst, *src, *ps@*/;
extern size_t wcsrtombs(/*@null@*/ /*@out@*/ char *dst, const wchar_t **src, size_t len, /*@null@*/ mbstate_t *ps)
  /*@modifies *dst, *src, *ps@*/;
