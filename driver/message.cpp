/*
** message.cpp: the message formatter.
*/
#include "basic.h"
#include "message.h"
#include "cstring.h"
#include "general.h"
#include "llerror.h"
#include "fileloc.h"
#include "ctype.h"

#include <charconv>
#include <string>

namespace {

// Expands a format string from left to right into a growing buffer, then copies the result into a
// new string for the caller. Literal runs are appended whole, and each conversion takes its
// argument from the list in order, so argument types must match the format exactly. The last
// integer printed is remembered for plural endings.
void appendString(std::string &out, const char *s, int width) {
  if (width > 0) {
    cstring filled = cstring_fill(s, width);
    out += filled;
    cstring_free(filled);
  } else if (s != NULL) {
    out += s;
  }
}

void badControlFlag(const char *fmt) {
  llbug(cstring_copy("message: bad control flag"));
  fprintf(stdout, "\tFormat string: %s\n", fmt);
}

} // namespace

cstring message(const char *fmt, ...) {
  std::string out;
  int lastNumber = 0;
  char buf[64];

  // Returns before va_start, so no va_end is owed on this path.
  if (fmt == NULL) return cstring_newEmpty();

  va_list args;
  va_start(args, fmt);

  const char *p = fmt;
  while (*p != '\0') {
    if (*p != '%') {
      /* The text up to the next conversion, at once. */
      const char *q = strchr(p, '%');
      size_t n = q != NULL ? (size_t)(q - p) : strlen(p);
      out.append(p, n);
      p += n;
      continue;
    }
    p++;

    int width = 0;
    // The width is parsed for any conversion but used only by %s, %q and %x; zero means no
    // filling.
    if (*p >= '0' && *p <= '9') width = getInt(&p);

    char code = *p;
    if (code == '\0') {
      badControlFlag(fmt);
      break;
    }
    p++;

    switch (code) {
      case 's':
        appendString(out, va_arg(args, const char *), width);
        break;
      case 'q':
      case 'x': {
        cstring s = va_arg(args, cstring);
        appendString(out, s, width);
        // The argument belongs to this call once passed, so the caller must not use or free it
        // afterwards.
        cstring_free(s);
        break;
      }
      case 'c':
      case 'h': {
        char c = (char)va_arg(args, int);
        // A NUL character is dropped, as it would end the finished C string early.
        if (c != '\0') out += c;
        break;
      }
      case 'd':
      case 'u':
      case 'w': {
        lastNumber = va_arg(args, int);
        /* The decimal text "%d" gives. */
        out.append(buf, (size_t)(std::to_chars(buf, buf + sizeof(buf), lastNumber).ptr - buf));
        break;
      }
      case 'f':
        snprintf(buf, sizeof(buf), "%e", va_arg(args, double));
        out += buf;
        break;
      case 'b':
        out += va_arg(args, int) != 0 ? "true" : "false";
        break;
      case 't': {
        ctype t = va_arg(args, ctype);
        const char *text = ctype_unparse(t);
        if (text != NULL) out += text;
        break;
      }
      case 'l': {
        cstring text = fileloc_unparse(va_arg(args, fileloc));
        if (text != NULL) out += text;
        cstring_free(text);
        break;
      }
      case 'p':
        // "%d error%p" gives "1 error" for 1 and "0 errors" for 0. Before any number lastNumber is
        // 0, so the "s" is added.
        if (lastNumber != 1) out += 's';
        break;
      case 'r':
        lastNumber = va_arg(args, int);
        if (lastNumber != 0) out += "re";
        break;
      case '%':
        out += '%';
        break;
      default:
        // The unknown conversion's argument is not fetched, because its type is unknown; p already
        // points past the code, so the report shows the remaining format.
        llbug(message("Message: invalid code: %h (%s)", (int)code, p));
        badControlFlag(fmt);
        break;
    }
  }

  va_end(args);

  cstring result = (cstring)dmalloc(out.size() + 1);
  memcpy(result, out.data(), out.size());
  return result;
}
