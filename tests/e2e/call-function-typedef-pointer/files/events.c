/* An event loop whose handlers are declared through a function typedef,
** as callback-based libraries declare them. */
#include <stdlib.h>
#include <string.h>

/* handler_t names a function type, not a pointer, so variables and fields add a star of their own;
   handler_ref has the star built in. */
typedef int (handler_t) (int code);
typedef void (done_t) (/*@only@*/ char *result);
typedef handler_t *handler_ref;
typedef void (log_t) (const char *message);

struct listener
{
  handler_t *on_event;
  int code;
};

static /*@null@*/ handler_t *g_fallback = NULL;

static int report (int code)
{
  return code + 1;
}

int dispatch_local (int code)
{
  /* The function name converts to a pointer, and fn (code) calls through it without an explicit
     dereference, giving code + 1. */
  handler_t *fn = report;
  return fn (code);
}

int dispatch_field (struct listener *l)
{
  return l->on_event (l->code);
}

int dispatch_fallback (int code)
{
  /* g_fallback starts out null, and in that state the result is 0 with no call made. */
  if (g_fallback != NULL)
    {
      return g_fallback (code);
    }
  return 0;
}

int dispatch_ref (handler_ref h, int code)
{
  return h (code);
}

int dispatch_wrong (handler_t *fn, const char *name)
{
  return fn (name) + fn (1, 2);
}

void finish (done_t *done, const char *text)
{
  /* The extra byte holds the terminating null that strcpy writes: "abc" needs 4. */
  char *copy = malloc (strlen (text) + 1);
  if (copy != NULL)
    {
      strcpy (copy, text);
      /* The only annotation on the parameter of done_t hands copy over to the callee, so no free
         follows. */
      done (copy);
    }
}

void finish_leak (handler_t *fn, const char *text)
{
  char *copy = malloc (strlen (text) + 1);
  if (copy != NULL)
    {
      strcpy (copy, text);
      (void) fn ((int) strlen (copy));
    }
}

/* Hands ownership of the copy to the caller, or returns null when malloc fails. */
static /*@only@*/ /*@null@*/ char *copy_text (const char *text)
{
  char *copy = malloc (strlen (text) + 1);
  if (copy != NULL)
    {
      strcpy (copy, text);
    }
  return copy;
}

void notify (log_t *log, const char *text)
{
  log (copy_text (text));
}
