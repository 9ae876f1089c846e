/* The garvek program: everything happens in the main program's run. */
#include "llmain.h"

int main(int argc, char **argv) {
  return llmain_main(argc, argv);
}
