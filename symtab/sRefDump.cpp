/*
** sRefDump.cpp: the library form of storage references.
**
** Entries of a library file name storage in a compact one-line form: a
** letter for the kind followed by the kind's fields, nested forms written
** in place ("fnext.tp0" is the field next of the target of parameter 0).
** Global variables are written by their index in the dump-sorted symbol
** table.  The readers never move past the end of the line.
*/
#include "basic.h"
#include "sRef.h"
#include "ctype.h"
#include "cstring.h"
#include "general.h"
#include "llerror.h"
#include "message.h"
#include "usymtab.h"

/* Nested forms are read recursively; a hostile line cannot nest without
** bound. */
static const int kMaxDepth = 256;
static int s_depth = 0;

static cstring sRef_dumpCvar(sRef s) {
  if (sRef_isLocalVar(s)) {
    llbug(message("Dumping local variable: %q", sRef_unparseDebug(s)));
    return cstring_copy("u");
  }
  return message("g%d", convertId(s->info->cvar.index));
}

cstring sRef_dump(sRef s) {
  if (s == nullptr) return cstring_copy("-");
  switch (s->kind) {
    case SK_PARAM: return message("p%d", s->info->paramno);
    case SK_ARRAYFETCH:
      if (s->info->arrayfetch.indknown) {
        return message("a%d%q", s->info->arrayfetch.ind, sRef_dump(s->info->arrayfetch.arr));
      }
      return message("a%q", sRef_dump(s->info->arrayfetch.arr));
    case SK_FIELD: return message("f%s.%q", cstring_toCharsSafe(s->info->field.field), sRef_dump(s->info->field.rec));
    case SK_PTR: return message("t%q", sRef_dump(s->info->ref));
    case SK_ADR: return message("d%q", sRef_dump(s->info->ref));
    case SK_CVAR: return sRef_dumpCvar(s);
    case SK_OBJECT: return message("o%q", ctype_dump(s->info->object));
    case SK_CONJ: return message("c%q.%q", sRef_dump(s->info->conj.a), sRef_dump(s->info->conj.b));
    case SK_RESULT: return message("r%q", ctype_dump(s->type));
    case SK_SPECIAL: return message("s%d", (int)s->info->spec);
    case SK_UNKNOWN: return cstring_copy("u");
    default:
      llbug(message("sRef_dump: bad kind: %q", sRef_unparseFull(s)));
      return cstring_copy("x");
  }
}

/* A number that must not be negative (parameter numbers, global
** indices). */
static int sRef_undumpIndex(char **c, const char *what) {
  int i = getInt(c);
  if (i < 0) {
    llbug(message("sRef_undump: negative %s: %d", what, i));
    return 0;
  }
  return i;
}

static sRef sRef_undumpSpecial(char **c) {
  int i = getInt(c);
  if (i < (int)SR_NOTHING || i > (int)SR_SYSTEM) {
    llassert_fail("i >= SR_NOTHING && i <= SR_SYSTEM", __FILE__, __LINE__);
    i = (int)SR_NOTHING;
  }
  return sRef_makeSpecial((speckind)i);
}

sRef sRef_undump(char **c);

/* A form that cannot be read is the library's damage: an internal error
** (which ends the run while a library is read); otherwise the rest of the
** line is given up and the reference is unknown. */
static sRef sRef_badForm(char **c, const char *file, int line, const char *what) {
  llerror_internalBug(file, line, message("%s: %s", what, *c));
  *c += std::strlen(*c);
  return sRef_makeUnknown();
}

static sRef sRef_undumpAux(char **c) {
  char p = **c;
  if (p == '\0') {
    llbug(cstring_copy("sRef_undump: bad line: (the line ends)"));
    return sRef_makeUnknown();
  }
  (*c)++;

  switch (p) {
    case '-': return nullptr;
    case 'a': {
      if (**c == '-' || (**c >= '0' && **c <= '9')) {
        int i = getInt(c);
        sRef arr = sRef_undump(c);
        return sRef_makeArrayFetchKnown(arr, i);
      }
      return sRef_makeArrayFetch(sRef_undump(c));
    }
    case 'c': {
      sRef a = sRef_undump(c);
      if (**c != '\0') (*c)++;
      sRef b = sRef_undump(c);
      return sRef_makeConj(a, b);
    }
    case 'd': return sRef_makeAddress(sRef_undump(c));
    case 'f': {
      char *dot = std::strchr(*c, '.');
      if (dot == nullptr) return sRef_badForm(c, __FILE__, __LINE__, "sRef_undump: bad line");
      cstring name = cstring_copyLength(*c, (int)(dot - *c));
      *c = dot + 1;
      sRef rec = sRef_undump(c);
      sRef res = sRef_makeField(rec, name);
      cstring_free(name);
      return res;
    }
    case 'g': return sRef_makeGlobal(sRef_undumpIndex(c, "global index"), ctype_unknown);
    case 'o': return sRef_makeObject(ctype_undump(c));
    case 'p': return sRef_makeParam(sRef_undumpIndex(c, "parameter number"), ctype_unknown);
    case 'r': return sRef_makeResultOfType(ctype_undump(c));
    case 's': return sRef_undumpSpecial(c);
    case 't': return sRef_buildPointer(sRef_undump(c));
    case 'u':
    case 'x': return sRef_makeUnknown();
    default:
      (*c)--;
      return sRef_badForm(c, __FILE__, __LINE__, "sRef_undump: bad line");
  }
}

sRef sRef_undump(char **c) {
  if (c == nullptr || *c == nullptr) return nullptr;
  if (s_depth >= kMaxDepth) {
    return sRef_badForm(c, __FILE__, __LINE__, "sRef_undump: bad line (nested too deeply)");
  }
  s_depth++;
  sRef res = sRef_undumpAux(c);
  s_depth--;
  return res;
}

cstring sRef_dumpGlobal(sRef s) {
  if (s == nullptr) return cstring_copy("-");
  switch (s->kind) {
    case SK_CVAR:
      if (sRef_isLocalVar(s)) {
        llbug(message("Dumping local variable: %q", sRef_unparseDebug(s)));
        return cstring_copy("u");
      }
      return message("g%d@%d@%d", convertId(s->info->cvar.index), (int)s->defstate, (int)s->nullstate);
    case SK_SPECIAL: return message("s%d", (int)s->info->spec);
    case SK_UNKNOWN: return cstring_copy("u");
    default:
      llbug(message("sRef_dumpGlobal: bad kind: %q", sRef_unparseFull(s)));
      return cstring_copy("x");
  }
}

sRef sRef_undumpGlobal(char **c) {
  if (c == nullptr || *c == nullptr) return nullptr;
  char p = **c;
  if (p != '\0') (*c)++;

  switch (p) {
    case '-': return nullptr;
    case 'g': {
      int index = sRef_undumpIndex(c, "global index");
      checkChar(c, '@');
      sstate defstate = sstate_fromInt(getInt(c));
      checkChar(c, '@');
      nstate nullstate = nstate_fromInt(getInt(c));
      sRef res = sRef_makeGlobal(index, ctype_unknown);
      res->defstate = defstate;
      res->nullstate = nullstate;
      return res;
    }
    case 's': return sRef_undumpSpecial(c);
    case 'u':
    case 'x': return sRef_makeUnknown();
    default:
      if (p != '\0') (*c)--;
      return sRef_badForm(c, __FILE__, __LINE__, "sRef_undumpGlobal: bad line");
  }
}
