/* Adds what store_peek gives for the slot and for 0. */
int user_total (int *slot)
{
  return store_peek (slot) + store_peek (0);
}
