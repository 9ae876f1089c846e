/*
** llgrammar.cpp: the parser of interface specifications.
**
** The grammar comes with the specification front end.  Until then every
** token of a specification file is read (so that its scan errors are
** reported) and the file is reported as not checked, so the run does not
** claim it was.
*/
#include "basic.h"
#include "llgrammar.h"
#include "kviscan.h"
#include "llerror.h"
#include "fileloc.h"
#include "message.h"
#include "source.h"

int llgrammar_parse(void) {
  for (;;) {
    int code = KVIScanGrammarToken();
    ltoken_free(KVIScanCurrentToken());
    KVIScanForgetCurrentToken();
    if (code == LEOFTOKEN || code == NOTTOKEN) break;
  }
  llerror_specPlainError(message("%s: specification checking is not available yet",
                                 tsource_getName(KVIScanSource())));
  return 1;
}
