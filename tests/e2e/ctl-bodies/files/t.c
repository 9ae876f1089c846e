/* Runs an int through if, while and for statements whose bodies are empty, a single statement or a
   braced block. */
int f(int x)
{
  int n = 0;
  if (x > 0);
  if (x > 1) n = 1;
  if (x > 2) { n = 2; } else;
  if (x > 3) { n = 3; } else n = 4;
  if (x > 4) { n = 5; } else if (x > 5) { n = 6; }
  while (x > 6);
  while (n > 7) n--;
  for (n = 0; n < 3; n++);
  for (n = 0; n < 3; n++) x++;
  /* Both for loops restart n at 0 and stop at 3, so 3 is returned whatever the ifs stored. */
  return n;
}
