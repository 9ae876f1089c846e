/* A count comment counts the messages its line would show without it,
** each once: a finding that a check reports one way is not counted again
** for the other way it would have taken had the first not been shown. */
int is_tab (char c)
{
  /*@i2@*/ return c == 9;
}

int is_nl (char c)
{
  /*@i1@*/ return c == 10;
}

int is_cr (char c)
{
  /*@i3@*/ return c == 13;
}
