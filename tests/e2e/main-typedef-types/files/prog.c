/* A program whose portable types are typedefs of the standard ones: main
** is declared with them, and the check of its types sees through them. */
typedef int IntNative;
typedef IntNative Status;
typedef char Char;
typedef Char *String;

IntNative main (IntNative argc, Char *argv[]);

static Status run (String name)
{
  return name[0] == 'x' ? 1 : 0;
}

Status main (IntNative argc, String argv[])
{
  if (argc > 1)
    {
      return run (argv[1]);
    }
  return 0;
}
