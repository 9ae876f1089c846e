/* Initialises a from OK, which is not defined here and so must be supplied from outside as a
   macro. */
int a = OK;
