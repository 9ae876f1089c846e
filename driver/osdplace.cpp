/*
** osdplace.cpp: where Garvek's own files are, found from the program's own
** location (Linux: /proc/self/exe).
*/
#include "osdplace.h"
#include "garvek_config.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

struct Place {
  std::string library;
  std::string headers;
};

/* The folder that holds the running program, symbolic links resolved;
** empty when the host does not say. */
std::filesystem::path programDir(void) {
  std::vector<char> buf(4096);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return std::filesystem::path();
    if ((size_t)n < buf.size()) {
      std::filesystem::path exe(std::string(buf.data(), (size_t)n));
      if (!exe.is_absolute()) return std::filesystem::path();
      return exe.parent_path();
    }
    if (buf.size() >= ((size_t)1 << 20)) return std::filesystem::path();
    buf.resize(buf.size() * 2);
  }
}

/* A folder of Garvek's libraries holds its init file. */
bool holdsGarvekFiles(const std::filesystem::path &dir) {
  std::error_code ec;
  return std::filesystem::is_regular_file(dir / "kviinit.kvr", ec);
}

/* The name with "." and ".." steps taken out (the program's folder has
** no symbolic links left, so a ".." is its parent). */
std::string plain(const std::filesystem::path &p) {
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

Place findPlace(void) {
  std::filesystem::path exe = programDir();
  if (!exe.empty()) {
    /* A build folder (also one moved whole): the files the build wrote. */
    std::filesystem::path built = exe / GARVEK_BUILD_TO_DATA;
    if (holdsGarvekFiles(built)) return {plain(built), plain(built / "include")};
    /* An installed program: its share folder beside its bin folder. */
    std::filesystem::path share = exe / GARVEK_BIN_TO_DATA;
    if (holdsGarvekFiles(share)) return {plain(share), plain(share / "include")};
  }
  /* A program copied away from its files: no folder of its own. */
  return {std::string(), std::string()};
}

const Place &place(void) {
  static const Place p = findPlace();
  return p;
}

} // namespace

const std::string &osd_garvekLibraryDir(void) {
  return place().library;
}

const std::string &osd_garvekHeaderDir(void) {
  return place().headers;
}
