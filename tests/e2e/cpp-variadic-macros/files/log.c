/* Logging macros with variable arguments, in the forms compilers take. */
extern int printf (const char *fmt, ...);
extern void trace (const char *file, ...);

/* The arguments vanish in the expansion, so nothing written in them is evaluated. */
#define DEBUGLOG(l, ...) {}    /* disabled */
/* The ## drops the comma when no variable arguments follow: LOG ("start\n") becomes (void) printf
   ("start\n"). */
#define LOG(fmt, ...) (void) printf (fmt, ## __VA_ARGS__)
/* TRACE () likewise leaves trace (__FILE__), with no comma behind the file name. */
#define TRACE(...) trace (__FILE__, ## __VA_ARGS__)
/* The named form of the same thing. fmt must be a string literal, because it is joined to the
   prefix: WARN ("none\n") prints "warning: none". */
#define WARN(fmt, args...) (void) printf ("warning: " fmt, ## args)
/* The # spells the arguments without evaluating them: SHOW (n, what) prints the text "n, what",
   not their values. */
#define SHOW(...) (void) printf ("%s\n", #__VA_ARGS__)

void report (int n, const char *what)
{
  DEBUGLOG (4, "n=%d", n);
  LOG ("start\n");
  LOG ("%d %s\n", n, what);
  TRACE ();
  TRACE (n, n + 1);
  WARN ("none\n");
  WARN ("%d\n", n);
  SHOW (n, what);
}
