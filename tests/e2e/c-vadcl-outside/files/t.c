/* Places va_dcl at file scope ahead of a main that returns 0. */
va_dcl
int main(void) { return 0; }
