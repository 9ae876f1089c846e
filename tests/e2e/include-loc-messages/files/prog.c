/* Messages about the headers below stand at their #include lines. */
int before;
#include <unistd.h>
  #  include <fcntl.h>
#include \
  <sys/stat.h>
#include <varargs.h>
#include "inc/outer.h"
int after;
