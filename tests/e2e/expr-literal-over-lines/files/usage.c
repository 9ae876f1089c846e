/* A usage text written in pieces over several lines, handed to a function
** that takes it over: the message shows it as one literal. */
extern void set_usage (/*@only@*/ char *text);

void init (void)
{
  set_usage ("usage: tool [-v] [-o output] input...\n"
             "  -v  report each step\n"
             "  -o  write the result to output\n");
}
