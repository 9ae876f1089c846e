/* Defines int globals, four starting with g and then varying in case, one named x. */
int g;
int gA;
int gAB;
int gAb;
int x;
