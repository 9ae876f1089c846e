/* A field or variable that holds an observer pointer may be given another
** pointer: that changes the field, not the storage observed.  Writing
** through it, or into observer storage, is still a modification. */
struct option { /*@observer@*/ const char *name; int value; };

/* Filling in a caller's record. */
void option_init (/*@out@*/ struct option *o)
{
  o->name = "verbose";
  o->value = 0;
}

/* Renaming an option in place. */
void option_rename (struct option *o, /*@observer@*/ const char *name)
{
  o->name = name;
}

/* Writing into the observed name. */
void option_shout (struct option *o)
{
  char *p = (char *) o->name;
  p[0] = 'V';
}

/* A slot inside observer storage is observed itself. */
void table_set (/*@observer@*/ char **names, /*@observer@*/ char *name)
{
  names[0] = name;
}
