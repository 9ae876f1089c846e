/* The macro's body makes checktab an unrecognized variable of the file;
** the static function declared in t's body turns that entry into a
** function while the body's references are being made. */
#define n checktab;
int t(void){static void checktab(int);return 0;}
