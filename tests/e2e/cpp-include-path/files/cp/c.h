#define C_SEEN
