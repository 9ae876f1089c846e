/* Gives the prototype of h, so calls are checked for one int argument. */
int h(int x);
