/* With no initializer, this file-scope int starts at zero. */
int x;
