/* Stores a set's ints unsorted in a fixed array whose first n entries are live; set_member scans
   those and set_insert appends after them. */
typedef struct { int n; int v[8]; } *set;
typedef int key;
typedef struct { int n; } *bag;
extern /*@only@*/ set set_create (void);
int set_member (set s, int x)
{
  int i;
  for (i = 0; i < s->n; i++) { if (s->v[i] == x) { return 1; } }
  return 0;
}
void set_insert (set s, int x)
{
  /* Duplicates are appended too, so inserting 5 twice takes two slots; at eight entries the set
     stays unchanged. */
  if (s->n < 8) { s->v[s->n] = x; s->n++; }
}
key key_make (int k) { return k; }
