/* Each declarator form, then an int assigned its value: the message names
   the declared type. */
typedef int (*cmp_t)(const void *, const void *);
typedef char *(*getter_t)(const char *);
typedef int row_t[4];
int (*pa)[4];                    /* pointer to array */
int *ap[2];                      /* array of pointers */
int *(pap[2]);                   /* the same, parenthesised */
int (*pf)(int);                  /* pointer to function */
char *(*pfp)(const char *);      /* pointer to function returning pointer */
char *(*afp[3])(int);            /* array of pointers to functions */
int *(*pap3)[3];                 /* pointer to array of pointers */
int (*(*ppf)(void))[2];          /* pointer to function returning pointer to array */
int (*sig(int n, void (*h)(int)))(int);  /* function returning pointer to function */
int m[2][3];
int (*pm)[2][3];
int ((pp));
cmp_t tc;
getter_t tg;
row_t *pr;
static char *no_get(const char *name) { (void)name; return (char *)0; }
static char *(*l_get)(const char *name);

static int old(a, b)
  int (*a)[4];
  void (*b)(void);
{
  int x;
  x = a;
  x = b;
  return x;
}

void h(int (*p1)[4], void (*p2)(void), int (*)(int), char *p4[]);

void use(void)
{
  int x;
  l_get = &no_get;
  l_get = no_get;
  pa = m;
  x = pa;
  x = ap;
  x = pap;
  x = pf;
  x = pfp;
  x = afp;
  x = pap3;
  x = ppf;
  x = sig;
  x = pm;
  x = pp;
  x = tc;
  x = tg;
  x = pr;
  x = l_get;
  x = h;
  x = sizeof(int (*)[4]);
  x = (int (*)[4])&x;
  x = (void (*)(void))&x;
  x = (char *(*)(int))&x;
  x = (int *(*)[3])&x;
  x = (int (*(*)(int))[2])&x;
  x = (int *[3])&x;
  x = old(pa, (void (*)(void)) 0);
}
