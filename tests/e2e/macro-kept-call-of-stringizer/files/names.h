/* Turns arguments into string literals after expanding them, so QUOTE (LIMIT) gives "16". */
#define SPELL(x) QUOTE(x)
#define QUOTE(x) QUOTE_(x)
#define QUOTE_(x) #x
#define LIMIT 16
#define twice(n) ((n) * 2)
