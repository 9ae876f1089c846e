/* Defines a global char that starts at zero, and two functions that do nothing with their
   argument. */
char alt;
void ff (char c) { }
void fg (double c) { }
