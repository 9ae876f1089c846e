/* The literal 0 compared with an enum is a number, not a null pointer. */
typedef enum { red, green, blue } color;

struct brush { color c; /*@null@*/ char *name; };

int is_first (color c)
{
  if (c == 0) return 1;
  if (0 != c) return 2;
  if (c == 1) return 3;
  return c == 0 ? 4 : 5;
}

int brush_named (struct brush *b)
{
  return b->name != 0 && b->c != 0 ? 1 : 0;
}
