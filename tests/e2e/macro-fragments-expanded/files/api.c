/*
 * api_walk reports a name only while depth is below the limit.
 */
#include "api.h"

/* Expands to 64 *(1 << 10), which is 65536. */
static const int api_limit = 64 KB;

void api_walk (API_STATE_ARGS, const char *name)
{
  API_LOG (2, "walk %s at %d", name, depth);
  if (depth < api_limit) {
    (void) api_report (S, "%s", name);
  }
}
