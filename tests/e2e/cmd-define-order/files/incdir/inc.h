/* Supplies the declaration of y to the source that includes it. */
int y;
