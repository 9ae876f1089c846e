#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The test of a loop guards its body, whatever form it takes. */
void commas (char *s)
{
  char *p = strchr (s, ',');
  while (p) { *p = ' '; p = strchr (p + 1, ','); }
}

int lines (FILE *fp)
{
  char buf[80];
  char *l;
  int k = 0;
  while ((l = fgets (buf, (int) sizeof buf, fp))) { k += (int) strlen (l); }
  return k;
}

int words (char *s)
{
  char *t;
  int k = 0;
  for (t = strtok (s, " "); t; t = strtok (NULL, " ")) k += (int) strlen (t);
  return k;
}

/* The loop ends only where key is null: nothing is left to release. */
void churn (void)
{
  char *key = malloc (10);
  while (key) { free (key); key = malloc (10); }
}

/* Still reported: the loop ends where p is null. */
char last (char *s)
{
  char *p = strchr (s, ',');
  while (p) { p = strchr (p + 1, ','); }
  return *p;
}

int tokens (char *s)
{
  char *t;
  int k = 0;
  for (t = strtok (s, " "); t; t = strtok (NULL, " ")) k++;
  return k + (int) strlen (t);
}
