/*
** fyxscan.cpp: the trait-language scanner.
**
** Set-up only, until the specification front end is written.
*/
#include "basic.h"
#include "fyxscan.h"

static tsource s_input = NULL;

void FYXSynTableInit(void) {}
void FYXSynTableReset(void) {}
void FYXSynTableCleanup(void) {}
void FYXTokenTableReset(void) {}
void FYXTokenTableCleanup(void) {}

void FYXScanLineInit(void) {}
void FYXScanLineReset(void) {}
void FYXScanLineCleanup(void) {}
void FYXScanInit(void) {}
void FYXScanCleanup(void) {}

void FYXScanReset(tsource source) {
  s_input = source;
}

void fyxinit_init(void) {}

void FYXProcessInitFile(tsource source, bool flag) {
  (void)source;
  (void)flag;
}
