#ifndef INNER
#error inner header needs INNER
#endif
