/* Declares a struct tag, s, with integer and pointer members. */
struct s {
  int a;
  char *b;
  long a;
};
