/* Defines a global int, which starts at zero because its storage is static. */
int g;
