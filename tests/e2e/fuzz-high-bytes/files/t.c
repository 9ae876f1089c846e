/* Bytes above 127 in code, in a string and in a character constant. */
char *s = "cafÃ© ÿ";
char c = 'é';
int n €= 1;
int m = 2ÿ;
