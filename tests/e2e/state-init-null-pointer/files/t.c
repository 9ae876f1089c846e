/* A database shell prepares a statement through a pointer to it. */
typedef struct stmt_s stmt;

int prepare (stmt **pp, const char *sql);
int open_stmt (/*@out@*/ stmt **pp, const char *sql);
int step (stmt *p);

/* Set by an assignment: what the call may do to p is reported at the call. */
int run_assigned (const char *sql)
{
  int rc;
  stmt *p;
  p = 0;
  rc = prepare (&p, sql);
  if (rc == 0) rc = step (p);
  return rc;
}

/* Each initializer is the same assignment. */
int run_zero (const char *sql)
{
  int rc;
  stmt *p = 0;
  rc = prepare (&p, sql);
  if (rc == 0) rc = step (p);
  return rc;
}

int run_cast (const char *sql)
{
  int rc;
  stmt *p = (stmt *) 0;
  rc = prepare (&p, sql);
  if (rc == 0) rc = step (p);
  return rc;
}

int run_void (const char *sql)
{
  int rc;
  stmt *p = (void *) 0;
  rc = prepare (&p, sql);
  if (rc == 0) rc = step (p);
  return rc;
}

/* An out parameter defines p: nothing to report. */
int run_out (const char *sql)
{
  int rc;
  stmt *p = 0;
  rc = open_stmt (&p, sql);
  if (rc == 0) rc = step (p);
  return rc;
}

/* Still reported: the pointer really is null where it is passed. */
int run_null (void)
{
  stmt *p = 0;
  return step (p);
}
