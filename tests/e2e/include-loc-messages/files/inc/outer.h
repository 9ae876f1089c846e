/* outer */
#include "middle.h"
int outer;
