/* A packet reader whose field types are typedef names. */
typedef unsigned char byte_t;
typedef unsigned int u32;
typedef float real_t;

struct packet { byte_t kind; u32 length; real_t weight; };

int is_empty (struct packet *p)
{
  /* Only the low four bits count: kind 0x20 gives 1, kind 0x21 gives 0. */
  return (int) ((p->kind & 0x0F) == 0);
}

int signed_length (struct packet *p)
{
  /* A length above INT_MAX does not fit in n, and its converted value is implementation-defined. */
  int n = p->length;
  return n;
}

double weight (struct packet *p)
{
  double w = p->weight;
  return w;
}

typedef int rune_t;
extern double halve (double x);

double rune_half (rune_t r)
{
  return halve (r);
}
