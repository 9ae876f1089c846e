/* Passes a library's constants, variables, types and iterator to its functions. Storage from make
   belongs to the caller, and counter gathers sums from both the fields and the iterator. */
void use(void);
void reuse(/*@only@*/ char *t);

void use(void)
{
  int n;
  char *s = make(3);
  point_t pt;
  union number num;
  enum color c = GREEN;
  plain(1);
  fill(&n);
  (void) say("%s %d\n", PROMPT, n);
  (void) say("%d\n", PROMPT);
  note(buffer);
  reset();
  counter = LIMIT + (int) LETTER;
  pt.x = RED;
  num.i = pt.x + (int) c;
  counter += num.i;
  points(n, p) { counter += p; } end_points;
  put(counter);
  if (s == NULL) return;
  release(s);
  release(s);
  die(lastname);
  counter = 0;
}

void reuse(/*@only@*/ char *t)
{
  char *v = make(2);
  if (v != NULL) release(v);
  release(t);
  v = make(1);
}

int main(void)
{
  use();
  return 0;
}
