/* Defines a single int that other files can link to. */
int x;
