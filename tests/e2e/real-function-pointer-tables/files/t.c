/* Tables of function pointers, as allocators and stream libraries keep
   them: copied whole from a global or through pointers, passed by value,
   their members set and reset.  A pointer to a function points to code:
   it is never allocated, released, kept or leaked.  The data pointer
   beside them is still storage to own. */
#include <stddef.h>
#include <stdlib.h>

struct hooks {
  void *(*allocate) (size_t n);
  void (*release) (void *p);
  /*@only@*/ /*@null@*/ char *name;
};

static struct hooks global_hooks = { malloc, free, NULL };
static void *(*default_alloc) (size_t) = malloc;

extern void hooks_use (struct hooks h);

static /*@null@*/ void *counted_alloc (size_t n) { return calloc (n, 1); }

void hooks_from_global (void)
{
  struct hooks b;
  b = global_hooks;
  hooks_use (b);
}

void hooks_copy (/*@out@*/ struct hooks *h, struct hooks *g)
{
  *h = *g;
}

void hooks_pass (struct hooks g)
{
  struct hooks b;
  b = g;
  hooks_use (b);
}

void hooks_reset (struct hooks *h, void *(*fn) (size_t))
{
  h->allocate = fn;
  h->allocate = NULL;
  h->release = free;
  default_alloc = counted_alloc;
}

void hooks_rename (struct hooks *h)
{
  h->name = malloc (8);
}
