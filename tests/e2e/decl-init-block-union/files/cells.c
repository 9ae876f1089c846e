/* A brace-enclosed initializer of one value initializes a union's first
   member, and a scalar as the bare value does; a union given more values
   than one is still reported, and so is a value of the wrong type. */
#include <stddef.h>

typedef struct cell cell;
typedef union { cell *o; double n; char c; } value;
struct cell { value car, cdr; };

static cell nil = { { (void *) 1 }, { NULL } };
static cell one = { { (void *) 1 }, { &nil } };
static value blank = { NULL };
static value pair = { &nil, 2.0 };
static int limit = { 64 };
static const char *greeting = { "hello" };
static int width = { "wide" };
static union { int count; char *text; } tag = { "t" };

int ready (void)
{
  if (limit > 0 && greeting[0] != '\0' && width > 0 && tag.count > 0
      && blank.c == '\0' && (int) pair.n > 0 && one.cdr.c != nil.car.c)
    {
      return 1;
    }
  return 0;
}
