/* Declares flag as a typedef for an untagged struct holding one int. */
typedef struct { int v; } flag;
