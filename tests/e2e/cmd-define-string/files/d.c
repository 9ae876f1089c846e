/*@printflike@*/ extern void out (const char *fmt, ...);

/*@observer@*/ const char *version (void) { return VSTR; }

void greet (void)
{
  /* GREETING must be supplied from outside as a macro; it is passed as the format itself, so a
     percent sign in it would be read as a conversion. */
  out (GREETING);
  /* FMT has to consume exactly one int to match the argument 1. */
  out (FMT, 1);
}
