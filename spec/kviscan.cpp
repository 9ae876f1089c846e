/*
** kviscan.cpp: the interface-language scanner.
**
** Set-up only, until the specification front end is written: no token is
** read, so every table stays empty and the character classes are those
** of an empty init file (every byte is an ordinary character).
*/
#include "basic.h"
#include "kviscan.h"

static tsource s_input = NULL;
static bool s_reportEol = false;

void KVISynTableInit(void) {}
void KVISynTableReset(void) {}
void KVISynTableCleanup(void) {}
void KVITokenTableReset(void) {}
void KVITokenTableCleanup(void) {}

void KVIScanLineInit(void) {}
void KVIScanLineReset(void) {}
void KVIScanLineCleanup(void) {}
void KVIScanInit(void) {}
void KVIScanCleanup(void) {}

void KVIScanReset(tsource source) {
  s_input = source;
}

void KVIReportEolTokens(bool on) {
  s_reportEol = on;
}

int KVIScanCharClass(char c) {
  (void)c;
  return 0;
}

void kviinit_init(void) {}
void kviinit_reset(void) {}
void kviinit_cleanup(void) {}
void KVIProcessInitFile(void) {}
