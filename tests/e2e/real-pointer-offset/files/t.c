/* Storing through a pointer moved by an offset of mixed signedness (the
   offset's type is unknown): the store has an effect, whatever the form. */
typedef unsigned char byte_t;
typedef struct { int v; } Value;
typedef struct { Value *array; } Table;

void put(Table *t, unsigned i, Value *val)
{
  *(t->array - 1 - (i - 1)) = *val;
  *((i - 1) + (byte_t *)t->array) = 1;
  (*((byte_t *)t->array + sizeof(unsigned) + (i - 1)) = 2, *(t->array - (i - 1)) = *val);
  *(t->array - 1);
  t->array - (i - 1);
}
