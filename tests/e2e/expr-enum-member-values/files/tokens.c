/* A scanner's token kinds and a file's mode bits: enum members are int
** constants with the values C gives them. */
enum token_kind { TK_EOF, TK_NUMBER, TK_STRING, TK_IDENT };
enum mode_bits {
  M_READ = 1 << 0,
  M_WRITE = 1 << 1,
  M_EXEC = M_WRITE << 1,
  M_ALL = M_READ | M_WRITE | M_EXEC,
  M_NEXT
};
enum colour { RED, GREEN = 4, BLUE };
enum bias { BIAS_LOW = -2, BIAS_MID, BIAS_ZERO, BIAS_HIGH = 'a' };
#define SLOTS 3

int token_slot (void) { return TK_IDENT << 2; }
int token_slot_paren (void) { return (TK_STRING) << 2; }
int colour_slot (void) { return BLUE << 1; }
int macro_slot (void) { return SLOTS << 1; }
int next_slot (void) { return M_NEXT << 1; }
int high_bias (void) { return BIAS_HIGH << 1; }
int zero_bias (void) { return BIAS_ZERO << 1; }

unsigned int writable (unsigned int mode) { return mode & M_WRITE; }
unsigned int any_mode (unsigned int mode) { return mode & M_ALL; }
unsigned int exec_up (unsigned int mode) { return mode | (M_EXEC << 1); }

/* A negative member is still a negative value. */
int low_bias (void) { return BIAS_LOW << 1; }
int mid_bias (void) { return BIAS_MID << 1; }
unsigned int low_mask (unsigned int mode) { return mode & BIAS_LOW; }
