/*
** cscanner.cpp: the C scanner.
**
** Only the scanner's input is kept for now; the tokenizer, stylized
** comments and macro bodies are completed with the C front end.
*/
#include "basic.h"
#include "cscanner.h"

FILE *yyin = NULL;

void cscanner_restart(FILE *file) {
  yyin = file;
}
