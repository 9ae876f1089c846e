/*
** globSet.h: a function's globals list: a set of global and special
** storage references with its own insert rule and library text.
*/
#ifndef GARVEK_GLOBSET_H
#define GARVEK_GLOBSET_H

#include "basic.h"
#include "sRefSet.h"

/* Same representation as a reference set. */
struct s_globSet : s_sRefSet {};

#define globSet_undefined ((globSet) nullptr)
inline bool globSet_isDefined(globSet g) { return g != nullptr; }
inline bool globSet_isUndefined(globSet g) { return g == nullptr; }
#define globSet_allElements(g, el) sRefSet_elements((sRefSet)(g), el)

globSet globSet_new(void);
globSet globSet_insert(globSet g, sRef sr);
int globSet_size(globSet g);
bool globSet_isEmpty(globSet g);
void globSet_free(globSet g);
void globSet_clear(globSet g);
globSet globSet_newCopy(globSet g);
globSet globSet_copyInto(globSet g, globSet h);
int globSet_compare(globSet g, globSet h);
cstring globSet_unparse(globSet g);
bool globSet_member(globSet g, sRef sr);
sRef globSet_lookup(globSet g, sRef sr);
bool globSet_hasStatic(globSet g);
/* Library text: as a reference set's, each element in the global form. */
cstring globSet_dump(globSet g);
globSet globSet_undump(char **s);

#endif
