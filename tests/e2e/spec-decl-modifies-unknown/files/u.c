/* h stores through p before it sets the globals, so if p points to n, n still ends as 2. */
int n;
int m;
void h (int *p) { *p = 1; n = 2; m = 3; }
