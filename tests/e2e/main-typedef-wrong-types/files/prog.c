/* Typedefs that name other types than int and char: main's result and
** parameters are still reported, with the names they are declared by. */
typedef double Real;
typedef int *Counter;
typedef int Byte;

Real main (Counter argc, Byte **argv)
{
  return argc != 0 && argv != 0 ? 1.0 : 0.0;
}
