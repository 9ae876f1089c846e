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

  /* A newline before the width ends the line. */
  size_t nl = t.find('\n');
  if (nl != std::string::npos && (int)nl < width) {
    int pos = (int)nl + 1;
    if (pos < n && t[pos] >= 1 && t[pos] <= 7) {
      *indent += t[pos];
      pos++;
    }
    *rest = restAt(pos);
    return t.substr(0, nl);
  }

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
  const int w = width;
  const int i = prefix + 5;
  const int c = w - i;
  const int n = (int)strlen(text);
  const bool hasNewline = strchr(text, '\n') != NULL;
  int e = 0;
  const char *rest = NULL;

  if (n < w + c && !hasNewline) {
    printLine(stream, 0, cutLine(text, w, &e, &rest));
    if (rest != NULL) {
      int m = (int)strlen(rest);
      if (m < w - 3 && strchr(rest, '\n') == NULL && m >= c) {
        printLine(stream, 4, rest);
      } else {
        const char *s = rest;
        while (s != NULL) {
          const char *next = NULL;
          printLine(stream, i, cutLine(s, c, &e, &next));
          s = next;
        }
      }
    }
  } else if (n < 2 * w - 1 && hasNewline) {
    int j = (2 * w - 1 - n) / 2;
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
