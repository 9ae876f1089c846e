/* Function pointers as real programs use them: set through a file-level
   variable, called through a dereference (named directly, through a
   typedef, through a field), and initialised with a null pointer cast. */
typedef void (*hook_t)(int);
typedef void *(*alloc_t)(void *ud, int n);
struct G { /*@null@*/ alloc_t fa; hook_t hk; };
static /*@null@*/ char *no_get(const char *name) { return name == (char *)0 ? (char *)0 : (char *)0; }
static /*@null@*/ char *(*l_get)(const char *name) = &no_get;
void (*ph)(int);

void use(hook_t h, struct G *g)
{
  l_get = &no_get;
  (*h)(1);
  (*g->hk)(2);
  (*ph)(3);
  g->fa = (alloc_t)0;
  g->hk = (hook_t)0;
  (*h)(g);
  (*g->hk)("x");
}
