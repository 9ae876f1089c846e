/* Defines an int with external linkage, zero at program start. */
int shared_counter;
