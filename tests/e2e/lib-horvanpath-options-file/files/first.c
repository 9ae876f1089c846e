/* mine is declared by the library found along the path the options file
** names, which may be null. */
int main (void)
{
  return (int) *mine;
}
