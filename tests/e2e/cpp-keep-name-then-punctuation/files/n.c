/* Kept definitions whose body follows the name with no blank: the name
   is the identifier, the rest is the body. */
#define VERSION"1.0"
#define NEG-1
#define m.x(b

const char *version (void) { return VERSION; }
int neg (void) { return NEG; }
