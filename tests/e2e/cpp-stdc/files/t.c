/*
 * Stops translation unless __STDC__ is 1; an undefined name counts as 0 in #if, so it ends in the
 * error as well.
 */
#if __STDC__ != 1
#error not standard C
#endif
int main(void) { return 0; }
