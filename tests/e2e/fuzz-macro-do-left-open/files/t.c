/* Kept definitions whose bodies leave a do statement open: each gives
   its own message, and the rest of the file is checked as usual. */
#define BEGIN do {
#define END } while (0)
#define NESTED do { do { if (1) {
#define INSWITCH switch (1) { case 1: do {

int twice(int y) { return y + y; }

int unset(void)
{
  int u;
  return u;
}

int last(int x)
{
  do { x++; } while (x < 3);
  return x;
}
