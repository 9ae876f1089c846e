/* Defines the global int x9, zero until something assigns it. */
int x9;
