/* Keeps a global counter that starts at zero and that reset sets back to zero. */
int count;
void reset (void) { count = 0; }
