/* Defines the global int x10, zero until something assigns it. */
int x10;
