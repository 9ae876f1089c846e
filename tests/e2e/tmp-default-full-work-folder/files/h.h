/* The parentheses keep an argument whole: TWICE(1 + 2) is ((1 + 2) * 2), which is 6. */
#define TWICE(n) ((n) * 2)
