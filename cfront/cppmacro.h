/*
** cppmacro.h: macro expansion.
**
** A name found in the macro table is replaced here: built-ins by their
** values, function-like macros (when a '(' follows) after their arguments
** have been collected, pre-expanded and stringized as the definition asks,
** and object-like macros by their replacement text.  The result is pushed
** as a macro buffer that the reader rescans while the macro is disabled.
**
** Macro buffers hold escapes: "@ " separates tokens that must not join,
** "@-" marks a name that must not be expanded again, "@@" is a literal '@'.
** The reader writes a remaining separator as a blank.
*/
#ifndef GARVEK_CPPMACRO_H
#define GARVEK_CPPMACRO_H

#include "basic.h"

#include <string>

struct ppHashNode;

/* Answer of cppmacro_expandName when an expansion was pushed. */
#define CPPMACRO_PUSHED (-2)

/* The name of hp has just been read into the token buffer at nameStart.
** Answers CPPMACRO_PUSHED when the reader should go on reading (the name
** was replaced by a pushed expansion, or dropped with an erroneous call),
** else the kind of the token now in the token buffer. */
int cppmacro_expandName(struct ppHashNode *hp, size_t nameStart);

/* Whether the arguments of a call of hp are being collected (its node
** must then outlive an #undef met among them). */
bool cppmacro_isCollecting(struct ppHashNode *hp);

/* Whether c1 followed by c2 could be read as one token. */
bool cppmacro_unsafeChars(int c1, int c2);

/* The text of an argument between double quotes, as # makes it; text is
** the argument as collected, escapes included. */
void cppmacro_stringify(const char *text, size_t len, std::string &out);

#endif
