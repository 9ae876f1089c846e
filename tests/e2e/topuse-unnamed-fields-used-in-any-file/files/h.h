/* The members of each unnamed union share storage, so writing one overwrites the others. */
typedef struct cell {
  int tag;
  int spare;
  union {
    struct cell *next;
    long n;
    char bytes[8];
  } u;
} cell;

typedef struct {
  char name[8];
  int len;
  int unusedlen;
} label;

struct pair {
  union { int n[2]; struct pair *up; } left;
  union { int n[2]; struct pair *up; } right;
};
