/*
** abstract.cpp: the specification syntax tree: its module start and the
** set of imported module names.
*/
#include <string>
#include <unordered_set>

#include "basic.h"
#include "abstract.h"

namespace {
std::unordered_set<std::string> s_importSet;
}

void abstract_init(void) {}
void abstract_initBool(void) {}

void resetImportSet(const char *root) {
  s_importSet.clear();
  if (root != NULL) s_importSet.insert(root);
}
