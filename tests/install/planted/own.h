/* Holds the value 42 that own_value in own.c returns. */
#define OWN_VALUE 42
