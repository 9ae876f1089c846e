/* Uses the standard library's description of malloc (its result may be
** null) and includes no header. */
int main (void)
{
  char *p = (char *) malloc (4);

  *p = 'a';
  free (p);
  return 0;
}
