int x;
"
/* c */
int y; // the rest of the file has no closing quote
/*@unused@*/ static int z;
