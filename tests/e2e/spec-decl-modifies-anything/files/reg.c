/* Zeroes caller-owned slots along with a global count; reg_reset covers n slots, reg_clear just
   the first. */
int reg_count;

void reg_reset (int *slots, int n)
{
  int i;
  for (i = 0; i < n; i++)
    {
      slots[i] = 0;
    }
  reg_count = 0;
}

void reg_clear (int *slots)
{
  slots[0] = 0;
  reg_count = 0;
}
