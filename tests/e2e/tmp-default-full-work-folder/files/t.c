/* Checked in a folder with no room left and no TMP, TEMP or TMPDIR: its
** preprocessed copy, the file of the header's macros (+allmacros) and the
** trait checker's input and listing all go to the host's temporary
** folder, so the run is whole and leaves nothing here. */
#include "h.h"

int x = TWICE (1);

int main (void)
{
  return x;
}
