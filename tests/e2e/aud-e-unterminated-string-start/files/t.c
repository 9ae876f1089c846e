char *a = "one
two";
int n;
char *b = "three;
