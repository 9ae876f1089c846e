/* Shares a colour type whose values are 0, 1 and 4, a size, and a function returning a colour. */
enum color { RED, GREEN, BLUE = 4 };

extern int palette_size;
extern enum color palette_first (void);
