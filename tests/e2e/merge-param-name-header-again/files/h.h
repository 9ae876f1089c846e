/* Declares f, naming its two int parameters count and size. */
extern int f(int count, int size);
