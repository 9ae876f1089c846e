/* A cast of a size broken before its end. */
static const unsigned long w = (unsigned long) (sizeof (int [3]) +;
