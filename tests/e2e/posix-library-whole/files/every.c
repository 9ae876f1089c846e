/* Every name the POSIX library describes for the headers it hides, and
** for the host's headers of sockets, addresses, name lookup, polling,
** memory maps and times: each function as a pointer of the type the
** standard gives it, each constant, each type and member, and the names
** that are macros used as their manuals show.  The host's compiler takes
** this file with the host's headers as the checker takes it with the
** library: the library agrees with them.  The names under __GARVEK__ are
** POSIX's, but not in the host's headers. */
#include <assert.h>
#include <ctype.h>
#include <errno.h>
#include <float.h>
#include <limits.h>
#include <locale.h>
#include <math.h>
#include <setjmp.h>
#include <signal.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <time.h>
#include <wchar.h>
#include <sys/types.h>
#include <sys/stat.h>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/times.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utime.h>
#include <sys/select.h>
#include <sys/time.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/mman.h>
#include <pthread.h>
#include <semaphore.h>

/* Every function, as a pointer of the type the standard gives it. */
int errno_value (void)
{
  /* errno may be a macro that calls a function to find the calling thread's copy, as in glibc, so
     its address is no constant for a file-scope initializer. Reading it inside a function works
     with either form. */
  return errno;
}
/* These initializations are compile-time checks and call nothing: the declared pointer type has to
   be compatible with the header's prototype, or the compiler complains. No parenthesis follows the
   function's name, so a function-like macro of the same name is not expanded and the real function
   is taken. */
int (*p_isalnum)(int c) = isalnum;
int (*p_isalpha)(int c) = isalpha;
int (*p_iscntrl)(int c) = iscntrl;
int (*p_isdigit)(int c) = isdigit;
int (*p_isgraph)(int c) = isgraph;
int (*p_islower)(int c) = islower;
int (*p_isprint)(int c) = isprint;
int (*p_ispunct)(int c) = ispunct;
int (*p_isspace)(int c) = isspace;
int (*p_isupper)(int c) = isupper;
int (*p_isxdigit)(int c) = isxdigit;
/* The int parameter matters to the check. These functions take an unsigned char value or EOF, and
   a pointer type declared with a char parameter would not be compatible. */
int (*p_tolower)(int c) = tolower;
int (*p_toupper)(int c) = toupper;
/* The naming rule is p_ plus the exact function name, so _exit gives p__exit with two underscores.
   Keep to it when adding a line, since these are external objects that have to stay distinct. */
char *(*p_setlocale)(int category, const char *locale) = setlocale;
struct lconv *(*p_localeconv)(void) = localeconv;
/* Double versions first; the float and long double versions start at p_acosf. The three widths are
   three different function types, so a double pointer cannot be paired with an f or l function. */
double (*p_acos)(double x) = acos;
double (*p_asin)(double x) = asin;
double (*p_atan)(double x) = atan;
double (*p_atan2)(double y, double x) = atan2;
double (*p_cos)(double x) = cos;
double (*p_sin)(double x) = sin;
double (*p_tan)(double x) = tan;
double (*p_cosh)(double x) = cosh;
double (*p_sinh)(double x) = sinh;
double (*p_tanh)(double x) = tanh;
double (*p_exp)(double x) = exp;
/* The second result comes back through a pointer, and its type differs by function: frexp stores
   an int exponent, modf a double whole part. For 8.0 frexp returns 0.5 and stores 4; for 3.25 modf
   returns 0.25 and stores 3.0. */
double (*p_frexp)(double value, int *exponent) = frexp;
double (*p_ldexp)(double x, int exp) = ldexp;
double (*p_log)(double x) = log;
double (*p_log10)(double x) = log10;
double (*p_modf)(double value, double *iptr) = modf;
double (*p_pow)(double x, double y) = pow;
double (*p_sqrt)(double x) = sqrt;
double (*p_ceil)(double x) = ceil;
double (*p_fabs)(double x) = fabs;
double (*p_floor)(double x) = floor;
double (*p_fmod)(double x, double y) = fmod;
/* jmp_buf is an array type, so as a parameter it is adjusted to a pointer to its element type.
   setjmp has no line like this because C allows it to be a macro without a function behind it; the
   function macros uses it instead. */
void (*p_longjmp)(jmp_buf, int) = longjmp;
/* Read from the inside out: p_signal points to a function that takes an int and a handler, and
   returns the earlier handler, itself a void function of one int. */
void (*(*p_signal)(int, void (*)(int)))(int) = signal;
int (*p_raise)(int sig) = raise;
/* The stream names are checked by address. Where the host declares them as variables, as glibc
   does, the address is a constant initializer while the pointer stored in the variable is not. */
FILE **p_stdin = &stdin;
FILE **p_stdout = &stdout;
FILE **p_stderr = &stderr;
int (*p_remove)(const char *filename) = remove;
/* The parameter name new is allowed in C but is a keyword in C++, so these declarations can only
   be compiled as C. */
int (*p_rename)(const char *old, const char *new) = rename;
FILE *(*p_tmpfile)(void) = tmpfile;
char *(*p_tmpnam)(char *s) = tmpnam;
int (*p_fclose)(FILE *stream) = fclose;
int (*p_fflush)(FILE *stream) = fflush;
FILE *(*p_fopen)(const char *filename, const char *mode) = fopen;
FILE *(*p_freopen)(const char *filename, const char *mode, FILE *stream) = freopen;
void (*p_setbuf)(FILE *stream, char *buf) = setbuf;
int (*p_setvbuf)(FILE *stream, char *buf, int mode, size_t size) = setvbuf;
/* The ellipsis is part of the function type. A pointer declared with just the fixed parameters
   would not be compatible with fprintf. */
int (*p_fprintf)(FILE *stream, const char *format, ...) = fprintf;
int (*p_fscanf)(FILE *stream, const char *format, ...) = fscanf;
int (*p_printf)(const char *format, ...) = printf;
int (*p_scanf)(const char *format, ...) = scanf;
int (*p_sprintf)(char *s, const char *format, ...) = sprintf;
int (*p_sscanf)(const char *s, const char *format, ...) = sscanf;
/* A va_list takes the place of the ellipsis, so these have a fixed number of parameters and a type
   that differs from the matching variadic function above. */
int (*p_vfprintf)(FILE *stream, const char *format, va_list arg) = vfprintf;
int (*p_vprintf)(const char *format, va_list arg) = vprintf;
int (*p_vsprintf)(char *s, const char *format, va_list arg) = vsprintf;
int (*p_fgetc)(FILE *stream) = fgetc;
char *(*p_fgets)(char *s, int n, FILE *stream) = fgets;
int (*p_fputc)(int c, FILE *stream) = fputc;
int (*p_fputs)(const char *s, FILE *stream) = fputs;
/* getc and putc may also exist as macros that evaluate the stream more than once. Naming them
   without an argument list reaches the functions. */
int (*p_getc)(FILE *stream) = getc;
int (*p_getchar)(void) = getchar;
int (*p_putc)(int c, FILE *stream) = putc;
int (*p_putchar)(int c) = putchar;
int (*p_puts)(const char *s) = puts;
int (*p_ungetc)(int c, FILE *stream) = ungetc;
/* The result is an unsigned count of whole items, so there is no -1 to test for. Compare read and
   write further down, which return the signed ssize_t for that purpose. */
size_t (*p_fread)(void *ptr, size_t size, size_t nmemb, FILE *stream) = fread;
size_t (*p_fwrite)(const void *ptr, size_t size, size_t nmemb, FILE *stream) = fwrite;
/* fgetpos and fsetpos exchange an opaque fpos_t, and fseek and ftell a long. The versions with
   off_t, fseeko and ftello, are checked later. */
int (*p_fgetpos)(FILE *stream, fpos_t *pos) = fgetpos;
int (*p_fseek)(FILE *stream, long int offset, int whence) = fseek;
int (*p_fsetpos)(FILE *stream, const fpos_t *pos) = fsetpos;
long int (*p_ftell)(FILE *stream) = ftell;
void (*p_rewind)(FILE *stream) = rewind;
void (*p_clearerr)(FILE *stream) = clearerr;
int (*p_feof)(FILE *stream) = feof;
int (*p_ferror)(FILE *stream) = ferror;
void (*p_perror)(const char *s) = perror;
double (*p_atof)(const char *nptr) = atof;
int (*p_atoi)(const char *nptr) = atoi;
long int (*p_atol)(const char *nptr) = atol;
/* endptr is a char ** although nptr is a const char *. The mismatch is part of the standard
   signature, so the library's description has to repeat it to pass this line. */
double (*p_strtod)(const char *nptr, char **endptr) = strtod;
long int (*p_strtol)(const char *nptr, char **endptr, int base) = strtol;
unsigned long int (*p_strtoul)(const char *nptr, char **endptr, int base) = strtoul;
int (*p_rand)(void) = rand;
void (*p_srand)(unsigned int seed) = srand;
char *(*p_getenv)(const char *name) = getenv;
int (*p_system)(const char *string) = system;
void *(*p_calloc)(size_t nmemb, size_t size) = calloc;
void *(*p_malloc)(size_t size) = malloc;
void *(*p_realloc)(void *ptr, size_t size) = realloc;
void (*p_free)(void *ptr) = free;
void (*p_abort)(void) = abort;
/* The handler takes no argument and returns nothing. Writing (void) instead of empty parentheses
   makes the pointer type a full prototype, so a handler with parameters would not match. */
int (*p_atexit)(void (*func)(void)) = atexit;
void (*p_exit)(int status) = exit;
/* bsearch and qsort share one comparison type, over two const void pointers. It is not
   interchangeable with the one scandir takes below, whose arguments are pointers to directory
   entry pointers. */
void *(*p_bsearch)(const void *key, const void *base, size_t nmemb, size_t size, int (*compar)(const void *, const void *)) = bsearch;
void (*p_qsort)(void *base, size_t nmemb, size_t size, int (*compar)(const void *, const void *)) = qsort;
int (*p_abs)(int j) = abs;
/* The quotient and remainder come back together in a structure returned by value; its members are
   looked at in sizes. For 7 and 2 they are 3 and 1. */
div_t (*p_div)(int numer, int denom) = div;
long int (*p_labs)(long int j) = labs;
ldiv_t (*p_ldiv)(long int numer, long int denom) = ldiv;
/* These conversions keep any shift state inside the library. The later ones with r in their names,
   such as mbrtowc, take that state from the caller through an mbstate_t pointer. */
int (*p_mblen)(const char *s, size_t n) = mblen;
int (*p_mbtowc)(wchar_t *pwc, const char *s, size_t n) = mbtowc;
int (*p_wctomb)(char *s, wchar_t wchar) = wctomb;
size_t (*p_mbstowcs)(wchar_t *pwcs, const char *s, size_t n) = mbstowcs;
size_t (*p_wcstombs)(char *s, const wchar_t *pwcs, size_t n) = wcstombs;
/* Host headers often declare such parameters with restrict. A qualifier on the parameter itself is
   ignored when function types are compared, so the plain pointers here still match. The const on
   what s2 points to is not ignored. */
void *(*p_memcpy)(void *s1, const void *s2, size_t n) = memcpy;
void *(*p_memmove)(void *s1, const void *s2, size_t n) = memmove;
char *(*p_strcpy)(char *s1, const char *s2) = strcpy;
char *(*p_strncpy)(char *s1, const char *s2, size_t n) = strncpy;
char *(*p_strcat)(char *s1, const char *s2) = strcat;
char *(*p_strncat)(char *s1, const char *s2, size_t n) = strncat;
void *(*p_memset)(void *s, int c, size_t n) = memset;
int (*p_memcmp)(const void *s1, const void *s2, size_t n) = memcmp;
int (*p_strcmp)(const char *s1, const char *s2) = strcmp;
int (*p_strcoll)(const char *s1, const char *s2) = strcoll;
int (*p_strncmp)(const char *s1, const char *s2, size_t n) = strncmp;
size_t (*p_strxfrm)(char *s1, const char *s2, size_t n) = strxfrm;
void *(*p_memchr)(const void *s, int c, size_t n) = memchr;
/* The string goes in as const char * but the result is a plain char * into that same string, so
   the compiler no longer guards text that was const. */
char *(*p_strchr)(const char *s, int c) = strchr;
size_t (*p_strcspn)(const char *s1, const char *s2) = strcspn;
char *(*p_strpbrk)(const char *s1, const char *s2) = strpbrk;
char *(*p_strrchr)(const char *s, int c) = strrchr;
size_t (*p_strspn)(const char *s1, const char *s2) = strspn;
char *(*p_strstr)(const char *s1, const char *s2) = strstr;
/* strtok remembers its position between calls in hidden static state; strtok_r, checked later,
   adds the lasts parameter to hold it in the caller. */
char *(*p_strtok)(char *s1, const char *s2) = strtok;
char *(*p_strerror)(int errnum) = strerror;
size_t (*p_strlen)(const char *s) = strlen;
/* These two are declared in strings.h, not string.h, which is one reason both headers are
   included. */
int (*p_strcasecmp)(const char *s1, const char *s2) = strcasecmp;
int (*p_strncasecmp)(const char *s1, const char *s2, size_t n) = strncasecmp;
clock_t (*p_clock)(void) = clock;
time_t (*p_time)(time_t *timer) = time;
/* asctime, ctime, gmtime and localtime return a pointer to storage the library owns and may
   overwrite on a later call. Their _r versions, further down, write into a buffer or structure
   given by the caller. */
char *(*p_asctime)(const struct tm *timeptr) = asctime;
char *(*p_ctime)(const time_t *timer) = ctime;
struct tm *(*p_gmtime)(const time_t *timer) = gmtime;
struct tm *(*p_localtime)(const time_t *timer) = localtime;
double (*p_difftime)(time_t time1, time_t time0) = difftime;
/* The structure is not const because mktime normalizes it in place: day 32 of January is turned
   into day 1 of February. */
time_t (*p_mktime)(struct tm *timeptr) = mktime;
size_t (*p_strftime)(char *s, size_t maxsize, const char *format, const struct tm *timeptr) = strftime;
/* The result is wint_t rather than wchar_t so that WEOF can be told from a real wide character, as
   int does for fgetc. */
wint_t (*p_fgetwc)(FILE *stream) = fgetwc;
wchar_t *(*p_fgetws)(wchar_t *s, int n, FILE *stream) = fgetws;
wint_t (*p_fputwc)(wchar_t c, FILE *stream) = fputwc;
int (*p_fputws)(const wchar_t *s, FILE *stream) = fputws;
int (*p_fwide)(FILE *stream, int mode) = fwide;
int (*p_fwprintf)(FILE *stream, const wchar_t *format, ...) = fwprintf;
int (*p_fwscanf)(FILE *stream, const wchar_t *format, ...) = fwscanf;
wint_t (*p_getwc)(FILE *stream) = getwc;
wint_t (*p_getwchar)(void) = getwchar;
wint_t (*p_putwc)(wchar_t c, FILE *stream) = putwc;
wint_t (*p_putwchar)(wchar_t c) = putwchar;
/* Unlike sprintf, the wide version takes the buffer's length. It counts wide characters, not
   bytes. */
int (*p_swprintf)(wchar_t *s, size_t n, const wchar_t *format, ...) = swprintf;
int (*p_swscanf)(const wchar_t *s, const wchar_t *format, ...) = swscanf;
wint_t (*p_ungetwc)(wint_t c, FILE *stream) = ungetwc;
int (*p_vfwprintf)(FILE *stream, const wchar_t *format, va_list arg) = vfwprintf;
int (*p_vswprintf)(wchar_t *s, size_t n, const wchar_t *format, va_list arg) = vswprintf;
int (*p_vwprintf)(const wchar_t *format, va_list arg) = vwprintf;
int (*p_wprintf)(const wchar_t *format, ...) = wprintf;
int (*p_wscanf)(const wchar_t *format, ...) = wscanf;
double (*p_wcstod)(const wchar_t *nptr, wchar_t **endptr) = wcstod;
long int (*p_wcstol)(const wchar_t *nptr, wchar_t **endptr, int base) = wcstol;
unsigned long int (*p_wcstoul)(const wchar_t *nptr, wchar_t **endptr, int base) = wcstoul;
wchar_t *(*p_wcscpy)(wchar_t *s1, const wchar_t *s2) = wcscpy;
wchar_t *(*p_wcsncpy)(wchar_t *s1, const wchar_t *s2, size_t n) = wcsncpy;
wchar_t *(*p_wcscat)(wchar_t *s1, const wchar_t *s2) = wcscat;
wchar_t *(*p_wcsncat)(wchar_t *s1, const wchar_t *s2, size_t n) = wcsncat;
int (*p_wcscmp)(const wchar_t *s1, const wchar_t *s2) = wcscmp;
int (*p_wcscoll)(const wchar_t *s1, const wchar_t *s2) = wcscoll;
int (*p_wcsncmp)(const wchar_t *s1, const wchar_t *s2, size_t n) = wcsncmp;
size_t (*p_wcsxfrm)(wchar_t *s1, const wchar_t *s2, size_t n) = wcsxfrm;
wchar_t *(*p_wcschr)(const wchar_t *s, wchar_t c) = wcschr;
size_t (*p_wcscspn)(const wchar_t *s1, const wchar_t *s2) = wcscspn;
wchar_t *(*p_wcspbrk)(const wchar_t *s1, const wchar_t *s2) = wcspbrk;
wchar_t *(*p_wcsrchr)(const wchar_t *s, wchar_t c) = wcsrchr;
size_t (*p_wcsspn)(const wchar_t *s1, const wchar_t *s2) = wcsspn;
wchar_t *(*p_wcsstr)(const wchar_t *s1, const wchar_t *s2) = wcsstr;
/* The wide tokenizer takes a third argument for its position, so its type follows strtok_r and not
   strtok. */
wchar_t *(*p_wcstok)(wchar_t *s1, const wchar_t *s2, wchar_t **ptr) = wcstok;
size_t (*p_wcslen)(const wchar_t *s) = wcslen;
wchar_t *(*p_wmemchr)(const wchar_t *s, wchar_t c, size_t n) = wmemchr;
int (*p_wmemcmp)(const wchar_t *s1, const wchar_t *s2, size_t n) = wmemcmp;
wchar_t *(*p_wmemcpy)(wchar_t *s1, const wchar_t *s2, size_t n) = wmemcpy;
wchar_t *(*p_wmemmove)(wchar_t *s1, const wchar_t *s2, size_t n) = wmemmove;
wchar_t *(*p_wmemset)(wchar_t *s, wchar_t c, size_t n) = wmemset;
size_t (*p_wcsftime)(wchar_t *s, size_t maxsize, const wchar_t *format, const struct tm *timeptr) = wcsftime;
wint_t (*p_btowc)(int c) = btowc;
int (*p_wctob)(wint_t c) = wctob;
/* mbsinit just inspects the conversion state and takes it const; the functions after it advance
   the state and take it plain. */
int (*p_mbsinit)(const mbstate_t *ps) = mbsinit;
size_t (*p_mbrlen)(const char *s, size_t n, mbstate_t *ps) = mbrlen;
size_t (*p_mbrtowc)(wchar_t *pwc, const char *s, size_t n, mbstate_t *ps) = mbrtowc;
size_t (*p_wcrtomb)(char *s, wchar_t wc, mbstate_t *ps) = wcrtomb;
/* src is a pointer to the caller's pointer because the function moves it past what was converted.
   A char ** does not convert to const char ** without a cast, so the const has to be exactly here. */
size_t (*p_mbsrtowcs)(wchar_t *dst, const char **src, size_t len, mbstate_t *ps) = mbsrtowcs;
size_t (*p_wcsrtombs)(char *dst, const wchar_t **src, size_t len, mbstate_t *ps) = wcsrtombs;
/* Typedefs such as mode_t are compared by the type they stand for, so the library's choice of
   underlying type has to agree with the host's. */
int (*p_chmod)(const char *path, mode_t mode) = chmod;
int (*p_fstat)(int fildes, struct stat *buf) = fstat;
int (*p_mkdir)(const char *path, mode_t mode) = mkdir;
int (*p_mkfifo)(const char *path, mode_t mode) = mkfifo;
/* stat is both a function and a structure tag. C keeps tags in a separate name space, so struct
   stat and stat can stand side by side in one declaration. */
int (*p_stat)(const char *path, struct stat *buf) = stat;
mode_t (*p_umask)(mode_t cmask) = umask;
int (*p_fchmod)(int fildes, mode_t mode) = fchmod;
/* The versions ending in at start with a directory descriptor against which a relative path is
   resolved. The AT_ names added up in int_constants are their special descriptor and their flag
   values. */
int (*p_fchmodat)(int fd, const char *path, mode_t mode, int flag) = fchmodat;
int (*p_fstatat)(int fd, const char *path, struct stat *buf, int flag) = fstatat;
/* times[] is adjusted to a pointer to const struct timespec. The type does not record that two
   elements are read, the access time and then the modification time. */
int (*p_futimens)(int fd, const struct timespec times[]) = futimens;
int (*p_lstat)(const char *path, struct stat *buf) = lstat;
int (*p_mkdirat)(int fd, const char *path, mode_t mode) = mkdirat;
int (*p_mkfifoat)(int fd, const char *path, mode_t mode) = mkfifoat;
int (*p_utimensat)(int fd, const char *path, const struct timespec times[], int flag) = utimensat;
/* DIR is handled through pointers alone, so sizes has no block for it. */
DIR *(*p_opendir)(const char *dirname) = opendir;
struct dirent *(*p_readdir)(DIR *dirp) = readdir;
void (*p_rewinddir)(DIR *dirp) = rewinddir;
int (*p_closedir)(DIR *dirp) = closedir;
DIR *(*p_fdopendir)(int fd) = fdopendir;
/* The return value is an error number, so the end of the directory is told another way: the call
   succeeds and stores a null pointer through result. glibc marks this function as deprecated,
   which can bring a compiler warning here. */
int (*p_readdir_r)(DIR *dirp, struct dirent *entry, struct dirent **result) = readdir_r;
/* namelist has three levels: the address of the caller's variable, which receives an allocated
   array of pointers to entries. The caller frees the entries and then the array. */
int (*p_scandir)(const char *dir, struct dirent ***namelist, int (*sel)(const struct dirent *), int (*compar)(const struct dirent **, const struct dirent **)) = scandir;
int (*p_alphasort)(const struct dirent **d1, const struct dirent **d2) = alphasort;
int (*p_dirfd)(DIR *dirp) = dirfd;
int (*p_creat)(const char *path, mode_t mode) = creat;
/* fcntl, open and openat are variadic because their last argument is needed only for some commands
   or flags, such as the mode when O_CREAT is given. The compiler cannot check that argument's
   type. */
int (*p_fcntl)(int fildes, int cmd, ...) = fcntl;
int (*p_open)(const char *path, int oflag, ...) = open;
int (*p_openat)(int fd, const char *path, int oflag, ...) = openat;
/* The posix_ functions of this group return an error number directly instead of -1 with errno set,
   though the int result looks the same in the type. */
int (*p_posix_fadvise)(int fd, off_t offset, off_t len, int advice) = posix_fadvise;
int (*p_posix_fallocate)(int fd, off_t offset, off_t len) = posix_fallocate;
struct group *(*p_getgrgid)(gid_t gid) = getgrgid;
struct group *(*p_getgrnam)(const char *name) = getgrnam;
/* The strings of the found record are placed in buffer, so it has to outlive the use of grp. A
   missing entry is not an error: the call returns 0 and stores null through result. */
int (*p_getgrgid_r)(gid_t gid, struct group *grp, char *buffer, size_t bufsize, struct group **result) = getgrgid_r;
int (*p_getgrnam_r)(const char *name, struct group *grp, char *buffer, size_t bufsize, struct group **result) = getgrnam_r;
struct passwd *(*p_getpwuid)(uid_t uid) = getpwuid;
struct passwd *(*p_getpwnam)(const char *name) = getpwnam;
int (*p_getpwnam_r)(const char *name, struct passwd *pwd, char *buffer, size_t bufsize, struct passwd **result) = getpwnam_r;
int (*p_getpwuid_r)(uid_t uid, struct passwd *pwd, char *buffer, size_t bufsize, struct passwd **result) = getpwuid_r;
clock_t (*p_times)(struct tms *buffer) = times;
int (*p_uname)(struct utsname *name) = uname;
pid_t (*p_wait)(int *stat_loc) = wait;
pid_t (*p_waitpid)(pid_t pid, int *stat_loc, int options) = waitpid;
/* Here the child is chosen by a kind and an id, and the outcome goes into a siginfo_t instead of
   an encoded int, so the W macros used in macros do not apply to it. */
int (*p_waitid)(idtype_t idtype, id_t id, siginfo_t *infop, int options) = waitid;
/* The get functions take the structure const and the set functions take it plain. They work on the
   structure in memory; tcsetattr is what passes the settings to the terminal. */
speed_t (*p_cfgetispeed)(const struct termios *termios_p) = cfgetispeed;
speed_t (*p_cfgetospeed)(const struct termios *termios_p) = cfgetospeed;
int (*p_cfsetispeed)(struct termios *termios_p, speed_t speed) = cfsetispeed;
int (*p_cfsetospeed)(struct termios *termios_p, speed_t speed) = cfsetospeed;
int (*p_tcgetattr)(int fildes, struct termios *termios_p) = tcgetattr;
int (*p_tcsetattr)(int fildes, int optional_actions, const struct termios *termios_p) = tcsetattr;
int (*p_tcdrain)(int fildes) = tcdrain;
int (*p_tcflow)(int fildes, int action) = tcflow;
int (*p_tcflush)(int fildes, int queue_selector) = tcflush;
int (*p_tcsendbreak)(int fildes, int duration) = tcsendbreak;
pid_t (*p_tcgetsid)(int fildes) = tcgetsid;
void (*p__exit)(int status) = _exit;
int (*p_access)(const char *path, int amode) = access;
unsigned int (*p_alarm)(unsigned int seconds) = alarm;
int (*p_chdir)(const char *path) = chdir;
int (*p_chown)(const char *path, uid_t owner, gid_t group) = chown;
int (*p_close)(int fildes) = close;
char *(*p_ctermid)(char *s) = ctermid;
int (*p_dup)(int fildes) = dup;
int (*p_dup2)(int fildes, int fildes2) = dup2;
/* The argument list ends with a null pointer, which has to be written as a char pointer because
   the ellipsis converts nothing. */
int (*p_execl)(const char *path, const char *arg, ...) = execl;
/* execle also takes an environment after that null pointer, but the ellipsis hides it, so the type
   is the same as that of execl. */
int (*p_execle)(const char *path, const char *arg, ...) = execle;
int (*p_execlp)(const char *file, const char *arg, ...) = execlp;
/* char *const argv[] means that the array's pointers are const while the characters are not. An
   array of const char * therefore needs a cast. */
int (*p_execv)(const char *path, char *const argv[]) = execv;
int (*p_execve)(const char *path, char *const argv[], char *const envp[]) = execve;
int (*p_execvp)(const char *file, char *const argv[]) = execvp;
pid_t (*p_fork)(void) = fork;
long (*p_fpathconf)(int fildes, int name) = fpathconf;
char *(*p_getcwd)(char *buf, size_t size) = getcwd;
gid_t (*p_getegid)(void) = getegid;
uid_t (*p_geteuid)(void) = geteuid;
gid_t (*p_getgid)(void) = getgid;
int (*p_getgroups)(int gidsetsize, gid_t grouplist[]) = getgroups;
char *(*p_getlogin)(void) = getlogin;
pid_t (*p_getpgrp)(void) = getpgrp;
pid_t (*p_getpid)(void) = getpid;
pid_t (*p_getppid)(void) = getppid;
uid_t (*p_getuid)(void) = getuid;
int (*p_isatty)(int fildes) = isatty;
int (*p_link)(const char *path1, const char *path2) = link;
off_t (*p_lseek)(int fildes, off_t offset, int whence) = lseek;
long (*p_pathconf)(const char *path, int name) = pathconf;
int (*p_pause)(void) = pause;
/* A host prototype that writes fildes[2] has the same type as this, because the size in an array
   parameter is dropped. The caller still has to provide room for two descriptors. */
int (*p_pipe)(int fildes[]) = pipe;
/* ssize_t is signed, so -1 can report failure next to valid byte counts and a 0 for end of file. */
ssize_t (*p_read)(int fildes, void *buf, size_t nbyte) = read;
int (*p_rmdir)(const char *path) = rmdir;
int (*p_setgid)(gid_t gid) = setgid;
int (*p_setpgid)(pid_t pid, pid_t pgid) = setpgid;
pid_t (*p_setsid)(void) = setsid;
int (*p_setuid)(uid_t uid) = setuid;
unsigned int (*p_sleep)(unsigned int seconds) = sleep;
long (*p_sysconf)(int name) = sysconf;
pid_t (*p_tcgetpgrp)(int fildes) = tcgetpgrp;
int (*p_tcsetpgrp)(int fildes, pid_t pgrp_id) = tcsetpgrp;
char *(*p_ttyname)(int fildes) = ttyname;
int (*p_unlink)(const char *path) = unlink;
ssize_t (*p_write)(int fildes, const void *buf, size_t nbyte) = write;
int (*p_faccessat)(int fd, const char *path, int amode, int flag) = faccessat;
int (*p_fchdir)(int fildes) = fchdir;
int (*p_fchown)(int fildes, uid_t owner, gid_t group) = fchown;
int (*p_fchownat)(int fd, const char *path, uid_t owner, gid_t group, int flag) = fchownat;
int (*p_fdatasync)(int fildes) = fdatasync;
int (*p_fsync)(int fildes) = fsync;
int (*p_ftruncate)(int fildes, off_t length) = ftruncate;
int (*p_lchown)(const char *path, uid_t owner, gid_t group) = lchown;
int (*p_linkat)(int fd1, const char *path1, int fd2, const char *path2, int flag) = linkat;
ssize_t (*p_readlink)(const char *path, char *buf, size_t bufsize) = readlink;
ssize_t (*p_readlinkat)(int fd, const char *path, char *buf, size_t bufsize) = readlinkat;
int (*p_symlink)(const char *path1, const char *path2) = symlink;
int (*p_symlinkat)(const char *path1, int fd, const char *path2) = symlinkat;
int (*p_truncate)(const char *path, off_t length) = truncate;
int (*p_unlinkat)(int fd, const char *path, int flag) = unlinkat;
size_t (*p_confstr)(int name, char *buf, size_t len) = confstr;
int (*p_fexecve)(int fd, char *const argv[], char *const envp[]) = fexecve;
int (*p_getlogin_r)(char *name, size_t namesize) = getlogin_r;
int (*p_setegid)(gid_t gid) = setegid;
int (*p_seteuid)(uid_t uid) = seteuid;
int (*p_ttyname_r)(int fildes, char *name, size_t namesize) = ttyname_r;
/* These are int variables that getopt shares with its caller, so their addresses are taken.
   optarg, the char pointer of the same group, is read in the function options instead. */
int *p_optind = &optind;
int *p_opterr = &opterr;
int *p_optopt = &optopt;
int (*p_getopt)(int argc, char *const argv[], const char *optstring) = getopt;
int (*p_gethostname)(char *name, size_t namelen) = gethostname;
/* pread and pwrite take the position as an argument and leave the descriptor's own offset as it
   was, hence the extra off_t compared with read and write. */
ssize_t (*p_pread)(int fildes, void *buf, size_t nbyte, off_t offset) = pread;
ssize_t (*p_pwrite)(int fildes, const void *buf, size_t nbyte, off_t offset) = pwrite;
int (*p_utime)(const char *path, const struct utimbuf *times) = utime;
/* tzname is an array of char pointers, so its name already turns into a char ** and no ampersand
   is wanted, unlike optind above. */
char **p_tzname = tzname;
int (*p_nanosleep)(const struct timespec *rqtp, struct timespec *rmtp) = nanosleep;
int (*p_clock_gettime)(clockid_t clock_id, struct timespec *tp) = clock_gettime;
int (*p_clock_getres)(clockid_t clock_id, struct timespec *res) = clock_getres;
/* The caller provides the result structure, so two threads can convert times without sharing the
   storage that gmtime and localtime use. */
struct tm *(*p_gmtime_r)(const time_t *timer, struct tm *result) = gmtime_r;
struct tm *(*p_localtime_r)(const time_t *timer, struct tm *result) = localtime_r;
void (*p_tzset)(void) = tzset;
int (*p_clock_settime)(clockid_t clock_id, const struct timespec *tp) = clock_settime;
int (*p_clock_nanosleep)(clockid_t clock_id, int flags, const struct timespec *rqtp, struct timespec *rmtp) = clock_nanosleep;
/* evp is not const in this signature, and the new timer's id comes back through timerid. The
   return value just tells success from failure. */
int (*p_timer_create)(clockid_t clockid, struct sigevent *evp, timer_t *timerid) = timer_create;
int (*p_timer_delete)(timer_t timerid) = timer_delete;
int (*p_timer_settime)(timer_t timerid, int flags, const struct itimerspec *value, struct itimerspec *ovalue) = timer_settime;
int (*p_clock_getcpuclockid)(pid_t pid, clockid_t *clock_id) = clock_getcpuclockid;
int (*p_timer_gettime)(timer_t timerid, struct itimerspec *value) = timer_gettime;
int (*p_timer_getoverrun)(timer_t timerid) = timer_getoverrun;
char *(*p_asctime_r)(const struct tm *tm, char *buf) = asctime_r;
char *(*p_ctime_r)(const time_t *clock, char *buf) = ctime_r;
/* The start routine takes and returns void *, and pthread_join hands that result back through its
   void ** parameter. A routine with another signature would not be compatible. */
int (*p_pthread_create)(pthread_t *thread, const pthread_attr_t *attr, void *(*start_routine)(void *), void *arg) = pthread_create;
int (*p_pthread_join)(pthread_t thread, void **value_ptr) = pthread_join;
int (*p_pthread_detach)(pthread_t thread) = pthread_detach;
pthread_t (*p_pthread_self)(void) = pthread_self;
/* pthread_t may be a structure on some systems, so == is not portable for it and this function
   does the comparison. */
int (*p_pthread_equal)(pthread_t t1, pthread_t t2) = pthread_equal;
void (*p_pthread_exit)(void *value_ptr) = pthread_exit;
int (*p_pthread_once)(pthread_once_t *once_control, void (*init_routine)(void)) = pthread_once;
int (*p_pthread_attr_init)(pthread_attr_t *attr) = pthread_attr_init;
int (*p_pthread_attr_destroy)(pthread_attr_t *attr) = pthread_attr_destroy;
int (*p_pthread_mutexattr_init)(pthread_mutexattr_t *attr) = pthread_mutexattr_init;
int (*p_pthread_mutexattr_destroy)(pthread_mutexattr_t *attr) = pthread_mutexattr_destroy;
int (*p_pthread_mutex_init)(pthread_mutex_t *mutex, const pthread_mutexattr_t *attr) = pthread_mutex_init;
int (*p_pthread_mutex_destroy)(pthread_mutex_t *mutex) = pthread_mutex_destroy;
/* The pthread functions that return int give back an error number and do not use errno for it, so
   a test for -1 would miss a failure. */
int (*p_pthread_mutex_lock)(pthread_mutex_t *mutex) = pthread_mutex_lock;
int (*p_pthread_mutex_trylock)(pthread_mutex_t *mutex) = pthread_mutex_trylock;
/* abstime is a point in time and not a duration. To wait five seconds, read the clock first and
   add 5 to tv_sec. */
int (*p_pthread_mutex_timedlock)(pthread_mutex_t *mutex, const struct timespec *abstime) = pthread_mutex_timedlock;
int (*p_pthread_mutex_unlock)(pthread_mutex_t *mutex) = pthread_mutex_unlock;
int (*p_pthread_condattr_init)(pthread_condattr_t *attr) = pthread_condattr_init;
int (*p_pthread_condattr_destroy)(pthread_condattr_t *attr) = pthread_condattr_destroy;
int (*p_pthread_cond_init)(pthread_cond_t *cond, const pthread_condattr_t *attr) = pthread_cond_init;
int (*p_pthread_cond_destroy)(pthread_cond_t *cond) = pthread_cond_destroy;
/* The caller has to hold the mutex: it is released while waiting and held again on return. Wakeups
   may be spurious, so the waited-for condition is tested in a loop. */
int (*p_pthread_cond_wait)(pthread_cond_t *cond, pthread_mutex_t *mutex) = pthread_cond_wait;
int (*p_pthread_cond_timedwait)(pthread_cond_t *cond, pthread_mutex_t *mutex, const struct timespec *abstime) = pthread_cond_timedwait;
int (*p_pthread_cond_signal)(pthread_cond_t *cond) = pthread_cond_signal;
int (*p_pthread_cond_broadcast)(pthread_cond_t *cond) = pthread_cond_broadcast;
int (*p_pthread_rwlockattr_init)(pthread_rwlockattr_t *attr) = pthread_rwlockattr_init;
int (*p_pthread_rwlockattr_destroy)(pthread_rwlockattr_t *attr) = pthread_rwlockattr_destroy;
int (*p_pthread_rwlock_init)(pthread_rwlock_t *rwlock, const pthread_rwlockattr_t *attr) = pthread_rwlock_init;
int (*p_pthread_rwlock_destroy)(pthread_rwlock_t *rwlock) = pthread_rwlock_destroy;
int (*p_pthread_rwlock_rdlock)(pthread_rwlock_t *rwlock) = pthread_rwlock_rdlock;
int (*p_pthread_rwlock_tryrdlock)(pthread_rwlock_t *rwlock) = pthread_rwlock_tryrdlock;
int (*p_pthread_rwlock_timedrdlock)(pthread_rwlock_t *rwlock, const struct timespec *abstime) = pthread_rwlock_timedrdlock;
int (*p_pthread_rwlock_wrlock)(pthread_rwlock_t *rwlock) = pthread_rwlock_wrlock;
int (*p_pthread_rwlock_trywrlock)(pthread_rwlock_t *rwlock) = pthread_rwlock_trywrlock;
int (*p_pthread_rwlock_timedwrlock)(pthread_rwlock_t *rwlock, const struct timespec *abstime) = pthread_rwlock_timedwrlock;
int (*p_pthread_rwlock_unlock)(pthread_rwlock_t *rwlock) = pthread_rwlock_unlock;
/* The destructor runs at thread exit for a value that is not null. Its void * parameter receives
   that value and not the key. */
int (*p_pthread_key_create)(pthread_key_t *key, void (*destructor)(void *)) = pthread_key_create;
int (*p_pthread_key_delete)(pthread_key_t key) = pthread_key_delete;
void *(*p_pthread_getspecific)(pthread_key_t key) = pthread_getspecific;
/* A value is stored as const void * but pthread_getspecific returns it as plain void *, so
   constness is not kept across the pair. */
int (*p_pthread_setspecific)(pthread_key_t key, const void *value) = pthread_setspecific;
int (*p_sem_init)(sem_t *sem, int pshared, unsigned int value) = sem_init;
int (*p_sem_destroy)(sem_t *sem) = sem_destroy;
/* sem_open is variadic for the same reason as open: the mode and the first value are passed only
   when O_CREAT is among the flags. */
sem_t *(*p_sem_open)(const char *name, int oflag, ...) = sem_open;
int (*p_sem_close)(sem_t *sem) = sem_close;
int (*p_sem_unlink)(const char *name) = sem_unlink;
int (*p_sem_wait)(sem_t *sem) = sem_wait;
int (*p_sem_trywait)(sem_t *sem) = sem_trywait;
int (*p_sem_timedwait)(sem_t *sem, const struct timespec *abstime) = sem_timedwait;
int (*p_sem_post)(sem_t *sem) = sem_post;
int (*p_sem_getvalue)(sem_t *sem, int *sval) = sem_getvalue;
/* strdup and strndup return allocated memory that the caller frees, which the plain char * result
   does not show. */
char *(*p_strdup)(const char *s) = strdup;
char *(*p_strndup)(const char *s, size_t size) = strndup;
size_t (*p_strnlen)(const char *s, size_t maxlen) = strnlen;
/* stpcpy returns the address of the terminating null in the copy and not the start as strcpy does:
   copying "ab" gives s1 + 2, where more text can be appended. */
char *(*p_stpcpy)(char *s1, const char *s2) = stpcpy;
char *(*p_stpncpy)(char *s1, const char *s2, size_t n) = stpncpy;
/* The functions ending in _l take the locale as a last argument instead of using the current one,
   so their types differ from the unsuffixed functions. */
int (*p_strcoll_l)(const char *s1, const char *s2, locale_t locale) = strcoll_l;
size_t (*p_strxfrm_l)(char *s1, const char *s2, size_t n, locale_t locale) = strxfrm_l;
char *(*p_strerror_l)(int errnum, locale_t locale) = strerror_l;
/* The int result belongs to the POSIX version. With _GNU_SOURCE glibc declares another strerror_r
   that returns char *, so this line depends on that macro being left undefined. */
int (*p_strerror_r)(int errnum, char *strerrbuf, size_t buflen) = strerror_r;
char *(*p_strsignal)(int signum) = strsignal;
char *(*p_strtok_r)(char *s, const char *sep, char **lasts) = strtok_r;
int (*p_strcasecmp_l)(const char *s1, const char *s2, locale_t locale) = strcasecmp_l;
int (*p_strncasecmp_l)(const char *s1, const char *s2, size_t n, locale_t locale) = strncasecmp_l;
int (*p_setenv)(const char *envname, const char *envval, int overwrite) = setenv;
int (*p_unsetenv)(const char *name) = unsetenv;
/* mkstemp and mkdtemp replace the trailing X characters of the template in place, which is why it
   is not const and has to be a writable array. */
int (*p_mkstemp)(char *template) = mkstemp;
char *(*p_mkdtemp)(char *template) = mkdtemp;
int (*p_getsubopt)(char **optionp, char *const *keylistp, char **valuep) = getsubopt;
/* The memory comes back through memptr, leaving the int result free for an error number. The
   alignment has to be a power of two and a multiple of sizeof (void *). */
int (*p_posix_memalign)(void **memptr, size_t alignment, size_t size) = posix_memalign;
int (*p_rand_r)(unsigned int *seed) = rand_r;
void (*p__Exit)(int status) = _Exit;
/* long long is a separate type from long even where both have 64 bits, so a pointer declared with
   long would be incompatible here. */
long long (*p_atoll)(const char *nptr) = atoll;
long long (*p_llabs)(long long j) = llabs;
lldiv_t (*p_lldiv)(long long numer, long long denom) = lldiv;
float (*p_strtof)(const char *nptr, char **endptr) = strtof;
long double (*p_strtold)(const char *nptr, char **endptr) = strtold;
long long (*p_strtoll)(const char *nptr, char **endptr, int base) = strtoll;
unsigned long long (*p_strtoull)(const char *nptr, char **endptr, int base) = strtoull;
int (*p_kill)(pid_t pid, int sig) = kill;
/* sigaction, like stat, is a function name and a structure tag at once. The new action is const,
   and the old one is written through oact. */
int (*p_sigaction)(int sig, const struct sigaction *act, struct sigaction *oact) = sigaction;
int (*p_sigaddset)(sigset_t *set, int signo) = sigaddset;
int (*p_sigdelset)(sigset_t *set, int signo) = sigdelset;
int (*p_sigemptyset)(sigset_t *set) = sigemptyset;
int (*p_sigfillset)(sigset_t *set) = sigfillset;
/* The functions that change a signal set take it plain, while this one only asks about it and
   takes it const. */
int (*p_sigismember)(const sigset_t *set, int signo) = sigismember;
int (*p_sigpending)(sigset_t *set) = sigpending;
int (*p_sigprocmask)(int how, const sigset_t *set, sigset_t *oset) = sigprocmask;
int (*p_sigsuspend)(const sigset_t *sigmask) = sigsuspend;
int (*p_sigaltstack)(const stack_t *ss, stack_t *oss) = sigaltstack;
int (*p_pthread_kill)(pthread_t thread, int sig) = pthread_kill;
int (*p_pthread_sigmask)(int how, const sigset_t *set, sigset_t *oset) = pthread_sigmask;
/* The value is a union passed by value, so its definition has to be complete here and to agree
   with the host's. */
int (*p_sigqueue)(pid_t pid, int signo, union sigval value) = sigqueue;
int (*p_sigwait)(const sigset_t *set, int *sig) = sigwait;
int (*p_sigwaitinfo)(const sigset_t *set, siginfo_t *info) = sigwaitinfo;
int (*p_sigtimedwait)(const sigset_t *set, siginfo_t *info, const struct timespec *timeout) = sigtimedwait;
void (*p_psignal)(int signum, const char *message) = psignal;
void (*p_psiginfo)(const siginfo_t *pinfo, const char *message) = psiginfo;
/* This is the partner of sigsetjmp. The latter may be just a macro, so it has no pointer here and
   is used in the function macros. */
void (*p_siglongjmp)(sigjmp_buf, int) = siglongjmp;
int (*p_fileno)(FILE *stream) = fileno;
FILE *(*p_fdopen)(int fildes, const char *type) = fdopen;
FILE *(*p_popen)(const char *command, const char *mode) = popen;
int (*p_pclose)(FILE *stream) = pclose;
int (*p_snprintf)(char *s, size_t n, const char *format, ...) = snprintf;
int (*p_vsnprintf)(char *s, size_t n, const char *format, va_list arg) = vsnprintf;
int (*p_dprintf)(int fildes, const char *format, ...) = dprintf;
/* Both the buffer pointer and its size are passed by address because getline may enlarge the
   buffer and update them. Starting with a null pointer and size 0 is allowed, and the caller frees
   the buffer at the end. */
ssize_t (*p_getline)(char **lineptr, size_t *n, FILE *stream) = getline;
ssize_t (*p_getdelim)(char **lineptr, size_t *n, int delimiter, FILE *stream) = getdelim;
void (*p_flockfile)(FILE *file) = flockfile;
int (*p_ftrylockfile)(FILE *file) = ftrylockfile;
void (*p_funlockfile)(FILE *file) = funlockfile;
/* The unlocked versions omit the stream lock, so in a threaded program they belong between
   flockfile and funlockfile. */
int (*p_getc_unlocked)(FILE *stream) = getc_unlocked;
int (*p_getchar_unlocked)(void) = getchar_unlocked;
int (*p_putc_unlocked)(int c, FILE *stream) = putc_unlocked;
int (*p_putchar_unlocked)(int c) = putchar_unlocked;
/* off_t replaces the long of fseek and ftell, which matters where long has 32 bits and a file can
   be larger than it can count. */
int (*p_fseeko)(FILE *stream, off_t offset, int whence) = fseeko;
off_t (*p_ftello)(FILE *stream) = ftello;
int (*p_renameat)(int oldfd, const char *old, int newfd, const char *new) = renameat;
int (*p_vdprintf)(int fildes, const char *format, va_list ap) = vdprintf;
FILE *(*p_fmemopen)(void *buf, size_t size, const char *mode) = fmemopen;
/* The stream updates the buffer pointer and size when it is flushed or closed, so both variables
   have to stay alive as long as the stream. */
FILE *(*p_open_memstream)(char **bufp, size_t *sizep) = open_memstream;
int (*p_vfscanf)(FILE *stream, const char *format, va_list arg) = vfscanf;
int (*p_vscanf)(const char *format, va_list arg) = vscanf;
int (*p_vsscanf)(const char *s, const char *format, va_list arg) = vsscanf;
/* category_mask is built from the LC_..._MASK names and not from LC_CTYPE and its like, which are
   plain numbers and not bits. */
locale_t (*p_newlocale)(int category_mask, const char *locale, locale_t base) = newlocale;
locale_t (*p_duplocale)(locale_t locobj) = duplocale;
void (*p_freelocale)(locale_t locobj) = freelocale;
locale_t (*p_uselocale)(locale_t newloc) = uselocale;
size_t (*p_strftime_l)(char *s, size_t maxsize, const char *format, const struct tm *timeptr, locale_t locale) = strftime_l;
int (*p_isblank)(int c) = isblank;
int (*p_isalnum_l)(int c, locale_t locale) = isalnum_l;
int (*p_isalpha_l)(int c, locale_t locale) = isalpha_l;
int (*p_isblank_l)(int c, locale_t locale) = isblank_l;
int (*p_iscntrl_l)(int c, locale_t locale) = iscntrl_l;
int (*p_isdigit_l)(int c, locale_t locale) = isdigit_l;
int (*p_isgraph_l)(int c, locale_t locale) = isgraph_l;
int (*p_islower_l)(int c, locale_t locale) = islower_l;
int (*p_isprint_l)(int c, locale_t locale) = isprint_l;
int (*p_ispunct_l)(int c, locale_t locale) = ispunct_l;
int (*p_isspace_l)(int c, locale_t locale) = isspace_l;
int (*p_isupper_l)(int c, locale_t locale) = isupper_l;
int (*p_isxdigit_l)(int c, locale_t locale) = isxdigit_l;
int (*p_tolower_l)(int c, locale_t locale) = tolower_l;
int (*p_toupper_l)(int c, locale_t locale) = toupper_l;
/* From here the float and long double versions come in pairs, with every parameter and result in
   the function's own width. */
float (*p_acosf)(float x) = acosf;
long double (*p_acosl)(long double x) = acosl;
float (*p_asinf)(float x) = asinf;
long double (*p_asinl)(long double x) = asinl;
float (*p_atanf)(float x) = atanf;
long double (*p_atanl)(long double x) = atanl;
float (*p_cosf)(float x) = cosf;
long double (*p_cosl)(long double x) = cosl;
float (*p_sinf)(float x) = sinf;
long double (*p_sinl)(long double x) = sinl;
float (*p_tanf)(float x) = tanf;
long double (*p_tanl)(long double x) = tanl;
float (*p_coshf)(float x) = coshf;
long double (*p_coshl)(long double x) = coshl;
float (*p_sinhf)(float x) = sinhf;
long double (*p_sinhl)(long double x) = sinhl;
float (*p_tanhf)(float x) = tanhf;
long double (*p_tanhl)(long double x) = tanhl;
float (*p_expf)(float x) = expf;
long double (*p_expl)(long double x) = expl;
float (*p_logf)(float x) = logf;
long double (*p_logl)(long double x) = logl;
float (*p_log10f)(float x) = log10f;
long double (*p_log10l)(long double x) = log10l;
float (*p_sqrtf)(float x) = sqrtf;
long double (*p_sqrtl)(long double x) = sqrtl;
float (*p_ceilf)(float x) = ceilf;
long double (*p_ceill)(long double x) = ceill;
float (*p_fabsf)(float x) = fabsf;
long double (*p_fabsl)(long double x) = fabsl;
float (*p_floorf)(float x) = floorf;
long double (*p_floorl)(long double x) = floorl;
double (*p_acosh)(double x) = acosh;
float (*p_acoshf)(float x) = acoshf;
long double (*p_acoshl)(long double x) = acoshl;
double (*p_asinh)(double x) = asinh;
float (*p_asinhf)(float x) = asinhf;
long double (*p_asinhl)(long double x) = asinhl;
double (*p_atanh)(double x) = atanh;
float (*p_atanhf)(float x) = atanhf;
long double (*p_atanhl)(long double x) = atanhl;
double (*p_exp2)(double x) = exp2;
float (*p_exp2f)(float x) = exp2f;
long double (*p_exp2l)(long double x) = exp2l;
double (*p_expm1)(double x) = expm1;
float (*p_expm1f)(float x) = expm1f;
long double (*p_expm1l)(long double x) = expm1l;
double (*p_log1p)(double x) = log1p;
float (*p_log1pf)(float x) = log1pf;
long double (*p_log1pl)(long double x) = log1pl;
double (*p_log2)(double x) = log2;
float (*p_log2f)(float x) = log2f;
long double (*p_log2l)(long double x) = log2l;
double (*p_logb)(double x) = logb;
float (*p_logbf)(float x) = logbf;
long double (*p_logbl)(long double x) = logbl;
double (*p_cbrt)(double x) = cbrt;
float (*p_cbrtf)(float x) = cbrtf;
long double (*p_cbrtl)(long double x) = cbrtl;
double (*p_erf)(double x) = erf;
float (*p_erff)(float x) = erff;
long double (*p_erfl)(long double x) = erfl;
double (*p_erfc)(double x) = erfc;
float (*p_erfcf)(float x) = erfcf;
long double (*p_erfcl)(long double x) = erfcl;
double (*p_lgamma)(double x) = lgamma;
float (*p_lgammaf)(float x) = lgammaf;
long double (*p_lgammal)(long double x) = lgammal;
double (*p_tgamma)(double x) = tgamma;
float (*p_tgammaf)(float x) = tgammaf;
long double (*p_tgammal)(long double x) = tgammal;
double (*p_nearbyint)(double x) = nearbyint;
float (*p_nearbyintf)(float x) = nearbyintf;
long double (*p_nearbyintl)(long double x) = nearbyintl;
double (*p_rint)(double x) = rint;
float (*p_rintf)(float x) = rintf;
long double (*p_rintl)(long double x) = rintl;
double (*p_round)(double x) = round;
float (*p_roundf)(float x) = roundf;
long double (*p_roundl)(long double x) = roundl;
double (*p_trunc)(double x) = trunc;
float (*p_truncf)(float x) = truncf;
long double (*p_truncl)(long double x) = truncl;
/* The names x and y are in the opposite order to atan2 above. Names are not part of a function
   type, so the check is unaffected; the first argument is still the ordinate. */
float (*p_atan2f)(float x, float y) = atan2f;
long double (*p_atan2l)(long double x, long double y) = atan2l;
float (*p_powf)(float x, float y) = powf;
long double (*p_powl)(long double x, long double y) = powl;
float (*p_fmodf)(float x, float y) = fmodf;
long double (*p_fmodl)(long double x, long double y) = fmodl;
double (*p_hypot)(double x, double y) = hypot;
float (*p_hypotf)(float x, float y) = hypotf;
long double (*p_hypotl)(long double x, long double y) = hypotl;
double (*p_remainder)(double x, double y) = remainder;
float (*p_remainderf)(float x, float y) = remainderf;
long double (*p_remainderl)(long double x, long double y) = remainderl;
double (*p_copysign)(double x, double y) = copysign;
float (*p_copysignf)(float x, float y) = copysignf;
long double (*p_copysignl)(long double x, long double y) = copysignl;
double (*p_nextafter)(double x, double y) = nextafter;
float (*p_nextafterf)(float x, float y) = nextafterf;
long double (*p_nextafterl)(long double x, long double y) = nextafterl;
double (*p_fdim)(double x, double y) = fdim;
float (*p_fdimf)(float x, float y) = fdimf;
long double (*p_fdiml)(long double x, long double y) = fdiml;
double (*p_fmax)(double x, double y) = fmax;
float (*p_fmaxf)(float x, float y) = fmaxf;
long double (*p_fmaxl)(long double x, long double y) = fmaxl;
double (*p_fmin)(double x, double y) = fmin;
float (*p_fminf)(float x, float y) = fminf;
long double (*p_fminl)(long double x, long double y) = fminl;
float (*p_frexpf)(float value, int *exponent) = frexpf;
float (*p_ldexpf)(float x, int exp) = ldexpf;
/* The pointer's target follows the width: float for modff, long double for modfl. The frexp
   versions store an int in all three widths. */
float (*p_modff)(float value, float *iptr) = modff;
long double (*p_frexpl)(long double value, int *exponent) = frexpl;
long double (*p_ldexpl)(long double x, int exp) = ldexpl;
long double (*p_modfl)(long double value, long double *iptr) = modfl;
/* ilogb returns the exponent as an int, so zero and NaN need reserved results: FP_ILOGB0 and
   FP_ILOGBNAN, which int_constants also names. */
int (*p_ilogb)(double x) = ilogb;
double (*p_scalbn)(double x, int n) = scalbn;
/* scalbn takes the exponent as int and scalbln as long, so the two pointer types differ even when
   the values passed are the same. */
double (*p_scalbln)(double x, long n) = scalbln;
/* The result width is in the prefix: l for long, ll for long long. A trailing f or l, as in
   llrintf and llrintl, gives the argument's type instead. */
long (*p_lrint)(double x) = lrint;
long long (*p_llrint)(double x) = llrint;
long (*p_lround)(double x) = lround;
long long (*p_llround)(double x) = llround;
double (*p_remquo)(double x, double y, int *quo) = remquo;
double (*p_nan)(const char *tagp) = nan;
/* The second parameter is long double in all three versions, which sets nexttoward apart from
   nextafter, where both parameters share one width. */
double (*p_nexttoward)(double x, long double y) = nexttoward;
double (*p_fma)(double x, double y, double z) = fma;
int (*p_ilogbf)(float x) = ilogbf;
float (*p_scalbnf)(float x, int n) = scalbnf;
float (*p_scalblnf)(float x, long n) = scalblnf;
long (*p_lrintf)(float x) = lrintf;
long long (*p_llrintf)(float x) = llrintf;
long (*p_lroundf)(float x) = lroundf;
long long (*p_llroundf)(float x) = llroundf;
float (*p_remquof)(float x, float y, int *quo) = remquof;
float (*p_nanf)(const char *tagp) = nanf;
float (*p_nexttowardf)(float x, long double y) = nexttowardf;
float (*p_fmaf)(float x, float y, float z) = fmaf;
int (*p_ilogbl)(long double x) = ilogbl;
long double (*p_scalbnl)(long double x, int n) = scalbnl;
long double (*p_scalblnl)(long double x, long n) = scalblnl;
long (*p_lrintl)(long double x) = lrintl;
long long (*p_llrintl)(long double x) = llrintl;
long (*p_lroundl)(long double x) = lroundl;
long long (*p_llroundl)(long double x) = llroundl;
long double (*p_remquol)(long double x, long double y, int *quo) = remquol;
long double (*p_nanl)(const char *tagp) = nanl;
long double (*p_nexttowardl)(long double x, long double y) = nexttowardl;
long double (*p_fmal)(long double x, long double y, long double z) = fmal;
int (*p_wcscasecmp)(const wchar_t *ws1, const wchar_t *ws2) = wcscasecmp;
int (*p_wcscasecmp_l)(const wchar_t *ws1, const wchar_t *ws2, locale_t locale) = wcscasecmp_l;
int (*p_wcsncasecmp)(const wchar_t *ws1, const wchar_t *ws2, size_t n) = wcsncasecmp;
int (*p_wcsncasecmp_l)(const wchar_t *ws1, const wchar_t *ws2, size_t n, locale_t locale) = wcsncasecmp_l;
int (*p_wcscoll_l)(const wchar_t *ws1, const wchar_t *ws2, locale_t locale) = wcscoll_l;
size_t (*p_wcsxfrm_l)(wchar_t *ws1, const wchar_t *ws2, size_t n, locale_t locale) = wcsxfrm_l;
wchar_t *(*p_wcsdup)(const wchar_t *string) = wcsdup;
size_t (*p_wcsnlen)(const wchar_t *ws, size_t maxlen) = wcsnlen;
wchar_t *(*p_wcpcpy)(wchar_t *ws1, const wchar_t *ws2) = wcpcpy;
wchar_t *(*p_wcpncpy)(wchar_t *ws1, const wchar_t *ws2, size_t n) = wcpncpy;
/* nmc limits the bytes read from the source and len the wide characters stored. mbsrtowcs has just
   the second limit and relies on a terminated source. */
size_t (*p_mbsnrtowcs)(wchar_t *dst, const char **src, size_t nmc, size_t len, mbstate_t *ps) = mbsnrtowcs;
size_t (*p_wcsnrtombs)(char *dst, const wchar_t **src, size_t nwc, size_t len, mbstate_t *ps) = wcsnrtombs;
FILE *(*p_open_wmemstream)(wchar_t **bufp, size_t *sizep) = open_wmemstream;
int (*p_vfwscanf)(FILE *stream, const wchar_t *format, va_list arg) = vfwscanf;
int (*p_vswscanf)(const wchar_t *s, const wchar_t *format, va_list arg) = vswscanf;
int (*p_vwscanf)(const wchar_t *format, va_list arg) = vwscanf;
float (*p_wcstof)(const wchar_t *nptr, wchar_t **endptr) = wcstof;
long double (*p_wcstold)(const wchar_t *nptr, wchar_t **endptr) = wcstold;
long long (*p_wcstoll)(const wchar_t *nptr, wchar_t **endptr, int base) = wcstoll;
unsigned long long (*p_wcstoull)(const wchar_t *nptr, wchar_t **endptr, int base) = wcstoull;
/* The timeout is not const because select may store the remaining time in it, as Linux does, so a
   loop has to set it again before each call. pselect takes its timeout const. */
int (*p_select)(int nfds, fd_set *readfds, fd_set *writefds, fd_set *errorfds, struct timeval *timeout) = select;
int (*p_pselect)(int nfds, fd_set *readfds, fd_set *writefds, fd_set *errorfds, const struct timespec *timeout, const sigset_t *sigmask) = pselect;
int (*p_gettimeofday)(struct timeval *tp, void *tzp) = gettimeofday;
int (*p_setitimer)(int which, const struct itimerval *value, struct itimerval *ovalue) = setitimer;
int (*p_utimes)(const char *path, const struct timeval times[]) = utimes;
int (*p_getitimer)(int which, struct itimerval *value) = getitimer;
/* address_len is a pointer because it works both ways: the caller puts the buffer's size in, and
   the call stores the address's real size. bind and connect only read an address and take the
   length by value. */
int (*p_accept)(int socket, struct sockaddr *address, socklen_t *address_len) = accept;
/* With _GNU_SOURCE glibc gives the socket calls a special union type for the address. The plain
   struct sockaddr pointers in this group match when that macro is not defined. */
int (*p_bind)(int socket, const struct sockaddr *address, socklen_t address_len) = bind;
int (*p_connect)(int socket, const struct sockaddr *address, socklen_t address_len) = connect;
int (*p_getpeername)(int socket, struct sockaddr *address, socklen_t *address_len) = getpeername;
int (*p_getsockname)(int socket, struct sockaddr *address, socklen_t *address_len) = getsockname;
int (*p_getsockopt)(int socket, int level, int option_name, void *option_value, socklen_t *option_len) = getsockopt;
int (*p_listen)(int socket, int backlog) = listen;
ssize_t (*p_recv)(int socket, void *buffer, size_t length, int flags) = recv;
ssize_t (*p_recvfrom)(int socket, void *buffer, size_t length, int flags, struct sockaddr *address, socklen_t *address_len) = recvfrom;
ssize_t (*p_recvmsg)(int socket, struct msghdr *message, int flags) = recvmsg;
int (*p_sockatmark)(int s) = sockatmark;
int (*p_socket)(int domain, int type, int protocol) = socket;
int (*p_socketpair)(int domain, int type, int protocol, int socket_vector[]) = socketpair;
ssize_t (*p_send)(int socket, const void *buffer, size_t length, int flags) = send;
ssize_t (*p_sendmsg)(int socket, const struct msghdr *message, int flags) = sendmsg;
ssize_t (*p_sendto)(int socket, const void *message, size_t length, int flags, const struct sockaddr *dest_addr, socklen_t dest_len) = sendto;
int (*p_setsockopt)(int socket, int level, int option_name, const void *option_value, socklen_t option_len) = setsockopt;
int (*p_shutdown)(int socket, int how) = shutdown;
/* The 32-bit and 16-bit conversions use unsigned int and unsigned short as plain types. On a
   little-endian host htons turns 0x1234 into 0x3412. */
unsigned int (*p_htonl)(unsigned int hostlong) = htonl;
unsigned short (*p_htons)(unsigned short hostshort) = htons;
unsigned int (*p_ntohl)(unsigned int netlong) = ntohl;
unsigned short (*p_ntohs)(unsigned short netshort) = ntohs;
in_addr_t (*p_inet_addr)(const char *cp) = inet_addr;
/* The address is a structure passed by value, and the text comes back in storage the library owns,
   so a second call may overwrite the first result. inet_ntop writes to the caller's dst instead. */
char *(*p_inet_ntoa)(struct in_addr in) = inet_ntoa;
const char *(*p_inet_ntop)(int af, const void *src, char *dst, socklen_t size) = inet_ntop;
int (*p_inet_pton)(int af, const char *src, void *dst) = inet_pton;
/* The results form a list linked by ai_next, which freeaddrinfo releases as a whole. The int
   result is an EAI_ code for gai_strerror, not an errno value. */
int (*p_getaddrinfo)(const char *nodename, const char *servname, const struct addrinfo *hints, struct addrinfo **res) = getaddrinfo;
void (*p_freeaddrinfo)(struct addrinfo *ai) = freeaddrinfo;
const char *(*p_gai_strerror)(int ecode) = gai_strerror;
int (*p_getnameinfo)(const struct sockaddr *sa, socklen_t salen, char *node, socklen_t nodelen, char *service, socklen_t servicelen, int flags) = getnameinfo;
/* The host, network, protocol and service lookups return pointers into library storage, so the
   caller copies what it wants to keep and frees nothing. */
struct hostent *(*p_gethostent)(void) = gethostent;
struct hostent *(*p_gethostbyname)(const char *name) = gethostbyname;
struct hostent *(*p_gethostbyaddr)(const void *addr, socklen_t len, int type) = gethostbyaddr;
struct netent *(*p_getnetbyaddr)(unsigned int net, int type) = getnetbyaddr;
struct netent *(*p_getnetbyname)(const char *name) = getnetbyname;
struct netent *(*p_getnetent)(void) = getnetent;
struct protoent *(*p_getprotobyname)(const char *name) = getprotobyname;
struct protoent *(*p_getprotobynumber)(int proto) = getprotobynumber;
struct protoent *(*p_getprotoent)(void) = getprotoent;
struct servent *(*p_getservbyname)(const char *name, const char *proto) = getservbyname;
struct servent *(*p_getservbyport)(int port, const char *proto) = getservbyport;
struct servent *(*p_getservent)(void) = getservent;
void (*p_sethostent)(int stayopen) = sethostent;
void (*p_setnetent)(int stayopen) = setnetent;
void (*p_setprotoent)(int stayopen) = setprotoent;
void (*p_setservent)(int stayopen) = setservent;
void (*p_endhostent)(void) = endhostent;
void (*p_endnetent)(void) = endnetent;
void (*p_endprotoent)(void) = endprotoent;
void (*p_endservent)(void) = endservent;
int (*p_poll)(struct pollfd fds[], nfds_t nfds, int timeout) = poll;
/* Failure is reported as MAP_FAILED, which is (void *) -1 in glibc and not a null pointer; the
   void * result does not show this. */
void *(*p_mmap)(void *addr, size_t len, int prot, int flags, int fildes, off_t off) = mmap;
int (*p_munmap)(void *addr, size_t len) = munmap;
int (*p_msync)(void *addr, size_t len, int flags) = msync;
int (*p_shm_open)(const char *name, int oflag, mode_t mode) = shm_open;
int (*p_shm_unlink)(const char *name) = shm_unlink;
int (*p_mprotect)(void *addr, size_t len, int prot) = mprotect;
/* mlock and munlock take the address const, while munmap, msync and mprotect do not. The pointer
   types keep that difference. */
int (*p_mlock)(const void *addr, size_t len) = mlock;
int (*p_munlock)(const void *addr, size_t len) = munlock;
int (*p_mlockall)(int flags) = mlockall;
int (*p_munlockall)(void) = munlockall;
int (*p_posix_madvise)(void *addr, size_t len, int advice) = posix_madvise;

/* Every constant. */
long int_constants (void)
{
  /* The total has no meaning of its own: a name enters it so that the compiler has to resolve it
     as an arithmetic value. The cast to long brings the different types together. The work is done
     in a body because some of these macros are not constant expressions and could not initialize a
     global. */
  long n = 0;
  n += (long) EDOM;
  n += (long) EILSEQ;
  n += (long) ERANGE;
  n += (long) FLT_RADIX;
  /* FLT_ROUNDS may reflect the current rounding mode, so it can be an expression evaluated at run
     time, unlike FLT_RADIX. */
  n += (long) FLT_ROUNDS;
  n += (long) FLT_MANT_DIG;
  n += (long) DBL_MANT_DIG;
  n += (long) LDBL_MANT_DIG;
  /* These count decimal digits that survive a round trip through the type: 6 for float and 15 for
     double in the IEEE formats. */
  n += (long) FLT_DIG;
  n += (long) DBL_DIG;
  n += (long) LDBL_DIG;
  n += (long) FLT_MIN_EXP;
  n += (long) DBL_MIN_EXP;
  n += (long) LDBL_MIN_EXP;
  n += (long) FLT_MIN_10_EXP;
  n += (long) DBL_MIN_10_EXP;
  n += (long) LDBL_MIN_10_EXP;
  n += (long) FLT_MAX_EXP;
  n += (long) DBL_MAX_EXP;
  n += (long) LDBL_MAX_EXP;
  n += (long) FLT_MAX_10_EXP;
  n += (long) DBL_MAX_10_EXP;
  n += (long) LDBL_MAX_10_EXP;
  n += (long) CHAR_BIT;
  n += (long) SCHAR_MIN;
  n += (long) SCHAR_MAX;
  n += (long) UCHAR_MAX;
  /* Plain char may be signed or unsigned. With 8 bits, CHAR_MIN is -128 in the first case and 0 in
     the second, and CHAR_MAX is 127 or 255. */
  n += (long) CHAR_MIN;
  n += (long) CHAR_MAX;
  n += (long) MB_LEN_MAX;
  n += (long) SHRT_MIN;
  n += (long) SHRT_MAX;
  n += (long) USHRT_MAX;
  n += (long) INT_MIN;
  n += (long) INT_MAX;
  n += (long) UINT_MAX;
  n += (long) LONG_MIN;
  n += (long) LONG_MAX;
  /* ULONG_MAX does not fit in a long, so the cast has an implementation-defined result; gcc wraps
     it to -1. */
  n += (long) ULONG_MAX;
  /* The LC_ names here are category numbers for setlocale. The bit masks for newlocale come later,
     ending in _MASK. */
  n += (long) LC_ALL;
  n += (long) LC_COLLATE;
  n += (long) LC_CTYPE;
  n += (long) LC_MONETARY;
  n += (long) LC_NUMERIC;
  n += (long) LC_TIME;
  n += (long) SIGABRT;
  n += (long) SIGFPE;
  n += (long) SIGILL;
  n += (long) SIGINT;
  n += (long) SIGSEGV;
  n += (long) SIGTERM;
  n += (long) _IOFBF;
  n += (long) _IOLBF;
  n += (long) _IONBF;
  n += (long) BUFSIZ;
  n += (long) EOF;
  n += (long) FOPEN_MAX;
  n += (long) FILENAME_MAX;
  n += (long) L_tmpnam;
  n += (long) SEEK_CUR;
  n += (long) SEEK_END;
  n += (long) SEEK_SET;
  n += (long) TMP_MAX;
  n += (long) EXIT_FAILURE;
  n += (long) EXIT_SUCCESS;
  n += (long) RAND_MAX;
  /* MB_CUR_MAX depends on the current locale and is read at run time, one of the names that could
     not stand in a file-scope initializer. */
  n += (long) MB_CUR_MAX;
  n += (long) CLOCKS_PER_SEC;
  /* WEOF has type wint_t, which is unsigned in glibc, so with a 64-bit long the cast gives
     4294967295 and not the -1 of EOF. */
  n += (long) WEOF;
  n += (long) WCHAR_MIN;
  n += (long) WCHAR_MAX;
  /* S_IFMT is the mask for the file type field, and the names after it are values of that field
     rather than single bits. On Linux S_IFBLK (060000) contains the bits of S_IFDIR (040000), so a
     test has to compare after masking, as the S_IS macros do. */
  n += (long) S_IFMT;
  n += (long) S_IFBLK;
  n += (long) S_IFCHR;
  n += (long) S_IFIFO;
  n += (long) S_IFREG;
  n += (long) S_IFDIR;
  n += (long) S_IFLNK;
  n += (long) S_IFSOCK;
  n += (long) S_ISVTX;
  /* These are special values for the tv_nsec member passed to futimens and utimensat: one sets the
     current time, the other leaves the old time. */
  n += (long) UTIME_NOW;
  n += (long) UTIME_OMIT;
  /* S_IRWXU is the union of the three names after it: 0400 + 0200 + 0100 = 0700. The group and
     other sets repeat this three and six bits lower, giving 070 and 07. */
  n += (long) S_IRWXU;
  n += (long) S_IRUSR;
  n += (long) S_IWUSR;
  n += (long) S_IXUSR;
  n += (long) S_IRWXG;
  n += (long) S_IRGRP;
  n += (long) S_IWGRP;
  n += (long) S_IXGRP;
  n += (long) S_IRWXO;
  n += (long) S_IROTH;
  n += (long) S_IWOTH;
  n += (long) S_IXOTH;
  n += (long) S_ISUID;
  n += (long) S_ISGID;
  n += (long) F_DUPFD;
  n += (long) F_GETFD;
  n += (long) F_SETFD;
  n += (long) F_GETFL;
  n += (long) F_SETFL;
  n += (long) F_GETLK;
  n += (long) F_SETLK;
  n += (long) F_SETLKW;
  n += (long) FD_CLOEXEC;
  n += (long) O_CREAT;
  n += (long) O_EXCL;
  n += (long) O_NOCTTY;
  n += (long) O_TRUNC;
  n += (long) O_APPEND;
  n += (long) O_NONBLOCK;
  /* The access modes are not flags to be tested one by one. On Linux O_RDONLY is 0, so a test with
     & would find it in no file; the mode is compared after masking with O_ACCMODE, added below. */
  n += (long) O_RDONLY;
  n += (long) O_RDWR;
  n += (long) O_WRONLY;
  n += (long) F_DUPFD_CLOEXEC;
  n += (long) F_GETOWN;
  n += (long) F_SETOWN;
  n += (long) F_RDLCK;
  n += (long) F_UNLCK;
  n += (long) F_WRLCK;
  n += (long) O_CLOEXEC;
  n += (long) O_DIRECTORY;
  n += (long) O_NOFOLLOW;
  n += (long) O_DSYNC;
  n += (long) O_RSYNC;
  n += (long) O_SYNC;
  n += (long) O_ACCMODE;
  /* AT_FDCWD takes the place of a directory descriptor and means the current directory. It is
     negative on Linux, so it cannot collide with an open file. */
  n += (long) AT_FDCWD;
  n += (long) AT_EACCESS;
  n += (long) AT_SYMLINK_NOFOLLOW;
  n += (long) AT_SYMLINK_FOLLOW;
  n += (long) AT_REMOVEDIR;
  /* These are advice codes for posix_fadvise, passed singly and not combined with a bitwise or. */
  n += (long) POSIX_FADV_DONTNEED;
  n += (long) POSIX_FADV_NOREUSE;
  n += (long) POSIX_FADV_NORMAL;
  n += (long) POSIX_FADV_RANDOM;
  n += (long) POSIX_FADV_SEQUENTIAL;
  n += (long) POSIX_FADV_WILLNEED;
  n += (long) WNOHANG;
  n += (long) WUNTRACED;
  /* WEXITED, WSTOPPED and WNOWAIT are options for waitid, while WNOHANG and WUNTRACED above also
     serve waitpid. */
  n += (long) WEXITED;
  n += (long) WNOWAIT;
  n += (long) WSTOPPED;
  /* NCCS is the number of elements in the c_cc array of struct termios; the V names below are
     indexes into it, not characters. */
  n += (long) NCCS;
  n += (long) TCSANOW;
  n += (long) TCSADRAIN;
  n += (long) TCSAFLUSH;
  n += (long) VEOF;
  n += (long) VEOL;
  n += (long) VERASE;
  n += (long) VINTR;
  n += (long) VKILL;
  n += (long) VMIN;
  n += (long) VQUIT;
  n += (long) VSTART;
  n += (long) VSTOP;
  n += (long) VSUSP;
  n += (long) VTIME;
  /* From here to PARMRK the bits belong to c_iflag. OPOST is for c_oflag, CSIZE to CLOCAL for
     c_cflag, and ECHO to TOSTOP for c_lflag. The same number can mean something else in another
     member. */
  n += (long) BRKINT;
  n += (long) ICRNL;
  n += (long) IGNBRK;
  n += (long) IGNCR;
  n += (long) IGNPAR;
  n += (long) INLCR;
  n += (long) INPCK;
  n += (long) ISTRIP;
  n += (long) IXOFF;
  n += (long) IXON;
  n += (long) PARMRK;
  n += (long) OPOST;
  /* CSIZE is a mask and CS5 to CS8 are values under it. Clear the field with CSIZE before setting
     a size, or bits of the old one remain. */
  n += (long) CSIZE;
  n += (long) CS5;
  n += (long) CS6;
  n += (long) CS7;
  n += (long) CS8;
  n += (long) CSTOPB;
  n += (long) CREAD;
  n += (long) PARENB;
  n += (long) PARODD;
  n += (long) HUPCL;
  n += (long) CLOCAL;
  n += (long) ECHO;
  n += (long) ECHOE;
  n += (long) ECHOK;
  n += (long) ECHONL;
  n += (long) ICANON;
  n += (long) IEXTEN;
  n += (long) ISIG;
  n += (long) NOFLSH;
  n += (long) TOSTOP;
  /* These are codes for the speed functions and need not equal the rate they name: on Linux B9600
     is 13. B0 asks for a hangup. */
  n += (long) B0;
  n += (long) B50;
  n += (long) B75;
  n += (long) B110;
  n += (long) B134;
  n += (long) B150;
  n += (long) B200;
  n += (long) B300;
  n += (long) B600;
  n += (long) B1200;
  n += (long) B1800;
  n += (long) B2400;
  n += (long) B4800;
  n += (long) B9600;
  n += (long) B19200;
  n += (long) B38400;
  n += (long) TCIFLUSH;
  n += (long) TCIOFLUSH;
  n += (long) TCOFLUSH;
  n += (long) TCIOFF;
  n += (long) TCION;
  n += (long) TCOOFF;
  n += (long) TCOON;
  /* F_OK asks only whether the file exists; the other three can be combined. On Linux R_OK | W_OK
     is 4 + 2 = 6, and F_OK is 0. */
  n += (long) F_OK;
  n += (long) R_OK;
  n += (long) W_OK;
  n += (long) X_OK;
  /* The standard descriptors are fixed at 0, 1 and 2. */
  n += (long) STDIN_FILENO;
  n += (long) STDOUT_FILENO;
  n += (long) STDERR_FILENO;
  /* Storing this value in an element of c_cc turns that special character off. */
  n += (long) _POSIX_VDISABLE;
  /* The _CS_ names select a string for confstr. What is added here is the selector's number and
     not the string or its length. */
  n += (long) _CS_PATH;
  n += (long) _CS_POSIX_V7_ILP32_OFF32_CFLAGS;
  n += (long) _CS_POSIX_V7_ILP32_OFF32_LDFLAGS;
  n += (long) _CS_POSIX_V7_ILP32_OFF32_LIBS;
  n += (long) _CS_POSIX_V7_ILP32_OFFBIG_CFLAGS;
  n += (long) _CS_POSIX_V7_ILP32_OFFBIG_LDFLAGS;
  n += (long) _CS_POSIX_V7_ILP32_OFFBIG_LIBS;
  n += (long) _CS_POSIX_V7_LP64_OFF64_CFLAGS;
  n += (long) _CS_POSIX_V7_LP64_OFF64_LDFLAGS;
  n += (long) _CS_POSIX_V7_LP64_OFF64_LIBS;
  n += (long) _CS_POSIX_V7_LPBIG_OFFBIG_CFLAGS;
  n += (long) _CS_POSIX_V7_LPBIG_OFFBIG_LDFLAGS;
  n += (long) _CS_POSIX_V7_LPBIG_OFFBIG_LIBS;
  n += (long) _CS_POSIX_V7_WIDTH_RESTRICTED_ENVS;
  n += (long) _CS_V7_ENV;
  /* The _PC_ names are selectors for pathconf and fpathconf. _PC_NAME_MAX, for instance, is the
     question, and the limit itself depends on the file asked about. */
  n += (long) _PC_2_SYMLINKS;
  n += (long) _PC_ALLOC_SIZE_MIN;
  n += (long) _PC_ASYNC_IO;
  n += (long) _PC_CHOWN_RESTRICTED;
  n += (long) _PC_FILESIZEBITS;
  n += (long) _PC_LINK_MAX;
  n += (long) _PC_MAX_CANON;
  n += (long) _PC_MAX_INPUT;
  n += (long) _PC_NAME_MAX;
  n += (long) _PC_NO_TRUNC;
  n += (long) _PC_PATH_MAX;
  n += (long) _PC_PIPE_BUF;
  n += (long) _PC_PRIO_IO;
  n += (long) _PC_REC_INCR_XFER_SIZE;
  n += (long) _PC_REC_MAX_XFER_SIZE;
  n += (long) _PC_REC_MIN_XFER_SIZE;
  n += (long) _PC_REC_XFER_ALIGN;
  n += (long) _PC_SYMLINK_MAX;
  n += (long) _PC_SYNC_IO;
  n += (long) _PC_VDISABLE;
  /* The _SC_ names are selectors for sysconf in the same way. That a selector exists does not mean
     the option is supported: sysconf may still answer -1. */
  n += (long) _SC_2_C_BIND;
  n += (long) _SC_2_C_DEV;
  n += (long) _SC_2_CHAR_TERM;
  n += (long) _SC_2_FORT_DEV;
  n += (long) _SC_2_FORT_RUN;
  n += (long) _SC_2_LOCALEDEF;
  n += (long) _SC_2_PBS;
  n += (long) _SC_2_PBS_ACCOUNTING;
  n += (long) _SC_2_PBS_CHECKPOINT;
  n += (long) _SC_2_PBS_LOCATE;
  n += (long) _SC_2_PBS_MESSAGE;
  n += (long) _SC_2_PBS_TRACK;
  n += (long) _SC_2_SW_DEV;
  n += (long) _SC_2_UPE;
  n += (long) _SC_2_VERSION;
  n += (long) _SC_ADVISORY_INFO;
  n += (long) _SC_AIO_LISTIO_MAX;
  n += (long) _SC_AIO_MAX;
  n += (long) _SC_AIO_PRIO_DELTA_MAX;
  n += (long) _SC_ARG_MAX;
  n += (long) _SC_ASYNCHRONOUS_IO;
  n += (long) _SC_ATEXIT_MAX;
  n += (long) _SC_BARRIERS;
  n += (long) _SC_BC_BASE_MAX;
  n += (long) _SC_BC_DIM_MAX;
  n += (long) _SC_BC_SCALE_MAX;
  n += (long) _SC_BC_STRING_MAX;
  n += (long) _SC_CHILD_MAX;
  n += (long) _SC_CLK_TCK;
  n += (long) _SC_CLOCK_SELECTION;
  n += (long) _SC_COLL_WEIGHTS_MAX;
  n += (long) _SC_CPUTIME;
  n += (long) _SC_DELAYTIMER_MAX;
  n += (long) _SC_EXPR_NEST_MAX;
  n += (long) _SC_FSYNC;
  n += (long) _SC_GETGR_R_SIZE_MAX;
  n += (long) _SC_GETPW_R_SIZE_MAX;
  n += (long) _SC_HOST_NAME_MAX;
  n += (long) _SC_IOV_MAX;
  n += (long) _SC_IPV6;
  n += (long) _SC_JOB_CONTROL;
  n += (long) _SC_LINE_MAX;
  n += (long) _SC_LOGIN_NAME_MAX;
  n += (long) _SC_MAPPED_FILES;
  n += (long) _SC_MEMLOCK;
  n += (long) _SC_MEMLOCK_RANGE;
  n += (long) _SC_MEMORY_PROTECTION;
  n += (long) _SC_MESSAGE_PASSING;
  n += (long) _SC_MONOTONIC_CLOCK;
  n += (long) _SC_MQ_OPEN_MAX;
  n += (long) _SC_MQ_PRIO_MAX;
  n += (long) _SC_NGROUPS_MAX;
  n += (long) _SC_OPEN_MAX;
  /* Two spellings of one query, the page size. Both are listed because programs use either, and a
     library that lacked one would fail here. */
  n += (long) _SC_PAGE_SIZE;
  n += (long) _SC_PAGESIZE;
  n += (long) _SC_PRIORITIZED_IO;
  n += (long) _SC_PRIORITY_SCHEDULING;
  n += (long) _SC_RAW_SOCKETS;
  n += (long) _SC_RE_DUP_MAX;
  n += (long) _SC_READER_WRITER_LOCKS;
  n += (long) _SC_REALTIME_SIGNALS;
  n += (long) _SC_REGEXP;
  n += (long) _SC_RTSIG_MAX;
  n += (long) _SC_SAVED_IDS;
  n += (long) _SC_SEM_NSEMS_MAX;
  n += (long) _SC_SEM_VALUE_MAX;
  n += (long) _SC_SEMAPHORES;
  n += (long) _SC_SHARED_MEMORY_OBJECTS;
  n += (long) _SC_SHELL;
  n += (long) _SC_SIGQUEUE_MAX;
  n += (long) _SC_SPAWN;
  n += (long) _SC_SPIN_LOCKS;
  n += (long) _SC_SPORADIC_SERVER;
  n += (long) _SC_SS_REPL_MAX;
  n += (long) _SC_STREAM_MAX;
  n += (long) _SC_SYMLOOP_MAX;
  n += (long) _SC_SYNCHRONIZED_IO;
  n += (long) _SC_THREAD_ATTR_STACKADDR;
  n += (long) _SC_THREAD_ATTR_STACKSIZE;
  n += (long) _SC_THREAD_CPUTIME;
  n += (long) _SC_THREAD_DESTRUCTOR_ITERATIONS;
  n += (long) _SC_THREAD_KEYS_MAX;
  n += (long) _SC_THREAD_PRIO_INHERIT;
  n += (long) _SC_THREAD_PRIO_PROTECT;
  n += (long) _SC_THREAD_PRIORITY_SCHEDULING;
  n += (long) _SC_THREAD_PROCESS_SHARED;
  n += (long) _SC_THREAD_ROBUST_PRIO_INHERIT;
  n += (long) _SC_THREAD_ROBUST_PRIO_PROTECT;
  n += (long) _SC_THREAD_SAFE_FUNCTIONS;
  n += (long) _SC_THREAD_SPORADIC_SERVER;
  n += (long) _SC_THREAD_STACK_MIN;
  n += (long) _SC_THREAD_THREADS_MAX;
  n += (long) _SC_THREADS;
  n += (long) _SC_TIMEOUTS;
  n += (long) _SC_TIMER_MAX;
  n += (long) _SC_TIMERS;
  n += (long) _SC_TTY_NAME_MAX;
  n += (long) _SC_TYPED_MEMORY_OBJECTS;
  n += (long) _SC_TZNAME_MAX;
  n += (long) _SC_V7_ILP32_OFF32;
  n += (long) _SC_V7_ILP32_OFFBIG;
  n += (long) _SC_V7_LP64_OFF64;
  n += (long) _SC_V7_LPBIG_OFFBIG;
  n += (long) _SC_VERSION;
  n += (long) _SC_TRACE;
  n += (long) _SC_TRACE_EVENT_FILTER;
  n += (long) _SC_TRACE_EVENT_NAME_MAX;
  n += (long) _SC_TRACE_INHERIT;
  n += (long) _SC_TRACE_LOG;
  n += (long) _SC_TRACE_NAME_MAX;
  n += (long) _SC_TRACE_SYS_MAX;
  n += (long) _SC_TRACE_USER_EVENT_MAX;
  /* The V6 selectors repeat the V7 set of programming environments under its earlier names, as the
     _CS_POSIX_V6_ group below does for confstr. */
  n += (long) _SC_V6_ILP32_OFF32;
  n += (long) _SC_V6_ILP32_OFFBIG;
  n += (long) _SC_V6_LP64_OFF64;
  n += (long) _SC_V6_LPBIG_OFFBIG;
  n += (long) _SC_XOPEN_CRYPT;
  n += (long) _SC_XOPEN_ENH_I18N;
  n += (long) _SC_XOPEN_REALTIME;
  n += (long) _SC_XOPEN_REALTIME_THREADS;
  n += (long) _SC_XOPEN_SHM;
  n += (long) _SC_XOPEN_STREAMS;
  n += (long) _SC_XOPEN_UNIX;
  n += (long) _SC_XOPEN_VERSION;
  n += (long) _CS_POSIX_V6_ILP32_OFF32_CFLAGS;
  n += (long) _CS_POSIX_V6_ILP32_OFF32_LDFLAGS;
  n += (long) _CS_POSIX_V6_ILP32_OFF32_LIBS;
  n += (long) _CS_POSIX_V6_ILP32_OFFBIG_CFLAGS;
  n += (long) _CS_POSIX_V6_ILP32_OFFBIG_LDFLAGS;
  n += (long) _CS_POSIX_V6_ILP32_OFFBIG_LIBS;
  n += (long) _CS_POSIX_V6_LP64_OFF64_CFLAGS;
  n += (long) _CS_POSIX_V6_LP64_OFF64_LDFLAGS;
  n += (long) _CS_POSIX_V6_LP64_OFF64_LIBS;
  n += (long) _CS_POSIX_V6_LPBIG_OFFBIG_CFLAGS;
  n += (long) _CS_POSIX_V6_LPBIG_OFFBIG_LDFLAGS;
  n += (long) _CS_POSIX_V6_LPBIG_OFFBIG_LIBS;
  n += (long) _CS_POSIX_V6_WIDTH_RESTRICTED_ENVS;
  n += (long) _CS_V6_ENV;
  /* Clock ids for the clock_ and timer_ functions. CLOCK_MONOTONIC cannot be set and does not jump
     with the date, which makes it the one for measuring intervals. */
  n += (long) CLOCK_REALTIME;
  n += (long) CLOCK_MONOTONIC;
  n += (long) CLOCK_PROCESS_CPUTIME_ID;
  n += (long) CLOCK_THREAD_CPUTIME_ID;
  /* TIMER_ABSTIME is a flag and not a clock: it makes the time given to clock_nanosleep or
     timer_settime a moment instead of a delay. */
  n += (long) TIMER_ABSTIME;
  n += (long) SIGBUS;
  n += (long) SIGPOLL;
  n += (long) SIGPROF;
  n += (long) SIGSYS;
  n += (long) SIGTRAP;
  n += (long) SIGURG;
  n += (long) SIGVTALRM;
  n += (long) SIGXCPU;
  n += (long) SIGXFSZ;
  /* In glibc these two call a function, because the library keeps some real-time signals for
     itself. They are therefore no constants for a case label or a global's initializer. */
  n += (long) SIGRTMIN;
  n += (long) SIGRTMAX;
  /* The SA_ names are bits to be combined in sa_flags. SA_SIGINFO also decides which handler
     member counts: sa_sigaction when set, sa_handler when not. */
  n += (long) SA_NOCLDSTOP;
  n += (long) SA_ONSTACK;
  n += (long) SA_RESETHAND;
  n += (long) SA_RESTART;
  n += (long) SA_SIGINFO;
  n += (long) SA_NOCLDWAIT;
  n += (long) SA_NODEFER;
  n += (long) SS_ONSTACK;
  n += (long) SS_DISABLE;
  /* Sizes for an alternate signal stack: the least that is accepted and a comfortable default. A
     program that passes a buffer to sigaltstack uses them for ss_size. */
  n += (long) MINSIGSTKSZ;
  n += (long) SIGSTKSZ;
  n += (long) SIGEV_NONE;
  n += (long) SIGEV_SIGNAL;
  n += (long) SIGEV_THREAD;
  /* These si_code values are numbered afresh for each signal. On Linux ILL_ILLOPC, FPE_INTDIV and
     SEGV_MAPERR are all 1, so a code has a meaning only together with si_signo. */
  n += (long) ILL_ILLOPC;
  n += (long) ILL_ILLOPN;
  n += (long) ILL_ILLADR;
  n += (long) ILL_ILLTRP;
  n += (long) ILL_PRVOPC;
  n += (long) ILL_PRVREG;
  n += (long) ILL_COPROC;
  n += (long) ILL_BADSTK;
  n += (long) FPE_INTDIV;
  n += (long) FPE_INTOVF;
  n += (long) FPE_FLTDIV;
  n += (long) FPE_FLTOVF;
  n += (long) FPE_FLTUND;
  n += (long) FPE_FLTRES;
  n += (long) FPE_FLTINV;
  n += (long) FPE_FLTSUB;
  n += (long) SEGV_MAPERR;
  n += (long) SEGV_ACCERR;
  n += (long) BUS_ADRALN;
  n += (long) BUS_ADRERR;
  n += (long) BUS_OBJERR;
  n += (long) TRAP_BRKPT;
  n += (long) TRAP_TRACE;
  n += (long) CLD_EXITED;
  n += (long) CLD_KILLED;
  n += (long) CLD_DUMPED;
  n += (long) CLD_TRAPPED;
  n += (long) CLD_STOPPED;
  n += (long) CLD_CONTINUED;
  n += (long) POLL_IN;
  n += (long) POLL_OUT;
  n += (long) POLL_MSG;
  n += (long) POLL_ERR;
  n += (long) POLL_PRI;
  n += (long) POLL_HUP;
  /* The SI_ codes tell how a signal was sent and can come with different signals. On Linux SI_USER
     is 0 and SI_QUEUE is -1, apart from the positive codes above. */
  n += (long) SI_USER;
  n += (long) SI_QUEUE;
  n += (long) SI_TIMER;
  n += (long) SI_ASYNCIO;
  n += (long) SI_MESGQ;
  /* These choose how sigprocmask and pthread_sigmask use the given set: add it, remove it, or
     replace the mask with it. They are alternatives and not flags. */
  n += (long) SIG_BLOCK;
  n += (long) SIG_UNBLOCK;
  n += (long) SIG_SETMASK;
  n += (long) SIGALRM;
  n += (long) SIGHUP;
  n += (long) SIGKILL;
  n += (long) SIGPIPE;
  n += (long) SIGQUIT;
  n += (long) SIGUSR1;
  n += (long) SIGUSR2;
  n += (long) SIGCHLD;
  n += (long) SIGCONT;
  n += (long) SIGSTOP;
  n += (long) SIGTSTP;
  n += (long) SIGTTIN;
  n += (long) SIGTTOU;
  n += (long) L_ctermid;
  n += (long) E2BIG;
  n += (long) EACCES;
  n += (long) EADDRINUSE;
  n += (long) EADDRNOTAVAIL;
  n += (long) EAFNOSUPPORT;
  /* EAGAIN and EWOULDBLOCK, added further down, may be the same number; both are 11 on common
     Linux systems. A sum allows that, while a switch with a case for each would not compile. */
  n += (long) EAGAIN;
  n += (long) EALREADY;
  n += (long) EBADF;
  n += (long) EBADMSG;
  n += (long) EBUSY;
  n += (long) ECANCELED;
  n += (long) ECHILD;
  n += (long) ECONNABORTED;
  n += (long) ECONNREFUSED;
  n += (long) ECONNRESET;
  n += (long) EDEADLK;
  n += (long) EDESTADDRREQ;
  n += (long) EDQUOT;
  n += (long) EEXIST;
  n += (long) EFAULT;
  n += (long) EFBIG;
  n += (long) EHOSTUNREACH;
  n += (long) EIDRM;
  n += (long) EINPROGRESS;
  n += (long) EINTR;
  n += (long) EINVAL;
  n += (long) EIO;
  n += (long) EISCONN;
  n += (long) EISDIR;
  n += (long) ELOOP;
  n += (long) EMFILE;
  n += (long) EMLINK;
  n += (long) EMSGSIZE;
  n += (long) EMULTIHOP;
  n += (long) ENAMETOOLONG;
  n += (long) ENETDOWN;
  n += (long) ENETRESET;
  n += (long) ENETUNREACH;
  n += (long) ENFILE;
  n += (long) ENOBUFS;
  n += (long) ENODATA;
  n += (long) ENODEV;
  n += (long) ENOENT;
  n += (long) ENOEXEC;
  n += (long) ENOLCK;
  n += (long) ENOLINK;
  n += (long) ENOMEM;
  n += (long) ENOMSG;
  n += (long) ENOPROTOOPT;
  n += (long) ENOSPC;
  n += (long) ENOSR;
  n += (long) ENOSTR;
  n += (long) ENOSYS;
  n += (long) ENOTCONN;
  n += (long) ENOTDIR;
  n += (long) ENOTEMPTY;
  n += (long) ENOTRECOVERABLE;
  n += (long) ENOTSOCK;
  /* ENOTSUP may equal EOPNOTSUPP, as it does on Linux, with the same consequence for a switch. */
  n += (long) ENOTSUP;
  n += (long) ENOTTY;
  n += (long) ENXIO;
  n += (long) EOPNOTSUPP;
  n += (long) EOVERFLOW;
  n += (long) EOWNERDEAD;
  n += (long) EPERM;
  n += (long) EPIPE;
  n += (long) EPROTO;
  n += (long) EPROTONOSUPPORT;
  n += (long) EPROTOTYPE;
  n += (long) EROFS;
  n += (long) ESPIPE;
  n += (long) ESRCH;
  n += (long) ESTALE;
  n += (long) ETIME;
  n += (long) ETIMEDOUT;
  n += (long) ETXTBSY;
  n += (long) EWOULDBLOCK;
  n += (long) EXDEV;
  /* Where long also has 64 bits the first two casts change nothing. ULLONG_MAX does not fit, and
     gcc wraps it to -1. */
  n += (long) LLONG_MIN;
  n += (long) LLONG_MAX;
  n += (long) ULLONG_MAX;
  n += (long) SSIZE_MAX;
  /* POSIX lets a system leave out a limit of this kind when its value varies, and a program then
     asks sysconf or pathconf. These lines thus need a host that defines the names as macros. */
  n += (long) AIO_PRIO_DELTA_MAX;
  n += (long) DELAYTIMER_MAX;
  n += (long) HOST_NAME_MAX;
  n += (long) LOGIN_NAME_MAX;
  n += (long) MQ_PRIO_MAX;
  n += (long) PTHREAD_DESTRUCTOR_ITERATIONS;
  n += (long) PTHREAD_KEYS_MAX;
  n += (long) PTHREAD_STACK_MIN;
  n += (long) RTSIG_MAX;
  n += (long) SEM_VALUE_MAX;
  n += (long) TTY_NAME_MAX;
  n += (long) MAX_CANON;
  n += (long) MAX_INPUT;
  n += (long) NAME_MAX;
  n += (long) PATH_MAX;
  n += (long) PIPE_BUF;
  /* The limits from here to RE_DUP_MAX, apart from NGROUPS_MAX, concern utilities such as bc, sort
     and expr, or regular expressions, and not system calls. */
  n += (long) BC_BASE_MAX;
  n += (long) BC_DIM_MAX;
  n += (long) BC_SCALE_MAX;
  n += (long) BC_STRING_MAX;
  n += (long) CHARCLASS_NAME_MAX;
  n += (long) COLL_WEIGHTS_MAX;
  n += (long) EXPR_NEST_MAX;
  n += (long) LINE_MAX;
  n += (long) NGROUPS_MAX;
  n += (long) RE_DUP_MAX;
  n += (long) DECIMAL_DIG;
  /* FLT_EVAL_METHOD tells in which precision expressions are computed: 0 for the operand's own
     type, 2 for long double, and -1 when it cannot be determined. */
  n += (long) FLT_EVAL_METHOD;
  n += (long) LC_MESSAGES;
  /* These are bits, unlike the LC_ categories above, and can be combined for newlocale.
     LC_ALL_MASK covers the rest. */
  n += (long) LC_ALL_MASK;
  n += (long) LC_COLLATE_MASK;
  n += (long) LC_CTYPE_MASK;
  n += (long) LC_MESSAGES_MASK;
  n += (long) LC_MONETARY_MASK;
  n += (long) LC_NUMERIC_MASK;
  n += (long) LC_TIME_MASK;
  /* The five possible classes that fpclassify returns. They are distinct values to compare with
     ==, as macros does with FP_NORMAL. */
  n += (long) FP_INFINITE;
  n += (long) FP_NAN;
  n += (long) FP_NORMAL;
  n += (long) FP_SUBNORMAL;
  n += (long) FP_ZERO;
  /* C allows INT_MIN for both of these, so a result of ilogb may not tell zero from NaN. */
  n += (long) FP_ILOGB0;
  n += (long) FP_ILOGBNAN;
  /* MATH_ERRNO is 1 and MATH_ERREXCEPT is 2, and math_errhandling is a combination of them: 3
     means that errors are reported both ways. */
  n += (long) MATH_ERRNO;
  n += (long) MATH_ERREXCEPT;
  n += (long) math_errhandling;
  /* A descriptor stored in an fd_set has to be below this number, which is 1024 in glibc. The
     function macros relies on that for its fd argument. */
  n += (long) FD_SETSIZE;
#ifdef __GARVEK__
  /* not in the host's headers */
  n += (long) O_TTY_INIT;
  n += (long) O_EXEC;
  n += (long) O_SEARCH;
#endif
  /* With __GARVEK__ defined the total includes three more terms, so the result can differ between
     the checker's view and the host's build. */
  return n;
}
/* Adds up the floating constants in the widest type, so that LDBL_MAX keeps its value. As in
   int_constants, the use of the names is the purpose and not the number returned. */
long double real_constants (void)
{
  long double n = 0;
  n += FLT_MAX;
  n += DBL_MAX;
  n += LDBL_MAX;
  n += FLT_EPSILON;
  n += DBL_EPSILON;
  n += LDBL_EPSILON;
  n += FLT_MIN;
  n += DBL_MIN;
  n += LDBL_MIN;
  /* HUGE_VAL is infinity in IEEE arithmetic. From here the total is infinite, and adding finite or
     further infinite positive terms does not change it. */
  n += HUGE_VAL;
  n += HUGE_VALF;
  n += HUGE_VALL;
  n += INFINITY;
  /* Anything added to a NaN gives a NaN, so on such a host the function returns NaN. A caller
     cannot test it with ==, since a NaN is unequal even to itself. */
  n += NAN;
  return n;
}
/* The signal dispositions are special values cast to the handler type. They are compared or passed
   to signal, and not called. */
void (*c_SIG_DFL)(int) = SIG_DFL;
void (*c_SIG_IGN)(int) = SIG_IGN;
void (*c_SIG_ERR)(int) = SIG_ERR;
/* These initializers may expand to a brace-enclosed list, which is valid in a declaration but not
   as an ordinary expression, so they are checked by defining objects instead of in a sum. */
pthread_mutex_t c_PTHREAD_MUTEX_INITIALIZER = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t c_PTHREAD_COND_INITIALIZER = PTHREAD_COND_INITIALIZER;
pthread_rwlock_t c_PTHREAD_RWLOCK_INITIALIZER = PTHREAD_RWLOCK_INITIALIZER;
pthread_once_t c_PTHREAD_ONCE_INIT = PTHREAD_ONCE_INIT;
/* A reserved handle standing for the locale that setlocale controls. It can be given to uselocale
   but was not created by newlocale. */
locale_t c_LC_GLOBAL_LOCALE = LC_GLOBAL_LOCALE;

/* Every type and member. */
size_t sizes (void)
{
  /* A member that the headers lack stops the build. The operand of sizeof is not evaluated here,
     so the uninitialized variables below are never read. Each block limits its variable to one
     type, and the variable is named v_ plus the type's name. */
  size_t n = 0;
  {
    /* Ten of the members are char pointers and fourteen are plain chars. With 8-byte pointers they
       add 80 + 14 = 94, less than the 96 of the whole structure, because the sum of members leaves
       out padding. */
    struct lconv v_struct_lconv;
    n += sizeof (v_struct_lconv.decimal_point);
    n += sizeof (v_struct_lconv.thousands_sep);
    n += sizeof (v_struct_lconv.grouping);
    n += sizeof (v_struct_lconv.int_curr_symbol);
    n += sizeof (v_struct_lconv.currency_symbol);
    n += sizeof (v_struct_lconv.mon_decimal_point);
    n += sizeof (v_struct_lconv.mon_thousands_sep);
    n += sizeof (v_struct_lconv.mon_grouping);
    n += sizeof (v_struct_lconv.positive_sign);
    n += sizeof (v_struct_lconv.negative_sign);
    n += sizeof (v_struct_lconv.int_frac_digits);
    n += sizeof (v_struct_lconv.frac_digits);
    n += sizeof (v_struct_lconv.p_cs_precedes);
    n += sizeof (v_struct_lconv.p_sep_by_space);
    n += sizeof (v_struct_lconv.n_cs_precedes);
    n += sizeof (v_struct_lconv.n_sep_by_space);
    n += sizeof (v_struct_lconv.p_sign_posn);
    n += sizeof (v_struct_lconv.n_sign_posn);
    n += sizeof (v_struct_lconv.int_p_cs_precedes);
    n += sizeof (v_struct_lconv.int_p_sep_by_space);
    n += sizeof (v_struct_lconv.int_n_cs_precedes);
    n += sizeof (v_struct_lconv.int_n_sep_by_space);
    n += sizeof (v_struct_lconv.int_p_sign_posn);
    n += sizeof (v_struct_lconv.int_n_sign_posn);
  }
  {
    /* Both members are int, so with a 4-byte int this block adds 8. */
    div_t v_div_t;
    n += sizeof (v_div_t.quot);
    n += sizeof (v_div_t.rem);
  }
  {
    /* The same members as div_t but of type long, so with an 8-byte long the block adds 16. */
    ldiv_t v_ldiv_t;
    n += sizeof (v_ldiv_t.quot);
    n += sizeof (v_ldiv_t.rem);
  }
  {
    /* The nine members named are ints and add 36 with a 4-byte int. Hosts may have more members,
       such as a zone offset, and these are not counted. */
    struct tm v_struct_tm;
    n += sizeof (v_struct_tm.tm_sec);
    n += sizeof (v_struct_tm.tm_min);
    n += sizeof (v_struct_tm.tm_hour);
    n += sizeof (v_struct_tm.tm_mday);
    n += sizeof (v_struct_tm.tm_mon);
    n += sizeof (v_struct_tm.tm_year);
    n += sizeof (v_struct_tm.tm_wday);
    n += sizeof (v_struct_tm.tm_yday);
    n += sizeof (v_struct_tm.tm_isdst);
  }
  {
    struct timespec v_struct_timespec;
    n += sizeof (v_struct_timespec.tv_sec);
    n += sizeof (v_struct_timespec.tv_nsec);
  }
  {
    /* In glibc the last two members are macros that reach into a nested union. The member syntax
       still works through them, which is what this block relies on. */
    struct sigevent v_struct_sigevent;
    n += sizeof (v_struct_sigevent.sigev_notify);
    n += sizeof (v_struct_sigevent.sigev_signo);
    n += sizeof (v_struct_sigevent.sigev_value);
    n += sizeof (v_struct_sigevent.sigev_notify_function);
    n += sizeof (v_struct_sigevent.sigev_notify_attributes);
  }
  {
    /* Members such as si_pid and si_addr may be macros for parts of a union that share storage, so
       this sum can count the same bytes more than once. Which member holds a value depends on the
       signal and its code. */
    siginfo_t v_siginfo_t;
    n += sizeof (v_siginfo_t.si_signo);
    n += sizeof (v_siginfo_t.si_code);
    n += sizeof (v_siginfo_t.si_errno);
    n += sizeof (v_siginfo_t.si_pid);
    n += sizeof (v_siginfo_t.si_uid);
    n += sizeof (v_siginfo_t.si_addr);
    n += sizeof (v_siginfo_t.si_status);
    n += sizeof (v_siginfo_t.si_band);
    n += sizeof (v_siginfo_t.si_value);
  }
  {
    /* The times are checked under their timespec names, st_atim and its like. The older st_atime
       names, often macros for the tv_sec inside, are used at the end of macros. */
    struct stat v_struct_stat;
    n += sizeof (v_struct_stat.st_dev);
    n += sizeof (v_struct_stat.st_ino);
    n += sizeof (v_struct_stat.st_mode);
    n += sizeof (v_struct_stat.st_nlink);
    n += sizeof (v_struct_stat.st_uid);
    n += sizeof (v_struct_stat.st_gid);
    n += sizeof (v_struct_stat.st_rdev);
    n += sizeof (v_struct_stat.st_size);
    n += sizeof (v_struct_stat.st_atim);
    n += sizeof (v_struct_stat.st_mtim);
    n += sizeof (v_struct_stat.st_ctim);
    n += sizeof (v_struct_stat.st_blksize);
    n += sizeof (v_struct_stat.st_blocks);
  }
  {
    /* d_name is an array, so sizeof gives its declared size and not the length of a name: 256 in
       glibc on Linux. */
    struct dirent v_struct_dirent;
    n += sizeof (v_struct_dirent.d_ino);
    n += sizeof (v_struct_dirent.d_name);
  }
  {
    /* l_type and l_whence are shorts, while l_start and l_len are off_t. The order of members is
       not fixed by the standard, so initialize this structure by member name and not by position. */
    struct flock v_struct_flock;
    n += sizeof (v_struct_flock.l_type);
    n += sizeof (v_struct_flock.l_whence);
    n += sizeof (v_struct_flock.l_start);
    n += sizeof (v_struct_flock.l_len);
    n += sizeof (v_struct_flock.l_pid);
  }
  {
    /* The list has the members named by POSIX. glibc also has gr_passwd, which is not counted. */
    struct group v_struct_group;
    n += sizeof (v_struct_group.gr_name);
    n += sizeof (v_struct_group.gr_gid);
    n += sizeof (v_struct_group.gr_mem);
  }
  {
    /* As with struct group, glibc's further members pw_passwd and pw_gecos are left out. */
    struct passwd v_struct_passwd;
    n += sizeof (v_struct_passwd.pw_name);
    n += sizeof (v_struct_passwd.pw_uid);
    n += sizeof (v_struct_passwd.pw_gid);
    n += sizeof (v_struct_passwd.pw_dir);
    n += sizeof (v_struct_passwd.pw_shell);
  }
  {
    /* Four clock_t values, counted in ticks of sysconf (_SC_CLK_TCK) and not of CLOCKS_PER_SEC. */
    struct tms v_struct_tms;
    n += sizeof (v_struct_tms.tms_utime);
    n += sizeof (v_struct_tms.tms_stime);
    n += sizeof (v_struct_tms.tms_cutime);
    n += sizeof (v_struct_tms.tms_cstime);
  }
  {
    /* The members are char arrays whose sizes the system chooses. In glibc on Linux they have 65
       bytes, so the five add 325. */
    struct utsname v_struct_utsname;
    n += sizeof (v_struct_utsname.sysname);
    n += sizeof (v_struct_utsname.nodename);
    n += sizeof (v_struct_utsname.release);
    n += sizeof (v_struct_utsname.version);
    n += sizeof (v_struct_utsname.machine);
  }
  {
    struct termios v_struct_termios;
    n += sizeof (v_struct_termios.c_iflag);
    n += sizeof (v_struct_termios.c_oflag);
    n += sizeof (v_struct_termios.c_cflag);
    n += sizeof (v_struct_termios.c_lflag);
    /* This adds the whole array, NCCS elements of cc_t, and not a single character. */
    n += sizeof (v_struct_termios.c_cc);
  }
  {
    /* Two time_t values in whole seconds; the functions with struct timespec carry the finer
       times. */
    struct utimbuf v_struct_utimbuf;
    n += sizeof (v_struct_utimbuf.actime);
    n += sizeof (v_struct_utimbuf.modtime);
  }
  {
    /* Both members are struct timespec. In timer_settime a zero it_value disarms the timer, and a
       zero it_interval makes it fire once. */
    struct itimerspec v_struct_itimerspec;
    n += sizeof (v_struct_itimerspec.it_interval);
    n += sizeof (v_struct_itimerspec.it_value);
  }
  {
    lldiv_t v_lldiv_t;
    n += sizeof (v_lldiv_t.quot);
    n += sizeof (v_lldiv_t.rem);
  }
  {
    /* sa_handler and sa_sigaction may share storage, so a program sets one of them, as SA_SIGINFO
       tells. The sum counts both, even where they are the same bytes. */
    struct sigaction v_struct_sigaction;
    n += sizeof (v_struct_sigaction.sa_handler);
    n += sizeof (v_struct_sigaction.sa_mask);
    n += sizeof (v_struct_sigaction.sa_flags);
    n += sizeof (v_struct_sigaction.sa_sigaction);
  }
  {
    stack_t v_stack_t;
    n += sizeof (v_stack_t.ss_sp);
    n += sizeof (v_stack_t.ss_flags);
    n += sizeof (v_stack_t.ss_size);
  }
  {
    /* uc_mcontext depends on the processor, so the total of this function differs between
       machines. No member inside it is named here for that reason. */
    ucontext_t v_ucontext_t;
    n += sizeof (v_ucontext_t.uc_link);
    n += sizeof (v_ucontext_t.uc_sigmask);
    n += sizeof (v_ucontext_t.uc_stack);
    n += sizeof (v_ucontext_t.uc_mcontext);
  }
  {
    struct timeval v_struct_timeval;
    n += sizeof (v_struct_timeval.tv_sec);
    n += sizeof (v_struct_timeval.tv_usec);
  }
  {
    /* sizeof accepts a member of any object type, so hosts can differ here: glibc declares
       msg_iovlen as size_t where POSIX says int. */
    struct msghdr v_struct_msghdr;
    n += sizeof (v_struct_msghdr.msg_name);
    n += sizeof (v_struct_msghdr.msg_namelen);
    n += sizeof (v_struct_msghdr.msg_iov);
    n += sizeof (v_struct_msghdr.msg_iovlen);
    n += sizeof (v_struct_msghdr.msg_control);
    n += sizeof (v_struct_msghdr.msg_controllen);
    n += sizeof (v_struct_msghdr.msg_flags);
  }
  {
    /* With 4-byte ints and 8-byte pointers the members add 5 * 4 + 3 * 8 = 44, while the structure
       takes 48. The order of the members varies between systems. */
    struct addrinfo v_struct_addrinfo;
    n += sizeof (v_struct_addrinfo.ai_flags);
    n += sizeof (v_struct_addrinfo.ai_family);
    n += sizeof (v_struct_addrinfo.ai_socktype);
    n += sizeof (v_struct_addrinfo.ai_protocol);
    n += sizeof (v_struct_addrinfo.ai_addrlen);
    n += sizeof (v_struct_addrinfo.ai_addr);
    n += sizeof (v_struct_addrinfo.ai_canonname);
    n += sizeof (v_struct_addrinfo.ai_next);
  }
  {
    /* The members of a union overlap, so the 4 + 8 = 12 added on a 64-bit host is more than the 8
       bytes the union occupies. */
    union sigval v_union_sigval;
    n += sizeof (v_union_sigval.sival_int);
    n += sizeof (v_union_sigval.sival_ptr);
  }
  return n;
}

/* The names that are macros on some systems, used as their manuals show. */
static jmp_buf again;
/* A separate type from jmp_buf because it can also hold the signal mask. Both buffers are static,
   so they outlive the call that fills them; the stack frame they refer to does not. */
static sigjmp_buf restart;

/* Adds up the count ints that follow. The count has to match the arguments, since nothing else
   tells where they end. A count of zero or less gives 0. The loop reads from a copy so that
   va_copy is used along with the other three macros. */
static int sum (int count, ...)
{
  va_list ap;
  va_list copy;
  int total = 0;
  int i;

  va_start (ap, count);
  /* The copy is made before anything is read from ap, so it starts at the first unnamed argument. */
  va_copy (copy, ap);
  for (i = 0; i < count; i++)
    {
      /* The type named here has to be the promoted type of the argument: char and short arrive as
         int, float as double. For sum (2, 1, 2) the loop adds 1 and then 2, giving 3. */
      total += va_arg (copy, int);
    }
  /* A list made with va_copy needs its own va_end, in the same function, as does the one made with
     va_start. */
  va_end (copy);
  va_end (ap);
  return total;
}

/* Puts the macro interfaces to use and counts the tests that hold. path must not be null, and fd
   must be open and between 0 and FD_SETSIZE - 1. The call can block in select and may collect a
   finished child of the process. It returns -1 if path cannot be examined. */
int macros (const char *path, int fd, double x)
{
  struct stat st;
  fd_set readable;
  int status = 0;
  int n = 0;

  /* With NDEBUG defined this expands to nothing, so a null path would then go on to stat. */
  assert (path != NULL);
  /* On the direct pass both return 0, so both buffers are filled and the function goes on. A jump
     back to either one would make its call return non-zero and end here with -1. The second
     argument, 1, saves the signal mask as well. */
  if (setjmp (again) != 0 || sigsetjmp (restart, 1) != 0)
    {
      return -1;
    }
  /* This has to succeed before the type tests below, because on failure st is not filled in. */
  if (stat (path, &st) != 0)
    {
      return -1;
    }
  /* These macros take the mode value. stat follows symbolic links, so a link is judged by what it
     points to. One match is enough, and n grows by one at most. */
  if (S_ISDIR (st.st_mode) || S_ISCHR (st.st_mode) || S_ISBLK (st.st_mode) || S_ISREG (st.st_mode)
      || S_ISFIFO (st.st_mode) || S_ISLNK (st.st_mode) || S_ISSOCK (st.st_mode))
    {
      n++;
    }
  /* Unlike the tests above, these take the address of the whole structure and not st_mode. A
     system without such file types may make them constantly 0. */
  if (S_TYPEISMQ (&st) || S_TYPEISSEM (&st) || S_TYPEISSHM (&st))
    {
      n++;
    }
  /* WNOHANG keeps this from blocking: 0 means that no child has changed state and -1 that there is
     an error, such as having no child. The comparison with 0 passes over both. A child reported as
     ended is also removed, so code elsewhere that waits for it will not find it. */
  if (waitpid (-1, &status, WNOHANG) > 0)
    {
      if (WIFEXITED (status))
        {
          /* The value macros are meaningful only after the matching test. A child that left with
             status 3 adds 3 here; one killed by SIGKILL adds 9 in the next branch. */
          n += WEXITSTATUS (status);
        }
      else if (WIFSIGNALED (status))
        {
          n += WTERMSIG (status);
        }
      else if (WIFSTOPPED (status))
        {
          n += WSTOPSIG (status);
        }
    }
  /* readable starts out indeterminate, so it has to be cleared before a descriptor is added. */
  FD_ZERO (&readable);
  FD_SET (fd, &readable);
  /* The first argument is the highest descriptor plus one: for fd 5 it is 6. The null timeout
     waits without limit until fd is readable or an error or signal ends the call. select
     overwrites the set, so FD_ISSET afterwards reads the result. */
  if (select (fd + 1, &readable, NULL, NULL, NULL) > 0 && FD_ISSET (fd, &readable))
    {
      FD_CLR (fd, &readable);
      n++;
    }
  /* Holds for a positive normal number such as 1.5. Zero, subnormal numbers, infinities, NaN and
     negative numbers fail at least one of the tests. */
  if (fpclassify (x) == FP_NORMAL && isfinite (x) && !isinf (x) && !isnan (x) && isnormal (x) && !signbit (x))
    {
      n++;
    }
  /* One of these holds for whatever x is: 2.0 is greater, 1.0 is greater or equal, 0.5 is less,
     and a NaN is unordered. So n grows by one here. These macros compare without raising the
     invalid exception for a quiet NaN, as the plain operators may. */
  if (isgreater (x, 1.0) || isgreaterequal (x, 1.0) || isless (x, 1.0) || islessequal (x, 1.0)
      || islessgreater (x, 1.0) || isunordered (x, 1.0))
    {
      n++;
    }
  /* sum contributes 3, and with an 8-byte time_t the three sizes contribute 24, so the result is n
     + 27 there. The st_atime names may be macros that expand to st_atim.tv_sec, which sizeof
     accepts just as well. */
  return n + sum (2, 1, 2) + (int) sizeof (st.st_atime) + (int) sizeof (st.st_mtime) + (int) sizeof (st.st_ctime);
}

/* optarg, as getopt sets it. */
int options (int argc, char **argv)
{
  /* c is an int and not a char so that the -1 at the end can be told from an option character,
     even where char is unsigned. */
  int c;
  int n = 0;

  /* The colon after o says that the option takes an argument. Arguments of "-o ab -o c" give 2 + 1
     = 3. getopt keeps its position in the global optind, so a second call of options goes on from
     where the first one stopped. */
  while ((c = getopt (argc, argv, "o:")) != -1)
    {
      /* An unknown option, or an o without its argument, comes back as '?' and adds nothing.
         optarg is checked before strlen, which needs a valid string. */
      if (c == (int) 'o' && optarg != NULL)
        {
          n += (int) strlen (optarg);
        }
    }
  return n;
}
