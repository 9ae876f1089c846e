/* A small program whose library seeds the library fuzz target (tools/fuzz
** dumps it): structs, a union and an enum, with the functions and the
** variables that use them.  The target's checked file declares the same
** tags again, so a library whose indices no longer fit reaches the merges
** of those declarations. */
struct point
{
  int x;
  int y;
};

struct box
{
  struct point corner;
  int width;
  int height;
  struct box *next;
};

union measure
{
  int whole;
  double part;
};

enum unit { MM, CM, INCH };

typedef struct box box;
typedef /*@abstract@*/ struct counter *counter;

extern /*@null@*/ box *first_box;
extern int area (/*@temp@*/ box *b) /*@modifies nothing@*/;
extern void scale (union measure *m, enum unit u) /*@globals first_box@*/ /*@modifies *m@*/;
extern /*@only@*/ counter counter_new (void);
