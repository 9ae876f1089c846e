/* Still reported: f is known from the library to modify counter. */
int main (void)
{
  counter = f () + fe () + fg ();
  return counter;
}
