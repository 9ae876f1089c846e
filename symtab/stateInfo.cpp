/*
** stateInfo.cpp: where a state of a storage reference was last set.
*/
#include "basic.h"
#include "stateInfo.h"
#include "fileloc.h"

// Makes and updates records that pair a location with an optional reference. New records are built
// here, where the location is copied and the reference starts null. Updates reuse a record in
// place, but make one when given null, and one of them can free it, so callers must store what is
// returned.
stateInfo stateInfo_makeLoc(fileloc loc) {
  stateInfo info = dnew(struct s_stateInfo);
  info->loc = fileloc_copy(loc);
  info->ref = nullptr;
  return info;
}

stateInfo stateInfo_makeRef(sRef ref, fileloc loc) {
  stateInfo info = stateInfo_makeLoc(loc);
  info->ref = ref;
  return info;
}

stateInfo stateInfo_updateLoc(stateInfo info, fileloc loc) {
  if (info == nullptr) return stateInfo_makeLoc(loc);
  info->loc = fileloc_update(info->loc, loc);
  // A reference kept from the earlier state would otherwise be paired with the new location.
  info->ref = nullptr;
  return info;
}

stateInfo stateInfo_updateRef(stateInfo info, sRef ref, fileloc loc) {
  if (info == nullptr) return stateInfo_makeRef(ref, loc);
  info->loc = fileloc_update(info->loc, loc);
  info->ref = ref;
  return info;
}

stateInfo stateInfo_copy(stateInfo info) {
  if (info == nullptr) return nullptr;
  return stateInfo_makeRef(info->ref, info->loc);
}

stateInfo stateInfo_update(stateInfo old, stateInfo newinfo) {
  if (old == nullptr) return stateInfo_copy(newinfo);
  if (newinfo == nullptr) {
    stateInfo_free(old);
    return nullptr;
  }
  old->loc = fileloc_update(old->loc, newinfo->loc);
  old->ref = newinfo->ref;
  return old;
}

void stateInfo_free(stateInfo info) {
  if (info != nullptr) {
    fileloc_free(info->loc);
    sfree(info);
  }
}

bool stateInfo_hasLoc(stateInfo info) {
  return info != nullptr && fileloc_isDefined(info->loc);
}
