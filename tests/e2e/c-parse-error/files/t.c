/* Holds one file-scope declaration, for the int x. */
int x = ;
