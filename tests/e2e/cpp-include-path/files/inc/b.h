#define B_SEEN
