/* A hexadecimal or octal literal too large for int is unsigned int, as
** in C: a table of such words is no type mismatch. */
typedef unsigned int crc_t;
static const crc_t table[4] = { 0x00000000, 0x77073096, 0xee0e612c, 037777777777 };
static unsigned int mask = 0xffffffff;

/* One that fits in int is still int, and a large decimal one is long. */
unsigned char small = 0x7f;
int big = 3000000000;

crc_t word(int i) { return table[i] ^ mask; }
