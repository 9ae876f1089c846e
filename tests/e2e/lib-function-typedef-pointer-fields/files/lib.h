/* An event library's interface: its callbacks are declared through a
** function typedef, in fields, globals, parameters and results. */
typedef int (cb_t) (int code);
typedef cb_t *cb_ref;

extern cb_t *g_handler;

struct ev
{
  cb_t *on;
  cb_ref also;
  int (*plain) (int);
};

extern int run (cb_t *fn, int v);
extern /*@null@*/ cb_t *pick (int which);
