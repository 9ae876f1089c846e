/* Defines a global counter that starts at zero. */
int counter;
