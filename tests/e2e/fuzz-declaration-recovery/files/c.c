/* An initializer broken after an enum definition. */
enum e { E1, E2 = 3 } ev = E1 +;
