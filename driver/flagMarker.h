/*
** flagMarker.h: markers left by stylized comments.
**
** Each comment that sets a flag locally, opens or closes an ignore region,
** or opens a counted region on one line becomes a marker in the run's
** marker list; the list answers whether a message is suppressed at a
** location and checks the counted regions at the end of the run.
*/
#ifndef GARVEK_FLAGMARKER_H
#define GARVEK_FLAGMARKER_H

#include "basic.h"
#include "ynm.h"
#include "glist.h"

typedef enum {
  FMK_LOCALSET = 0,    /* a flag set by a comment */
  FMK_IGNOREON = 1,    /* an ignore region starts */
  FMK_IGNORECOUNT = 2, /* a region that must suppress a given number of errors */
  FMK_IGNOREOFF = 3,   /* the current region ends */
  FMK_SUPPRESS = 4     /* a message that a count region suppressed */
} flagMarkerKind;

struct s_flagMarker {
  unsigned char kind;  /* flagMarkerKind */
  short code;          /* flag; -1 for regions; -2 for region-only suppressions */
  int info;            /* ynm of a local setting, or the expected count */
  fileloc loc;         /* owned copy */
};

/* Constructors copy loc. */
flagMarker flagMarker_createLocalSet(flagcode code, ynm set, fileloc loc);
flagMarker flagMarker_createIgnoreOn(fileloc loc);
flagMarker flagMarker_createIgnoreCount(int count, fileloc loc);
flagMarker flagMarker_createIgnoreOff(fileloc loc);
flagMarker flagMarker_createSuppress(flagcode code, fileloc loc);
void flagMarker_free(flagMarker m);

ynm flagMarker_getSet(flagMarker m);
flagcode flagMarker_getCode(flagMarker m);
int flagMarker_getCount(flagMarker m);
fileloc flagMarker_getLoc(flagMarker m); /* borrowed */
bool flagMarker_isLocalSet(flagMarker m);
bool flagMarker_isSuppress(flagMarker m);
bool flagMarker_isIgnoreOn(flagMarker m);
bool flagMarker_isIgnoreOff(flagMarker m);
bool flagMarker_isIgnoreCount(flagMarker m);
/* m lies after loc in the same file. */
bool flagMarker_isAfter(flagMarker m, fileloc loc);
bool flagMarker_sameFile(flagMarker m, fileloc loc);
/* New text. */
cstring flagMarker_unparse(flagMarker m);

struct s_flagMarkerList : gList<flagMarker> {};

flagMarkerList flagMarkerList_new(void);
void flagMarkerList_free(flagMarkerList s);
int flagMarkerList_size(flagMarkerList s);
/* Takes m over (it is freed when refused). */
void flagMarkerList_add(flagMarkerList s, flagMarker m);
int flagMarkerList_lastBeforeLoc(flagMarkerList s, fileloc loc);
bool flagMarkerList_suppressError(flagMarkerList s, fileloc loc);
/* Whether an ignore or count region covers loc; nothing is counted. */
bool flagMarkerList_inRegion(flagMarkerList s, fileloc loc);
/* What the local settings before loc say of the flag: yes when they turn
** it off, no when on, maybe when they leave it to the global setting. */
ynm flagMarkerList_localSetting(flagMarkerList s, flagcode code, fileloc loc);
/* globalOff: the flag is off where no local setting decides.  A count
** region counts the message only when the flag is on at loc (a message
** whose flag is off there would not be reported). */
ynm flagMarkerList_suppressFlag(flagMarkerList s, flagcode code, fileloc loc, bool globalOff = false);
void flagMarkerList_insertAfter(flagMarkerList s, int index, flagMarker m);
void flagMarkerList_checkSuppressCounts(flagMarkerList s);
/* New text. */
cstring flagMarkerList_unparse(flagMarkerList s);

#endif
