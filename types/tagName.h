/*
** tagName.h: stored names of tags and parameters, and made-up tags.
**
** Struct, union and enum tags share the global symbol table with ordinary
** identifiers, so a tag's stored name is the written tag behind a kind
** prefix: '@' struct, '$' union, '&' enum.  A parameter's stored name in a
** parameter list carries the prefix '%'.  An unnamed struct, union or enum
** gets a made-up tag "!<number>" from one run-wide counter; its stored name
** is the kind prefix followed by that text ("@!7").
**
** Every returned string is new (the caller owns it) unless said otherwise.
*/
#ifndef GARVEK_TAGNAME_H
#define GARVEK_TAGNAME_H

#include "basic.h"

/* The kind prefixes of stored names. */
#define TAG_STRUCT_PREFIX '@'
#define TAG_UNION_PREFIX '$'
#define TAG_ENUM_PREFIX '&'
#define PARAM_PREFIX '%'
#define FAKE_TAG_MARK '!'

/* '@' + name; a name that already has the prefix is an internal error
** (the prefix is still added). */
cstring makeStruct(const char *name);
cstring makeUnion(const char *name);  /* '$' + name */
cstring makeEnum(const char *name);   /* '&' + name */
/* '%' + name; NULL for NULL; a name that already has the prefix is an
** internal error (the prefix is still added). */
cstring makeParam(const char *name);
/* The name without its first character: a pointer into name, not a copy.
** NULL for NULL or "".  A first character other than '%' is reported. */
cstring fixParamName(const char *name);

/* The next made-up tag: the counter goes up by one, "!<counter>". */
cstring fakeTag(void);
/* Raises the counter to n when it is below n (library tags read back). */
void setTagNo(unsigned int n);
/* Whether name is a made-up tag, bare ("!5") or stored ("@!5"). */
bool isFakeTag(const char *name);

/* The printable text of a stored tag name: "struct point", "union",
** "<missing tag name>" for NULL. */
cstring plainTagName(const char *name);

#endif
