/*
** kviscan.h: the scanner of the interface language, its token and synonym
** tables and its init file.
*/
#ifndef GARVEK_KVISCAN_H
#define GARVEK_KVISCAN_H

#include "basic.h"

void KVISynTableInit(void);
void KVISynTableReset(void);
void KVISynTableCleanup(void);
void KVITokenTableReset(void);
void KVITokenTableCleanup(void);

void KVIScanLineInit(void);
void KVIScanLineReset(void);
void KVIScanLineCleanup(void);
void KVIScanInit(void);
void KVIScanCleanup(void);
/* Makes the source the scanner's input (line 1, buffer empty). */
void KVIScanReset(tsource source);
/* Whether end-of-line tokens are passed on. */
void KVIReportEolTokens(bool on);
/* The character class of the byte c (6: a single-character token). */
int KVIScanCharClass(char c);

void kviinit_init(void);
void kviinit_reset(void);
void kviinit_cleanup(void);
/* Parses the whole init file (the scanner's input). */
void KVIProcessInitFile(void);

#endif
