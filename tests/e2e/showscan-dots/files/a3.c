/* Defines the global int x3, zero until something assigns it. */
int x3;
