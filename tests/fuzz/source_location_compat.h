/*
** source_location_compat.h: std::source_location for the fuzz build.
**
** clang 14 with the GNU C++ library of the host does not declare
** std::source_location (it lacks the builtin the library's version needs).
** The fuzz build includes this first; it gives the two members the checker
** uses from clang's own file and line builtins.  Other builds never see it.
*/
#ifndef GARVEK_SOURCE_LOCATION_COMPAT_H
#define GARVEK_SOURCE_LOCATION_COMPAT_H

#include <source_location>

#ifndef __cpp_lib_source_location
namespace std {
struct source_location {
  static constexpr source_location current(const char *file = __builtin_FILE(),
                                           unsigned line = __builtin_LINE()) noexcept {
    source_location s;
    s.file_ = file;
    s.line_ = line;
    return s;
  }
  constexpr const char *file_name() const noexcept { return file_; }
  constexpr unsigned line() const noexcept { return line_; }

 private:
  const char *file_ = "";
  unsigned line_ = 0;
};
}  // namespace std
#endif

#endif
