/* Declares truth as an enumeration in which no is 0 and yes is 1. */
typedef enum { no, yes } truth;
