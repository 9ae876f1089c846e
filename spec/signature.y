/*
** signature.y: operator signatures, one operator after another:
**
**   name : sort, sort, ... -> sort
**
** where the name is an identifier or an operator form with its places
** (\marker).  The trait checker's listing of a trait's operators and the
** operator lines of interface-symbol files are read with it; the tokens
** come from the trait scanner.  The grammar has no conflicts.
*/

%code top {
/* Every parser of the program comes from the same skeleton, whose own
** types have the same names in each: they are renamed here, so that the
** parsers' types stay distinct when the program is optimised as a whole. */
#define yysymbol_kind_t sig_symbol_kind_t
#define yyalloc sig_yyalloc
}

%code requires {
#include "basic.h"
#include "abstract.h"
#include "ltoken.h"
#include "specLists.h"
}

%{
#include <cstring>

#include "basic.h"
#include "abstract.h"
#include "fyxscan.h"
#include "kvitokens.h"
#include "llerror.h"
#include "message.h"
#include "signature.h"
#include "sort.h"
#include "symtable.h"
#include "traits.h"

/* The parser's stacks grow on the heap as a chain of else-if arms or a
** nesting of braces and parentheses deepens: the bound only keeps a
** runaway input from taking all memory. */
#define YYMAXDEPTH 50000000
#define YYINITDEPTH 200
#define YY_(msgid) signature_message(msgid)

static const char *signature_message(const char *msgid);
%}

%define api.prefix {sig}
%define api.token.prefix {SIG_}
%define api.pure full
%define parse.error simple
%define parse.trace
%expect 0

%union {
  ltoken tok;
  int count;
  ltokenList toks;
  nameNode name;
  opFormNode opform;
  sigNode sig;
  fyxOp op;
  fyxOpList ops;
}

%code {
static int siglex(SIGSTYPE *lval);
static void sigerror(const char *text);

/* The token read last: the place of a syntax error. */
static ltoken s_lastToken = NULL;
/* The end-of-file token of the parse, which no rule takes. */
static ltoken s_eofToken = NULL;

/* A name of the listing: a sort's text becomes the sort name it stands
** for (through a synonym of the interface language and the map of type
** names), and a sort not known yet is made. */
static ltoken mapSortName(ltoken tok) {
  lsymbol text = ltoken_getText(tok);
  lsymbol plain = text;
  if (KVIIsSyn(plain)) {
    ltoken syn = KVIGetSyn(plain);
    if (syn != NULL) plain = ltoken_getText(syn);
  }
  lsymbol mapped = symtable_lookupTypeSort(g_symtab, text);
  if (mapped == plain) (void)sort_fromLsymbol(mapped);
  ltoken_setText(tok, mapped);
  return tok;
}

static opFormNode form(ltoken tok, int kind, union opFormUnion content, ltoken close) {
  return makeOpFormNode(tok, kind, content, close);
}
}

/* The trait scanner's codes (checked against kvitokens.h below). */
%token <tok> FXT_SIMPLEID 258 FXT_LOGICALOP 259 FXT_EQOP 260 FXT_SIMPLEOP 261
%token <tok> FXT_MAPSYM 262 FXT_FIELDMAPSYM 263 FXT_MARKERSYM 264
%token <tok> FXT_ifTOKEN 265 FXT_thenTOKEN 266 FXT_elseTOKEN 267
%token <tok> FXT_LBRACKET 268 FXT_RBRACKET 269 FXT_SELECTSYM 270 FXT_SEPSYM 271
%token <tok> FXT_OPENSYM 272 FXT_CLOSESYM 273 FXT_COLON 274 FXT_COMMA 275
%token <tok> FXT_EOL 276 FXT_COMMENTSYM 277 FXT_WHITESPACE 278 FXT_QUANTIFIERSYM 279
%token <tok> FXT_EQUATIONSYM 280 FXT_EQSEPSYM 281 FXT_COMPOSESYM 282
%token <tok> FXT_LPAR 283 FXT_RPAR 284
%token <tok> FXT_assertsTOKEN 285 FXT_assumesTOKEN 286 FXT_byTOKEN 287 FXT_convertsTOKEN 288
%token <tok> FXT_enumerationTOKEN 289 FXT_equationsTOKEN 290 FXT_exemptingTOKEN 291
%token <tok> FXT_forTOKEN 292 FXT_generatedTOKEN 293 FXT_impliesTOKEN 294
%token <tok> FXT_includesTOKEN 295 FXT_introducesTOKEN 296 FXT_ofTOKEN 297
%token <tok> FXT_partitionedTOKEN 298 FXT_traitTOKEN 299 FXT_tupleTOKEN 300
%token <tok> FXT_unionTOKEN 301 FXT_BADTOKEN 302

%type <ops> operatorList
%type <op> operator
%type <name> name
%type <opform> opForm
%type <tok> anyOp opId sortId simpleId
%type <count> middle placeList
%type <sig> signature
%type <toks> domain sortList

%start top

%%

top
  : operatorList { traits_takeOperators($1); }
  ;

operatorList
  : operator { $$ = fyxOpList_new(); fyxOpList_add($$, $1); g_importedfyxOp = $1; }
  | operatorList operator { fyxOpList_add($1, $2); $$ = $1; }
  ;

operator
  : name FXT_COLON signature { ltoken_free($2); $$ = makeFyxOpNode($1, $3); }
  ;

name
  : opId { $$ = makeNameNodeId($1); }
  | opForm { $$ = makeNameNodeForm($1); }
  ;

opForm
  : FXT_ifTOKEN FXT_MARKERSYM FXT_thenTOKEN FXT_MARKERSYM FXT_elseTOKEN FXT_MARKERSYM
    { ltoken_free($2); ltoken_free($3); ltoken_free($4); ltoken_free($5); ltoken_free($6);
      $$ = form($1, OPF_IF, opFormUnion_createMiddle(0), NULL); }
  | anyOp { $$ = form(ltoken_copy($1), OPF_ANYOP, opFormUnion_createAnyOp($1), NULL); }
  | FXT_MARKERSYM anyOp { $$ = form($1, OPF_MANYOP, opFormUnion_createAnyOp($2), NULL); }
  | anyOp FXT_MARKERSYM { ltoken_free($2); $$ = form(ltoken_copy($1), OPF_ANYOPM, opFormUnion_createAnyOp($1), NULL); }
  | FXT_MARKERSYM anyOp FXT_MARKERSYM { ltoken_free($3); $$ = form($1, OPF_MANYOPM, opFormUnion_createAnyOp($2), NULL); }
  | FXT_OPENSYM middle FXT_CLOSESYM { $$ = form($1, OPF_MIDDLE, opFormUnion_createMiddle($2), $3); }
  | FXT_MARKERSYM FXT_OPENSYM middle FXT_CLOSESYM
    { ltoken_free($1); $$ = form($2, OPF_MMIDDLE, opFormUnion_createMiddle($3), $4); }
  | FXT_OPENSYM middle FXT_CLOSESYM FXT_MARKERSYM
    { ltoken_free($4); $$ = form($1, OPF_MIDDLEM, opFormUnion_createMiddle($2), $3); }
  | FXT_MARKERSYM FXT_OPENSYM middle FXT_CLOSESYM FXT_MARKERSYM
    { ltoken_free($1); ltoken_free($5); $$ = form($2, OPF_MMIDDLEM, opFormUnion_createMiddle($3), $4); }
  | FXT_LBRACKET middle FXT_RBRACKET { $$ = form($1, OPF_BMIDDLE, opFormUnion_createMiddle($2), $3); }
  | FXT_MARKERSYM FXT_LBRACKET middle FXT_RBRACKET
    { ltoken_free($1); $$ = form($2, OPF_BMMIDDLE, opFormUnion_createMiddle($3), $4); }
  | FXT_LBRACKET middle FXT_RBRACKET FXT_MARKERSYM
    { ltoken_free($4); $$ = form($1, OPF_BMIDDLEM, opFormUnion_createMiddle($2), $3); }
  | FXT_MARKERSYM FXT_LBRACKET middle FXT_RBRACKET FXT_MARKERSYM
    { ltoken_free($1); ltoken_free($5); $$ = form($2, OPF_BMMIDDLEM, opFormUnion_createMiddle($3), $4); }
  | FXT_SELECTSYM simpleId { $$ = form($1, OPF_SELECT, opFormUnion_createAnyOp($2), NULL); }
  | FXT_MARKERSYM FXT_SELECTSYM simpleId
    { ltoken_free($2); $$ = form($1, OPF_MSELECT, opFormUnion_createAnyOp($3), NULL); }
  | FXT_MARKERSYM FXT_FIELDMAPSYM simpleId
    { ltoken_free($2); $$ = form($1, OPF_MMAP, opFormUnion_createAnyOp($3), NULL); }
  ;

anyOp
  : FXT_SIMPLEOP
  | FXT_LOGICALOP
  | FXT_EQOP
  ;

middle
  : %empty { $$ = 0; }
  | placeList
  ;

placeList
  : FXT_MARKERSYM { ltoken_free($1); $$ = 1; }
  | placeList separator FXT_MARKERSYM { ltoken_free($3); $$ = $1 + 1; }
  ;

separator
  : FXT_COMMA { ltoken_free($1); }
  | FXT_SEPSYM { ltoken_free($1); }
  ;

signature
  : domain FXT_MAPSYM sortId { $$ = makeSignatureNode($2, $1, $3); }
  ;

domain
  : %empty { $$ = ltokenList_new(); }
  | sortList
  ;

sortList
  : sortId { $$ = ltokenList_singleton($1); }
  | sortList FXT_COMMA sortId { ltoken_free($2); $$ = ltokenList_push($1, $3); }
  ;

sortId
  : simpleId { $$ = mapSortName($1); }
  ;

opId
  : simpleId
  ;

/* The trait language's keywords are names here too (an operator or a sort
** may be called by, of or trait). */
simpleId
  : FXT_SIMPLEID
  | FXT_assertsTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_assumesTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_byTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_convertsTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_enumerationTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_equationsTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_exemptingTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_forTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_generatedTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_impliesTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_includesTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_introducesTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_ofTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_partitionedTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_traitTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_tupleTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  | FXT_unionTOKEN { $$ = $1; ltoken_setCode($$, FXT_SIMPLEID); }
  ;

%%

static_assert((int)SIG_FXT_SIMPLEID == (int)FXT_SIMPLEID && (int)SIG_FXT_MAPSYM == (int)FXT_MAPSYM &&
              (int)SIG_FXT_COLON == (int)FXT_COLON && (int)SIG_FXT_LPAR == (int)FXT_LPAR &&
              (int)SIG_FXT_assertsTOKEN == (int)FXT_assertsTOKEN &&
              (int)SIG_FXT_unionTOKEN == (int)FXT_unionTOKEN && (int)SIG_FXT_BADTOKEN == (int)FXT_BADTOKEN,
              "the signature grammar's token codes are the trait scanner's");

/* Bison's own texts, in the words the checker uses. */
static const char *signature_message(const char *msgid) {
  if (strcmp(msgid, "memory exhausted") == 0) return "parser stack overflow";
  if (strncmp(msgid, "syntax error", 12) == 0) return "parse error";
  return msgid;
}

static int siglex(SIGSTYPE *lval) {
  ltoken tok = NULL;
  int code = FYXScanSignatureToken(&tok);
  s_lastToken = tok;
  if (code == LEOFTOKEN) {
    ltoken_free(s_eofToken);
    s_eofToken = tok;
  }
  lval->tok = tok;
  return code;
}

static void sigerror(const char *text) { traits_signatureError(s_lastToken, text); }

int signature_parse(void) {
  s_lastToken = NULL;
  int result = sigparse();
  ltoken_free(s_eofToken);
  s_eofToken = NULL;
  s_lastToken = NULL;
  return result;
}

void signature_setTrace(bool on) { sigdebug = on ? 1 : 0; }
