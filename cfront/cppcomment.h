/*
** cppcomment.h: comment rewriting and the control comments that the
** preprocessor obeys itself.
**
** Every comment the reader meets outside skipped groups is replaced in the
** output by text of exactly its own length: blanks for a plain comment
** (newlines kept), "%{" body "%}" for a stylized comment the scanner reads,
** a short code for a traditional lint comment.  The writer also interprets
** the stylized comments that steer the preprocessor: ignore regions, the
** keep state of the next #define, the marker character and a few
** file-local flags.
*/
#ifndef GARVEK_CPPCOMMENT_H
#define GARVEK_CPPCOMMENT_H

#include "basic.h"

/* Writes the replacement of a comment into the token buffer.  text[0..len)
** is the comment as read, from the character after its opening '/' to its
** end ("*" ... "*" "/", or "/" ... up to the newline).  countLines: the
** newlines written are output lines. */
void cppcomment_write(const char *text, size_t len, bool countLines);

/* Notes the settings in force when a source file starts. */
void cppcomment_beginFile(void);
/* Ends what the file's control comments set "for the rest of the file":
** an open ignore region, a changed marker character, local flags. */
void cppcomment_endFile(void);

#endif
