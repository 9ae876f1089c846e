/* A slot is overwritten while the total accumulates: putting 2 and then 3 leaves 3 but adds 5. */
int store_total = 0;

void store_put (int *slot, int value)
{
  *slot = value;
  store_total = store_total + value;
}

int store_peek (int *slot)
{
  return *slot;
}
