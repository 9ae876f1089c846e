/* Characters C does not have, each reported at its own column. */
int a @;
int b = 1 ` + 2;
int c = 2 # ;
int d = 3 #word;
