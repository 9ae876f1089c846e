/*
** llerror.cpp: message reporting, the message log, and internal, fatal and
** parse errors.
**
** The output routine is the one path of every located finding: it drops
** exact repeats (message log), limits runs of identical messages (flag
** limit), adds the pending notes of the context and the line naming the
** current function, and prints location and text through the wrapper.
*/
#include "basic.h"
#include "llerror.h"
#include "osd.h"
#include "flags.h"
#include "wrap.h"
#include "cstring.h"
#include "message.h"
#include "general.h"
#include "fileloc.h"
#include "context.h"
#include "llmain.h"
#include "ltoken.h"
#include "usymtab.h"
#include "uentry.h"
#include "kvilib.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

/*
** Reporting state
*/
namespace {

cstring s_prevText = NULL;   /* text of the current run of identical messages */
int s_repeatCount = 0;       /* repeats in that run */
cstring s_held = NULL;       /* the first surplus repeat, with its location */
int s_heldPrefix = 10;       /* the prefix length that goes with it */
/* A progress line on standard error must be ended before the next message.
** The first one is the "< preprocessing" line the run opens just before it
** enters the preprocessing phase, so the mark starts set (it is only looked
** at while preprocessing). */
bool s_needsPrepare = true;
int s_specErrors = 0;
int s_specErrorMark = 0;     /* count at the last llerror_newSpecErrors */

/* Error-recovery state. */
bool s_inBug = false;        /* an internal error is being reported */
int s_recursions = 0;
fileloc s_lastParseError = NULL;
fileloc s_lastBug = NULL;
int s_bugCount = 0;
bool s_bugReported = false;  /* an internal error was reported in the run */
int s_parseErrorCount = 0;


/* The message stream, after the banner: nothing comes before the banner
** on that stream. */
FILE *msgStream(void)
{
  /* A stream that could not take the last message takes no more. */
  llmain_checkOutput();
  static bool inBanner = false;
  if (!inBanner) {
    inBanner = true;
    llmain_printBanner();
    inBanner = false;
  }
  return llerror_msgStream();
}

bool flagOn(flagcode f) { return context_getFlag(f); }

/* Each message goes out whole before anything else is written, so that
** the messages and what goes to standard error read in the order they
** were made.  Where standard output cannot be read interleaved with
** standard error (the null device, a file of its own), its buffer is
** left to fill: a system call for each message is a visible share of
** checking a file with thousands of them. */
void flushBoth(void)
{
  static const bool eachMessage = !osd_outputMayWait();
  if (eachMessage) fflush(stdout);
  fflush(stderr);
}

/* Inserts an annotation after the part of text before its first ':'. */
cstring insertAnnotation(cstring text, cstring note)
{
  const char *colon = strchr(text, ':');
  if (colon != NULL) {
    cstring before = cstring_copyLength(text, (int)(colon - text));
    cstring after = cstring_copy(colon + 1);
    cstring res = message("%q (%q):%q", before, note, after);
    cstring_free(text);
    return res;
  }
  return message("%q (%q)", text, note);
}

/* Prints the line naming the current function when it is due. */
void printFunctionLine(FILE *stream)
{
  if (!context_getShowFunctionName()) {
    return;
  }
  cstring file = fileloc_unparseFilename(g_currentloc);
  const char *fname = context_inFunctionName();
  if (fname == NULL) {
    fname = "";
  }
  const char *form;
  if (context_inIterDef()) {
    form = "%s: (in iter %s)\n";
  } else if (context_inIterEnd()) {
    form = "%s: (in iter finalizer %s)\n";
  } else if (context_inMacro()) {
    form = "%s: (in macro %s)\n";
  } else {
    form = "%s: (in function %s)\n";
  }
  fprintf(stream, form, cstring_toCharsSafe(file), fname);
  cstring_free(file);
  context_clearShowFunctionName();
}

/* The location text of loc joined with text; sets the prefix length. */
cstring locatedText(fileloc loc, cstring text)
{
  cstring where = fileloc_unparse(loc);
  llerror_setPrefixLength(cstring_length(where));
  return message("%q: %q", where, text);
}

/* The report path of hintError and its kin: not printed when the location
** lies in a suppressed zone. */
bool genErrorAux(cstring text, fileloc loc)
{
  if (context_inSuppressZone(loc)) {
    cstring_free(text);
    return false;
  }
  return llerror_outputMessage(text, loc, true);
}

bool reportWithHint(char sign, flagcode flag, cstring text, fileloc loc)
{
  if (llerror_outputMessage(text, loc, true)) {
    llerror_suppressHint(sign, flag);
    flagcode_recordError(flag);
    llerror_afterMessage();
    return true;
  }
  flagcode_recordSuppressed(flag);
  return false;
}

bool hintErrorAux(flagcode flag, cstring text, fileloc loc, bool forced)
{
  if (genErrorAux(text, loc)) {
    if (forced) {
      llerror_forceHint(flag);
    }
    flagcode_recordError(flag);
    return true;
  }
  flagcode_recordSuppressed(flag);
  return false;
}

bool showscanProgress(void)
{
  return flagOn(FLG_SHOWSCAN) && !context_inCommandLine();
}

cstring fileLineText(const char *file, int line)
{
  return fileloc_formatLine(file != NULL ? file : "", line);
}

} // namespace

const char *llerror_contactAddress(void) { return GARVEK_CONTACT_ADDRESS; }

FILE *llerror_msgStream(void)
{
  return context_getFlag(FLG_USESTDERR) ? stderr : stdout;
}

/*
** The message log
**
** Every (location, text) pair reported, so that an exact repeat is never
** printed twice.  Locations compare as fileloc_equal does: a location in
** a library or system file equals no other, so such an entry is never
** looked for again and is not kept; an undefined location equals only
** itself.  Entries are ordered by file, line, column, the text's hash and
** the text.  Most messages come in that order: each is after the last of
** the ordered entries, which cannot hold its equal, and is appended to
** them (a binary search finds a repeat among them).  The others (the
** messages of the whole-program checks, say, whose places come before the
** last message) go to a hash table on the same key.  So an equal entry is
** found without walking the log.  The texts are kept apart from the
** locations, and an entry whose text is the one of the entry before it
** shares that text: the surplus repeats of a run of identical messages
** (those -limit leaves unprinted) cost one small entry each.
*/

namespace {

const int32_t kNoLocation = INT32_MIN; /* the file id of an undefined location */

struct logText {
  cstring text;
  uint64_t hash;
};

struct logEntry {
  int32_t fid;
  int32_t line;
  int32_t column;
  uint32_t text; /* index into the texts */
};

uint64_t logMix(uint64_t h, uint64_t v)
{
  h = (h ^ v) + 0x9e3779b97f4a7c15ULL;
  h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
  h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
  return h ^ (h >> 31);
}

/* Eight bytes at a time: every message passes through here. */
uint64_t logTextHash(const char *t)
{
  size_t n = strlen(t);
  uint64_t h = logMix(0, n);
  while (n >= 8) {
    uint64_t w;
    memcpy(&w, t, 8);
    h = logMix(h, w);
    t += 8;
    n -= 8;
  }
  uint64_t w = 0;
  memcpy(&w, t, n);
  return logMix(h, w);
}

/* A slot of the table: the scattered entry's index + 1 (0: empty) and the
** high half of its hash, so that a probe reads the entry only when that
** half matches. */
struct logSlot {
  uint32_t entry;
  uint32_t tag;
};

/* The key of a new message: its entry (text not yet set), text and hash. */
struct logKey {
  logEntry entry;
  const char *text;
  uint64_t hash;
};

int compare3(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

} // namespace

struct s_messageLog {
  std::vector<logText> texts;
  std::vector<logEntry> ordered;   /* ascending */
  std::vector<logEntry> scattered; /* reached through the slots */
  std::vector<logSlot> slots;      /* size a power of two */

  /* e against the key, in the order of the entries. */
  int compare(const logEntry &e, const logKey &k) const
  {
    int c = compare3(e.fid, k.entry.fid);
    if (c == 0) c = compare3(e.line, k.entry.line);
    if (c == 0) c = compare3(e.column, k.entry.column);
    if (c != 0) return c;
    const logText &t = texts[e.text];
    if (t.hash != k.hash) return t.hash < k.hash ? -1 : 1;
    return strcmp(t.text, k.text);
  }

  static uint64_t hashOf(const logEntry &e, uint64_t textHash)
  {
    uint64_t h = logMix(textHash, (uint32_t)e.fid);
    h = logMix(h, (uint32_t)e.line);
    return logMix(h, (uint32_t)e.column);
  }

  void place(uint32_t index, uint64_t h)
  {
    size_t mask = slots.size() - 1;
    size_t i = (size_t)h & mask;
    while (slots[i].entry != 0) i = (i + 1) & mask;
    slots[i] = logSlot{index + 1, (uint32_t)(h >> 32)};
  }

  void grow(void)
  {
    slots.assign(slots.empty() ? 64 : slots.size() * 2, logSlot{0, 0});
    for (uint32_t i = 0; i < (uint32_t)scattered.size(); i++) {
      const logEntry &e = scattered[i];
      place(i, hashOf(e, texts[e.text].hash));
    }
  }

  bool inOrdered(const logKey &k) const
  {
    size_t lo = 0, hi = ordered.size();
    while (lo < hi) {
      size_t mid = lo + (hi - lo) / 2;
      int c = compare(ordered[mid], k);
      if (c == 0) return true;
      if (c < 0) lo = mid + 1;
      else hi = mid;
    }
    return false;
  }

  bool inScattered(const logKey &k, uint64_t h) const
  {
    if (slots.empty()) return false;
    size_t mask = slots.size() - 1;
    uint32_t tag = (uint32_t)(h >> 32);
    for (size_t i = (size_t)h & mask; slots[i].entry != 0; i = (i + 1) & mask) {
      if (slots[i].tag == tag && compare(scattered[slots[i].entry - 1], k) == 0) return true;
    }
    return false;
  }
};

messageLog messageLog_new(void)
{
  return new s_messageLog();
}

void messageLog_free(messageLog log)
{
  if (log == NULL) {
    return;
  }
  for (logText &t : log->texts) {
    cstring_free(t.text);
  }
  delete log;
}

bool messageLog_add(messageLog log, fileloc loc, const char *text)
{
  if (log == NULL) {
    return true;
  }
  if (fileloc_isLibOrSystem(loc)) {
    return true;
  }
  logKey k;
  k.text = text != NULL ? text : "";
  k.hash = logTextHash(k.text);
  if (loc == NULL) {
    k.entry.fid = kNoLocation;
    k.entry.line = 0;
    k.entry.column = 0;
  } else {
    k.entry.fid = fileloc_fileId(loc);
    k.entry.line = fileloc_lineno(loc);
    k.entry.column = fileloc_column(loc);
  }
  k.entry.text = 0;
  uint64_t h = s_messageLog::hashOf(k.entry, k.hash);
  bool after = log->ordered.empty() || log->compare(log->ordered.back(), k) < 0;
  if ((!after && log->inOrdered(k)) || log->inScattered(k, h)) {
    return false;
  }
  if (log->texts.empty() || log->texts.back().hash != k.hash || strcmp(log->texts.back().text, k.text) != 0) {
    log->texts.push_back(logText{cstring_copy(k.text), k.hash});
  }
  k.entry.text = (uint32_t)(log->texts.size() - 1);
  if (after) {
    log->ordered.push_back(k.entry);
  } else {
    log->scattered.push_back(k.entry);
    if ((log->scattered.size() + 1) * 4 > log->slots.size() * 3) {
      log->grow();
    } else {
      log->place((uint32_t)(log->scattered.size() - 1), h);
    }
  }
  return true;
}

/*
** Run control
*/

void llerror_prepareMessage(void)
{
  if (context_isPreprocessing() && s_needsPrepare && flagOn(FLG_SHOWSCAN)) {
    flushBoth();
    fputs(" >\n", stderr);
    s_needsPrepare = false;
  }
  flushBoth();
}

void llerror_afterMessage(void)
{
  if (context_isPreprocessing() && flagOn(FLG_SHOWSCAN)) {
    flushBoth();
    llassert(!s_needsPrepare);
    fputs("< more preprocessing .", stderr);
    s_needsPrepare = true;
  } else {
    flushBoth();
  }
}

void llerror_flushSimilar(void)
{
  s_parseErrorCount = 0;
  if (!context_unlimitedMessages()) {
    int limit = context_getLimit();
    if (s_repeatCount > limit) {
      if (s_repeatCount == limit + 1 && s_held != NULL) {
        cstring held = s_held;
        s_held = NULL;
        context_setMessagePrinted();
        llerror_prepareMessage();
        llerror_printWrappedAt(msgStream(), held, context_getValue(FLG_LINELEN), s_heldPrefix);
        llerror_afterMessage();
      } else {
        cstring_free(s_held);
        s_held = NULL;
        context_setMessagePrinted();
        llerror_prepareMessage();
        FILE *out = msgStream();
        if (g_currentloc == NULL || fileloc_isBuiltin(g_currentloc) || fileloc_fileId(g_currentloc) < 0) {
          /* No file to name (the command line, say). */
          fprintf(out, "(%d more similar errors unprinted)\n", s_repeatCount - limit);
        } else {
          fprintf(out, "%s: (%d more similar errors unprinted)\n",
                  cstring_toCharsSafe(fileloc_filename(g_currentloc)), s_repeatCount - limit);
        }
        llerror_afterMessage();
      }
    }
  }
  cstring_free(s_held);
  s_held = NULL;
  s_repeatCount = 0;
}

void llerror_endSimilar(void)
{
  llerror_flushSimilar();
  cstring_free(s_prevText);
  s_prevText = NULL;
}

namespace {

/* A message that is not shown takes its pending notes with it, so that
** they never land on a later, unrelated message. */
bool notShown(cstring text)
{
  cstring_free(text);
  context_clearAliasAnnote();
  context_clearMessageAnnote();
  return false;
}

} // namespace

bool llerror_outputMessage(cstring text, fileloc loc, bool countAsError)
{
  if (text == NULL) {
    text = cstring_copy("");
  }
  if (!messageLog_add(context_messageLog(), loc, text)) {
    return notShown(text);
  }
  if (countAsError) {
    context_countError();
  }

  if (!context_unlimitedMessages()) {
    int limit = context_getLimit();
    if (s_prevText != NULL && cstring_equal(s_prevText, text)) {
      s_repeatCount++;
      if (s_repeatCount == limit + 1) {
        cstring_free(s_held);
        s_held = locatedText(loc, text);
        s_heldPrefix = llerror_getPrefixLength();
        return notShown(NULL);
      }
      if (s_repeatCount > limit + 1) {
        return notShown(text);
      }
    } else {
      llerror_flushSimilar();
      s_repeatCount = 0;
      cstring_free(s_prevText);
      s_prevText = cstring_copy(text);
    }
  }

  if (context_hasAliasAnnote()) {
    text = insertAnnotation(text, context_getAliasAnnote());
  }
  if (context_hasMessageAnnote()) {
    text = insertAnnotation(text, context_getMessageAnnote());
  }

  context_setMessagePrinted();
  llerror_prepareMessage();
  FILE *out = msgStream();
  printFunctionLine(out);
  llerror_printWrapped(out, locatedText(loc, text));
  return true;
}

/*
** Located reports
*/

bool llerror_optGenError(flagcode flag, cstring text, fileloc loc)
{
  return reportWithHint('-', flag, text, loc);
}

bool llerror_optGenErrorPlus(flagcode flag, cstring text, fileloc loc)
{
  return reportWithHint('+', flag, text, loc);
}

/* A message suppressed under flag: counted there, text dropped. */
static bool dropSuppressed(flagcode flag, cstring text)
{
  flagcode_recordSuppressed(flag);
  cstring_free(text);
  return false;
}

bool llerror_optReport(flagcode flag, cstring text, fileloc loc)
{
  if (context_suppressFlagMsg(flag, loc)) return dropSuppressed(flag, text);
  return llerror_optGenError(flag, text, loc);
}

/* The messages printed under each flag by llerror_optReportCase: the
** flag's own hint is still owed to the first of its other messages. */
static std::vector<int> s_caseReports;

static int caseReportsOf(flagcode flag)
{
  return flag >= 0 && (size_t)flag < s_caseReports.size() ? s_caseReports[(size_t)flag] : 0;
}

bool llerror_optReportCase(flagcode flag, cstring text, const char *caseHint, fileloc loc)
{
  if (context_suppressFlagMsg(flag, loc)) return dropSuppressed(flag, text);
  if (!llerror_outputMessage(text, loc, true)) {
    flagcode_recordSuppressed(flag);
    return false;
  }
  /* The cases whose hint has been shown, by flag and hint. */
  static std::vector<std::pair<flagcode, std::string>> shown;
  std::pair<flagcode, std::string> key(flag, caseHint != NULL ? caseHint : "");
  bool first = std::find(shown.begin(), shown.end(), key) == shown.end();
  if (first) shown.push_back(key);
  if (flagOn(FLG_HINTS) && (first || flagOn(FLG_FORCEHINTS))) {
    llerror_setPrefixLength(8);
    llerror_printHint(message("%s (-%s will suppress message)", key.second.c_str(), flagcode_unparse(flag)));
  }
  flagcode_recordError(flag);
  if (flag >= 0) {
    if ((size_t)flag >= s_caseReports.size()) s_caseReports.resize((size_t)flag + 1, 0);
    s_caseReports[(size_t)flag]++;
  }
  llerror_afterMessage();
  return true;
}

bool llerror_optGenError2(flagcode f1, flagcode f2, cstring text, fileloc loc)
{
  if (context_suppressFlagMsg(f1, loc)) return dropSuppressed(f1, text);
  if (context_suppressFlagMsg(f2, loc)) return dropSuppressed(f2, text);
  return llerror_optGenError(f2, text, loc);
}

bool llerror_optGenErrorPlus2(flagcode f1, flagcode f2, cstring text, fileloc loc)
{
  if (context_suppressFlagMsg(f1, loc)) return dropSuppressed(f1, text);
  if (context_sysDirOrFlagOrRegion(f2, loc)) return dropSuppressed(f2, text);
  return llerror_optGenErrorPlus(f2, text, loc);
}

/* The message belongs to f; while g is on (or at a system location or in
** an ignore region) it is only counted, under f.  The hint names g. */
bool llerror_optGenErrorUnless(flagcode f, flagcode g, cstring text, fileloc loc)
{
  if (context_suppressFlagMsg(f, loc)) return dropSuppressed(f, text);
  if (context_sysDirOrFlagOrRegion(g, loc)) return dropSuppressed(f, text);
  if (llerror_outputMessage(text, loc, true)) {
    llerror_suppressHint('+', g);
    flagcode_recordError(f);
    llerror_afterMessage();
    return true;
  }
  flagcode_recordSuppressed(f);
  return false;
}

bool llerror_hintError(flagcode flag, cstring text, fileloc loc)
{
  bool printed = hintErrorAux(flag, text, loc, true);
  if (printed) {
    llerror_afterMessage();
  }
  return printed;
}

bool llerror_optGenHintError(flagcode flag, cstring text, cstring hint, fileloc loc)
{
  if (context_suppressFlagMsg(flag, loc)) {
    cstring_free(hint);
    return dropSuppressed(flag, text);
  }
  if (genErrorAux(text, loc)) {
    if (flagOn(FLG_HINTS)) {
      llerror_printHint(hint);
    } else {
      cstring_free(hint);
    }
    flagcode_recordError(flag);
    llerror_afterMessage();
    return true;
  }
  cstring_free(hint);
  flagcode_recordSuppressed(flag);
  return false;
}

bool llerror_forceError(flagcode flag, cstring text, fileloc loc)
{
  flagcode_recordError(flag);
  bool printed = llerror_outputMessage(text, loc, true);
  if (printed) {
    llerror_afterMessage();
  }
  return printed;
}

void llerror_specialError(cstring text)
{
  if (context_inSuppressRegion()) {
    cstring_free(text);
    return;
  }
  flagcode_recordError(FLG_SPECIAL);
  context_countError();
  context_setMessagePrinted();
  llerror_prepareMessage();
  llerror_printWrapped(msgStream(), text);
  llerror_afterMessage();
}

/*
** Preprocessor reports
*/

void llerror_ppMessage(flagcode flag, cstring text)
{
  if (context_inSuppressZone(g_currentloc) || !flagOn(flag)) {
    cstring_free(text);
    return;
  }
  bool progress = showscanProgress();
  if (progress) {
    fputs(" >\n", msgStream());
    s_needsPrepare = false; /* the progress line is ended */
  }
  if (hintErrorAux(flag, text, g_currentloc, true) && flag != FLG_PREPROC) {
    llerror_suppressHint('-', flag);
  }
  if (progress) {
    flushBoth();
    fputs("< more preprocessing .", stderr);
    s_needsPrepare = context_isPreprocessing();
  }
  flushBoth();
}

void llerror_ppWarning(cstring text) { llerror_ppMessage(FLG_PREPROC, text); }

void llerror_ppFlagError(flagcode flag, cstring text) { llerror_ppMessage(flag, text); }

void llerror_ppMessageDone(void)
{
  if (context_isPreprocessing() && flagOn(FLG_SHOWSCAN) && !s_needsPrepare) {
    flushBoth();
    fputs("< more preprocessing .", stderr);
    s_needsPrepare = true;
  }
  flushBoth();
}

void llerror_ppError(flagcode flag, cstring text, cstring extra)
{
  if (context_inSuppressZone(g_currentloc) || !flagOn(flag)) {
    cstring_free(text);
    cstring_free(extra);
    return;
  }
  llerror_prepareMessage();
  bool wasPreprocessing = context_isPreprocessing();
  if (wasPreprocessing) {
    context_exitPreprocessing();
  }
  if (hintErrorAux(flag, text, g_currentloc, true)) {
    llerror_printHint(extra);
  } else {
    cstring_free(extra);
  }
  if (wasPreprocessing) {
    context_enterPreprocessing();
  }
  /* The progress line closed above is reopened, as after every other
  ** preprocessor report. */
  llerror_ppMessageDone();
}

/*
** Notes, plain messages and warnings
*/

void llerror_locMsg(cstring text, fileloc loc)
{
  cstring where = fileloc_unparse(loc);
  context_setMessagePrinted();
  llerror_prepareMessage();
  llerror_printIndented(msgStream(), message("%q: %q", where, text), 3);
  llerror_afterMessage();
}

void llerror_locMsgWrap(cstring text, fileloc loc)
{
  context_setMessagePrinted();
  llerror_prepareMessage();
  llerror_printWrapped(msgStream(), locatedText(loc, text));
  llerror_afterMessage();
}

namespace {

void plainMessage(FILE *(*stream)(void), cstring text, int indent)
{
  if (text == NULL) {
    return;
  }
  context_setMessagePrinted();
  llerror_prepareMessage();
  llerror_printIndented(stream(), text, indent);
  llerror_afterMessage();
}

FILE *diagStream(void) { return stderr; }

} // namespace

void llerror_msg(cstring text) { plainMessage(msgStream, text, 0); }
void llerror_msgPlain(cstring text) { plainMessage(msgStream, text, 0); }
void llerror_indentMsg(cstring text) { plainMessage(msgStream, text, 3); }
void llerror_diagMessage(cstring text) { plainMessage(diagStream, text, 0); }

void llerror_loadWarning(cstring text)
{
  if (flagOn(FLG_SHOWSCAN)) {
    fputs(" >\n", stderr);
    llerror_diagMessage(text);
    fputs("< .", stderr);
    fflush(stderr);
  } else {
    llerror_diagMessage(text);
  }
}

void llerror_libraryCorrupted(cstring text)
{
  bool scan = flagOn(FLG_SHOWSCAN);
  if (scan) fputs(" >\n", stderr);
  context_setMessagePrinted();
  llerror_prepareMessage();
  llerror_printWrapped(stderr, text);
  llerror_afterMessage();
  if (scan) fputs("< .", stderr);
  fflush(stderr);
}

void llerror_warning(cstring text)
{
  if (!flagOn(FLG_WARNFLAGS)) {
    cstring_free(text);
    return;
  }
  llmain_printBanner();
  if (g_currentloc == NULL || fileloc_isBuiltin(g_currentloc)) {
    llerror_msg(message("Warning: %q", text));
  } else {
    llerror_locMsgWrap(message("Warning: %q", text), g_currentloc);
  }
}

void llerror_printHint(cstring text)
{
  if (text == NULL) {
    return;
  }
  llerror_printIndented(msgStream(), text, 2);
}

void llerror_hintText(cstring text)
{
  if (flagOn(FLG_HINTS) && !context_inSuppressRegion() && !context_inSuppressZone(g_currentloc)) {
    llerror_printHint(text);
  } else {
    cstring_free(text);
  }
}

void llerror_flagHint(flagcode flag)
{
  if (flagOn(FLG_HINTS) && (flagcode_numReported(flag) == 0 || flagOn(FLG_FORCEHINTS))) {
    llerror_printHint(cstring_copy(flagcode_getHint(flag)));
  }
}

void llerror_suppressHint(char sign, flagcode flag)
{
  if (!flagOn(FLG_HINTS)) {
    return;
  }
  if (flagcode_numReported(flag) - caseReportsOf(flag) > 0 && !flagOn(FLG_FORCEHINTS)) {
    return;
  }
  const char *hint = flagcode_getHint(flag);
  llerror_setPrefixLength(8);
  flagcode named = flagcode_isNamePrefixFlag(flag) ? (flagcode)FLG_NAMECHECKS : flag;
  if (hint != NULL) {
    llerror_printHint(message("%s (%h%s will suppress message)", hint, (int)sign, flagcode_unparse(named)));
  } else {
    llerror_printHint(message("(%h%s will suppress message)", (int)sign, flagcode_unparse(named)));
  }
}

void llerror_forceHint(flagcode flag)
{
  if (flagOn(FLG_FORCEHINTS)) {
    llerror_setPrefixLength(8);
    llerror_printWrapped(msgStream(), message("    %s", flagcode_getHint(flag)));
  }
}

/*
** Specification errors
*/

namespace {

/* Under limit, a run of the same specification message (at any place) is
** cut as the checker's own messages are: counted, the surplus not
** printed.  True when the message (text at where) is not to be printed
** now. */
bool specRepeatWithheld(const char *where, const char *text)
{
  if (context_unlimitedMessages()) return false;
  int limit = context_getLimit();
  if (text != NULL && s_prevText != NULL && cstring_equal(s_prevText, text)) {
    s_repeatCount++;
    if (s_repeatCount == limit + 1) {
      cstring_free(s_held);
      s_heldPrefix = cstring_length(where);
      s_held = message("%s: %s", where, text);
      return true;
    }
    if (s_repeatCount > limit + 1) return true;
  } else {
    llerror_flushSimilar();
    s_repeatCount = 0;
    cstring_free(s_prevText);
    s_prevText = cstring_copy(text);
  }
  return false;
}

void specLocatedError(cstring where, cstring text)
{
  s_specErrors++;
  if (specRepeatWithheld(where, text)) {
    cstring_free(where);
    cstring_free(text);
    return;
  }
  context_setMessagePrinted();
  llerror_prepareMessage();
  llerror_setPrefixLength(cstring_length(where));
  llerror_printWrapped(msgStream(), message("%q: %q", where, text));
  llerror_afterMessage();
}

} // namespace

void llerror_specError(ltoken tok, cstring text)
{
  if (tok != NULL && ltoken_getCode(tok) != NOTTOKEN) {
    specLocatedError(ltoken_unparseLoc(tok), text);
    return;
  }
  s_specErrors++;
  if (!context_unlimitedMessages() && s_repeatCount > context_getLimit()) llerror_flushSimilar();
  context_setMessagePrinted();
  llerror_prepareMessage();
  llerror_printWrapped(msgStream(), text);
  llerror_afterMessage();
}

void llerror_specErrorAt(cstring where, cstring text)
{
  specLocatedError(where, text);
}

void llerror_specPlainError(cstring text)
{
  s_specErrors++;
  if (!context_unlimitedMessages() && s_repeatCount > context_getLimit()) llerror_flushSimilar();
  context_setMessagePrinted();
  llerror_prepareMessage();
  llerror_printWrapped(msgStream(), text);
  llerror_afterMessage();
}

void llerror_respecification(ltoken tok)
{
  const char *name = cstring_toCharsSafe(ltoken_getRawTextChars(tok));
  if (!usymtab_existsVar(name)) {
    llerror_specError(tok, message("Identifier redeclared: %s", name));
  } else {
    uentry e = usymtab_lookup(name);
    llerror_specError(tok, message("Respecification of %s", name));
    llerror_locMsg(message("Previous specification of %q", uentry_getName(e)), uentry_whereSpecified(e));
  }
}

int llerror_specErrorCount(void) { return s_specErrors; }
bool llerror_hadSpecErrors(void) { return s_specErrors > 0; }

bool llerror_newSpecErrors(void)
{
  if (s_specErrors > s_specErrorMark) {
    s_specErrorMark = s_specErrors;
    return true;
  }
  return false;
}

/*
** Internal, fatal and parse errors
*/

void llerror_pleaseReport(void)
{
  fprintf(stderr, "     *** Please report bug to %s ***\n", GARVEK_CONTACT_ADDRESS);
  flushBoth();
}

void llerror_fatalError(cstring text)
{
  llerror_prepareMessage();
  llerror_printWrapped(stderr, text);
  llerror_printWrapped(stderr, cstring_copy("*** Cannot continue."));
  fflush(stderr);
  llmain_exit(8);
}

void llerror_fatalErrorLoc(cstring text)
{
  llerror_prepareMessage();
  fflush(llerror_msgStream());
  llerror_printWrapped(stderr, message("%q: %q", fileloc_unparse(g_currentloc), text));
  llerror_printWrapped(stderr, cstring_copy("*** Cannot continue."));
  fflush(stderr);
  llmain_exit(8);
}

void llerror_fatalBug(cstring text)
{
  llerror_prepareMessage();
  llerror_printWrapped(stderr, message("*** Fatal Bug: %q", text));
  codePoint_print();
  llerror_pleaseReport();
  llmain_exit(8);
}

void llerror_fatalBugLoc(cstring text)
{
  llerror_prepareMessage();
  llerror_printWrapped(stderr, message("%q: *** Fatal bug: %q", fileloc_unparse(g_currentloc), text));
  codePoint_print();
  llerror_pleaseReport();
  llmain_exit(8);
}

void llerror_specFatal(ltoken tok, cstring text)
{
  llerror_specError(tok, text);
  fflush(llerror_msgStream());
  fputs("*** Cannot continue\n", stderr);
  fflush(stderr);
  llmain_exit(8);
}

void llerror_specFatalPlain(cstring text)
{
  fflush(llerror_msgStream());
  fprintf(stderr, "*** Cannot continue: %s\n", cstring_toCharsSafe(text));
  cstring_free(text);
  fflush(stderr);
  llmain_exit(8);
}

void llerror_internalBug(const char *file, int line, cstring text)
{
  int savedErrno = errno;

  if (s_inBug) {
    cstring where = fileLineText(file, line);
    fprintf(stderr, "%s: Recursive bug detected: %s\n", cstring_toCharsSafe(where), cstring_toCharsSafe(text));
    fflush(stderr);
    cstring_free(where);
    cstring_free(text);
    if (++s_recursions > 1) {
      /* The way out failed as well. */
      exit(8);
    }
    llmain_exit(8);
  }

  fileloc cur = g_currentloc;
  if (fileloc_isLib(cur)) {
    /* The fault is the library's: its message tells what is wrong with
    ** it, not where in the checker that was noticed.  A failed check says
    ** nothing a user can act on, so it is told as a line that the reader
    ** could not take. */
    if (strstr(cstring_toCharsSafe(text), "llassert failed: ") != NULL) {
      cstring_free(text);
      text = cstring_copy("A line holds a value out of range or text not in library form");
    }
    /* While its sections are read, the library is refused and the run
    ** goes on without it. */
    if (kvilib_takeDamage(text)) return;
  }

  s_inBug = true;
  llerror_prepareMessage();

  if (fileloc_isLib(cur)) {
    llerror_fatalError(message("%q: Library file appears to be corrupted.  Error: %q", fileloc_unparse(cur), text));
  }
  if (s_lastParseError != NULL && fileloc_withinLines(s_lastParseError, cur, 7)) {
    llerror_fatalError(message("%q: Cannot recover from parse error.", fileloc_unparse(cur)));
  }

  s_bugReported = true;
  fflush(llerror_msgStream());
  llerror_printWrapped(stderr, message("%q: *** Internal Bug at %q: %q [errno: %d]", fileloc_unparse(cur),
                                       fileLineText(file, line), text, savedErrno));
  codePoint_print();
  fflush(stderr);
  errno = savedErrno;
  perror("Possible system error diagnostic: ");
  fflush(stderr);
  llerror_pleaseReport();

  s_bugCount++;
  if (s_bugCount > 5 && s_lastBug != NULL && fileloc_withinLines(s_lastBug, cur, 2)) {
    llerror_fatalError(message("%q: Cannot recover from last bug.", fileloc_unparse(cur)));
  }

  fputs("       (attempting to continue, results may be incorrect)\n", stderr);
  fileloc_freeAlways(s_lastBug);
  s_lastBug = fileloc_copy(cur);

  llerror_afterMessage();
  fflush(stderr);
  s_inBug = false;
}

void llerror_internalBugNoLoc(cstring text)
{
  s_bugReported = true;
  llerror_prepareMessage();
  llerror_printWrapped(stderr, message("*** Internal Bug: %q", text));
  codePoint_print();
  llerror_pleaseReport();
  fputs("       (attempting to continue, results may be incorrect)\n", stderr);
  llerror_afterMessage();
}

bool llerror_hadInternalBug(void) { return s_bugReported; }

void llerror_quietBug(cstring text, const char *file, int line)
{
  cstring_free(text);
}

void llerror_impossible(const char *file, int line, const char *what)
{
  llerror_internalBug(file, line, message("%s:%d: llassert failed: FALSE: %s", file != NULL ? file : "", line,
                                          what != NULL ? what : ""));
  /* Inside a library that was just found damaged, the reader cannot go
  ** on from here: the run ends as for any fatal error. */
  if (kvilib_loadDamaged()) fputs("*** Cannot continue.\n", stderr);
  flushBoth();
  exit(8);
}

void llerror_checkIo(bool ok, const char *check, const char *file, int line)
{
  if (!ok) {
    llerror_internalBug(file, line, message("%q: Check Failed: %s", fileLineText(file, line), check));
  }
}

cstring llerror_ioErrorText(int n) { return message("undocumented I/O error: %d", n); }

const char *llerror_systemErrorText(int n) { return strerror(n); }

void llerror_parseError(cstring text)
{
  fileloc cur = g_currentloc;

  if (!flagOn(FLG_TRYTORECOVER)) {
    cstring msg = text != NULL ? message("Parse Error: %q.", text) : cstring_copy("Parse Error.");
    llerror_fatalError(message("%q: %q (For help on parse errors, see garvek -help parseerrors.)",
                               fileloc_unparse(cur), msg));
  }

  s_parseErrorCount++;
  if (s_parseErrorCount > 5) {
    if (text != NULL) {
      llerror_fatalError(message("%q: Parse Error: %q.  Too many errors, giving up.", fileloc_unparse(cur), text));
    }
    llerror_fatalError(message("%q: Parse Error.  Too many errors, giving up.", fileloc_unparse(cur)));
  }

  cstring msg = text != NULL ? message("Parse Error: %q. Attempting to continue.", text)
                             : cstring_copy("Parse Error. Attempting to continue.");
  if (s_lastParseError != NULL && fileloc_withinLines(s_lastParseError, cur, 5)) {
    cstring_free(msg);
  } else {
    llerror_hintError(FLG_SYNTAX, msg, cur);
    fileloc_freeAlways(s_lastParseError);
    s_lastParseError = fileloc_copy(cur);
  }
}

void llerror_checkParseRecovery(void)
{
  if (s_lastParseError != NULL && fileloc_withinLines(s_lastParseError, g_currentloc, 10)) {
    llerror_fatalError(message("%q: Cannot recover from parse error.", fileloc_unparse(g_currentloc)));
  }
}
