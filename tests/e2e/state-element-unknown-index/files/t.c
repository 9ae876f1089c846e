/* A database shell looks a column up in a row; slot 0 holds no name. */
#include <string.h>

int column_of (char **az, int n, const char *key)
{
  int i;
  az[0] = 0;
  for (i = 1; i <= n; i++) {
    if (strcmp (az[i], key) == 0) return i;
  }
  return -1;
}

/* A local row: names from slot 1, slot 0 left empty. */
int lookup (const char *key, const char *a, const char *b)
{
  const char *row[3];
  int i;
  row[0] = NULL;
  row[1] = a;
  row[2] = b;
  for (i = 1; i < 3; i++) {
    if (strcmp (row[i], key) == 0) return i;
  }
  return -1;
}

/* Still reported: element 0 itself is null. */
int first_is (char **az, const char *key)
{
  az[0] = 0;
  return strcmp (az[0], key);
}
