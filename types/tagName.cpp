/*
** tagName.cpp: stored names of tags and parameters, and made-up tags.
*/
#include "basic.h"
#include "tagName.h"
#include "cstring.h"
#include "message.h"
#include "llerror.h"

/* The made-up tag counter: one for the whole run, never lowered.  It
** starts at 1, so the first made-up tag is "!2". */
static unsigned int tagNo = 1;

cstring makeStruct(const char *name)
{
  // A name that already has the prefix would get a second one, and plainTagName strips just one.
  if (cstring_firstChar(name) == TAG_STRUCT_PREFIX) {
    llbug(message("makeStruct: %s\n", name));
  }
  return cstring_prependChar(TAG_STRUCT_PREFIX, name);
}

cstring makeUnion(const char *name)
{
  return cstring_prependChar(TAG_UNION_PREFIX, name);
}

cstring makeEnum(const char *name)
{
  return cstring_prependChar(TAG_ENUM_PREFIX, name);
}

cstring makeParam(const char *name)
{
  if (name == nullptr) return nullptr;
  if (name[0] == PARAM_PREFIX) {
    llbug(message("makeParam: %s\n", name));
  }
  return cstring_prependChar(PARAM_PREFIX, name);
}

cstring fixParamName(const char *name)
{
  if (cstring_isEmpty(name)) return nullptr;
  if (name[0] != PARAM_PREFIX) {
    llbug(message("fixParamName (no #): %s", name));
  }
  // Points into name rather than at new text, so it must not be freed and lasts only as long as
  // name does.
  return const_cast<char *>(name + 1);
}

cstring fakeTag(void)
{
  // Raised before use, so after setTagNo(40) the next tag is numbered 41.
  tagNo++;
  char buf[16];
  snprintf(buf, sizeof(buf), "%c%u", FAKE_TAG_MARK, tagNo);
  return cstring_copy(buf);
}

void setTagNo(unsigned int n)
{
  // A lower number is ignored, since going back would hand out tags already in use.
  if (tagNo < n) tagNo = n;
}

bool isFakeTag(const char *name)
{
  if (cstring_isEmpty(name)) return false;
  // The mark comes second when makeStruct, makeUnion or makeEnum has put a prefix before it. For a
  // one-character name, name[1] is the terminator.
  return name[0] == FAKE_TAG_MARK || name[1] == FAKE_TAG_MARK;
}

cstring plainTagName(const char *name)
{
  if (name == nullptr) return cstring_copy("<missing tag name>");

  const char *word = nullptr;
  switch (name[0]) {
    case TAG_STRUCT_PREFIX: word = "struct"; break;
    case TAG_UNION_PREFIX: word = "union"; break;
    case TAG_ENUM_PREFIX: word = "enum"; break;
    default: break;
  }

  // A made-up tag means nothing to a reader, so only its keyword is shown, as in "struct".
  if (isFakeTag(name)) {
    if (word == nullptr) return message("<bad tag name: %s>", name);
    return cstring_copy(word);
  }

  if (word == nullptr) BADDEFAULT;
  return message("%s %s", word, name + 1);
}
