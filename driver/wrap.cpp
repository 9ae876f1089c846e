/*
** wrap.cpp: the cutter, the wrapper for located messages and the line
** printer for notes, hints and plain messages.
*/
#include "basic.h"
#include "wrap.h"
#include "flags.h"
#include "cstring.h"
#include "context.h"

#include <string>

namespace {

int s_prefixLength = 10;

const int MINWIDTH = 20;

int currentWidth(void)
{
  return context_getValue(FLG_LINELEN);
}

bool isBlankOrTab(char c) { return c == ' ' || c == '\t'; }

/* Prints indent blanks, the line and a newline. */
void printLine(FILE *stream, int indent, const std::string &line)
{
  for (int i = 0; i < indent; i++) {
    fputc(' ', stream);
  }
  fputs(line.c_str(), stream);
  fputc('\n', stream);
}

/* One cut of text at width with the indentation *indent, as a string;
** *rest is where the rest starts in text (NULL for none). */
std::string cutLine(const char *text, int width, int *indent, const char **rest)
{
  if (width < MINWIDTH) {
    width = MINWIDTH;
  }

  /* The indentation never takes more than half of a line, so every cut
  ** moves on through the text however often indentation bytes add up. */
  int e = *indent > 0 ? *indent : 0;
  if (e > width / 2) {
    e = width / 2;
  }

  /* A newline before the width ends the line.  The search stops at the
  ** newline, so a text of many short lines costs its length, whatever the
  ** width. */
  const size_t limit = (size_t)(width - e);
  size_t k = 0;
  while (k < limit && text[k] != '\0' && text[k] != '\n') {
    k++;
  }
  if (k < limit && text[k] == '\n') {
    const char *r = text + k + 1;
    if (*r >= 1 && *r <= 7) {
      *indent += *r;
      r++;
    }
    *rest = *r != '\0' ? r : NULL;
    return std::string((size_t)e, ' ').append(text, k);
  }

  /* Only the first width + 2 characters can matter for one cut, so only
  ** those are looked at (a cut costs the width, not the text's length). */
  const size_t look = strnlen(text, (size_t)width + 3);
  std::string t(e, ' ');
  t.append(text, look);
  const int n = (int)t.size();

  /* Positions in t map back to text by subtracting e. */
  auto restAt = [&](int pos) -> const char * {
    if (pos < e || pos - e > (int)look || text[pos - e] == '\0') {
      return NULL;
    }
    return text + (pos - e);
  };

  if (n < width) {
    *rest = NULL;
    return t;
  }

  /* Prefer a break after ':' or ';' followed by a blank. */
  int sep = -1;
  for (int i = 0; i < width - 1; i++) {
    if (t[i] == ':' || t[i] == ';') {
      sep = i;
    }
  }
  if (sep > 35 && t[sep + 1] == ' ' && (sep + 2 >= n || t[sep + 2] != '}')) {
    *rest = restAt(sep + 2);
    return t.substr(0, sep + 1);
  }

  /* Then a blank near the end, never inside the indentation itself. */
  int pos = width - 1;
  bool found = isBlankOrTab(t[pos]);
  for (int step = 0; !found && step < 20 && pos > 0; step++) {
    pos--;
    found = isBlankOrTab(t[pos]);
  }
  if (found && pos >= e) {
    *rest = restAt(pos + 1);
    return t.substr(0, pos);
  }

  /* A hard cut in the middle of a word. */
  *rest = restAt(width);
  return t.substr(0, width);
}

} // namespace

void llerror_setPrefixLength(int n) { s_prefixLength = n; }
int llerror_getPrefixLength(void) { return s_prefixLength; }

cstring llerror_cutLine(const char *text, int width, int *indent, const char **rest)
{
  int dummy = 0;
  if (indent == NULL) {
    indent = &dummy;
  }
  const char *r = NULL;
  std::string line = cutLine(text != NULL ? text : "", width, indent, &r);
  if (rest != NULL) {
    *rest = r;
  }
  return cstring_copy(line.c_str());
}

void llerror_printIndentedAt(FILE *stream, cstring text, int indent, int width)
{
  if (text == NULL) {
    return;
  }
  const char *s = text;
  int e = indent;
  while (s != NULL) {
    const char *rest = NULL;
    std::string line = cutLine(s, width, &e, &rest);
    printLine(stream, 0, line);
    llassert(rest != s);
    if (rest == s) {
      break;
    }
    s = rest;
  }
  cstring_free(text);
}

void llerror_printIndented(FILE *stream, cstring text, int indent)
{
  llerror_printIndentedAt(stream, text, indent, currentWidth());
}

void llerror_printWrappedAt(FILE *stream, cstring text, int width, int prefix)
{
  if (text == NULL) {
    return;
  }
  /* The sums below are taken in long long: linelen and the location
  ** length may each be near the largest int. */
  const int w = width;
  const long long i = (long long)prefix + 5;
  const long long c = (long long)w - i;
  const long long n = (long long)strlen(text);
  const bool hasNewline = strchr(text, '\n') != NULL;
  int e = 0;
  const char *rest = NULL;

  if (n < (long long)w + c && !hasNewline) {
    printLine(stream, 0, cutLine(text, w, &e, &rest));
    if (rest != NULL) {
      const long long m = (long long)strlen(rest);
      if (m < (long long)w - 3 && strchr(rest, '\n') == NULL && m >= c) {
        printLine(stream, 4, rest);
      } else {
        /* A rest is left only of a text at least w long that is shorter
        ** than w + c, so c > 0 and (the prefix is never negative) c < w. */
        const char *s = rest;
        while (s != NULL) {
          const char *next = NULL;
          printLine(stream, (int)i, cutLine(s, (int)c, &e, &next));
          s = next;
        }
      }
    }
  } else if (n < 2LL * w - 1 && hasNewline) {
    int j = (int)((2LL * w - 1 - n) / 2);
    if (j < 1) {
      j = 1;
    }
    printLine(stream, 0, cutLine(text, w, &e, &rest));
    const char *s = rest;
    while (s != NULL) {
      const char *next = NULL;
      printLine(stream, j, cutLine(s, w - j, &e, &next));
      s = next;
    }
  } else {
    printLine(stream, 0, cutLine(text, w, &e, &rest));
    const char *s = rest;
    while (s != NULL) {
      const char *next = NULL;
      printLine(stream, 4, cutLine(s, w - 4, &e, &next));
      s = next;
    }
  }
  cstring_free(text);
}

void llerror_printWrapped(FILE *stream, cstring text)
{
  llerror_printWrappedAt(stream, text, currentWidth(), s_prefixLength);
}
