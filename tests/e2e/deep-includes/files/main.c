/*
 * Includes a header that includes itself, so the reader's limit on nesting is met before x is
 * declared.
 */
#include "self.h"
int x;
