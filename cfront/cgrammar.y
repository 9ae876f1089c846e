/*
** cgrammar.y: the C grammar.
**
** One LALR(1) parser for each preprocessed C file and each cached macro
** text.  It accepts ANSI C with the checker's additions: annotation words
** as type qualifiers, clauses after function declarators, declarations in
** stylized comments, type alternatives, iterators and macro bodies.  Every
** action builds or checks at once: declarations through clabstract,
** expression and statement nodes through the node constructors, control
** flow through the context's clauses.
**
** Conflicts are resolved the default way (shift over reduce; among
** reductions the earlier rule), which the rule order below relies on: a
** parenthesised list that starts with a plain name is an old-style
** identifier list, since NotType comes before the empty rule that starts
** a typed parameter list.  Default reductions are needed: the IsType and
** NotType steps run before the scanner reads the next token.
*/

%code top {
/* Every parser of the program comes from the same skeleton, whose own
** types have the same names in each: they are renamed here, so that the
** parsers' types stay distinct when the program is optimised as a whole. */
#define yysymbol_kind_t cgrammar_symbol_kind_t
#define yyalloc cgrammar_yyalloc
}

%code requires {
#include "basic.h"
#include "lltok.h"
#include "qual.h"
#include "qualList.h"
#include "cstring.h"

/* An abstract declarator while it is read: its layers (pointers, arrays,
** functions) in reverse, over the unknown type.  Each layer read goes in
** at the innermost base, below those read before it; kept reversed, it
** is added in one step, and the whole is turned round once, when the
** type is complete (see idDecl's pending layers). */
struct abstractType {
  ctype layers;
};}

%{
#include "basic.h"
#include "cgrammar.h"
#include "clabstract.h"
#include "cscanner.h"
#include "context.h"
#include "cstring.h"
#include "ctype.h"
#include "exprChecks.h"
#include "exprNode.h"
#include "fileloc.h"
#include "flags.h"
#include "idDecl.h"
#include "llerror.h"
#include "lltok.h"
#include "message.h"
#include "qtype.h"
#include "qualList.h"
#include "sRef.h"
#include "sRefSet.h"
#include "uentry.h"
#include "uentryList.h"
#include "usymtab.h"
#include "enumNameList.h"

/* The parser's stacks grow on the heap as a chain of else-if arms or a
** nesting of braces and parentheses deepens: the bound only keeps a
** runaway input from taking all memory. */
#define YYMAXDEPTH 50000000
#define YYINITDEPTH 200
#define YY_(msgid) cgrammar_message(msgid)

static const char *cgrammar_message(const char *msgid);
static void typeNames(bool on) { decl_setTypeNamesExpected(on); }


/* Variables are protected from use checks in sizeof operands and for
** increments.  These nest (a sizeof in an increment, a sizeof in a
** sizeof): the inner end must leave the outer protection on, so each
** start answers whether protection was already on. */
static int protectVarsOn(void) {
  int was = context_getProtectVars() ? 1 : 0;
  context_setProtectVars();
  return was;
}

static void protectVarsOff(int was) {
  if (!was) context_clearProtectVars();
}

/* The parser reads its tokens through cgrammar_lex, which keeps the depth
** of braces for the recovery from a parse error. */
static int cgrammar_lex(void);
#define yylex cgrammar_lex
static void recoverAtFileLevel(void);
static void resetBraceDepth(void);
%}

%define parse.error simple

%union {
  lltok tok;
  int count;
  qual typequal;
  qualList tquallist;
  ctype ctyp;
  sRef sr;
  qtype qtyp;
  cstring cname;
  idDecl ntyp;
  idDeclList ntyplist;
  uentryList entrylist;
  uentry entry;
  exprNode expr;
  enumNameList enumnamelist;
  exprNodeList alist;
  sRefSet srset;
  cstringList cstringlist;
  struct abstractType abstype;
}

%code {
static struct abstractType abstractOf(ctype layers) {
  struct abstractType a;
  a.layers = layers;
  return a;
}

static ctype abstractClose(struct abstractType a) { return idDecl_reverseLayers(a.layers); }

/* The field names of an offsetof designator thrown away, with the list. */
static void fieldNames_free(cstringList l) {
  for (int i = 0; i < cstringList_size(l); i++) cstring_free(cstringList_getN(l, i));
  cstringList_free(l);
}

/* n pointer levels below the layers of a. */
static struct abstractType abstractPointers(struct abstractType a, int n) {
  for (int i = 0; i < n; i++) a.layers = ctype_makePointer(a.layers);
  return a;
}
}

/* The token numbers are fixed: node payloads and messages print tokens by
** these codes, and BADTOK (258) stands for no annotation. */
%token <tok> BADTOK 258 SKIPTOK 259
%token <tok> CTOK_ELIPSIS 260 CASE 261 DEFAULT 262 CIF 263 CELSE 264 SWITCH 265 WHILE 266
%token <tok> DO 267 CFOR 268 GOTO 269 CONTINUE 270 BREAK 271 RETURN 272
%token <tok> TSEMI 273 TLBRACE 274 TRBRACE 275 TCOMMA 276 TCOLON 277 TASSIGN 278
%token <tok> TLPAREN 279 TRPAREN 280 TLSQBR 281 TRSQBR 282 TDOT 283 TAMPERSAND 284
%token <tok> TEXCL 285 TTILDE 286 TMINUS 287 TPLUS 288 TMULT 289 TDIV 290 TPERCENT 291
%token <tok> TLT 292 TGT 293 TCIRC 294 TBAR 295 TQUEST 296
%token <tok> CSIZEOF 297 CALIGNOF 298 ARROW_OP 299 CTYPEDEF 300 COFFSETOF 301
%token <tok> INC_OP 302 DEC_OP 303 LEFT_OP 304 RIGHT_OP 305 LE_OP 306 GE_OP 307
%token <tok> EQ_OP 308 NE_OP 309 AND_OP 310 OR_OP 311
%token <tok> MUL_ASSIGN 312 DIV_ASSIGN 313 MOD_ASSIGN 314 ADD_ASSIGN 315 SUB_ASSIGN 316
%token <tok> LEFT_ASSIGN 317 RIGHT_ASSIGN 318 AND_ASSIGN 319 XOR_ASSIGN 320 OR_ASSIGN 321
%token <tok> CSTRUCT 322 CUNION 323 CENUM 324 VA_ARG 325 VA_DCL 326
%token <tok> QGLOBALS 327 QMODIFIES 328 QNOMODS 329 QCONSTANT 330 QFUNCTION 331 QITER 332
%token <tok> QDEFINES 333 QUSES 334 QALLOCATES 335 QSETS 336 QRELEASES 337
%token <tok> QPRECLAUSE 338 QPOSTCLAUSE 339 QALT 340 QUNDEF 341 QKILLED 342 QENDMACRO 343
%token <tok> LLMACRO 344 LLMACROITER 345 LLMACROEND 346 TENDMACRO 347
%token <tok> QSWITCHBREAK 348 QLOOPBREAK 349 QINNERBREAK 350 QSAFEBREAK 351 QINNERCONTINUE 352
%token <tok> QFALLTHROUGH 353 QLINTNOTREACHED 354 QLINTFALLTHROUGH 355 QLINTFALLTHRU 356
%token <tok> QARGSUSED 357 QPRINTFLIKE 358 QLINTPRINTFLIKE 359 QSCANFLIKE 360 QMESSAGELIKE 361
%token <tok> QNOTREACHED 362
%token <tok> QCONST 363 QVOLATILE 364 QINLINE 365 QEXTENSION 366 QEXTERN 367 QSTATIC 368
%token <tok> QAUTO 369 QREGISTER 370
%token <tok> QOUT 371 QIN 372 QYIELD 373 QONLY 374 QTEMP 375 QSHARED 376 QREF 377 QUNIQUE 378
%token <tok> QCHECKED 379 QUNCHECKED 380 QCHECKEDSTRICT 381 QCHECKMOD 382
%token <tok> QKEEP 383 QKEPT 384 QPARTIAL 385 QSPECIAL 386 QOWNED 387 QDEPENDENT 388
%token <tok> QRETURNED 389 QEXPOSED 390 QNULL 391 QOBSERVER 392 QISNULL 393
%token <tok> QEXITS 394 QMAYEXIT 395 QNEVEREXIT 396 QTRUEEXIT 397 QFALSEEXIT 398
%token <tok> QLONG 399 QSIGNED 400 QUNSIGNED 401 QSHORT 402 QUNUSED 403 QSEF 404
%token <tok> QNOTNULL 405 QRELNULL 406
%token <tok> QABSTRACT 407 QCONCRETE 408 QMUTABLE 409 QIMMUTABLE 410
%token <tok> QTRUENULL 411 QFALSENULL 412 QEXTERNAL 413
%token <tok> QREFCOUNTED 414 QREFS 415 QNEWREF 416 QTEMPREF 417 QKILLREF 418 QRELDEF 419
%token <ctyp> CGCHAR 420 CBOOL 421 CINT 422 CGFLOAT 423 CDOUBLE 424 CVOID 425
%token <tok> QANYTYPE 426 QINTEGRALTYPE 427 QUNSIGNEDINTEGRALTYPE 428 QSIGNEDINTEGRALTYPE 429
%token <entry> IDENTIFIER 430
%token <cname> NEW_IDENTIFIER 431 TYPE_NAME_OR_ID 432
%token <expr> CCONSTANT 433
%token <entry> ITER_NAME 434 ITER_ENDNAME 435
%token <ctyp> TYPE_NAME 436

%type <ntyp> plainFcn plainNamedDecl plainNamedDeclBase namedDecl namedDeclBase optNamedDecl
%type <ntyp> structNamedDecl fcnDefHdrAux
%type <ntyplist> structNamedDeclList
%type <entrylist> genericParamList paramTypeList paramList idList paramIdList
%type <entry> paramDecl id endIter
%type <entrylist> structDeclList structDecl
%type <qtyp> completeType completeTypeSpecifier completeTypeSpecifierAux optCompleteType
%type <qtyp> altType typeExpression
%type <ctyp> typeSpecifier typeName suSpc enumSpc
%type <abstype> abstractDecl abstractDeclBase optAbstractDeclBase
%type <typequal> storageSpecifier typeQualifier typeModifier globQual
%type <tquallist> optGlobQuals
%type <count> pointers specialClauseType
%type <cname> newId enumerator
%type <enumnamelist> enumeratorList
%type <sr> globId modListExpr mExpr specClauseListExpr
%type <srset> modList specClauseList locModifies locPlainModifies
%type <tok> specialTag endStateTag endSpecialTag stateSpecialClause doHeader
%type <cstringlist> fieldDesignator
%type <alist> initList argumentExprList iterArgList
%type <expr> initializer instanceDecl typeDecl namedInitializer optDeclarators init
%type <expr> initializerList fcnBody
%type <expr> primaryExpr postfixExpr unaryExpr castExpr timesExpr plusExpr shiftExpr
%type <expr> relationalExpr equalityExpr bitandExpr xorExpr bitorExpr andExpr orExpr
%type <expr> conditionalExpr assignExpr expr optExpr constantExpr sizeofExpr sizeofExprAux
%type <expr> offsetofExpr
%type <expr> stmt labeledStmt caseStmt defaultStmt compoundStmt compoundStmtErr compoundStmtRest
%type <expr> compoundStmtAux compoundStmtAuxErr stmtList stmtListErr stmtErr expressionStmt
%type <expr> expressionStmtErr selectionStmt iterationStmt iterationStmtErr jumpStmt iterStmt
%type <expr> ifPred whilePred forPred macroBody iterBody endBody iterDefStmtList iterDefStmt
%type <expr> openScope closeScope iterSelectionStmt iterDefIterationStmt iterWhilePred
%type <expr> partialIterStmt iterArgExpr
%type <expr> primaryIterExpr postfixIterExpr unaryIterExpr castIterExpr timesIterExpr
%type <expr> plusIterExpr shiftIterExpr relationalIterExpr equalityIterExpr bitandIterExpr
%type <expr> xorIterExpr bitorIterExpr andIterExpr orIterExpr conditionalIterExpr assignIterExpr

%start file

%initial-action { resetBraceDepth(); }

/* Values the parser throws away while it recovers from a parse error (or
** leaves on its stack when it gives up) are released here: expression
** trees, argument lists, names, and the declaration values the parser
** still owns at that point.  A value a mid-rule action hands over to the
** declaration state (the type of a declaration or typedef) is cleared on
** the stack when it is handed over, so only the state frees it; a
** parameter list the state borrows (params_set) is forgotten by the state
** before it is freed.  Tokens carry locations the scanner owns; entries
** and storage references belong to the symbol and reference tables (a
** parameter's new entry is in its list at the next step), and types and
** qualifiers are plain values. */
%destructor { exprNode_free($$); } <expr>
%destructor { exprNodeList_free($$); } <alist>
%destructor { cstring_free($$); } <cname>
%destructor { qtype_free($$); } <qtyp>
%destructor { idDecl_free($$); } <ntyp>
%destructor { idDeclList_free($$); } <ntyplist>
%destructor { params_forget($$); uentryList_free($$); } <entrylist>
%destructor { enumNameList_free($$); } <enumnamelist>
%destructor { sRefSet_free($$); } <srset>
%destructor { qualList_free($$); } <tquallist>
%destructor { fieldNames_free($$); } <cstringlist>

/* The conflict counts are pinned by cfront/generated.cmake: an LALR
** parser takes no %expect-rr, and these conflicts are resolved by rule
** order on purpose. */

%%

/* ---------------------------------------------------------------- */
/* External definitions                                              */
/* ---------------------------------------------------------------- */

file
 : %empty
 | externalDefs
 ;

externalDefs
 : externalDef
 | externalDefs externalDef
 ;

externalDef
 : fcnDef optSemi { uentry_clearPendingRedeclaration(); }
 | constantDecl { uentry_clearPendingRedeclaration(); }
 | fcnDecl { uentry_clearPendingRedeclaration(); }
 | iterDecl { uentry_clearPendingRedeclaration(); }
 | macroDef { uentry_clearPendingRedeclaration(); }
 | initializer { uentry_checkPendingRedeclaration(); exprNode_free($1); }
 | error { uentry_clearPendingRedeclaration(); recoverAtFileLevel(); }
 ;

/* ---------------------------------------------------------------- */
/* Declarations inside stylized comments                             */
/* ---------------------------------------------------------------- */

constantDecl
 : QCONSTANT completeTypeSpecifier NotType namedDecl NotType optSemi IsType QENDMACRO
   { decl_constant($2, $4); }
 | QCONSTANT completeTypeSpecifier NotType namedDecl NotType TASSIGN IsType init optDeclarators
   optSemi QENDMACRO
   { exprNode_free($9); decl_constantWithValue($2, $4, $8); }
 ;

fcnDecl
 : QFUNCTION { context_enterFunctionHeader(); } plainFcn optSemi QENDMACRO
   {
     decl_functionDeclaration($3);
     context_exitFunction();
     context_exitFunctionDeclaration();
   }
 ;

plainFcn
 : plainNamedDecl
   { qtype q = qtype_create(ctype_int); $$ = idDecl_buildOnBase($1, q); qtype_free(q); }
 | completeTypeSpecifier NotType plainNamedDecl
   { $$ = idDecl_buildOnBase($3, $1); qtype_free($1); }
 ;

plainNamedDecl
 : plainNamedDeclBase
 | pointers plainNamedDeclBase { $$ = idDecl_wrapPointers($2, $1); }
 ;

plainNamedDeclBase
 : newId { $$ = idDecl_create($1, qtype_unknown()); }
 | IsType TLPAREN NotType plainNamedDecl IsType TRPAREN { $$ = idDecl_markParens($4); }
 | plainNamedDeclBase TLSQBR TRSQBR
   { $$ = idDecl_addArray($1); }
 | plainNamedDeclBase TLSQBR IsType constantExpr TRSQBR NotType
   {
     $$ = idDecl_addFixedArray($1, (int)exprNode_intValueOrZero($4));
     exprNode_free($4);
   }
 | plainNamedDeclBase PushType TLPAREN TRPAREN { params_set(uentryList_undefined); } optPlainGlobMods
   {
     $$ = idDecl_addFunction($1, uentryList_undefined);
     decl_restoreTypeLocation();
   }
 | plainNamedDeclBase PushType TLPAREN genericParamList TRPAREN { params_set($4); } optPlainGlobMods
   {
     $$ = idDecl_addParamsFunction($1, $4);
     params_clear();
     decl_restoreTypeLocation();
   }
 ;

iterDecl
 : QITER newId TLPAREN genericParamList TRPAREN { params_set($4); } optPlainGlobMods
   { params_clear(); } optSemi QENDMACRO
   { (void)decl_iter($2, $4); }
 ;

/* ---------------------------------------------------------------- */
/* Macro definitions                                                 */
/* ---------------------------------------------------------------- */

macroDef
 : LLMACRO macroBody TENDMACRO
   {
     /* a body that failed to parse is no value to check */
     if (macroReader_abandoning()) {
       exprNode_free($2);
       $2 = exprNode_undefined;
       /* the clauses its recovery dropped are still open */
       context_exitClausesToFunction();
     }
     macroReader_endDefinition();
     exprNode_checkMacroBody($2);
   }
 | LLMACROITER iterBody TENDMACRO { macroReader_endDefinition(); exprNode_checkIterBody($2); }
 | LLMACROEND endBody TENDMACRO { macroReader_endDefinition(); exprNode_checkIterEndBody($2); }
 | LLMACRO TENDMACRO { macroReader_endDefinition(); exprNode_checkEmptyMacroBody(); }
 ;

/* ---------------------------------------------------------------- */
/* Function definitions                                              */
/* ---------------------------------------------------------------- */

fcnDefHdr
 : fcnDefHdrAux { decl_functionHeader($1); }
 ;

fcnDefHdrAux
 : namedDecl
   { qtype q = qtype_create(ctype_int); $$ = idDecl_buildOnBase($1, q); qtype_free(q); }
 | completeTypeSpecifier NotType namedDecl
   { $$ = idDecl_buildOnBase($3, $1); qtype_free($1); }
 ;

fcnBody
 : TLBRACE { params_finishOldStyle(); context_enterInnerBlock(); } compoundStmtRest
   {
     exprNode_checkFunctionBody($3);
     $$ = $3;
     context_exitInnerBlock($$);
   }
 | initializerList { unsetProcessingVars(); context_enterInnerBlock(); } compoundStmt
   {
     exprNode_free($1);
     $$ = $3;
     context_exitInnerBlock($$);
     exprNode_checkFunctionBody($$);
   }
 ;

fcnDef
 : fcnDefHdr fcnBody
   {
     /* A function is defined where its name stands, not at its closing brace. */
     fileloc hdr = decl_takeFunctionHeaderLoc();
     context_setFunctionDefined(hdr != NULL ? hdr : exprNode_loc($2));
     fileloc_free(hdr);
     exprNode_checkFunction(context_getHeader(), $2);
     context_exitAllClauses();
   }
 ;

/* ---------------------------------------------------------------- */
/* Clauses after function declarators                                */
/* ---------------------------------------------------------------- */

optGlobMods
 : { globMods_begin(); } optGlobModsRest { globMods_end(); }
 ;

optPlainGlobMods
 : { globMods_begin(); } optPlainGlobModsRest { globMods_end(); }
 ;

optGlobModsRest
 : optGlobModsAux
 | specialClauses optGlobModsAux
 ;

optPlainGlobModsRest
 : optPlainGlobModsAux
 | specialClauses optPlainGlobModsAux
 ;

specialClauses
 : specialClause
 | specialClause specialClauses
 ;

/* Both forms of a globals list begin with the same step, so the parser
** need not choose between them before the list's first token: a list
** that starts with a qualifier (out g) is read as names, as globQual comes
** before the type-name steps. */
globalsBegin
 : QGLOBALS { globals_beginList(); }
 ;

optGlobModsAux
 : globalsBegin initializerList optSemi QENDMACRO optMods
   { exprNode_free($2); globals_endList(); }
 | globalsBegin globIdList optSemi QENDMACRO optMods
   { globals_endList(); }
 | QNOMODS
   { globals_setNone(); mods_set(sRefSet_insert(sRefSet_undefined, sRef_makeNothing())); }
 | fcnMods
 | %empty
 ;

optPlainGlobModsAux
 : globalsBegin initializerList optSemi optMods
   { exprNode_free($2); globals_endList(); }
 | globalsBegin globIdList optSemi optMods
   { globals_endList(); }
 | QNOMODS
   { globals_setNone(); mods_set(sRefSet_insert(sRefSet_undefined, sRef_makeNothing())); }
 | fcnPlainMods
 | %empty
 ;

optMods
 : fcnMods
 | %empty
 ;

fcnMods
 : QMODIFIES
   { context_setProtectVars(); params_declareCurrent(); }
   locModifies
   {
     mods_set($3);
     usymtab_leaveClauseScope();
     context_clearProtectVars();
   }
 ;

fcnPlainMods
 : QMODIFIES
   { context_setProtectVars(); params_declareCurrent(); }
   locPlainModifies
   {
     mods_set($3);
     usymtab_leaveClauseScope();
     context_clearProtectVars();
   }
 ;

locModifies
 : modList optSemi QENDMACRO { $$ = $1; }
 | optSemi QENDMACRO { $$ = sRefSet_undefined; }
 ;

locPlainModifies
 : modList optSemi { $$ = $1; }
 | optSemi { $$ = sRefSet_undefined; }
 ;

globIdList
 : globIdListExpr
 | globIdList TCOMMA globIdListExpr
 ;

globIdListExpr
 : optGlobQuals globId { globals_add($2, $1); }
 ;

globId
 : id { $$ = globals_refOfEntry($1); }
 | NEW_IDENTIFIER { $$ = globals_specialRef($1); }
 ;

globQual
 : QUNDEF { $$ = QU_UNDEF; }
 | QKILLED { $$ = QU_KILLED; }
 | QOUT { $$ = QU_OUT; }
 | QIN { $$ = QU_IN; }
 | QPARTIAL { $$ = QU_PARTIAL; }
 ;

optGlobQuals
 : %empty { $$ = qualList_undefined; }
 | globQual optGlobQuals { $$ = qualList_add($2, $1); }
 ;

specialTag
 : QDEFINES
 | QUSES
 | QALLOCATES
 | QSETS
 | QRELEASES
 ;

endStateTag
 : QENDMACRO
 ;

endSpecialTag
 : QENDMACRO
 ;

stateSpecialClause
 : QPRECLAUSE
 | QPOSTCLAUSE
 ;

specialClauseType
 : QONLY { $$ = 7; }
 | QOBSERVER { $$ = 11; }
 | QEXPOSED { $$ = 12; }
 | QDEPENDENT { $$ = 9; }
 | QOWNED { $$ = 10; }
 | QSHARED { $$ = 8; }
 | QISNULL { $$ = 5; }
 | QNOTNULL { $$ = 6; }
 ;

specialClause
 : specialTag NotType
   { context_setProtectVars(); params_declareCurrent(); }
   specClauseList optSemi endSpecialTag IsType
   {
     clauses_addSpecial($1, $4);
     usymtab_leaveClauseScope();
     context_clearProtectVars();
   }
 | stateSpecialClause NotType specialClauseType
   { context_setProtectVars(); params_declareCurrent(); }
   specClauseList optSemi endStateTag IsType
   {
     clauses_addState($1, $3, $5);
     usymtab_leaveClauseScope();
     context_clearProtectVars();
   }
 ;

modListExpr
 : id { $$ = mods_refOfIdentifier($1); }
 | NEW_IDENTIFIER { $$ = mods_refOfName($1); }
 | modListExpr TLSQBR TRSQBR { $$ = mods_arrayFetch($1); }
 | modListExpr TLSQBR mExpr TRSQBR { $$ = mods_arrayFetch($1); }
 | TMULT modListExpr { $$ = mods_deref($2); }
 | TLPAREN modListExpr TRPAREN { $$ = $2; }
 | modListExpr TDOT newId { $$ = mods_dotField($1, $3); }
 | modListExpr ARROW_OP newId { $$ = mods_arrowField($1, $3); }
 ;

mExpr
 : modListExpr
 | CCONSTANT { $$ = sRef_makeUnknown(); exprNode_free($1); }
 ;

modList
 : modListExpr { $$ = sRefSet_insert(sRefSet_undefined, $1); }
 | modList TCOMMA modListExpr { $$ = sRefSet_insert($1, $3); }
 ;

specClauseListExpr
 : id { $$ = stateClause_refOfEntry($1); }
 | NEW_IDENTIFIER { $$ = stateClause_refOfName($1); }
 | specClauseListExpr TLSQBR TRSQBR { $$ = sRef_isValid($1) ? sRef_makeAnyArrayFetch($1) : $1; }
 | specClauseListExpr TLSQBR mExpr TRSQBR { $$ = sRef_isValid($1) ? sRef_makeAnyArrayFetch($1) : $1; }
 | TMULT specClauseListExpr { $$ = sRef_isValid($2) ? sRef_makePointer($2) : $2; }
 | TLPAREN specClauseListExpr TRPAREN { $$ = $2; }
 | specClauseListExpr TDOT newId
   { $$ = sRef_isValid($1) ? sRef_makeField($1, $3) : $1; cstring_free($3); }
 | specClauseListExpr ARROW_OP newId
   { $$ = sRef_isValid($1) ? sRef_makeArrow($1, $3) : $1; cstring_free($3); }
 ;

specClauseList
 : specClauseListExpr
   { $$ = sRef_isValid($1) ? sRefSet_insert(sRefSet_undefined, $1) : sRefSet_undefined; }
 | specClauseList TCOMMA specClauseListExpr
   { $$ = sRef_isValid($3) ? sRefSet_insert($1, $3) : $1; }
 ;

/* ---------------------------------------------------------------- */
/* Declarations and initializers                                     */
/* ---------------------------------------------------------------- */

initializer
 : instanceDecl
 | VA_DCL { decl_vaDcl(); $$ = NULL; }
 | typeDecl
 ;

instanceDecl
 : completeTypeSpecifier IsType TSEMI { qtype_free($1); $$ = NULL; }
 | completeTypeSpecifier NotType namedDecl NotType
   { decl_beginVars($1); $1 = qtype_undefined; decl_namedDecl($3); }
   IsType optDeclarators TSEMI IsType
   { idDecl_free($3); decl_endVars(); $$ = $7; }
 | completeTypeSpecifier NotType namedDecl NotType TASSIGN
   { decl_beginVars($1); $1 = qtype_undefined; decl_namedDecl($3); }
   IsType init
   /* The first declarator is initialized before the next is read, as C
   ** initializes each declarator in turn: int last = *p, v = last; */
   <expr>{ $$ = exprNode_initialization($3, $8); $3 = idDecl_undefined; $8 = exprNode_undefined; }
   optDeclarators TSEMI IsType
   { $$ = exprNode_sequence($9, $10); decl_endVars(); }
 ;

namedInitializer
 : namedDecl NotType { decl_namedDecl($1); idDecl_free($1); $$ = NULL; }
 | namedDecl NotType TASSIGN { decl_namedDecl($1); } IsType init
   { $$ = exprNode_initialization($1, $6); }
 ;

typeDecl
 : CTYPEDEF completeTypeSpecifier { decl_beginTypedef($2); $2 = qtype_undefined; } NotType namedInitializerList IsType TSEMI
   { decl_endTypedef(); $$ = NULL; }
 | CTYPEDEF completeTypeSpecifier IsType TSEMI { qtype_free($2); $$ = NULL; }
 | CTYPEDEF namedInitializerList IsType TSEMI { $$ = NULL; }
 ;

IsType
 : %empty { typeNames(true); }
 ;

NotType
 : %empty { typeNames(false); }
 ;

PushType
 : %empty { typeNames(true); decl_saveTypeLocation(); }
 ;

namedInitializerList
 : namedInitializerListAux IsType
 ;

namedInitializerListAux
 : namedInitializer { exprNode_free($1); }
 | namedInitializerList TCOMMA NotType namedInitializer { exprNode_free($4); }
 ;

optDeclarators
 : %empty { $$ = NULL; }
 | optDeclarators TCOMMA NotType namedInitializer { $$ = exprNode_sequence($1, $4); }
 ;

init
 : assignExpr
 | TLBRACE initList TRBRACE { $$ = exprNode_braceList($2, $1.loc); }
 | TLBRACE initList TCOMMA TRBRACE { $$ = exprNode_braceList($2, $1.loc); }
 ;

initList
 : init { $$ = exprNodeList_singleton($1); }
 | initList TCOMMA init { $$ = exprNodeList_push($1, $3); }
 ;

/* ---------------------------------------------------------------- */
/* Type specifiers and qualifiers                                    */
/* ---------------------------------------------------------------- */

storageSpecifier
 : QEXTERN { decl_setStorageClass(SCEXTERN); $$ = QU_EXTERN; }
 | QINLINE { $$ = QU_INLINE; }
 | QSTATIC { decl_setStorageClass(SCSTATIC); $$ = QU_STATIC; }
 | QAUTO { $$ = QU_AUTO; }
 | QREGISTER { $$ = QU_REGISTER; }
 ;

typeQualifier
 : QCONST IsType { $$ = QU_CONST; }
 | QVOLATILE IsType { $$ = QU_VOLATILE; }
 | QOUT IsType { $$ = QU_OUT; }
 | QIN IsType { $$ = QU_IN; }
 | QPARTIAL IsType { $$ = QU_PARTIAL; }
 | QSPECIAL IsType { $$ = QU_SPECIAL; }
 | QOWNED IsType { $$ = QU_OWNED; }
 | QDEPENDENT IsType { $$ = QU_DEPENDENT; }
 | QYIELD IsType { $$ = QU_YIELD; }
 | QTEMP IsType { $$ = QU_TEMP; }
 | QONLY IsType { $$ = QU_ONLY; }
 | QKEEP IsType { $$ = QU_KEEP; }
 | QKEPT IsType { $$ = QU_KEPT; }
 | QSHARED IsType { $$ = QU_SHARED; }
 | QUNIQUE IsType { $$ = QU_UNIQUE; }
 | QEXITS IsType { $$ = QU_EXITS; }
 | QMAYEXIT IsType { $$ = QU_MAYEXIT; }
 | QTRUEEXIT IsType { $$ = QU_TRUEEXIT; }
 | QFALSEEXIT IsType { $$ = QU_FALSEEXIT; }
 | QNEVEREXIT IsType { $$ = QU_NEVEREXIT; }
 | QNULL IsType { $$ = QU_NULL; }
 | QRELNULL IsType { $$ = QU_RELNULL; }
 | QRETURNED IsType { $$ = QU_RETURNED; }
 | QEXPOSED IsType { $$ = QU_EXPOSED; }
 | QOBSERVER IsType { $$ = QU_OBSERVER; }
 | QCHECKED IsType { $$ = QU_CHECKED; }
 | QCHECKMOD IsType { $$ = QU_CHECKMOD; }
 | QUNCHECKED IsType { $$ = QU_UNCHECKED; }
 | QCHECKEDSTRICT IsType { $$ = QU_CHECKEDSTRICT; }
 | QTRUENULL IsType { $$ = QU_TRUENULL; }
 | QFALSENULL IsType { $$ = QU_FALSENULL; }
 | QUNUSED IsType { $$ = QU_UNUSED; }
 | QEXTERNAL IsType { $$ = QU_EXTERNAL; }
 | QSEF IsType { $$ = QU_SEF; }
 | QABSTRACT IsType { $$ = QU_ABSTRACT; }
 | QCONCRETE IsType { $$ = QU_CONCRETE; }
 | QMUTABLE IsType { $$ = QU_MUTABLE; }
 | QIMMUTABLE IsType { $$ = QU_IMMUTABLE; }
 | QNOTNULL IsType { $$ = QU_NOTNULL; }
 | QREFCOUNTED IsType { $$ = QU_REFCOUNTED; }
 | QREFS IsType { $$ = QU_REFS; }
 | QKILLREF IsType { $$ = QU_KILLREF; }
 | QRELDEF IsType { $$ = QU_RELDEF; }
 | QNEWREF IsType { $$ = QU_NEWREF; }
 | QTEMPREF IsType { $$ = QU_TEMPREF; }
 ;

typeModifier
 : QSHORT { $$ = QU_SHORT; }
 | QLONG { $$ = QU_LONG; }
 | QSIGNED { $$ = QU_SIGNED; }
 | QUNSIGNED { $$ = QU_UNSIGNED; }
 ;

typeSpecifier
 : CGCHAR NotType
 | CINT NotType
 | CBOOL NotType
 | CGFLOAT NotType
 | CDOUBLE NotType
 | CVOID NotType
 | QANYTYPE NotType { $$ = ctype_unknown; }
 | QINTEGRALTYPE NotType { $$ = ctype_anyintegral; }
 | QUNSIGNEDINTEGRALTYPE NotType { $$ = ctype_unsignedintegral; }
 | QSIGNEDINTEGRALTYPE NotType { $$ = ctype_signedintegral; }
 | typeName NotType
 | suSpc NotType
 | enumSpc NotType
 | typeModifier NotType { $$ = ctype_fromQual($1); }
 ;

completeType
 : IsType completeTypeSpecifier IsType
   { $$ = $2; if (ctype_isUnknown(qtype_getType($$))) qtype_setType($$, ctype_int); }
 ;

completeTypeSpecifier
 : completeTypeSpecifierAux
 | completeTypeSpecifierAux QALT altType QENDMACRO { $$ = qtype_mergeAlt($1, $3); }
 ;

altType
 : typeExpression
 | typeExpression TCOMMA altType { $$ = qtype_mergeAlt($1, $3); }
 ;

completeTypeSpecifierAux
 : storageSpecifier optCompleteType { $$ = qtype_addQual($2, $1); }
 | typeQualifier optCompleteType { $$ = qtype_addQual($2, $1); }
 | typeSpecifier optCompleteType { $$ = qtype_combine($2, $1); }
 ;

optCompleteType
 : %empty { $$ = qtype_unknown(); }
 | completeTypeSpecifier
 ;

typeName
 : TYPE_NAME
 | TYPE_NAME_OR_ID { $$ = ctype_unknown; cstring_free($1); }
 ;

/* ---------------------------------------------------------------- */
/* Struct, union and enum specifiers                                 */
/* ---------------------------------------------------------------- */

suSpc
 : NotType CSTRUCT newId IsType TLBRACE CreateStructInnerScope
   structDeclList DeleteStructInnerScope TRBRACE
   { $$ = decl_struct($3, $7); }
 | NotType CUNION newId IsType TLBRACE CreateStructInnerScope
   structDeclList DeleteStructInnerScope TRBRACE
   { $$ = decl_union($3, $7); }
 | NotType CSTRUCT newId IsType TLBRACE TRBRACE { $$ = decl_struct($3, uentryList_new()); }
 | NotType CUNION newId IsType TLBRACE TRBRACE { $$ = decl_union($3, uentryList_new()); }
 | NotType CSTRUCT IsType TLBRACE CreateStructInnerScope
   structDeclList DeleteStructInnerScope TRBRACE
   { $$ = decl_unnamedStruct($6); }
 | NotType CUNION IsType TLBRACE CreateStructInnerScope
   structDeclList DeleteStructInnerScope TRBRACE
   { $$ = decl_unnamedUnion($6); }
 | NotType CSTRUCT IsType TLBRACE TRBRACE { $$ = decl_unnamedStruct(uentryList_new()); }
 | NotType CUNION IsType TLBRACE TRBRACE { $$ = decl_unnamedUnion(uentryList_new()); }
 | NotType CSTRUCT newId NotType { $$ = decl_structTagRef($3); }
 | NotType CUNION newId NotType { $$ = decl_unionTagRef($3); }
 ;

CreateStructInnerScope
 : %empty { context_enterInnerContext(); }
 ;

DeleteStructInnerScope
 : %empty { context_exitInnerContext(); }
 ;

structDeclList
 : structDecl
 | macroDef { $$ = uentryList_new(); }
 | structDeclList structDecl { $$ = uentryList_mergeFields($1, $2); }
 ;

structDecl
 : completeTypeSpecifier NotType structNamedDeclList IsType TSEMI
   { $$ = decl_fieldList($3, $1); qtype_free($1); }
 | completeTypeSpecifier IsType TSEMI
   { $$ = decl_fieldsOfType($1); qtype_free($1); }
 ;

structNamedDeclList
 : structNamedDecl NotType { $$ = idDeclList_singleton($1); }
 | structNamedDeclList TCOMMA structNamedDecl NotType { $$ = idDeclList_add($1, $3); }
 ;

structNamedDecl
 : namedDecl
 | TCOLON IsType constantExpr { exprNode_free($3); $$ = idDecl_create(NULL, qtype_unknown()); }
 | namedDecl TCOLON IsType constantExpr { exprNode_free($4); $$ = $1; }
 ;

enumSpc
 : NotType CENUM TLBRACE enumeratorList TRBRACE IsType { $$ = decl_unnamedEnum($4); }
 | NotType CENUM newId TLBRACE { decl_saveTypeLocation(); } enumeratorList TRBRACE IsType
   { decl_restoreTypeLocation(); $$ = decl_enum($3, $6); }
 | NotType CENUM newId IsType { $$ = decl_enumTagRef($3); }
 ;

enumeratorList
 : { decl_enumeratorsStart(); } enumerator { $$ = enumNameList_add(enumNameList_new(), $2); }
 | enumeratorList TCOMMA enumerator { $$ = enumNameList_add($1, $3); }
 | enumeratorList TCOMMA
 ;

enumerator
 : newId { $$ = decl_enumerator($1, NULL); }
 | newId TASSIGN IsType constantExpr { $$ = decl_enumerator($1, $4); }
 ;

/* ---------------------------------------------------------------- */
/* Declarators                                                       */
/* ---------------------------------------------------------------- */

namedDecl
 : namedDeclBase
 | pointers namedDeclBase { $$ = idDecl_wrapPointers($2, $1); }
 ;

namedDeclBase
 : newId { $$ = idDecl_create($1, qtype_unknown()); }
 | IsType TLPAREN NotType namedDecl IsType TRPAREN { $$ = idDecl_markParens($4); }
 | namedDeclBase TLSQBR TRSQBR
   { $$ = idDecl_addArray($1); }
 | namedDeclBase TLSQBR IsType constantExpr TRSQBR NotType
   {
     $$ = idDecl_addFixedArray($1, (int)exprNode_intValueOrZero($4));
     exprNode_free($4);
   }
 | namedDeclBase PushType TLPAREN TRPAREN { params_set(uentryList_undefined); } optGlobMods
   {
     $$ = idDecl_addFunction($1, uentryList_undefined);
     decl_restoreTypeLocation();
   }
 | namedDeclBase PushType TLPAREN genericParamList TRPAREN { params_set($4); } optGlobMods
   {
     $$ = idDecl_addParamsFunction($1, $4);
     params_clear();
     decl_restoreTypeLocation();
   }
 ;

optNamedDecl
 : namedDeclBase
 | optAbstractDeclBase { $$ = idDecl_create(NULL, qtype_create(abstractClose($1))); }
 | pointers TYPE_NAME
   {
     $$ = idDecl_create(cstring_copy(scanner_lastIdentifier()), qtype_unknown());
     $$ = idDecl_wrapPointers($$, $1);
   }
 | pointers optNamedDecl { $$ = idDecl_wrapPointers($2, $1); }
 ;

pointers
 : TMULT { $$ = 1; }
 | TMULT innerModsList { $$ = 1; }
 | TMULT pointers { $$ = $2 + 1; }
 | TMULT innerModsList pointers { $$ = $3 + 1; }
 ;

innerMods
 : QCONST
 | QVOLATILE
 ;

innerModsList
 : innerMods
 | innerModsList innerMods
 ;

/* ---------------------------------------------------------------- */
/* Parameter lists                                                   */
/* ---------------------------------------------------------------- */

genericParamList
 : paramTypeList { $$ = params_fixOldStyle($1); }
 | NotType paramIdList { $$ = params_oldStyleIdList($2); }
 ;

paramIdList
 : idList
 | idList TCOMMA CTOK_ELIPSIS { $$ = uentryList_add($1, uentry_makeElipsisMarker()); }
 ;

idList
 : newId
   { $$ = uentryList_single(uentry_makeVariableSrefParam($1, ctype_unknown)); cstring_free($1); }
 | idList TCOMMA newId
   { $$ = uentryList_add($1, uentry_makeVariableSrefParam($3, ctype_unknown)); cstring_free($3); }
 ;

paramTypeList
 : CTOK_ELIPSIS { $$ = uentryList_single(uentry_makeElipsisMarker()); }
 | paramList
 | paramList TCOMMA CTOK_ELIPSIS { $$ = uentryList_add($1, uentry_makeElipsisMarker()); }
 ;

paramList
 : { decl_saveLocation(); } paramDecl { $$ = uentryList_single($2); }
 | paramList TCOMMA { decl_saveLocation(); } paramDecl { $$ = uentryList_add($1, $4); }
 ;

paramDecl
 : IsType completeTypeSpecifier optNamedDecl IsType
   { $$ = decl_typedParam($2, $3); }
 | newId
   { $$ = decl_untypedParam($1); }
 ;

/* ---------------------------------------------------------------- */
/* Abstract declarators and type expressions                         */
/* ---------------------------------------------------------------- */

typeExpression
 : completeType
 | completeType abstractDecl { $$ = qtype_newBase($1, abstractClose($2)); }
 ;

abstractDecl
 : pointers { $$ = abstractPointers(abstractOf(ctype_unknown), $1); }
 | abstractDeclBase
 | pointers abstractDeclBase { $$ = abstractPointers($2, $1); }
 ;

optAbstractDeclBase
 : %empty { $$ = abstractOf(ctype_unknown); }
 | abstractDeclBase
 ;

/* The layers after a parenthesised abstract declarator go in below its
** own, as every layer does. */
abstractDeclBase
 : IsType TLPAREN NotType abstractDecl TRPAREN { $$ = $4; }
 | TLSQBR TRSQBR { $$ = abstractOf(ctype_makeArray(ctype_unknown)); }
 | TLSQBR constantExpr TRSQBR
   {
     $$ = abstractOf(ctype_makeFixedArray(ctype_unknown, (int)exprNode_intValueOrZero($2)));
     exprNode_free($2);
   }
 | abstractDeclBase TLSQBR TRSQBR { $$ = abstractOf(ctype_makeArray($1.layers)); }
 | abstractDeclBase TLSQBR constantExpr TRSQBR
   {
     $$ = abstractOf(ctype_makeFixedArray($1.layers, (int)exprNode_intValueOrZero($3)));
     exprNode_free($3);
   }
 | IsType TLPAREN TRPAREN
   { $$ = abstractOf(ctype_makeFunction(ctype_unknown, uentryList_undefined)); }
 | IsType TLPAREN paramTypeList TRPAREN
   { $$ = abstractOf(ctype_makeParamsFunction(ctype_unknown, $3)); }
 | abstractDeclBase IsType TLPAREN TRPAREN
   { $$ = abstractOf(ctype_makeFunction($1.layers, uentryList_undefined)); }
 | abstractDeclBase IsType TLPAREN paramTypeList TRPAREN
   { $$ = abstractOf(ctype_makeParamsFunction($1.layers, $4)); }
 ;

/* ---------------------------------------------------------------- */
/* Expressions                                                       */
/* ---------------------------------------------------------------- */

primaryExpr
 : id { $$ = exprNode_fromIdentifier($1); }
 | NEW_IDENTIFIER { $$ = exprNode_fromNewIdentifier($1); }
 | CCONSTANT
 | TLPAREN expr TRPAREN { $$ = exprNode_addParens($1, $2); }
 | TYPE_NAME_OR_ID
   { $$ = exprNode_fromIdentifier(scanner_lookupOrUnrecognized($1)); cstring_free($1); }
 | QEXTENSION { $$ = NULL; }
 ;

postfixExpr
 : primaryExpr
 | postfixExpr TLSQBR expr TRSQBR { $$ = exprNode_arrayFetch($1, $3); }
 | postfixExpr TLPAREN TRPAREN { $$ = exprNode_functionCall($1, exprNodeList_new()); }
 | postfixExpr TLPAREN argumentExprList TRPAREN { $$ = exprNode_functionCall($1, $3); }
 | VA_ARG TLPAREN assignExpr TCOMMA typeExpression TRPAREN { $$ = exprNode_vaArg($1, $3, $5); }
 | postfixExpr NotType TDOT newId IsType { $$ = exprNode_fieldAccess($1, $4); }
 | postfixExpr NotType ARROW_OP newId IsType { $$ = exprNode_arrowAccess($1, $4); }
 | postfixExpr INC_OP { $$ = exprNode_postOp($1, $2); }
 | postfixExpr DEC_OP { $$ = exprNode_postOp($1, $2); }
 ;

argumentExprList
 : assignExpr { $$ = exprNodeList_singleton($1); }
 | argumentExprList TCOMMA assignExpr { $$ = exprNodeList_push($1, $3); }
 ;

unaryExpr
 : postfixExpr
 | sizeofExpr
 | offsetofExpr
 | INC_OP unaryExpr { $$ = exprNode_preOp($2, $1); }
 | DEC_OP unaryExpr { $$ = exprNode_preOp($2, $1); }
 | TAMPERSAND castExpr { $$ = exprNode_preOp($2, $1); }
 | TMULT castExpr { $$ = exprNode_preOp($2, $1); }
 | TPLUS castExpr { $$ = exprNode_preOp($2, $1); }
 | TMINUS castExpr { $$ = exprNode_preOp($2, $1); }
 | TTILDE castExpr { $$ = exprNode_preOp($2, $1); }
 | TEXCL castExpr { $$ = exprNode_preOp($2, $1); }
 ;

fieldDesignator
 : fieldDesignator TDOT newId { $$ = cstringList_add($1, $3); }
 | newId { $$ = cstringList_add(cstringList_undefined, $1); }
 ;

offsetofExpr
 : COFFSETOF IsType TLPAREN typeExpression NotType TCOMMA fieldDesignator TRPAREN IsType
   { $$ = exprNode_offsetof($4, $7); }
 ;

sizeofExpr
 : IsType { $<count>$ = protectVarsOn(); } sizeofExprAux { protectVarsOff($<count>2); $$ = $3; }
 ;

sizeofExprAux
 : CSIZEOF TLPAREN typeExpression TRPAREN { $$ = exprNode_sizeofType($3); }
 | CSIZEOF unaryExpr { $$ = exprNode_sizeofExpr($2); }
 | CALIGNOF TLPAREN typeExpression TRPAREN { $$ = exprNode_alignofType($3); }
 | CALIGNOF unaryExpr { $$ = exprNode_alignofExpr($2); }
 ;

castExpr
 : unaryExpr
 | TLPAREN typeExpression TRPAREN castExpr { $$ = exprNode_cast($1, $4, $2); }
 ;

timesExpr
 : castExpr
 | timesExpr TMULT castExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | timesExpr TDIV castExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | timesExpr TPERCENT castExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

plusExpr
 : timesExpr
 | plusExpr TPLUS timesExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | plusExpr TMINUS timesExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

shiftExpr
 : plusExpr
 | shiftExpr LEFT_OP plusExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | shiftExpr RIGHT_OP plusExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

relationalExpr
 : shiftExpr
 | relationalExpr TLT shiftExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | relationalExpr TGT shiftExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | relationalExpr LE_OP shiftExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | relationalExpr GE_OP shiftExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

equalityExpr
 : relationalExpr
 | equalityExpr EQ_OP relationalExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | equalityExpr NE_OP relationalExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

bitandExpr
 : equalityExpr
 | bitandExpr TAMPERSAND equalityExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

xorExpr
 : bitandExpr
 | xorExpr TCIRC bitandExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

bitorExpr
 : xorExpr
 | bitorExpr TBAR xorExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

andExpr
 : bitorExpr
 | andExpr AND_OP { exprNode_testExpression($1); context_enterAndClause($1); } bitorExpr
   { $$ = exprNode_binaryOp($1, $4, $2); context_exitAndClause($1, $$); }
 ;

orExpr
 : andExpr
 | orExpr OR_OP { exprNode_testExpression($1); context_enterOrClause($1); } andExpr
   { $$ = exprNode_binaryOp($1, $4, $2); context_exitOrClause($1, $$); }
 ;

conditionalExpr
 : orExpr
 | orExpr TQUEST { exprNode_testExpression($1); context_enterTrueClause($1); } expr TCOLON
   { context_enterFalseClause($1); } conditionalExpr
   { $$ = exprNode_cond($1, $4, $7); context_exitTrueFalseClause($$, $4, $7); }
 ;

assignExpr
 : conditionalExpr
 | unaryExpr TASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr MUL_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr DIV_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr MOD_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr ADD_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr SUB_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr LEFT_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr RIGHT_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr AND_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr XOR_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr OR_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 ;

expr
 : assignExpr
 | expr TCOMMA assignExpr { $$ = exprNode_comma($1, $3); }
 ;

optExpr
 : %empty { $$ = NULL; }
 | expr
 ;

constantExpr
 : conditionalExpr
 ;

/* ---------------------------------------------------------------- */
/* Statements                                                        */
/* ---------------------------------------------------------------- */

stmt
 : labeledStmt
 | caseStmt
 | defaultStmt
 | compoundStmt
 | expressionStmt
 | selectionStmt
 | iterationStmt
 | iterStmt
 | jumpStmt
 ;

labeledStmt
 : newId TCOLON { $$ = exprNode_label($1); cstring_free($1); }
 | QNOTREACHED stmt { $$ = exprNode_markNotReached($2); }
 ;

caseStmt
 : CASE constantExpr { context_enterCaseClause($2); } TCOLON { $$ = exprNode_caseLabel($2, $1, false); }
 | QFALLTHROUGH CASE constantExpr { context_enterCaseClause($3); } TCOLON
   { $$ = exprNode_caseLabel($3, $2, true); }
 ;

defaultStmt
 : DEFAULT { context_enterCaseClause(NULL); } TCOLON { $$ = exprNode_defaultLabel($1, false); }
 | QFALLTHROUGH DEFAULT { context_enterCaseClause(NULL); } TCOLON { $$ = exprNode_defaultLabel($2, true); }
 ;

compoundStmt
 : TLPAREN compoundStmt TRPAREN { $$ = $2; }
 | CreateInnerScope compoundStmtAux { $$ = $2; context_exitInnerBlock($$); }
 ;

compoundStmtErr
 : CreateInnerScope compoundStmtAuxErr DeleteInnerScope { $$ = $2; }
 ;

CreateInnerScope
 : %empty { context_enterInnerBlock(); }
 ;

DeleteInnerScope
 : %empty { context_exitInnerBlock(NULL); }
 ;

DeleteInnerScopeSafe
 : %empty { context_exitInnerSafe(); }
 ;

compoundStmtRest
 : TRBRACE { $$ = exprNode_token($1); }
 | QNOTREACHED TRBRACE { $$ = exprNode_markNotReached(exprNode_token($2)); }
 | stmtList TRBRACE { $$ = exprNode_setLocation($1, $2.loc); }
 | stmtList QNOTREACHED TRBRACE { $$ = exprNode_markNotReached(exprNode_setLocation($1, $3.loc)); }
 | initializerList TRBRACE { $$ = exprNode_setLocation($1, $2.loc); }
 | initializerList QNOTREACHED TRBRACE
   { $$ = exprNode_markNotReached(exprNode_setLocation($1, $3.loc)); }
 | initializerList stmtList TRBRACE
   { $$ = exprNode_setLocation(exprNode_sequence($1, $2), $3.loc); }
 | initializerList stmtList QNOTREACHED TRBRACE
   { $$ = exprNode_markNotReached(exprNode_setLocation(exprNode_sequence($1, $2), $4.loc)); }
 ;

compoundStmtAux
 : TLBRACE compoundStmtRest { $$ = exprNode_block($1, $2); }
 ;

compoundStmtAuxErr
 : TLBRACE TRBRACE { $$ = exprNode_token($1); }
 | TLBRACE stmtListErr TRBRACE { $$ = exprNode_setLocation($2, $3.loc); }
 | TLBRACE initializerList TRBRACE { $$ = exprNode_setLocation($2, $3.loc); }
 | TLBRACE initializerList stmtList TRBRACE
   { $$ = exprNode_setLocation(exprNode_sequence($2, $3), $4.loc); }
 ;

stmtListErr
 : stmtErr
 | stmtListErr stmtErr { $$ = exprNode_sequence($1, $2); }
 ;

initializerList
 : initializer
 | initializerList initializer { $$ = exprNode_sequence($1, $2); }
 ;

stmtList
 : stmt
 | stmtList stmt { $$ = exprNode_sequence($1, $2); }
 ;

expressionStmt
 : TSEMI { $$ = exprNode_token($1); }
 | expr TSEMI { $$ = exprNode_expressionStatement($1, $2); }
 ;

expressionStmtErr
 : TSEMI { $$ = exprNode_token($1); }
 | expr TSEMI { $$ = exprNode_expressionStatement($1, $2); }
 | expr { $$ = exprNode_unterminatedStatement($1); }
 ;

ifPred
 : CIF TLPAREN expr TRPAREN
   { $$ = $3; exprNode_testExpression($$); context_enterTrueClause($$); }
 ;

selectionStmt
 : ifPred stmt { context_exitTrueClause($1, $2); $$ = exprNode_if($1, $2); }
 | ifPred stmt CELSE { context_enterFalseClause($1); } stmt
   { context_exitTrueFalseClause($1, $2, $5); $$ = exprNode_ifElse($1, $2, $5); }
 | SWITCH TLPAREN expr { context_enterSwitch($3); } TRPAREN stmt
   { $$ = exprNode_switch($1, $3, $6); }
 ;

whilePred
 : WHILE TLPAREN expr TRPAREN { $$ = exprNode_whilePred($3); context_enterWhileClause($$); }
 ;

iterWhilePred
 : WHILE TLPAREN expr TRPAREN { $$ = exprNode_whilePred($3); }
 ;

doHeader
 : DO { context_enterDoWhileClause(); $$ = $1; }
 ;

iterationStmt
 : whilePred stmt { context_exitWhileClause($1, $2); $$ = exprNode_while($1, $2); }
 | doHeader stmt WHILE TLPAREN expr TRPAREN TSEMI
   { $$ = exprNode_expressionStatement(exprNode_doWhile($2, $5), $7); }
 | forPred stmt { $$ = exprNode_for($1, $2); context_exitForClause($1, $2); }
 ;

iterationStmtErr
 : whilePred stmtErr { context_exitWhileClause($1, $2); $$ = exprNode_while($1, $2); }
 | doHeader stmtErr WHILE TLPAREN expr TRPAREN TSEMI
   { $$ = exprNode_expressionStatement(exprNode_doWhile($2, $5), $7); }
 | doHeader stmtErr WHILE TLPAREN expr TRPAREN { $$ = exprNode_doWhile($2, $5); }
 | forPred stmtErr { $$ = exprNode_for($1, $2); context_exitForClause($1, $2); }
 ;

forPred
 : CFOR TLPAREN optExpr TSEMI optExpr TSEMI { $<count>$ = protectVarsOn(); } optExpr
   { protectVarsOff($<count>7); } TRPAREN
   { $$ = exprNode_forPred($3, $5, $8); context_enterForClause($$); }
 ;

jumpStmt
 : GOTO newId TSEMI { $$ = exprNode_goto($2); cstring_free($2); }
 | CONTINUE TSEMI { $$ = exprNode_continue($1, BADTOK); }
 | QINNERCONTINUE CONTINUE TSEMI { $$ = exprNode_continue($2, QINNERCONTINUE); }
 | BREAK TSEMI { $$ = exprNode_break($1, BADTOK); }
 | QSWITCHBREAK BREAK TSEMI { $$ = exprNode_break($2, QSWITCHBREAK); }
 | QLOOPBREAK BREAK TSEMI { $$ = exprNode_break($2, QLOOPBREAK); }
 | QINNERBREAK BREAK TSEMI { $$ = exprNode_break($2, QINNERBREAK); }
 | QSAFEBREAK BREAK TSEMI { $$ = exprNode_break($2, QSAFEBREAK); }
 | RETURN TSEMI { $$ = exprNode_returnVoid($1); }
 | RETURN expr TSEMI { $$ = exprNode_returnValue($2, $1.loc); }
 ;

/* ---------------------------------------------------------------- */
/* Macro bodies                                                      */
/* ---------------------------------------------------------------- */

macroBody
 : stmtErr
 | stmtListErr
 ;

stmtErr
 : labeledStmt
 | caseStmt
 | defaultStmt
 | compoundStmtErr
 | expressionStmtErr
 | selectionStmt
 | iterStmt
 | iterationStmtErr
 | jumpStmt
 | TLPAREN stmtErr TRPAREN { $$ = exprNode_addParens($1, $2); }
 | error { $$ = NULL; }
 ;

/* ---------------------------------------------------------------- */
/* Iterator calls                                                    */
/* ---------------------------------------------------------------- */

iterStmt
 : ITER_NAME { context_enterIterClause(); } CreateInnerScope TLPAREN { iter_beginArgs($1); }
   iterArgList TRPAREN compoundStmt endIter DeleteInnerScope
   { $$ = exprNode_iter($1, $6, $8, $9); }
 ;

endIter
 : ITER_ENDNAME
 | %empty { $$ = uentry_undefined; }
 ;

iterArgList
 : iterArgExpr { $$ = exprNodeList_singleton($1); }
 | iterArgList { iter_nextParam(); } TCOMMA iterArgExpr { $$ = exprNodeList_push($1, $4); }
 ;

iterArgExpr
 : assignIterExpr { $$ = checkIterParam($1); }
 | id { $$ = exprNode_iterId($1); }
 | TYPE_NAME_OR_ID
   {
     uentry ue = scanner_lookupIfExists($1);
     if (uentry_isValid(ue)) {
       $$ = exprNode_iterId(ue);
     } else {
       $$ = exprNode_iterNewId(cstring_copy(scanner_lastIdentifier()));
     }
     cstring_free($1);
   }
 | NEW_IDENTIFIER { $$ = exprNode_iterNewId($1); }
 ;

primaryIterExpr
 : CCONSTANT
 | TLPAREN expr TRPAREN { $$ = exprNode_addParens($1, $2); }
 ;

postfixIterExpr
 : primaryIterExpr
 | postfixExpr TLSQBR expr TRSQBR { $$ = exprNode_arrayFetch($1, $3); }
 | postfixExpr TLPAREN TRPAREN { $$ = exprNode_functionCall($1, exprNodeList_new()); }
 | postfixExpr TLPAREN argumentExprList TRPAREN { $$ = exprNode_functionCall($1, $3); }
 | VA_ARG TLPAREN assignExpr TCOMMA typeExpression TRPAREN { $$ = exprNode_vaArg($1, $3, $5); }
 | postfixExpr NotType TDOT newId IsType { $$ = exprNode_fieldAccess($1, $4); }
 | postfixExpr NotType ARROW_OP newId IsType { $$ = exprNode_arrowAccess($1, $4); }
 | postfixExpr INC_OP { $$ = exprNode_postOp($1, $2); }
 | postfixExpr DEC_OP { $$ = exprNode_postOp($1, $2); }
 ;

unaryIterExpr
 : postfixIterExpr
 | sizeofExpr
 | INC_OP unaryExpr { $$ = exprNode_preOp($2, $1); }
 | DEC_OP unaryExpr { $$ = exprNode_preOp($2, $1); }
 | TAMPERSAND castExpr { $$ = exprNode_preOp($2, $1); }
 | TMULT castExpr { $$ = exprNode_preOp($2, $1); }
 | TPLUS castExpr { $$ = exprNode_preOp($2, $1); }
 | TMINUS castExpr { $$ = exprNode_preOp($2, $1); }
 | TTILDE castExpr { $$ = exprNode_preOp($2, $1); }
 | TEXCL castExpr { $$ = exprNode_preOp($2, $1); }
 ;

castIterExpr
 : unaryIterExpr
 | TLPAREN typeExpression TRPAREN castExpr { $$ = exprNode_cast($1, $4, $2); }
 ;

timesIterExpr
 : castIterExpr
 | timesExpr TMULT castExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | timesExpr TDIV castExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | timesExpr TPERCENT castExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

plusIterExpr
 : timesIterExpr
 | plusExpr TPLUS timesExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | plusExpr TMINUS timesExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

shiftIterExpr
 : plusIterExpr
 | shiftExpr LEFT_OP plusExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | shiftExpr RIGHT_OP plusExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

relationalIterExpr
 : shiftIterExpr
 | relationalExpr TLT shiftExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | relationalExpr TGT shiftExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | relationalExpr LE_OP shiftExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | relationalExpr GE_OP shiftExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

equalityIterExpr
 : relationalIterExpr
 | equalityExpr EQ_OP relationalExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 | equalityExpr NE_OP relationalExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

bitandIterExpr
 : equalityIterExpr
 | bitandExpr TAMPERSAND equalityExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

xorIterExpr
 : bitandIterExpr
 | xorExpr TCIRC bitandExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

bitorIterExpr
 : xorIterExpr
 | bitorExpr TBAR xorExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

andIterExpr
 : bitorIterExpr
 | andExpr AND_OP bitorExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

orIterExpr
 : andIterExpr
 | orExpr OR_OP andExpr { $$ = exprNode_binaryOp($1, $3, $2); }
 ;

conditionalIterExpr
 : orIterExpr
 | orExpr TQUEST { context_enterTrueClause($1); } expr TCOLON { context_enterFalseClause($1); }
   conditionalExpr
   { $$ = exprNode_cond($1, $4, $7); context_exitTrueFalseClause($$, $4, $7); }
 ;

assignIterExpr
 : conditionalIterExpr
 | unaryExpr TASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr MUL_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr DIV_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr MOD_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr ADD_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr SUB_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr LEFT_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr RIGHT_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr AND_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr XOR_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 | unaryExpr OR_ASSIGN assignExpr { $$ = exprNode_assign($1, $3, $2); }
 ;

/* ---------------------------------------------------------------- */
/* Iterator definitions                                              */
/* ---------------------------------------------------------------- */

iterBody
 : iterDefStmtList
 ;

endBody
 : iterBody
 ;

iterDefStmtList
 : iterDefStmt
 | iterDefStmtList iterDefStmt { $$ = exprNode_sequence($1, $2); }
 ;

iterDefStmt
 : labeledStmt
 | caseStmt
 | defaultStmt
 | expressionStmt
 | iterSelectionStmt
 | iterDefIterationStmt
 | partialIterStmt
 | jumpStmt
 | openScope initializerList { exprNode_free($1); $$ = $2; }
 | openScope
 | closeScope
 | TLPAREN iterDefStmt TRPAREN { $$ = $2; }
 | error { $$ = NULL; }
 ;

openScope
 : CreateInnerScope TLBRACE { $$ = exprNode_token($2); }
 ;

closeScope
 : DeleteInnerScopeSafe TRBRACE { $$ = exprNode_token($2); }
 ;

iterSelectionStmt
 : ifPred iterDefStmt { $$ = exprNode_if($1, $2); }
 ;

iterDefIterationStmt
 : iterWhilePred iterDefStmtList { $$ = exprNode_while($1, $2); }
 | doHeader stmtErr WHILE TLPAREN expr TRPAREN TSEMI { $$ = exprNode_doWhile($2, $5); }
 | doHeader stmtErr WHILE TLPAREN expr TRPAREN { $$ = exprNode_doWhile($2, $5); }
 | forPred iterDefStmt { $$ = exprNode_for($1, $2); }
 ;

partialIterStmt
 : ITER_NAME CreateInnerScope TLPAREN { iter_beginArgs($1); } iterArgList TRPAREN
   { $$ = exprNode_iterHead($1, $5); }
 | ITER_ENDNAME { $$ = exprNode_identifierNode($1); }
 ;

/* ---------------------------------------------------------------- */
/* Common small rules                                                */
/* ---------------------------------------------------------------- */

optSemi
 : %empty
 | TSEMI
 ;

id
 : IDENTIFIER
 ;

newId
 : NEW_IDENTIFIER
 | ITER_NAME { $$ = uentry_getName($1); }
 | ITER_ENDNAME { $$ = uentry_getName($1); }
 | id { $$ = scanner_entryName($1); }
 | TYPE_NAME_OR_ID
 ;

%%

/* The depth of the braces read so far in this parse, those of macro
** definitions left out (the braces of an iterator's definition need not
** balance). */
static int s_braceDepth = 0;
static bool s_inMacroText = false;

static void resetBraceDepth(void) {
  s_braceDepth = 0;
  s_inMacroText = false;
}

#undef yylex
static int cgrammar_lex(void) {
  int t = yylex();
  if (t == LLMACRO || t == LLMACROITER || t == LLMACROEND) s_inMacroText = true;
  else if (t == TENDMACRO) s_inMacroText = false;
  else if (!s_inMacroText && t == TLBRACE) s_braceDepth++;
  else if (!s_inMacroText && t == TRBRACE && s_braceDepth > 0) s_braceDepth--;
  return t;
}

/* A token the recovery skips, with the value it owns. */
static void skippedToken_free(int t) {
  if (t == NEW_IDENTIFIER || t == TYPE_NAME_OR_ID) {
    cstring_free(yylval.cname);
    yylval.cname = NULL;
  } else if (t == CCONSTANT) {
    exprNode_free(yylval.expr);
    yylval.expr = NULL;
  }
}

/* At the error alternative of an external definition: the definition the
** parse error cut short is left, and when the error stands inside braces
** (a function body, or a header whose body follows), the tokens up to the
** brace that closes them are skipped, so that the function ends with its
** body and the parse goes on with the next definition.  A macro
** definition met on the way is parsed as at file level. */
static void recoverAtFileLevel(void) {
  if (context_inMacro() || s_inMacroText) return;
  context_leaveBrokenDefinition();
  clabstract_abandonDeclaration();
  if (s_braceDepth == 0) return;
  if (yychar == YYEOF) return;
  if (yychar != YYEMPTY) skippedToken_free(yychar);
  yychar = YYEMPTY;
  while (s_braceDepth > 0) {
    int t = cgrammar_lex();
    if (t == YYEOF || t == LLMACRO || t == LLMACROITER || t == LLMACROEND) {
      yychar = t;
      return;
    }
    skippedToken_free(t);
  }
}

/* Bison's own texts, in the words the checker uses. */
static const char *cgrammar_message(const char *msgid) {
  if (strcmp(msgid, "memory exhausted") == 0) return "parser stack overflow";
  if (strncmp(msgid, "syntax error", 12) == 0) return "parse error";
  return msgid;
}

void yyerror(const char *text) {
  if (context_inMacro() && macroReader_abandoning()) {
    /* a failed definition being closed: reported once already */
  } else if (context_inIterDef() || context_inIterEnd()) {
    llerror_hintError(FLG_SYNTAX,
                      message(context_inIterDef() ? "Iter syntax not parseable: %s"
                                                  : "Iter finalizer syntax not parseable: %s",
                              context_inFunctionName()),
                      g_currentloc);
    /* As for a macro: the rest of the definition is skipped and it is
    ** closed on its own line, before the next line is read. */
    if (yychar == TENDMACRO) macroReader_restoreEnd();
    else macroReader_skipToEnd();
    macroReader_abandonDefinition();
  } else if (context_inMacro()) {
    static bool s_hinted = false;
    llerror_hintError(FLG_SYNTAX, message("Macro syntax not parseable: %s", context_inFunctionName()),
                      g_currentloc);
    if (context_inUnknownMacro() && !s_hinted) {
      s_hinted = true;
      llerror_msg(cstring_copy("Precede macro definition with /*@notfunction@*/ to suppress checking and force expansion"));
    }
    /* The rest of the definition is skipped; an error at its end skips
    ** nothing of the next line. */
    if (yychar == TENDMACRO) macroReader_restoreEnd();
    else macroReader_skipToEnd();
    macroReader_abandonDefinition();
  } else {
    llerror_parseError(cstring_copy(text));
  }
}
