/* Defines two int globals; new is an ordinary identifier in C, a keyword in C++. */
int new;
int delete_me;
