/* The string is closed nowhere: the preprocessor reads the rest of the
** file as its text, so the lines after it are no directives. */
char *s = "open;
#define M 1
  # if M
int n = M;
