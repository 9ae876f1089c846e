/* Defines the global int x6, zero until something assigns it. */
int x6;
