/*
** signature.h: the grammar of operator signatures, as the trait checker
** lists them and as interface-symbol files hold them.
*/
#ifndef GARVEK_SIGNATURE_H
#define GARVEK_SIGNATURE_H

#include "basic.h"
#include "abstract.h"

/* Parses operators from the trait scanner's input until its end: 0 when
** they were read.  A syntax error ends the run, located at its token.
** Each operator is made with makeFyxOpNode (entered into the spec symbol
** table while the trait-import switch is on); the operators of the last
** parse are kept until the next (see traits.h). */
int signature_parse(void);
/* Bison's trace of the signature parser (off unless switched on). */
void signature_setTrace(bool on);

#endif
