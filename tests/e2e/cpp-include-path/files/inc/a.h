#define A_SEEN
