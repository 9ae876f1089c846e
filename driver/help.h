/*
** help.h: the help topics.
**
** Every text is printed line by line as plain messages on the message
** stream; the banner precedes the first one.
*/
#ifndef GARVEK_HELP_H
#define GARVEK_HELP_H

#include "basic.h"

/* The maintainers' contact address is GARVEK_CONTACT_ADDRESS (llerror.h). */

void llmain_helpUsage(void);
void llmain_helpFlagCategories(void);
/* Prints the listing word names ("alpha", "all", "categories", "cats",
** "full"); false when word names none. */
bool llmain_helpFlagListing(const char *word);

void llmain_helpVars(void);
void llmain_helpAnnotations(void);
void llmain_helpParseErrors(void);
void llmain_helpComments(void);
void llmain_helpPrefixCodes(void);
void llmain_helpReferences(void);
void llmain_helpMail(void);
void llmain_helpVersion(void);

/* Answers one help topic word.  next is the following word or NULL; the
** result is true when next was consumed (flags <listing or category>).
** *understood (when given) becomes false when the word named nothing. */
bool help_answerTopic(const char *word, const char *next, bool *understood = NULL);

#endif
