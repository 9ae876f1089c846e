/* One declaration of every kind a library holds. */
struct point { int x; int y; };
union number { int i; double d; };
enum color { RED, GREEN, BLUE };
typedef struct point point_t;
typedef /*@abstract@*/ struct queue *queue;

/*@constant char *PROMPT = "a#b";@*/
/*@constant int LIMIT = -42;@*/
/*@constant char LETTER = 'a';@*/
/*@constant null anytype NULL = 0;@*/

extern int counter;
extern /*@null@*/ /*@only@*/ char *buffer;
extern /*@observer@*/ char *lastname;
extern /*@unused@*/ int spare;

extern void reset(void) /*@globals counter@*/ /*@modifies counter@*/;
extern void fill(/*@out@*/ int *p) /*@modifies *p@*/;
extern /*@exits@*/ void die(const char *why);
extern void note(const char *what);
/*@printflike@*/ extern int say(const char *format, ...);
/*@scanflike@*/ extern int hear(const char *format, ...);
extern /*@null@*/ /*@only@*/ char *make(int n);
extern void release(/*@null@*/ /*@out@*/ /*@only@*/ void *p);
extern void setp(/*@special@*/ char **pp) /*@defines *pp@*/ /*@releases *pp@*/;
extern void plain(void);
extern void none();
extern /*@observer@*/ char *name(queue q);
extern int /*@alt void@*/ put(int c);

/*@iter points(int n, yield int p);@*/
