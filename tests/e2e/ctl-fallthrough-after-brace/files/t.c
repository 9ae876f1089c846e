extern void y(void);

/* A fall-through comment written after the closing brace of a block,
** an if or a loop that ends the case still marks the next label. */
void f(int c, int x)
{
  switch (c) {
  case 1:
    if (x != 0) { y(); } /*FALLTHROUGH*/
  case 2:
    { y(); } /*FALLTHRU*/
  case 3:
    if (x != 0) { y(); } else { y(); } /*@fallthrough@*/
  case 4:
    while (x != 0) { y(); }
    /*FALLTHROUGH*/
  case 5:
    switch (x) { case 1: y(); break; default: break; } /*FALLTHROUGH*/
  case 6:
    if (x != 0) { if (x > 2) { y(); } } /*FALLTHROUGH*/
  default:
    if (x != 0) { y(); }
  }
}

/* Only the lint comment written exactly so is one: with blanks inside
** it is an ordinary comment, and without one the label is reported. */
void g(int c, int x)
{
  switch (c) {
  case 1:
    if (x != 0) { y(); } /* FALLTHROUGH */
  case 2:
    if (x != 0) { y(); }
  case 3:
    y();
    break;
  }
}
