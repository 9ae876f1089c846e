/* f raises and g lowers one shared counter, which can go below zero. */
int count;

void f (void)
{
  count++;
}

void g (void)
{
  count--;
}
