/*
** uentryDump.cpp: the library text of entries.
**
** Each global entry of a library file is one run of text: its type, a
** body made of fields introduced by '@' (a single character stands for
** the commonest field values), then '#' and its name.  Parameter and
** field lists inside type texts use the same texts, parameters without
** their names.  The reader takes the kind from the group line of the
** symbol-table section and never moves past the end of the line.
*/
#include "basic.h"
#include "uentry.h"
#include "uentryList.h"
#include "sRef.h"
#include "sRefSet.h"
#include "globSet.h"
#include "typeIdSet.h"
#include "specialClauses.h"
#include "usymtab.h"
#include "ctype.h"
#include "multiVal.h"
#include "cstring.h"
#include "message.h"
#include "fileloc.h"
#include "general.h"
#include "llerror.h"
#include "ynm.h"
#include "qual.h"

#include <string>

/* The constructors of entries read back from a library; each takes the
** name over and copies the location. */
uentry uentry_makeVariableUndump(cstring name, ctype t, vkind kind, sstate defstate, nstate ns, alkind ak,
                                 exkind ek, chkind checked, fileloc loc);
uentry uentry_makeDatatypeUndump(cstring name, ctype t, ynm abs, ynm mut, ctype rtype, alkind ak, exkind ek,
                                 sstate defstate, nstate ns, fileloc loc);
uentry uentry_makeFunctionUndump(cstring name, ctype t, typeIdSet access, bool hasGlobs, globSet globs,
                                 bool hasMods, sRefSet mods, alkind ak, exkind ek, sstate defstate, nstate ns,
                                 exitkind exitCode, specCode sCode, qual nullPred, specialClauses clauses,
                                 fileloc loc);
uentry uentry_makeIterUndump(cstring name, typeIdSet access, ctype t, fileloc loc);
uentry uentry_makeEndIterUndump(cstring name, typeIdSet access, fileloc loc);
uentry uentry_makeConstantUndump(cstring name, ctype t, typeIdSet access, nstate ns, fileloc loc, multiVal m);
uentry uentry_makeTagBase(cstring name, ekind kind, ctype t, ctype rtype, fileloc loc);

/* ---- Constructors ---- */

static bool uentryDump_isSpecLoc(fileloc loc) {
  // A null location counts as neither, so callers may ask before knowing whether they have one.
  return loc != nullptr && (fileloc_isSpecOrLib(loc) || loc->kind == FL_IMPORT);
}

// Common start of the Undump constructors, except the one for functions. The name is stored as
// given, not copied, so the caller must not free it. The location is copied into one field only:
// whereSpecified for a specification, library or import location, whereDeclared for any other.
// With a null location neither is set here. The caller still has to fill in sref and the part of
// info that belongs to the kind.
static uentry uentryDump_base(ekind k, cstring name, ctype t, fileloc loc) {
  uentry e = uentry_alloc();
  e->ukind = k;
  e->uname = name;
  e->utype = t;
  e->storageClass = SCNONE;
  if (loc != nullptr) {
    if (uentryDump_isSpecLoc(loc)) e->whereSpecified = fileloc_copy(loc);
    else e->whereDeclared = fileloc_copy(loc);
  }
  e->info = dnew(union u_uentryInfo);
  return e;
}

// Null and definition states are kept twice, in the reference and in info->var, so code that
// changes one must change the other, as uentry_undumpStates does.
uentry uentry_makeVariableUndump(cstring name, ctype t, vkind kind, sstate defstate, nstate ns, alkind ak,
                                 exkind ek, chkind checked, fileloc loc) {
  uentry e = uentryDump_base(KVAR, name, t, loc);
  sRef ref = sRef_makeType(t);
  sRef_setNullState(ref, ns, loc);
  sRef_setDefState(ref, defstate, loc);
  e->sref = ref;
  e->info->var.kind = kind;
  e->info->var.checked = checked;
  e->info->var.defstate = defstate;
  // Read back from the reference instead of taken from ns, so that both places hold what the
  // setter really stored.
  e->info->var.nullstate = ref->nullstate;
  sRef_setExKind(ref, ek, loc);
  sRef_setAliasKind(ref, ak, loc);
  // Has to follow the setters: the kinds it saves as the original ones are those just read from
  // the library.
  sRef_saveOrigKinds(ref);
  return e;
}

// The reference starts unknown, takes over the state of the type's global entry if there is one,
// and then gets the states from the text. Moving the lookup below the setters would let the older
// entry overwrite what the library line says.
uentry uentry_makeDatatypeUndump(cstring name, ctype t, ynm abs, ynm mut, ctype rtype, alkind ak, exkind ek,
                                 sstate defstate, nstate ns, fileloc loc) {
  uentry e = uentryDump_base(KDATATYPE, name, t, loc);
  sRef ref = sRef_makeUnknown();
  if (ctype_isUA(t)) {
    uentry te = usymtab_getGlobalEntrySafe(ctype_typeId(t));
    if (te != nullptr) sRef_setStateFromUentry(ref, te);
  }
  sRef_setAliasKind(ref, ak, loc);
  sRef_setExKind(ref, ek, loc);
  sRef_setDefState(ref, defstate, loc);
  // An abstract type whose own type is unknown and whose line carries the default null state gets
  // NS_ABSNULL instead. A null state given explicitly in the line is left as it is.
  if (abs == YES && t == ctype_unknown && ns == NS_IMPLICITNOTNULL) ns = NS_ABSNULL;
  // Merged, not set, because the reference may already carry a null state from the type's entry
  // above.
  sRef_mergeNullState(ref, ns);
  sRef_saveOrigKinds(ref);
  e->sref = ref;
  e->info->datatype.abs = (signed char)abs;
  e->info->datatype.mut = (signed char)mut;
  e->info->datatype.type = rtype;
  // A second copy of its own, beside the one uentryDump_base made, so the two location fields do
  // not share storage.
  if (loc != nullptr) e->whereDefined = fileloc_copy(loc);
  return e;
}

// The result type decides what the reference describes: the base of a function type, or unknown
// when the type is unknown or a pointer to a user type. The access list, sets and clauses are
// stored without copying, so the entry holds the very objects the reader built.
uentry uentry_makeFunctionUndump(cstring name, ctype t, typeIdSet access, bool hasGlobs, globSet globs,
                                 bool hasMods, sRefSet mods, alkind ak, exkind ek, sstate defstate, nstate ns,
                                 exitkind exitCode, specCode sCode, qual nullPred, specialClauses clauses,
                                 fileloc loc) {
  ctype rt = ctype_unknown;
  if (ctype_isFunction(t)) {
    rt = ctype_baseFunction(t);
  } else if (ctype_isPointer(t) && ctype_isUA(ctype_baseArrayPtr(t))) {
    /* A field that points to a function type named by a typedef is read
    ** with the type table, before the typedef's entry: what the name
    ** stands for, and so the result, is not known yet. */
  } else if (!ctype_isUnknown(t)) {
    // Reported, but the entry is still built, with an unknown result type.
    llbug(message("not function: %s", ctype_unparse(t)));
  }
  // Does not go through uentryDump_base, because here the location goes to whereSpecified whatever
  // its kind.
  uentry e = uentry_alloc();
  e->ukind = KFCN;
  e->uname = name;
  e->utype = t;
  e->storageClass = SCNONE;
  e->info = dnew(union u_uentryInfo);
  if (loc != nullptr) e->whereSpecified = fileloc_copy(loc);

  sRef ref = sRef_makeType(rt);
  // Comes before the explicit setters below, so the states read from the line win over those that
  // the named result type brings.
  if (ctype_isUA(rt)) sRef_setStateFromTypeOf(ref, rt);
  sRef_setDefined(ref, loc);
  sRef_setNullState(ref, ns, loc);
  sRef_setAliasKind(ref, ak, loc);
  sRef_setExKind(ref, ek, loc);
  // Replaces the state left by sRef_setDefined above when the line gives something other than
  // SS_DEFINED.
  sRef_setDefState(ref, defstate, loc);
  sRef_saveOrigKinds(ref);
  e->sref = ref;

  e->info->fcn.nullPred = (unsigned char)nullPred;
  e->info->fcn.specialCode = sCode;
  e->info->fcn.exitCode = exitCode;
  e->info->fcn.access = access;
  e->info->fcn.globs = globs;
  e->info->fcn.mods = mods;
  e->info->fcn.specclauses = clauses;
  // The flags are kept apart from the sets because an empty list and no list at all are different
  // things: both come with an empty set, and only the flag tells them apart.
  e->info->fcn.hasGlobs = hasGlobs ? 1 : 0;
  e->info->fcn.hasMods = hasMods ? 1 : 0;
  return e;
}

uentry uentry_makeIterUndump(cstring name, typeIdSet access, ctype t, fileloc loc) {
  uentry e = uentryDump_base(KITER, name, t, loc);
  e->sref = sRef_makeUnknown();
  e->info->iter.access = access;
  // The text of an iterator has no fields for globals or modifies lists, so both start undefined.
  e->info->iter.globs = globSet_undefined;
  e->info->iter.mods = sRefSet_undefined;
  return e;
}

// Takes no type: the entry gets ctype_unknown, although its text starts with a type like the
// others.
uentry uentry_makeEndIterUndump(cstring name, typeIdSet access, fileloc loc) {
  uentry e = uentryDump_base(KENDITER, name, ctype_unknown, loc);
  e->sref = sRef_makeUnknown();
  e->info->enditer.access = access;
  return e;
}

// Serves enum members too; uentry_undump changes the kind afterwards. The value may be null, which
// is what the short '$' form gives.
uentry uentry_makeConstantUndump(cstring name, ctype t, typeIdSet access, nstate ns, fileloc loc, multiVal m) {
  uentry e = uentryDump_base(KCONST, name, t, loc);
  sRef ref = sRef_makeConst(t);
  sRef_setNullState(ref, ns, loc);
  sRef_saveOrigKinds(ref);
  e->sref = ref;
  e->info->uconst.val = m;
  e->info->uconst.access = access;
  return e;
}

// A wrong kind is reported but still used. Abstractness and mutability are fixed here because the
// text of a tag holds only its two types and its name.
uentry uentry_makeTagBase(cstring name, ekind kind, ctype t, ctype rtype, fileloc loc) {
  if (kind != KSTRUCTTAG && kind != KUNIONTAG && kind != KENUMTAG) {
    llbug(message("uentry_makeTagBase: not a tag type"));
  }
  uentry e = uentryDump_base(kind, name, t, loc);
  e->sref = sRef_makeUnknown();
  e->info->datatype.abs = (signed char)NO;
  e->info->datatype.mut = (signed char)MAYBE;
  e->info->datatype.type = rtype;
  return e;
}

/* ---- Writing ---- */

/* String constants may hold any character; the separators of entry
** texts, the escape character, line ends and other control characters
** are written as '\' and two hex digits. */
static bool uentryDump_mustEscape(unsigned char c) {
  return c < 0x20 || c >= 0x7f || c == '\\' || c == '#' || c == '@' || c == '$' || c == '&' || c == ',' ||
         c == '|';
}

// Only strings are handled here; other values, and a missing one, go to multiVal_dump. A string
// gets the leading letter 's', by which uentryDump_undumpValue knows it, so the text a#b becomes
// sa\23b. An empty string is written as the 's' alone.
static cstring uentryDump_value(multiVal m) {
  if (m == nullptr || m->kind != MVSTRING) return multiVal_dump(m);
  static const char hex[] = "0123456789abcdef";
  std::string out = "s";
  for (const char *p = cstring_toCharsSafe(m->value.sval); *p != '\0'; p++) {
    // Made unsigned so that bytes from 0x80 up compare as large values and index the digit table
    // correctly; a negative char would give a bad index.
    unsigned char c = (unsigned char)*p;
    if (uentryDump_mustEscape(c)) {
      out += '\\';
      // High digit first: '#' is 0x23, so c >> 4 gives 2 and c & 15 gives 3.
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += (char)c;
    }
  }
  return cstring_copy(out.c_str());
}

// Accepts capitals as well, though the writer uses small letters. The result -1 also covers the
// end of the line.
static int uentryDump_hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/* A string constant written by uentryDump_value: up to the next
** unescaped separator. */
static multiVal uentryDump_undumpString(char **s) {
  // Leaves *s on the '@' or '#' that ended the string, or on the end of the line, so the caller
  // can check the separator itself. Separators inside the string do not stop the loop, as the
  // writer turned them into escapes.
  std::string text;
  char *p = *s;
  while (*p != '\0' && *p != '@' && *p != '#') {
    if (*p == '\\') {
      int hi = uentryDump_hexDigit(p[1]);
      // The second digit is looked at only if the first was one; otherwise p[1] might be the end
      // of the line and p[2] would lie beyond it.
      int lo = hi < 0 ? -1 : uentryDump_hexDigit(p[2]);
      if (lo < 0) {
        // Only the backslash is dropped; the characters after it are then read as ordinary text.
        llbug(message("Bad escape in library string: %s", p));
        p++;
        continue;
      }
      // Reverses the writer: \23 gives 2 * 16 + 3 = 35, which is '#'.
      text += (char)(hi * 16 + lo);
      p += 3;
    } else {
      text += *p++;
    }
  }
  *s = p;
  // An empty text becomes a string value with a null cstring, which uentryDump_value writes as a
  // lone 's' again.
  return multiVal_makeString(text.empty() ? nullptr : cstring_copyLength(text.data(), (int)text.size()));
}

// Chooses by the first character without consuming it, except for 's'. A separator or the end of
// the line is passed on too, since it stands where a value would be.
static multiVal uentryDump_undumpValue(char **s) {
  if (**s == 's') {
    (*s)++;
    return uentryDump_undumpString(s);
  }
  if (**s == 'i' || **s == 'c' || **s == 'd' || **s == '#' || **s == '@' || **s == '\0') {
    return multiVal_undump(s);
  }
  // The position is not moved, so the caller's next check for '@' meets the offending character.
  llbug(message("Bad constant value in library: %s", *s));
  return nullptr;
}

// The four numbers shared by the state texts: definition state, null state, alias kind and
// exposure kind, in the order in which they are written.
struct uentryDump_states {
  int d, n, a, e;
};

static uentryDump_states uentryDump_refStates(uentry v) {
  sRef s = v->sref;
  // An entry without a reference can still be written; its alias kind is then AK_ERROR and the
  // rest 0.
  if (s == nullptr) return {0, 0, (int)AK_ERROR, 0};
  return {(int)s->defstate, (int)s->nullstate, (int)s->aliaskind, (int)s->expkind};
}

// Picks the shortest form that loses nothing. With a null state of 3 and all else 0 the text is
// 0@3@0&; with an exposure kind of 2 as well it is 0@3@0@2@0. The one-character forms rely on the
// defaults in uentry_undump being 0 where 0 is tested here, so a change to either side must be
// made in both.
static cstring uentryDump_varState(uentry v) {
  uentryDump_states st = uentryDump_refStates(v);
  int c = (int)v->info->var.checked;
  if (st.n == 0 && st.e == 0 && c == 0 && st.a == (int)AK_IMPTEMP) {
    if (st.d == 0) return cstring_copy("$");
    if (st.d == (int)SS_DEFINED) return cstring_copy("&");
  }
  if (st.d == 0 && st.n == 0 && st.a == 0 && st.e == 0 && c == 0) return cstring_copy("^");
  // The closing '&' tells the reader that the last two numbers were left out and are 0.
  if (st.e == 0 && c == 0) return message("%d@%d@%d&", st.d, st.n, st.a);
  return message("%d@%d@%d@%d@%d", st.d, st.n, st.a, st.e, c);
}

// The '$' form stands for exactly the values that the KFCN case of uentry_undump starts with. The
// long form opens with '@', so the first character is enough to tell them apart.
static cstring uentryDump_fcnState(uentry v) {
  uentryDump_states st = uentryDump_refStates(v);
  const struct s_uentryFcn &f = v->info->fcn;
  if (st.d == (int)SS_DEFINED && st.n == 0 && f.exitCode == XK_UNKNOWN && f.specialCode == SPC_NONE &&
      f.nullPred == 0) {
    return cstring_copy("$");
  }
  return message("@%d@%d@%d@%d@%d", st.d, st.n, (int)f.exitCode, (int)f.specialCode, (int)f.nullPred);
}

// '$' means that neither list was given, '^' that both were given and are empty. If only one was
// given, or either has members, flags and sets are written in full.
static cstring uentryDump_fcnLists(uentry v) {
  const struct s_uentryFcn &f = v->info->fcn;
  if (!f.hasGlobs && !f.hasMods) return cstring_copy("$");
  if (f.hasGlobs && f.hasMods && globSet_isEmpty(f.globs) && sRefSet_isEmpty(f.mods)) return cstring_copy("^");
  return message("@%s@%q@%s@%q", f.hasGlobs ? "1" : "0", globSet_dump(f.globs), f.hasMods ? "1" : "0",
                 sRefSet_dump(f.mods));
}

static cstring uentryDump_alias(uentry v) {
  uentryDump_states st = uentryDump_refStates(v);
  if (st.a == 0 && st.e == 0) return cstring_copy("$");
  return message("@%d@%d", st.a, st.e);
}

// Must stay in step with uentry_undump, which reads the same fields in the same order. Without the
// name the '#' is still written, because the reader expects it at the end of every text but the
// ellipsis.
cstring uentry_dump(uentry v, bool omitName) {
  llassert(uentry_isValid(v));
  if (!uentry_isValid(v)) return nullptr;
  const char *name = omitName ? "" : cstring_toCharsSafe(v->uname);

  switch (v->ukind) {
    case KINVALID:
      llbug(cstring_copy("uentry_dump: invalid entry"));
      return nullptr;
    case KELIPSIS:
      // No type, name or '#' here; the reader recognises the '!' before it looks at the kind.
      return cstring_copy("!.");
    case KVAR:
      // A plain parameter leaves its kind out, and the reader takes a missing '@' after the bar as
      // VKPARAM. Other kinds are written as a number between two bars.
      if (v->info->var.kind == VKPARAM) {
        return message("%q|%q#%s", ctype_dump(v->utype), uentryDump_varState(v), name);
      }
      return message("%q|@%d|%q#%s", ctype_dump(v->utype), (int)v->info->var.kind, uentryDump_varState(v), name);
    case KDATATYPE: {
      uentryDump_states st = uentryDump_refStates(v);
      return message("%q@%h@%h@%d@%d@%d@%d@%q#%s", ctype_dump(v->utype),
                     (int)ynm_unparseCode((ynm)v->info->datatype.abs), (int)ynm_unparseCode((ynm)v->info->datatype.mut),
                     st.d, st.n, st.a, st.e, ctype_dump(v->info->datatype.type), name);
    }
    case KFCN: {
      cstring clauses = specialClauses_dump(v->info->fcn.specclauses);
      // For a function with default states, no lists and no alias or exposure kind, the three
      // middle parts shrink to $$$, followed by '@' and the access set.
      cstring head = message("%q%q%q%q@%q", ctype_dump(v->utype), uentryDump_fcnState(v), uentryDump_fcnLists(v),
                             uentryDump_alias(v), typeIdSet_dump(v->info->fcn.access));
      if (cstring_isNonEmpty(clauses)) return message("%q@%q#%s", head, clauses, name);
      // On this path the clause text goes into no message, so it has to be freed here.
      cstring_free(clauses);
      return message("%q#%s", head, name);
    }
    case KITER:
      return message("%q@%q#%s", ctype_dump(v->utype), typeIdSet_dump(v->info->iter.access), name);
    case KENDITER:
      return message("%q@%q#%s", ctype_dump(v->utype), typeIdSet_dump(v->info->enditer.access), name);
    case KCONST:
    case KENUMMEMBER: {
      uentryDump_states st = uentryDump_refStates(v);
      multiVal m = v->info->uconst.val;
      // The short form is allowed only when value, access set and null state are all what the
      // reader assumes for '$'; one differing field forces the long form.
      if (m == nullptr && typeIdSet_isEmpty(v->info->uconst.access) && st.n == 0) {
        return message("%q$#%s", ctype_dump(v->utype), name);
      }
      return message("%q@%q@%q@%d#%s", ctype_dump(v->utype), uentryDump_value(m),
                     typeIdSet_dump(v->info->uconst.access), st.n, name);
    }
    case KSTRUCTTAG:
    case KUNIONTAG:
    case KENUMTAG:
      return message("%q@%q#%s", ctype_dump(v->utype), ctype_dump(v->info->datatype.type), name);
  }
  llbug(message("uentry_dump: bad kind: %d", (int)v->ukind));
  return nullptr;
}

cstring uentry_dumpEntry(uentry v) { return uentry_dump(v, false); }

// A wrong kind is reported with the entry's text, but the entry is still written out.
cstring uentry_dumpParam(uentry v) {
  if (!uentry_isVariable(v) && !uentry_isElipsisMarker(v)) {
    llbug(message("%s:%d: llassert failed: uentry_isVariable (v) || uentry_isElipsisMarker (v): %q", __FILE__,
                  __LINE__, message("dump: %q", uentry_unparse(v))));
  }
  return uentry_dump(v, true);
}

/* ---- Reading ---- */

static sstate uentryDump_sstate(char **s) { return sstate_fromInt(getInt(s)); }
static nstate uentryDump_nstate(char **s) { return nstate_fromInt(getInt(s)); }
static alkind uentryDump_alkind(char **s) { return alkind_fromInt(getInt(s)); }
static exkind uentryDump_exkind(char **s) { return exkind_fromInt(getInt(s)); }

static vkind uentryDump_vkind(char **s) {
  int i = getInt(s);
  // Checked before the cast, so that a damaged line cannot bring in a kind outside the enum. After
  // the report, reading goes on with the default.
  if (i < (int)VKSPEC || i > (int)VKEXPMACRO) {
    llbug(message("vkind_fromInt: out of range: %d", i));
    return VKNORMAL;
  }
  return (vkind)i;
}

static chkind uentryDump_chkind(char **s) {
  int i = getInt(s);
  if (i < (int)CH_UNKNOWN || i > (int)CH_CHECKEDSTRICT) {
    llbug(message("Library checked kind out of range: %d", i));
    return CH_UNKNOWN;
  }
  return (chkind)i;
}

static specCode uentryDump_specCode(char **s) {
  int i = getInt(s);
  // SPC_LAST is a bound and not a value, so it is refused, unlike CH_CHECKEDSTRICT above, which is
  // the last valid one.
  if (i < (int)SPC_NONE || i >= (int)SPC_LAST) {
    llassert_fail("i >= SPC_NONE && i < SPC_LAST", __FILE__, __LINE__);
    return SPC_NONE;
  }
  return (specCode)i;
}

static qual uentryDump_nullPred(char **s) {
  int i = getInt(s);
  // The valid values are 0 and two particular qualifiers, so each is compared by itself instead of
  // testing a range.
  if (i != 0 && i != (int)QU_TRUENULL && i != (int)QU_FALSENULL) {
    llbug(message("Library null predicate out of range: %d", i));
    return (qual)0;
  }
  return (qual)i;
}

static ynm uentryDump_ynm(char **s) {
  // Takes the character off the line even if it turns out to be wrong, so the fields after it
  // still line up.
  char c = reader_nextNonBlank(s);
  if (c != '+' && c != '-' && c != '=') {
    llbug(message("Library yes/no/maybe code out of range: %h", (int)c));
    return MAYBE;
  }
  return ynm_fromCodeChar(c);
}

static cstring uentryDump_name(char **s) {
  checkChar(s, '#');
  return reader_word(s);
}

// Moves *s through the line field by field. A null line or an unusable kind gives a null entry, so
// callers have to test the result. Most fields have a short form, tried first; the defaults set
// before each test are the values that form stands for.
uentry uentry_undump(ekind kind, fileloc loc, char **s) {
  if (s == nullptr || *s == nullptr) return nullptr;
  // Tested before the kind, so an ellipsis inside a parameter list is read whatever kind the
  // caller asked for.
  if (**s == '!') {
    checkChar(s, '!');
    checkChar(s, '.');
    return uentry_makeElipsisMarker();
  }

  if (kind == KELIPSIS) {
    llbug(cstring_copy("uentry_undump: elips marker"));
    return nullptr;
  }
  if (kind == KINVALID) {
    llbug(cstring_copy("uentry_undump: invalid"));
    return nullptr;
  }
  // Relies on the order of the enum: the kinds with a text of their own lie between KDATATYPE and
  // KENUMTAG. Nothing has been consumed at this point.
  if ((int)kind < (int)KDATATYPE || (int)kind > (int)KENUMTAG) return nullptr;

  // Every text that gets this far begins with a type, so it is read once here for all kinds.
  ctype ct = ctype_undump(s);

  switch (kind) {
    case KVAR: {
      checkChar(s, '|');
      vkind vk = VKPARAM;
      // An '@' right after the bar can only introduce a kind, because the state of a parameter
      // begins with a number or one of the short marks.
      if (reader_skipChar(s, '@')) {
        vk = uentryDump_vkind(s);
        checkChar(s, '|');
      }
      sstate d = SS_UNKNOWN;
      nstate n = NS_IMPLICITNOTNULL;
      alkind a = AK_UNKNOWN;
      exkind e = XO_UNKNOWN;
      chkind c = CH_UNKNOWN;
      if (reader_skipChar(s, '$')) {
        a = AK_IMPTEMP;
      } else if (reader_skipChar(s, '&')) {
        d = SS_DEFINED;
        a = AK_IMPTEMP;
      } else if (reader_skipChar(s, '^')) {
        /* all five 0 */
      } else {
        d = uentryDump_sstate(s);
        checkChar(s, '@');
        n = uentryDump_nstate(s);
        checkChar(s, '@');
        a = uentryDump_alkind(s);
        // For 0@3@0& the '&' is found here and exposure and checked kind keep their defaults; for
        // 0@3@0@2@0 the two remaining numbers are read.
        if (!reader_skipChar(s, '&')) {
          checkChar(s, '@');
          e = uentryDump_exkind(s);
          checkChar(s, '@');
          c = uentryDump_chkind(s);
        }
      }
      cstring name = uentryDump_name(s);
      return uentry_makeVariableUndump(name, ct, vk, d, n, a, e, c, loc);
    }
    case KDATATYPE: {
      checkChar(s, '@');
      ynm abs = uentryDump_ynm(s);
      checkChar(s, '@');
      ynm mut = uentryDump_ynm(s);
      checkChar(s, '@');
      sstate d = uentryDump_sstate(s);
      checkChar(s, '@');
      nstate n = uentryDump_nstate(s);
      checkChar(s, '@');
      alkind a = uentryDump_alkind(s);
      checkChar(s, '@');
      exkind e = uentryDump_exkind(s);
      checkChar(s, '@');
      ctype rt = ctype_undump(s);
      cstring name = uentryDump_name(s);
      return uentry_makeDatatypeUndump(name, ct, abs, mut, rt, a, e, d, n, loc);
    }
    case KFCN: {
      sstate d = SS_DEFINED;
      nstate n = NS_IMPLICITNOTNULL;
      exitkind ex = XK_UNKNOWN;
      specCode sc = SPC_NONE;
      qual np = (qual)0;
      if (!reader_skipChar(s, '$')) {
        checkChar(s, '@');
        d = uentryDump_sstate(s);
        checkChar(s, '@');
        n = uentryDump_nstate(s);
        checkChar(s, '@');
        ex = exitkind_fromInt(getInt(s));
        checkChar(s, '@');
        sc = uentryDump_specCode(s);
        checkChar(s, '@');
        np = uentryDump_nullPred(s);
      }

      bool hasGlobs = false;
      bool hasMods = false;
      globSet globs = globSet_undefined;
      sRefSet mods = sRefSet_undefined;
      if (reader_skipChar(s, '$')) {
        /* no lists */
      } else if (reader_skipChar(s, '^')) {
        // The sets stay undefined, but the flags record that both lists were given.
        hasGlobs = true;
        hasMods = true;
      } else {
        checkChar(s, '@');
        hasGlobs = getInt(s) != 0;
        checkChar(s, '@');
        globs = globSet_undump(s);
        checkChar(s, '@');
        hasMods = getInt(s) != 0;
        checkChar(s, '@');
        mods = sRefSet_undump(s);
      }

      alkind a = AK_UNKNOWN;
      exkind e = XO_UNKNOWN;
      if (!reader_skipChar(s, '$')) {
        checkChar(s, '@');
        a = uentryDump_alkind(s);
        checkChar(s, '@');
        e = uentryDump_exkind(s);
      }

      checkChar(s, '@');
      typeIdSet access = typeIdSet_undump(s);
      specialClauses clauses = nullptr;
      // After the access set an '@' can only mean clauses, since otherwise the '#' of the name
      // follows.
      if (reader_skipChar(s, '@')) clauses = specialClauses_undump(s);
      cstring name = uentryDump_name(s);
      return uentry_makeFunctionUndump(name, ct, access, hasGlobs, globs, hasMods, mods, a, e, d, n, ex, sc, np,
                                       clauses, loc);
    }
    case KITER:
    case KENDITER: {
      checkChar(s, '@');
      typeIdSet access = typeIdSet_undump(s);
      cstring name = uentryDump_name(s);
      if (kind == KITER) return uentry_makeIterUndump(name, access, ct, loc);
      // The type was read only to move past it; the entry does not keep it.
      return uentry_makeEndIterUndump(name, access, loc);
    }
    case KCONST:
    case KENUMMEMBER: {
      multiVal m = nullptr;
      typeIdSet access = typeIdSet_emptySet();
      nstate n = NS_IMPLICITNOTNULL;
      if (!reader_skipChar(s, '$')) {
        checkChar(s, '@');
        m = uentryDump_undumpValue(s);
        checkChar(s, '@');
        access = typeIdSet_undump(s);
        checkChar(s, '@');
        n = uentryDump_nstate(s);
      }
      cstring name = uentryDump_name(s);
      uentry res = uentry_makeConstantUndump(name, ct, access, n, loc, m);
      /* An enum member stays one: its kind is part of what was written. */
      res->ukind = kind;
      return res;
    }
    case KSTRUCTTAG:
    case KUNIONTAG:
    case KENUMTAG: {
      checkChar(s, '@');
      ctype rt = ctype_undump(s);
      cstring name = uentryDump_name(s);
      return uentry_makeTagBase(name, kind, ct, rt, loc);
    }
    default:
      return nullptr;
  }
}

/* ---- Annotations without types (interface-symbol files) ---- */

cstring uentry_dumpStates(uentry v) {
  // An empty text means there are no states to record; entries that are neither variables nor
  // functions get it as well.
  if (v == nullptr || v->sref == nullptr) return cstring_copy("");
  uentryDump_states st = uentryDump_refStates(v);
  if (v->ukind == KVAR) {
    // The position of each number is fixed: uentry_undumpStates reads checked as the fifth and the
    // kind as the sixth.
    return message("%d.%d.%d.%d.%d.%d", st.d, st.n, st.a, st.e, (int)v->info->var.checked, (int)v->info->var.kind);
  }
  if (v->ukind == KFCN) {
    const struct s_uentryFcn &f = v->info->fcn;
    return message("%d.%d.%d.%d.%d.%d.%d", st.d, st.n, st.a, st.e, (int)f.exitCode, (int)f.specialCode,
                   (int)f.nullPred);
  }
  return cstring_copy("");
}

// Names the three kinds that are not parameters, so a kind added to the enum counts as a parameter
// unless it is listed here.
static bool uentryDump_isParamKind(vkind k) { return k != VKSPEC && k != VKNORMAL && k != VKEXPMACRO; }

/* The numbers of a state text, each of at most three digits with an
** optional sign; false for any other text. */
static bool uentryDump_stateNumbers(const char *text, int *out, int count) {
  // With a count of 3, the text 0.-1.12 gives 0, -1 and 12. Numbers may already have been stored
  // in out when the result is false, so callers must not use them then.
  const char *p = text;
  for (int i = 0; i < count; i++) {
    if (i > 0 && *p++ != '.') return false;
    bool negative = *p == '-';
    if (negative) p++;
    int n = 0, digits = 0;
    while (*p >= '0' && *p <= '9' && digits < 4) n = n * 10 + (*p++ - '0'), digits++;
    // The loop takes up to four digits so that a number that is too long shows up here: 1234 stops
    // with digits at 4 and is refused. The same limit keeps n from overflowing.
    if (digits == 0 || digits > 3) return false;
    out[i] = negative ? -n : n;
  }
  // Anything left over makes the text invalid, so the seven numbers of a function are not accepted
  // for a variable.
  return *p == '\0';
}

// All numbers are checked before the first one is stored, so a false result leaves the entry
// unchanged.
bool uentry_undumpStates(uentry v, const char *text) {
  if (v == nullptr || v->sref == nullptr || text == nullptr) return false;
  int n[7];
  bool isVar = v->ukind == KVAR;
  if (!isVar && v->ukind != KFCN) return false;
  if (!uentryDump_stateNumbers(text, n, isVar ? 6 : 7)) return false;
  // The upper bound SS_LAST is itself excluded, while NS_ABSNULL, AK_LOCAL and XO_OBSERVER are
  // valid values.
  if (n[0] < (int)SS_UNKNOWN || n[0] >= (int)SS_LAST || n[1] < (int)NS_ERROR || n[1] > (int)NS_ABSNULL ||
      n[2] < (int)AK_UNKNOWN || n[2] > (int)AK_LOCAL || n[3] < (int)XO_UNKNOWN || n[3] > (int)XO_OBSERVER) {
    return false;
  }
  if (isVar) {
    if (n[4] < (int)CH_UNKNOWN || n[4] > (int)CH_CHECKEDSTRICT || n[5] < (int)VKSPEC || n[5] > (int)VKEXPMACRO) {
      return false;
    }
    /* A parameter stays a parameter, any other variable what it is. */
    if (uentryDump_isParamKind(v->info->var.kind) != uentryDump_isParamKind((vkind)n[5])) return false;
  } else {
    if (n[4] < (int)XK_ERROR || n[4] > (int)XK_LAST || n[5] < (int)SPC_NONE || n[5] >= (int)SPC_LAST ||
        (n[6] != 0 && n[6] != (int)QU_TRUENULL && n[6] != (int)QU_FALSENULL)) {
      return false;
    }
  }
  sRef ref = v->sref;
  // The null locations reflect that the text gives no position for these states. As in the
  // constructors, the original kinds are saved after the setters.
  sRef_setDefState(ref, (sstate)n[0], nullptr);
  sRef_setNullState(ref, (nstate)n[1], nullptr);
  sRef_setAliasKind(ref, (alkind)n[2], nullptr);
  sRef_setExKind(ref, (exkind)n[3], nullptr);
  sRef_saveOrigKinds(ref);
  if (isVar) {
    // The copies in info->var are updated along with the reference, or the two would disagree.
    v->info->var.defstate = (sstate)n[0];
    v->info->var.nullstate = (nstate)n[1];
    v->info->var.checked = (chkind)n[4];
    v->info->var.kind = (vkind)n[5];
  } else {
    v->info->fcn.exitCode = (exitkind)n[4];
    v->info->fcn.specialCode = (specCode)n[5];
    v->info->fcn.nullPred = (unsigned char)n[6];
  }
  return true;
}
