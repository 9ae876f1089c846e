/* Gives a source file that includes it a global int y, starting at zero. */
int y;
