/*
 * Closes descriptor 3 and exits with 0 whatever close reports.
 */
#include <unistd.h>
int main(void) { close(3); return 0; }
