/* Both functions have empty bodies, so calling either changes nothing. */
void chk (void) { }
void chk2 (void) { }
