/* Initialises in_b from LEVEL, which the includer must define first; when reached through a.h the
   value is 1. */
int in_b = LEVEL;
