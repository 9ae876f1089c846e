#include "count.h"

int hits;
int misses;

/* Lists hits and says it modifies it, but touches neither global. */
void count_reset (void)
{
}

void count_flush (void)
{
}
