/* Includes itself until the reader has no room left. */
#include "self.h"
