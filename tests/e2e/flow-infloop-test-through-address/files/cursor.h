/* Takes the cursor by address, so a step can change the caller's int. */
extern int cursor_step (int *cursor);
