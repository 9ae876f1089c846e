/* Inside f a variable t hides the typedef t once declared; main returns 0 + 1. */
typedef int t;
int f(void)
{
  t t;
  t = 1;
  return t;
}
struct tag;
enum e { A, B, };
int main(void) { return A + f(); }
