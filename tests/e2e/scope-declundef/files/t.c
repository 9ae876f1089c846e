/* Declares f with an empty parameter list marked void, so a call with arguments is rejected. */
int f(void);
