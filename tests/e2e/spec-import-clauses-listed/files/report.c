/* Puts 1 into the caller's slot, then returns the slot plus the total that the put has just
   raised. */
int report_sum (int *acc)
{
  store_put (acc, 1);
  return store_peek (acc) + store_total;
}

void report_reset (void)
{
  store_total = 0;
}
