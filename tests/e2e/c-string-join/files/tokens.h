/* One entry per token: DEF (code, spelling). */
DEF(T_AND, "and")
#ifdef WITH_GOTO
DEF(T_GOTO, "goto")
#endif
#if EXTRA_TOKENS
DEF(T_X1, "x1")
DEF(T_X2, "x2")
DEF(T_X3, "x3")
DEF(T_X4, "x4")
DEF(T_X5, "x5")
DEF(T_X6, "x6")
DEF(T_X7, "x7")
#endif
DEF(T_WHILE,
    "while")
DEF(T_EOS, EMPTY "<eof>" EMPTY)
