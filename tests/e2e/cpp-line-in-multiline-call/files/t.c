extern int note(int line, int value);

#define CHECK(v) note(__LINE__, v)
#define ID(x) x
#define HERE __LINE__
#define LATER ID(

void f(int a, int b)
{
  CHECK(a
        + b);
  ID(note(
     __LINE__, a));
  ID(
    CHECK(b
    ));
  (void) note(HERE,
              ID(HERE
                 ));
  LATER note(
    __LINE__, b));
  (void) ID(note)(
    __LINE__, ID(CHECK)(
      a));
}
