/*
** lltok.cpp: the C token record and the printed form of token codes.
*/
#include "basic.h"
#include "lltok.h"
#include "fileloc.h"

// The location pointer is stored as given, not duplicated, so every copy of the returned value
// shares it. Only one of those copies may go to lltok_release; the others then hold a dangling
// pointer.
lltok lltok_create(int tok, fileloc loc) {
  lltok t;
  t.tok = tok;
  t.loc = loc;
  return t;
}

bool lltok_isSemi(lltok t) { return t.tok == LLTOK_SEMI; }

bool lltok_isNotLogicalOp(lltok t) {
  return t.tok != LLTOK_AND_OP && t.tok != LLTOK_OR_OP;
}

void lltok_release(lltok t) { fileloc_free(t.loc); }

namespace {

/* Printed forms by code, from the first code with a form to the last;
** NULL: no printed form. */
constexpr int kFirstCode = 261;
// Both bounds size the lookup table: 424 - 261 + 1 gives 164 slots. An entry in kTexts outside
// them stops compilation, because the table is filled in a constant expression.
constexpr int kLastCode = 424;

struct TokText {
  int code;
  const char *text;
};

// Order is free, since each entry carries its own code. Codes left out, such as 298 and 301, keep
// a NULL slot.
constexpr TokText kTexts[] = {
    {261, "case"},   {262, "default"}, {263, "if"},      {264, "else"},
    {265, "switch"}, {266, "while"},   {267, "do"},      {268, "for"},
    {269, "goto"},   {270, "continue"}, {271, "break"},  {272, "return"},
    {273, ";"},  {274, "{"},  {275, "}"},  {276, ","},  {277, ":"},
    {278, "="},  {279, "("},  {280, ")"},  {281, "["},  {282, "]"},
    {283, "."},  {284, "&"},  {285, "!"},  {286, "~"},  {287, "-"},
    {288, "+"},  {289, "*"},  {290, "/"},  {291, "%"},  {292, "<"},
    {293, ">"},  {294, "^"},  {295, "|"},  {296, "?"},
    {297, "sizeof"}, {299, "->"}, {300, "typedef"},
    {302, "++"}, {303, "--"}, {304, "<<"}, {305, ">>"}, {306, "<="},
    {307, ">="}, {308, "=="}, {309, "!="}, {310, "&&"}, {311, "||"},
    {312, "*="}, {313, "/="}, {314, "%="}, {315, "+="}, {316, "-="},
    {317, "<<="}, {318, ">>="}, {319, "&="}, {320, "^="}, {321, "|="},
    {322, "struct"}, {323, "union"}, {324, "enum"},
    {333, "defines"}, {334, "uses"}, {335, "allocates"}, {336, "sets"},
    {337, "releases"},
    {367, "extern"}, {368, "static"}, {369, "auto"}, {371, "out"},
    {374, "only"}, {375, "temp"}, {376, "shared"}, {377, "ref"},
    {378, "unique"}, {379, "checked"}, {380, "unchecked"},
    {381, "checkedstrict"}, {382, "checkmod"}, {383, "keep"}, {384, "kept"},
    {385, "partial"}, {386, "special"},
    {389, "returned"}, {390, "exposed"}, {391, "null"}, {392, "observer"},
    {411, "truenull"}, {412, "falsenull"}, {424, "double"},
};

struct TextTable {
  const char *byCode[kLastCode - kFirstCode + 1] = {};
  constexpr TextTable() {
    for (const TokText &t : kTexts) byCode[t.code - kFirstCode] = t.text;
  }
};

constexpr TextTable kTable;

} // namespace

cstring lltok_unparse(lltok t) {
  const char *text = NULL;
  // Code 273 reads slot 12 and gives ";". A code outside the bounds, such as LLTOK_BADTOK (258),
  // leaves text NULL and so ends the run below, as a gap does.
  if (t.tok >= kFirstCode && t.tok <= kLastCode) text = kTable.byCode[t.tok - kFirstCode];
  if (text == NULL) BADDEFAULT;
  // The cast only fits the return type: the text is a string literal, so callers must neither
  // write to it nor free it.
  return const_cast<cstring>(text);
}
