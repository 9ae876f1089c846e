/* main passes on the result of f, which is declared with empty parentheses. */
int f();
int main(void) { return f(); }
