/* Declares hsq beside a squaring macro that evaluates its argument twice. */
int hsq (int a);
#define hsq(a) ((a) * (a))
