/*
** fyx: a small trait checker for Garvek's specification front end.
**
**   fyx [-syms] FILE
**
** FILE is a trait: a first line "NAME : trait", then sections.  An
** "includes" section names the traits it includes, either as one word
** (includes T) or as a parenthesised list (includes (T1, T2)), optionally
** followed by a renaming in parentheses of "A for B" pairs, each A and B
** one word, that replaces the word B by A in the included traits.  An
** "introduces" section holds one operator a line (NAME : SORTS -> SORT).
** Each included trait T is the file T.fyx found along HORVAN_PATH
** (';'-separated; when unset, "." and then the shipped library folder).
** The references of an includes section are separated by commas, and each
** "includes" line starts a new one: a renaming belongs to the reference it
** follows.  A trait is read once for each renaming it is included with
** (once, whatever the number of its includes, under the same renaming),
** and an operator line that two instances give alike is listed once.
**
** With -syms the introduced operators of every included trait (the
** file's own included, renamed) are written to standard output, one a
** line; without it only the messages are written.  A trait that cannot
** be found or read, or a renaming other than single words, is reported
** on standard error and the status is 1.
*/
#include "osdplace.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Renaming = std::vector<std::pair<std::string, std::string>>; /* (new, old) */
/* The renamings to apply, innermost include first. */
using Renamings = std::vector<Renaming>;

/* The most instances of traits one run reads: renamings that differ at
** each level of a cycle of includes would otherwise make ever new ones. */
const size_t MAX_INSTANCES = 10000;

struct Checker {
  bool syms = false;
  bool failed = false;
  /* The instances read: a trait's name and what its renamings do. */
  std::set<std::string> seen;
  std::vector<std::string> out;
  std::set<std::string> listed;

  void report(const std::string &text) {
    std::fprintf(stderr, "fyx: %s\n", text.c_str());
    failed = true;
  }

  void readTrait(const std::string &file, const std::string &display, const Renamings &renaming, int depth);
  void readIncludes(const std::string &text, const std::string &where, const Renamings &renaming, int depth);
};

bool isWordChar(char c) { return std::isalnum((unsigned char)c) || c == '_'; }

std::string trim(const std::string &s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace((unsigned char)s[b])) b++;
  while (e > b && std::isspace((unsigned char)s[e - 1])) e--;
  return s.substr(b, e - b);
}

/* Replaces each whole word old by its new word (a word after a backslash
** is part of an extension token and stays). */
std::string applyRenamings(const std::string &line, const Renamings &renamings) {
  std::string r;
  size_t i = 0;
  while (i < line.size()) {
    if (isWordChar(line[i])) {
      size_t j = i;
      while (j < line.size() && isWordChar(line[j])) j++;
      std::string word = line.substr(i, j - i);
      bool extension = i > 0 && line[i - 1] == '\\';
      if (!extension) {
        for (const Renaming &level : renamings) {
          for (const auto &p : level) {
            if (p.second == word) {
              word = p.first;
              break;
            }
          }
        }
      }
      r += word;
      i = j;
    } else {
      r += line[i++];
    }
  }
  return r;
}

std::string applyRenaming(const std::string &line, const Renamings &renamings) {
  return renamings.empty() ? line : applyRenamings(line, renamings);
}

/* Names an instance of trait t: the trait and, for each word a renaming
** replaces, the word it finally becomes (two chains that rename alike
** give one instance). */
std::string instanceKey(const std::string &t, const Renamings &renamings) {
  std::set<std::string> words;
  for (const Renaming &level : renamings) {
    for (const auto &p : level) words.insert(p.second);
  }
  std::string key = t;
  for (const std::string &w : words) {
    std::string to = applyRenamings(w, renamings);
    if (to != w) key += " " + to + " for " + w + ",";
  }
  return key;
}

/* The words of a section keyword line: the first word of a line. */
std::string firstWord(const std::string &line, size_t *end) {
  size_t i = 0;
  while (i < line.size() && std::isspace((unsigned char)line[i])) i++;
  size_t j = i;
  while (j < line.size() && isWordChar(line[j])) j++;
  *end = j;
  return line.substr(i, j - i);
}

bool isSectionWord(const std::string &w) {
  static const char *const words[] = {"includes", "introduces", "asserts", "implies", "assumes",
                                      "converts", "exempting", "equations", "generated", "partitioned"};
  for (const char *k : words) {
    if (w == k) return true;
  }
  return false;
}

/* Splits the text inside one pair of parentheses at commas. */
std::vector<std::string> splitList(const std::string &inner) {
  std::vector<std::string> items;
  std::string cur;
  for (char c : inner) {
    if (c == ',') {
      items.push_back(trim(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  items.push_back(trim(cur));
  return items;
}

bool isWord(const std::string &s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!isWordChar(c)) return false;
  }
  return true;
}

std::string findTrait(const std::string &name) {
  const char *env = std::getenv("HORVAN_PATH");
  /* Without HORVAN_PATH the traits are looked for where garvek looks by
  ** default: the current directory, then Garvek's own library folder. */
  const std::string &own = osd_garvekLibraryDir();
  std::string path = env != NULL ? std::string(env) : own.empty() ? std::string(".") : ".;" + own;
  size_t start = 0;
  for (;;) {
    size_t semi = path.find(';', start);
    std::string dir = path.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
    if (!dir.empty()) {
      char last = dir.back();
      std::string candidate = dir + (last == '/' || last == '\\' ? "" : "/") + name + ".fyx";
      std::ifstream f(candidate);
      if (f) return candidate;
    }
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
  return "";
}

/* Reads "( ... )" at text[*pos] (after blanks); the inside, or false. */
bool takeGroup(const std::string &text, size_t *pos, std::string *inner) {
  size_t i = *pos;
  while (i < text.size() && std::isspace((unsigned char)text[i])) i++;
  if (i >= text.size() || text[i] != '(') return false;
  size_t close = text.find(')', i);
  if (close == std::string::npos) return false;
  *inner = text.substr(i + 1, close - i - 1);
  *pos = close + 1;
  return true;
}

void Checker::readIncludes(const std::string &text, const std::string &where, const Renamings &outer, int depth) {
  size_t pos = 0;
  while (true) {
    while (pos < text.size() && std::isspace((unsigned char)text[pos])) pos++;
    if (pos >= text.size()) return;
    std::vector<std::string> traits;
    std::string inner;
    if (text[pos] == '(') {
      if (!takeGroup(text, &pos, &inner)) {
        report(where + ": unclosed trait list");
        return;
      }
      traits = splitList(inner);
    } else {
      size_t j = pos;
      while (j < text.size() && isWordChar(text[j])) j++;
      if (j == pos) {
        report(where + ": expected a trait name: " + trim(text.substr(pos)));
        return;
      }
      traits.push_back(text.substr(pos, j - pos));
      pos = j;
    }
    Renaming renaming;
    size_t save = pos;
    if (takeGroup(text, &pos, &inner)) {
      for (const std::string &item : splitList(inner)) {
        size_t f = item.find(" for ");
        std::string a = f == std::string::npos ? "" : trim(item.substr(0, f));
        std::string b = f == std::string::npos ? "" : trim(item.substr(f + 5));
        if (!isWord(a) || !isWord(b)) {
          report(where + ": renaming not supported: " + item);
          return;
        }
        renaming.emplace_back(a, b);
      }
    } else {
      pos = save;
    }
    /* The included trait's own words are renamed first, then the
    ** includer's renaming applies to what results. */
    Renamings chain;
    chain.push_back(renaming);
    for (const Renaming &level : outer) chain.push_back(level);
    for (const std::string &t : traits) {
      if (!isWord(t)) {
        report(where + ": bad trait name: " + t);
        continue;
      }
      std::string key = instanceKey(t, chain);
      if (seen.count(key) != 0) continue;
      if (seen.size() >= MAX_INSTANCES) {
        report(where + ": too many instances of traits included");
        return;
      }
      seen.insert(key);
      std::string file = findTrait(t);
      if (file.empty()) {
        report("cannot find trait " + t + " (" + t + ".fyx) on HORVAN_PATH");
        continue;
      }
      readTrait(file, t, chain, depth + 1);
    }
    while (pos < text.size() && (std::isspace((unsigned char)text[pos]) || text[pos] == ',')) pos++;
  }
}

void Checker::readTrait(const std::string &file, const std::string &display, const Renamings &renaming, int depth) {
  if (depth > 100) {
    report(display + ": traits included too deeply");
    return;
  }
  std::ifstream in(file);
  if (!in) {
    report("cannot read trait file " + file);
    return;
  }
  std::string line;
  int lineNo = 0;
  bool headerSeen = false;
  std::string section;
  std::string includes;
  while (std::getline(in, line)) {
    lineNo++;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string where = file + ":" + std::to_string(lineNo);
    if (trim(line).empty()) continue;
    if (!headerSeen) {
      size_t colon = line.find(':');
      if (colon == std::string::npos || trim(line.substr(colon + 1)) != "trait" || trim(line.substr(0, colon)).empty()) {
        report(where + ": expected NAME : trait");
        return;
      }
      headerSeen = true;
      continue;
    }
    size_t end = 0;
    std::string w = firstWord(line, &end);
    std::string rest = line;
    if (isSectionWord(w)) {
      section = w;
      rest = line.substr(end);
      /* A new includes line is a new reference: a parenthesised list
      ** at its start is its traits, not a renaming of the last one. */
      if (w == "includes" && !includes.empty()) includes += ",\n";
    }
    if (trim(rest).empty()) continue;
    if (section == "includes") {
      includes += rest + "\n";
    } else if (section == "introduces") {
      if (rest.find(':') == std::string::npos) {
        report(where + ": expected an operator and its signature: " + trim(rest));
        continue;
      }
      std::string op = applyRenaming(trim(rest), renaming);
      if (listed.insert(op).second) out.push_back(op);
    } else if (section.empty()) {
      report(where + ": text outside a section: " + trim(rest));
    }
  }
  if (!headerSeen) {
    report(file + ": empty trait");
    return;
  }
  readIncludes(includes, file, renaming, depth);
}

} // namespace

int main(int argc, char **argv) {
  Checker c;
  const char *file = NULL;
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "-syms") == 0) {
      c.syms = true;
    } else if (file == NULL && argv[i][0] != '-') {
      file = argv[i];
    } else {
      std::fprintf(stderr, "fyx: usage: fyx [-syms] FILE\n");
      return 1;
    }
  }
  if (file == NULL) {
    std::fprintf(stderr, "fyx: usage: fyx [-syms] FILE\n");
    return 1;
  }
  c.readTrait(file, file, Renamings(), 0);
  if (c.failed) return 1;
  if (c.syms) {
    for (const std::string &l : c.out) std::printf("%s\n", l.c_str());
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      std::fprintf(stderr, "fyx: cannot write the operator listing\n");
      return 1;
    }
  }
  return 0;
}
