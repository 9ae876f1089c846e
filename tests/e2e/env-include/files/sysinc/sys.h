/* Gives the including file one int; without an initializer it is a tentative definition, which C
   lets a unit repeat. */
int s;
