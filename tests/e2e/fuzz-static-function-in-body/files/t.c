/* A static function declared in a body belongs to the file's scope; the
** second declaration of each is merged into the first while the body's
** references are being made. */
static void g(int);

int t(void)
{
  static void g(int);
  static void h(void);
  return 0;
}

int u(void)
{
  static void h(void);
  return 1;
}
