/* Kept macro bodies whose parse fails inside a switch nested in a case:
** leaving the inner switch leaves the outer case tables alone. */
#define S1(x) switch (x) { case 1: switch (x) { case 2: x = ; } }
#define S2(x) switch (x) { case 1: x = 1; break; case 2: switch (x) { case 3: break; case 4: x = ; } }
#define S3(x) switch (x) { case 1: switch (x) { case 2: switch (x) { case 3: x = ; } } }
#define S4(x) switch (x) { case 1: x++; case 2: switch (x) { default: x = ; } break; }

int f (int y)
{
  switch (y) { case 1: y = 2; break; default: y = 3; }
  return y;
}
