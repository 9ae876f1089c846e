/* Writes two diagonal cells of the caller's matrix; the other seven keep their values. */
void mat (int m[3][3]) { m[0][0] = 1; m[1][1] = 2; }
