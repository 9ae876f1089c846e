/* Scalar records of a document tree, handed out and copied whole. */
#include <stdlib.h>
#include <string.h>

typedef struct {
  char *value;
  size_t length;
  int style;
} scalar_t;

char *copy_string (const char *text);
void note_value (const char *value);

/* The new record goes to the caller's slot; its fields are still ours
** to read. */
int scalar_fill (scalar_t *out, const char *text)
{
  scalar_t value;
  value.value = copy_string (text);
  if (value.value == NULL) return 0;
  value.length = strlen (text);
  value.style = 0;
  *out = value;
  note_value (value.value);
  return 1;
}

/* A copy of the caller's record is a view of it: the copy leaks nothing,
** and the record's field stays as its declaration says and may still be
** read. */
size_t scalar_peek (scalar_t *src)
{
  scalar_t copy = *src;
  note_value (src->value);
  return copy.length;
}

/* Still reported: the copy and the original both released. */
void scalar_free_twice (scalar_t *src)
{
  scalar_t copy = *src;
  free (copy.value);
  free (src->value);
}

/* Still reported: the copy holding the only reference is dropped. */
void scalar_drop (const char *text)
{
  scalar_t first, second;
  first.value = copy_string (text);
  first.length = 0;
  first.style = 0;
  second = first;
  note_value (second.value);
}
