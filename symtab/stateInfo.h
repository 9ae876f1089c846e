/*
** stateInfo.h: where a state of a storage reference was last set.
**
** A location (an owned copy) and, for alias kinds, the reference through
** which the state came (borrowed).  Owned by its reference.
*/
#ifndef GARVEK_STATEINFO_H
#define GARVEK_STATEINFO_H

#include "basic.h"

struct s_stateInfo {
  fileloc loc;  /* owned, may be NULL */
  sRef ref;     /* borrowed, may be NULL */
};

stateInfo stateInfo_makeLoc(fileloc loc);
stateInfo stateInfo_makeRef(sRef ref, fileloc loc);
/* NULL info: a new record; else the location is overwritten and the
** reference cleared (updateLoc) or recorded (updateRef).  Returns info. */
stateInfo stateInfo_updateLoc(stateInfo info, fileloc loc);
stateInfo stateInfo_updateRef(stateInfo info, sRef ref, fileloc loc);
stateInfo stateInfo_copy(stateInfo info);
/* old NULL: a copy of new; new NULL: old freed and NULL; else old takes
** new's location and reference. */
stateInfo stateInfo_update(stateInfo old, stateInfo newinfo);
void stateInfo_free(stateInfo info);

inline bool stateInfo_isDefined(stateInfo info) { return info != nullptr; }
/* The location (borrowed), or NULL. */
inline fileloc stateInfo_getLoc(stateInfo info) { return info == nullptr ? nullptr : info->loc; }
bool stateInfo_hasLoc(stateInfo info);

#endif
