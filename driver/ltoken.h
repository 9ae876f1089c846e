/*
** ltoken.h: tokens of the specification languages.
**
** A token carries its grammar code, its interned text, where it stood
** (file, line, column), the raw text as written when that differs from the
** text (a synonym), two flag bits and two small fields that the scanners
** use.  Tokens are heap records; NULL is accepted by every operation.
*/
#ifndef GARVEK_LTOKEN_H
#define GARVEK_LTOKEN_H

#include "basic.h"
#include "lsymbol.h"

/* The code of "no token". */
#define NOTTOKEN 9998
/* The code of the end of the input. */
#define LEOFTOKEN 0

struct s_ltoken {
  int code;              /* grammar token code */
  unsigned int col;      /* column */
  unsigned int line;     /* line */
  lsymbol text;          /* interned text */
  lsymbol fname;         /* interned file name */
  lsymbol rawText;       /* text as written, 0 when it equals text */
  unsigned char defined; /* bit 0: defined by an init file (predefined) */
  unsigned char hasSyn;  /* bit 1: some synonym stands for this token */
  unsigned char idtype;  /* small number set by ltoken_createType */
  unsigned int intfield; /* C type-keyword bit of a type-keyword token */
};

ltoken ltoken_new(void);
ltoken ltoken_create(int code, lsymbol text);
ltoken ltoken_createRaw(int code, lsymbol rawText);
ltoken ltoken_createType(int code, int idtype, lsymbol text);
/* fname is interned; flag bits clear, no raw text. */
ltoken ltoken_createFull(int code, lsymbol text, const char *fname,
                         unsigned int line, unsigned int col);
ltoken ltoken_copy(ltoken tok);
void ltoken_free(ltoken tok);
void ltoken_noOp(ltoken tok);

/* Field access (NULL: code NOTTOKEN, everything else 0). */
int ltoken_getCode(ltoken tok);
void ltoken_setCode(ltoken tok, int code);
unsigned int ltoken_getLine(ltoken tok);
void ltoken_setLine(ltoken tok, unsigned int line);
unsigned int ltoken_getCol(ltoken tok);
void ltoken_setCol(ltoken tok, unsigned int col);
lsymbol ltoken_getText(ltoken tok);
void ltoken_setText(ltoken tok, lsymbol text);
lsymbol ltoken_getFileName(ltoken tok);
void ltoken_setFileName(ltoken tok, const char *fname);
void ltoken_setFileNameSym(ltoken tok, lsymbol fname);
void ltoken_setRawText(ltoken tok, lsymbol raw);
bool ltoken_isDefined(ltoken tok);
void ltoken_setDefined(ltoken tok, bool on);
bool ltoken_hasSyn(ltoken tok);
void ltoken_setHasSyn(ltoken tok, bool on);
int ltoken_getIdType(ltoken tok);
void ltoken_setIdType(ltoken tok, int idtype);
unsigned int ltoken_getIntField(ltoken tok);
void ltoken_setIntField(ltoken tok, unsigned int bits);

inline bool ltoken_isValid(ltoken tok) { return tok != NULL; }
inline bool ltoken_isUndefined(ltoken tok) { return tok == NULL; }

/* The raw-text symbol when set, else the text symbol; 0 for NULL. */
lsymbol ltoken_getRawText(ltoken tok);
/* The text's characters (borrowed); NULL for NULL. */
cstring ltoken_getTextChars(ltoken tok);
/* The raw text's characters when set, else the text's (borrowed). */
cstring ltoken_getRawTextChars(ltoken tok);
/* True when the interface scanner classes c as a single-character token. */
bool ltoken_isSingleChar(char c);

/* "file:line" or, with showcolumn, "file:line,col"; "*** Not Token ***"
** for no token.  A new string. */
cstring ltoken_unparseLoc(ltoken tok);
/* A new string naming the token's code. */
cstring ltoken_unparseCodeName(ltoken tok);
/* The name of a token code (borrowed, static). */
const char *ltoken_codeNameOf(int code);

#endif
