/* Each extension word reads as the compiler's own: none is a name. */
typedef int __stdcall handler (int);
int __cdecl run (int);
__extension__ typedef long long wide;

int run (int n)
{
  __volatile__ int v = (__volatile__ int) n;
  __signed int s = (__signed) v;
  /* For n of -1, u holds UINT_MAX; converting that back to int for c is implementation-defined and
     usually gives -1 again. */
  __unsigned int u = (__unsigned int) s;
  __const__ int c = (__const__ int) u;
  const char *here = __FUNCTION__;
  const char *whole = __PRETTY_FUNCTION__;
  int a_name_well_past_thirty_two_characters_long = c;
  int k = a_name_well_past_thirty_two_characters_long;
  int unread_name_well_past_thirty_two_characters;
  int q;
  /* The two name pointers are compared by address, not by text, so equal strings may still add 0. */
  return (int) __alignof__ (wide) + (here == whole ? 1 : 0) + k;
}

inline static int one (void) { return 1; }
__inline static int two (void) { return 2; }
_inline static int three (void) { return 3; }
__inline__ static int four (void) { return 4; }

int sum (void) __attribute__ ((pure));
int sum (void)
{
  __asm__ ("nop");
  __asm ("nop");
  _asm ("nop");
  /* Adds 1 + 2 + 3 + 4, so sum returns 10. */
  return one () + two () + three () + four ();
}

__declspec (dllexport) int exported_but_never_read_by_anything_else_at_all;
