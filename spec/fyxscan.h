/*
** fyxscan.h: the scanner of the trait language, its token and synonym
** tables and its init file.
*/
#ifndef GARVEK_FYXSCAN_H
#define GARVEK_FYXSCAN_H

#include "basic.h"

void FYXSynTableInit(void);
void FYXSynTableReset(void);
void FYXSynTableCleanup(void);
void FYXTokenTableReset(void);
void FYXTokenTableCleanup(void);

void FYXScanLineInit(void);
void FYXScanLineReset(void);
void FYXScanLineCleanup(void);
void FYXScanInit(void);
void FYXScanCleanup(void);
void FYXScanReset(tsource source);

void fyxinit_init(void);
/* Parses the whole init file. */
void FYXProcessInitFile(tsource source, bool flag);

#endif
