/* Undeclared names in a row in a kept body that does not parse: the
** second is met after the first one's entry was made. */
/*@constant int C;@*/
#define C x y y
