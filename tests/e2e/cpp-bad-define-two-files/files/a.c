/* Initialises a from OK, which is not defined here and so has to come from outside as a macro. */
int a = OK;
