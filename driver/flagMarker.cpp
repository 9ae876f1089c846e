/*
** flagMarker.cpp: markers left by stylized comments and the run's list of
** them.
**
** The scanner adds markers in source order, file after file.  A message
** about to be reported asks the list whether a marker before its location
** suppresses it; a counted region records every message it suppressed as
** a suppress marker right after it, so that the counts can be checked at
** the end of the run.
*/
#include "basic.h"
#include "flagMarker.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "flags.h"
#include "llerror.h"

#include <string>

namespace {

// Keeps tagged marker records in one list in source order and answers suppression questions by
// walking that list backwards, starting with the marker nearest to a location. Additions are
// checked against a count region just before them, because the queries expect no settings or
// nested regions inside one. A counted suppression splices a new marker in directly behind the
// region's opening marker, so a query can change the list. A final forward walk compares those
// markers with the expected counts and therefore belongs after the last query. The list owns its
// markers, and a marker owns its copy of the location.
const int FLAGMARKERLIST_BASESIZE = 4;

// Kind and code are narrowed to the small fields of the record, so a flag code has to fit in a
// short. The meaning of info depends on the kind: a ynm cast to int for a local setting, the
// expected number for a count region, 0 otherwise. The caller owns the result.
flagMarker flagMarker_make(flagMarkerKind kind, flagcode code, int info, fileloc loc) {
  flagMarker m = dnew(struct s_flagMarker);
  m->kind = (unsigned char)kind;
  m->code = (short)code;
  m->info = info;
  m->loc = fileloc_copy(loc);
  return m;
}

const char *ynm_sign(ynm x) {
  switch (x) {
  case NO: return "-";
  case YES: return "+";
  default: return "=";
  }
}

/* Refuses m inside a count region starting at region: local settings and
** nested ignore regions are reported, everything else is dropped quietly. */
void flagMarkerList_refuse(flagMarker m, flagMarker region) {
  if (flagMarker_isLocalSet(m)) {
    // The follow-up message naming the start of the region depends on the result of
    // llerror_forceError, so it does not appear without the message it explains.
    if (llerror_forceError(FLG_WARNFLAGS, cstring_copy("Cannot set flag inside ignore count region."),
                           m->loc)) {
      llerror_locMsg(cstring_copy("Ignore count region starts"), region->loc);
    }
  } else if (flagMarker_isIgnoreOn(m)) {
    if (llerror_forceError(FLG_WARNFLAGS, cstring_copy("Cannot nest ignore regions."), m->loc)) {
      llerror_locMsg(cstring_copy("Previous ignore region starts"), region->loc);
    }
  }
  // m never entered the list, so it ends here. The free has to come after the messages above,
  // which still read m->loc.
  flagMarker_free(m);
}

} // namespace

flagMarker flagMarker_createLocalSet(flagcode code, ynm set, fileloc loc) {
  return flagMarker_make(FMK_LOCALSET, code, (int)set, loc);
}

flagMarker flagMarker_createIgnoreOn(fileloc loc) {
  return flagMarker_make(FMK_IGNOREON, INVALID_FLAG, 0, loc);
}

flagMarker flagMarker_createIgnoreCount(int count, fileloc loc) {
  return flagMarker_make(FMK_IGNORECOUNT, INVALID_FLAG, count, loc);
}

flagMarker flagMarker_createIgnoreOff(fileloc loc) {
  return flagMarker_make(FMK_IGNOREOFF, INVALID_FLAG, 0, loc);
}

// The code is -2 when the caller knows that a region covers the message but not which flag the
// message belongs to.
flagMarker flagMarker_createSuppress(flagcode code, fileloc loc) {
  return flagMarker_make(FMK_SUPPRESS, code, 0, loc);
}

void flagMarker_free(flagMarker m) {
  if (m != NULL) {
    fileloc_free(m->loc);
    sfree(m);
  }
}

ynm flagMarker_getSet(flagMarker m) {
  // A missing marker reads as MAYBE, the same answer as a setting that leaves the flag to its
  // global value.
  if (m == NULL) return MAYBE;
  llassert(m->kind == FMK_LOCALSET);
  return (ynm)m->info;
}

flagcode flagMarker_getCode(flagMarker m) {
  if (m == NULL) return INVALID_FLAG;
  // Region markers carry no flag, so asking one of them for its code is a caller error.
  llassert(m->kind == FMK_LOCALSET || m->kind == FMK_SUPPRESS);
  return (flagcode)m->code;
}

int flagMarker_getCount(flagMarker m) {
  if (m == NULL) return -1;
  llassert(m->kind == FMK_IGNORECOUNT);
  return m->info;
}

fileloc flagMarker_getLoc(flagMarker m) { return m == NULL ? NULL : m->loc; }

bool flagMarker_isLocalSet(flagMarker m) { return m != NULL && m->kind == FMK_LOCALSET; }
bool flagMarker_isSuppress(flagMarker m) { return m != NULL && m->kind == FMK_SUPPRESS; }
bool flagMarker_isIgnoreOn(flagMarker m) { return m != NULL && m->kind == FMK_IGNOREON; }
bool flagMarker_isIgnoreOff(flagMarker m) { return m != NULL && m->kind == FMK_IGNOREOFF; }
bool flagMarker_isIgnoreCount(flagMarker m) { return m != NULL && m->kind == FMK_IGNORECOUNT; }

bool flagMarker_isAfter(flagMarker m, fileloc loc) {
  if (m == NULL) return false;
  return !fileloc_notBefore(m->loc, loc);
}

bool flagMarker_sameFile(flagMarker m, fileloc loc) {
  if (m == NULL) return false;
  return fileloc_sameModule(m->loc, loc);
}

cstring flagMarker_unparse(flagMarker m) {
  if (m == NULL) return cstring_copy("<undefined>");
  switch (m->kind) {
  case FMK_LOCALSET:
    return message("%q: %s%s", fileloc_unparse(m->loc), ynm_sign((ynm)m->info),
                   flagcode_unparse(m->code));
  case FMK_IGNOREON:
    return message("%q: ignore on", fileloc_unparse(m->loc));
  case FMK_IGNORECOUNT:
    return message("%q: ignore count %d", fileloc_unparse(m->loc), m->info);
  case FMK_IGNOREOFF:
    return message("%q: ignore off", fileloc_unparse(m->loc));
  case FMK_SUPPRESS:
    // The negative code of a region-only suppression is caught here; flagcode_unparse would print
    // it as an invalid flag.
    return message("%q: suppress %s", fileloc_unparse(m->loc),
                   m->code >= 0 ? flagcode_unparse(m->code) : "<region>");
  default:
    llbug(message("%s:%d: llassert failed: FALSE: %s", __FILE__, __LINE__, "Bad branch taken!"));
    return cstring_copy("<error>");
  }
}

/* ------------------------------------------------------------------ */

flagMarkerList flagMarkerList_new(void) {
  return gList_create<struct s_flagMarkerList>(FLAGMARKERLIST_BASESIZE);
}

void flagMarkerList_free(flagMarkerList s) {
  if (s == NULL) return;
  // The markers go first, since releasing the list record gives up the array that leads to them.
  for (int i = 0; i < s->nelements; i++) flagMarker_free(s->elements[i]);
  gList_free(s);
}

int flagMarkerList_size(flagMarkerList s) { return gList_size(s); }

void flagMarkerList_add(flagMarkerList s, flagMarker m) {
  if (m == NULL) return;
  // Ownership of m passes in on every path, so without a list to hold it the marker is freed here
  // and the caller need not check.
  if (s == NULL) {
    flagMarker_free(m);
    return;
  }
  if (s->nelements >= 2) {
    flagMarker last = s->elements[s->nelements - 1];
    if (flagMarker_isIgnoreCount(last)) {
      // While a count region is the last entry, the only marker accepted is the one that closes
      // it. This keeps settings out of the region, which lets flagMarkerList_suppressFlag look for
      // them before the region's start.
      if (!flagMarker_isIgnoreOff(m)) {
        flagMarkerList_refuse(m, last);
        return;
      }
    } else if (flagMarker_isIgnoreOff(last)) {
      flagMarker region = s->elements[s->nelements - 2];
      /* The count region of a line closes at the start of the next line,
      ** so markers later on that line still fall inside it. */
      if (flagMarker_isIgnoreCount(region) && fileloc_sameFile(m->loc, last->loc) &&
          !flagMarker_isAfter(m, last->loc)) {
        flagMarkerList_refuse(m, region);
        return;
      }
    }
  }
  gList_append(s, m, FLAGMARKERLIST_BASESIZE);
}

int flagMarkerList_lastBeforeLoc(flagMarkerList s, fileloc loc) {
  // The scan runs from the end so that the first match is the latest one. Markers of other files
  // are skipped and do not stop it, so a location in a file scanned earlier still finds its own
  // markers. The result is -1 when none fits.
  for (int i = flagMarkerList_size(s) - 1; i >= 0; i--) {
    flagMarker m = s->elements[i];
    if (fileloc_sameFile(m->loc, loc) && !flagMarker_isAfter(m, loc)) return i;
  }
  return -1;
}

void flagMarkerList_insertAfter(flagMarkerList s, int index, flagMarker m) {
  // As in flagMarkerList_add, m is taken over even when it cannot be placed, so the early exits
  // free it.
  if (s == NULL || m == NULL) {
    flagMarker_free(m);
    return;
  }
  llassert(index >= 0 && (index + 1 < s->nelements));
  if (index < 0 || index >= s->nelements) {
    flagMarker_free(m);
    return;
  }
  if (index + 1 < s->nelements) {
    fileloc beforeloc = s->elements[index]->loc;
    fileloc afterloc = s->elements[index + 1]->loc;
    fileloc loc = m->loc;
    llassert(fileloc_sameFile(beforeloc, loc));
    llassert(fileloc_sameFile(afterloc, loc));
  }
  // Room has to be made before the shift, whose first step writes to elements[nelements], one past
  // the last used slot.
  if (s->nspace <= 0) gList_grow(s, FLAGMARKERLIST_BASESIZE);
  // The shift runs from the end down so that no entry is overwritten before it has moved.
  // Inserting after index 1 in a list of 4 moves entry 3 to 4 and entry 2 to 3, and m then goes
  // into slot 2.
  for (int j = s->nelements; j > index + 1; j--) s->elements[j] = s->elements[j - 1];
  s->elements[index + 1] = m;
  s->nelements++;
  s->nspace--;
}

/* With count, a count region covering loc counts the message. */
static bool flagMarkerList_regionAt(flagMarkerList s, fileloc loc, bool count) {
  // Locations in libraries and system files are not treated as covered by a region, whatever
  // markers precede them.
  if (s == NULL || fileloc_isLibOrSystem(loc)) return false;
  for (int i = flagMarkerList_lastBeforeLoc(s, loc); i >= 0; i--) {
    flagMarker current = s->elements[i];
    if (!flagMarker_sameFile(current, loc)) break;
    if (flagMarker_isIgnoreOff(current)) {
      // The nearest region marker is a closing one, so regions opened further back have ended and
      // cannot cover loc.
      return false;
    } else if (flagMarker_isIgnoreOn(current)) {
      return true;
    } else if (flagMarker_isIgnoreCount(current)) {
      // No flag is known at this point, hence the code -2. The walk ends right after the
      // insertion, so the shifted indexes do no harm.
      if (count) flagMarkerList_insertAfter(s, i, flagMarker_createSuppress(-2, loc));
      return true;
    } else {
      llassert(flagMarker_isLocalSet(current) || flagMarker_isSuppress(current));
    }
  }
  return false;
}

// Counting is a side effect of asking: two calls for one message inside a count region record two
// suppressions. Use flagMarkerList_inRegion for a plain question.
bool flagMarkerList_suppressError(flagMarkerList s, fileloc loc) { return flagMarkerList_regionAt(s, loc, true); }

bool flagMarkerList_inRegion(flagMarkerList s, fileloc loc) { return flagMarkerList_regionAt(s, loc, false); }

/* What the local settings from marker i back say of the flag at loc, as
** the search below reads them: yes when they turn it off, no when on,
** maybe when they leave it to the global setting. */
static ynm flagMarkerList_settingBefore(flagMarkerList s, int i, flagcode code, fileloc loc, bool islib) {
  bool isNamesFlag = flagcode_isNamesFlag(code);
  bool flagSeen = false;
  bool nameChecksSeen = false;
  ynm answer = MAYBE;
  for (; i >= 0; i--) {
    flagMarker current = s->elements[i];
    // For a library location there is no stop at a file change, so settings from the whole list up
    // to i are considered.
    if (!islib && !flagMarker_sameFile(current, loc)) break;
    if (!flagMarker_isLocalSet(current)) continue;
    flagcode mcode = flagMarker_getCode(current);
    if (!flagSeen && mcode == code) {
      ynm set = flagMarker_getSet(current);
      // Off wins at once. For a names flag this holds for either of its two settings, so no
      // further search can change the answer.
      if (set == NO) return YES;
      answer = (set == YES) ? NO : MAYBE;
      flagSeen = true;
    }
    if (mcode == FLG_NAMECHECKS && isNamesFlag && !nameChecksSeen) {
      ynm set = flagMarker_getSet(current);
      if (set == NO) return YES;
      answer = (set == YES) ? NO : MAYBE;
      nameChecksSeen = true;
    }
    // Older settings of the same flag are overridden by the one already seen, so the walk can
    // stop: after one hit for an ordinary flag, after both for a names flag.
    if (flagSeen && (nameChecksSeen || !isNamesFlag)) break;
  }
  return answer;
}

ynm flagMarkerList_localSetting(flagMarkerList s, flagcode code, fileloc loc) {
  if (s == NULL) return MAYBE;
  bool islib = fileloc_isLibOrSystem(loc);
  int i = islib ? s->nelements - 1 : flagMarkerList_lastBeforeLoc(s, loc);
  return i < 0 ? MAYBE : flagMarkerList_settingBefore(s, i, code, loc, islib);
}

ynm flagMarkerList_suppressFlag(flagMarkerList s, flagcode code, fileloc loc, bool globalOff) {
  if (s == NULL) return MAYBE;
  bool islib = fileloc_isLibOrSystem(loc);
  // A library location has no useful position among the markers, so the search starts at the end
  // of the list.
  int i = islib ? s->nelements - 1 : flagMarkerList_lastBeforeLoc(s, loc);
  if (i < 0) return MAYBE;

  bool isNamesFlag = flagcode_isNamesFlag(code);
  bool ignoreOff = false;    /* a region was closed after this point */
  bool flagSeen = false;     /* the flag's own latest setting was seen */
  bool nameChecksSeen = false;
  ynm answer = MAYBE;

  for (; i >= 0; i--) {
    flagMarker current = s->elements[i];
    if (!islib && !flagMarker_sameFile(current, loc)) break;

    if (flagMarker_isIgnoreOff(current)) {
      // Once set, this stays set for the rest of the walk: regions opened earlier are taken as
      // closed, and from here on only local settings can decide.
      ignoreOff = true;
    } else if (flagMarker_isIgnoreOn(current)) {
      if (!ignoreOff) return YES;
    } else if (flagMarker_isIgnoreCount(current)) {
      if (!ignoreOff) {
        // The search starts before the region marker because settings are refused inside a count
        // region.
        ynm set = flagMarkerList_settingBefore(s, i - 1, code, loc, islib);
        bool off = set == YES || (set == MAYBE && globalOff);
        // The message is suppressed either way, but it counts only if it would have been reported.
        // With no local setting and globalOff true, off is true, no marker is added and the
        // region's count stays unchanged.
        if (!off) flagMarkerList_insertAfter(s, i, flagMarker_createSuppress(code, loc));
        return YES;
      }
    } else if (flagMarker_isLocalSet(current)) {
      flagcode mcode = flagMarker_getCode(current);
      if (!flagSeen && mcode == code) {
        ynm set = flagMarker_getSet(current);
        if (set == NO) return YES;
        answer = (set == YES) ? NO : MAYBE;
        // Only an enclosing region could still overrule this setting, and ignoreOff rules that
        // out. A names flag has to go on until FLG_NAMECHECKS has been looked for as well.
        if (ignoreOff && !(isNamesFlag && !nameChecksSeen)) return answer;
        flagSeen = true;
      }
      if (mcode == FLG_NAMECHECKS && isNamesFlag && !nameChecksSeen) {
        ynm set = flagMarker_getSet(current);
        if (set == NO) return YES;
        answer = (set == YES) ? NO : MAYBE;
        if (ignoreOff && flagSeen) return answer;
        nameChecksSeen = true;
      }
    } else {
      llassert(flagMarker_isSuppress(current));
    }
  }
  return answer;
}

void flagMarkerList_checkSuppressCounts(flagMarkerList s) {
  bool inCount = false;
  int expected = 0;
  int found = 0;
  fileloc countloc = NULL;

  for (int i = 0; i < flagMarkerList_size(s); i++) {
    flagMarker current = s->elements[i];
    if (flagMarker_isIgnoreCount(current)) {
      // Count regions do not nest, so the single set of variables above is enough to hold the
      // state of the current one.
      llassert(!inCount);
      inCount = true;
      expected = flagMarker_getCount(current);
      found = 0;
      countloc = current->loc;
    } else if (flagMarker_isSuppress(current)) {
      // Suppress markers sit directly behind their count marker, so they are met before the marker
      // that closes the region.
      if (inCount) found++;
    } else if (flagMarker_isIgnoreOff(current)) {
      if (inCount) {
        inCount = false;
        llassert(fileloc_isDefined(countloc));
        // An expected count of 0 or less is not checked. With 2 expected and 3 suppress markers
        // found, the message is placed at the count marker, not at the closing one.
        if (expected >= 1 && expected != found) {
          llerror_forceError(FLG_SUPCOUNTS,
                             message("Line expects to suppress %d error%p, found %d error%p",
                                     expected, found),
                             countloc);
        }
      }
    }
  }
  llassert(!inCount);
}

cstring flagMarkerList_unparse(flagMarkerList s) {
  // An empty list gives "[ ]", and two markers give "[ a, b ]".
  std::string text = "[";
  for (int i = 0; i < flagMarkerList_size(s); i++) {
    cstring one = flagMarker_unparse(s->elements[i]);
    text += (i == 0) ? " " : ", ";
    if (one != NULL) text += one;
    cstring_free(one);
  }
  text += " ]";
  return cstring_copy(text.c_str());
}
