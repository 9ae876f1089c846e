/*
** llgrammar.y: the grammar of interface specifications.
**
** One parse reads one specification file from the interface scanner and
** builds its syntax tree.  The actions do the work as the parse goes:
** they open and close the scopes of the spec symbol table, declare names
** there, check the sorts of terms, hand the traits of a uses clause to the
** trait checker, read imports, feed the generated header and enter each
** declaration into the C symbol table before its node is made.  When the
** whole file has been reduced the tree is freed.
**
** A syntax error ends the run (there is no recovery).  Errors found by the
** actions are counted spec errors and the parse goes on.
**
** Ownership: a token's value belongs to the rule that shifts it.  A rule
** hands the tokens it keeps to the constructors (which take them over) and
** frees those it does not keep.  The exceptions are the name tokens of
** declarators and imports, which the tree only borrows: the parse keeps
** them and frees them when the file is done.
*/

%code requires {
#include "basic.h"
#include "abstract.h"
#include "ltoken.h"
#include "nodeLists.h"
#include "specLists.h"
}

%{
#include <algorithm>
#include <cstring>
#include <vector>

#include "basic.h"
#include "abstract.h"
#include "cstring.h"
#include "declNodes.h"
#include "imports.h"
#include "kvh.h"
#include "kviscan.h"
#include "kvitokens.h"
#include "llerror.h"
#include "llgrammar.h"
#include "message.h"
#include "nodeLists.h"
#include "sort.h"
#include "symtable.h"
#include "termNodes.h"
#include "termSorts.h"
#include "traits.h"
#include "usymtabInterface.h"

/* The parser's stacks grow on the heap as a chain of else-if arms or a
** nesting of braces and parentheses deepens: the bound only keeps a
** runaway input from taking all memory. */
#define YYMAXDEPTH 50000000
#define YYINITDEPTH 200
#define YY_(msgid) llgrammar_message(msgid)

static const char *llgrammar_message(const char *msgid);
%}

%define api.prefix {kvi}
%define api.token.prefix {KVG_}
%define api.pure full
%define parse.error simple
%define parse.trace
%expect 17

%union {
  ltoken tok;
  ltokenList toks;
  int count;
  interfaceNode iface;
  interfaceNodeList ifaces;
  importNode import;
  importNodeList imports;
  traitRefNode traitref;
  traitRefNodeList traitrefs;
  renamingNode renaming;
  replaceNode replace;
  replaceNodeList replaces;
  typeNameNode typename_;
  typeNameNodeList typenames;
  nameNode name;
  opFormNode opform;
  sigNode sig;
  constDeclarationNode constdecl;
  varDeclarationNode vardecl;
  varDeclarationNodeList vardecls;
  typeNode type;
  abstractNode abstract;
  exposedNode exposed;
  abstBodyNode abstbody;
  declaratorInvNode declinv;
  declaratorInvNodeList declinvs;
  fcnNode fcn;
  fcnNodeList fcns;
  claimNode claim;
  iterNode iter;
  paramNode param;
  paramNodeList params;
  letDeclNode letdecl;
  letDeclNodeList letdecls;
  kviPredicateNode pred;
  modifyNode modify;
  storeRefNode storeref;
  storeRefNodeList storerefs;
  programNode program;
  stmtNode stmt;
  termNode term;
  termNodeList terms;
  kviTypeSpecNode kvitypespec;
  CTypesNode ctypes;
  strOrUnionNode sou;
  enumSpecNode enumspec;
  stDeclNode stdecl;
  stDeclNodeList stdecls;
  declaratorNode declarator;
  declaratorNodeList declarators;
  typeExpr typeexpr;
  initDeclNode initdecl;
  initDeclNodeList initdecls;
  arrayQualNode arrayqual;
  quantifierNode quantifier;
  quantifierNodeList quantifiers;
  varNode var;
  varNodeList vars;
  int qual;
}

%code {
static int kvilex(KVISTYPE *lval);
static void kvierror(const char *text);

/* The token fetched last: the place of a syntax error. */
static ltoken s_current = NULL;
/* The end-of-file token, which no rule takes. */
static ltoken s_eofToken = NULL;
/* Tokens the tree borrows (declarator and import names), freed when the
** file is done. */
static std::vector<ltoken> s_borrowed;
/* Parse errors of this parse. */
static int s_parseErrors = 0;

/* A run that ends inside a parse (a parse error, a fatal import) frees
** the borrowed tokens before the list itself goes. */
static void freeBorrowedAtExit(void) {
  for (ltoken t : s_borrowed) ltoken_free(t);
  s_borrowed.clear();
}

static ltoken borrow(ltoken t) {
  static bool atExit = false;
  if (!atExit) {
    atExit = true;
    (void)atexit(freeBorrowedAtExit);
  }
  s_borrowed.push_back(t);
  return t;
}

static void drop(ltoken t) { ltoken_free(t); }

/* The spec scope of each quantifier is closed where its term ends. */
static void exitQuantifierScopes(quantifierNodeList qs) {
  if (qs == NULL) return;
  for (size_t i = 0; i < qs->elements.size(); i++) symtable_exitScope(g_symtab);
}

static termNode parenthesized(termNode t) {
  if (t != NULL) t->wrapped++;
  return t;
}

/* A term with the sort written after ':' (none when the name names none). */
static termNode givenSort(termNode t, ltoken sortName) {
  if (t != NULL) {
    sort s = sort_lookupName(ltoken_getText(sortName));
    t->given = s;
  }
  ltoken_free(sortName);
  return t;
}

}

/* Terminals, in the scanner's codes (checked against kvitokens.h below). */
%token <tok> simpleOp 258 PREFIX_OP 259 POSTFIX_OP 260 LLT_MULOP 261 LLT_SEMI 262
%token <tok> LLT_VERTICALBAR 263 ITERATION_OP 264 LLT_LPAR 265 LLT_LBRACKET 266
%token <tok> selectSym 267 LLT_IF_THEN_ELSE 268 logicalOp 269 eqSepSym 270 equationSym 271
%token <tok> commentSym 272 LLT_WHITESPACE 273 LLT_EOL 274 LLT_TYPEDEF_NAME 275
%token <tok> quantifierSym 276 openSym 277 closeSym 278 sepSym 279 simpleId 280
%token <tok> mapSym 281 markerSym 282 preSym 283 postSym 284 anySym 285
%token <tok> LLT_COLON 286 LLT_COMMA 287 LLT_EQUALS 288 LLT_LBRACE 289 LLT_RBRACE 290
%token <tok> LLT_RBRACKET 291 LLT_RPAR 292 LLT_QUOTE 293 eqOp 294
%token <tok> LLT_CCHAR 295 LLT_CFLOAT 296 LLT_CINTEGER 297 LLT_KVSTRING 298
%token <tok> LLT_ALL 299 LLT_ANYTHING 300 LLT_BE 301 LLT_BODY 302 LLT_CLAIMS 303
%token <tok> LLT_CHECKS 304 LLT_CONSTANT 305 LLT_ELSE 306 LLT_ENSURES 307 LLT_FOR 308
%token <tok> LLT_FRESH 309 LLT_IF 310 LLT_IMMUTABLE 311 LLT_IMPORTS 312 LLT_CONSTRAINT 313
%token <tok> LLT_ISSUB 314 LLT_LET 315 LLT_MODIFIES 316 LLT_MUTABLE 317 LLT_NOTHING 318
%token <tok> LLT_INTERNAL 319 LLT_FILESYS 320 LLT_OBJ 321 LLT_OUT 322 LLT_SEF 323
%token <tok> LLT_ONLY 324 LLT_PARTIAL 325 LLT_OWNED 326 LLT_DEPENDENT 327 LLT_KEEP 328
%token <tok> LLT_KEPT 329 LLT_TEMP 330 LLT_SHARED 331 LLT_UNIQUE 332 LLT_UNUSED 333
%token <tok> LLT_EXITS 334 LLT_MAYEXIT 335 LLT_NEVEREXIT 336 LLT_TRUEEXIT 337
%token <tok> LLT_FALSEEXIT 338 LLT_UNDEF 339 LLT_KILLED 340 LLT_CHECKMOD 341
%token <tok> LLT_CHECKED 342 LLT_UNCHECKED 343 LLT_CHECKEDSTRICT 344 LLT_TRUENULL 345
%token <tok> LLT_FALSENULL 346 LLT_LNULL 347 LLT_LNOTNULL 348 LLT_RETURNED 349
%token <tok> LLT_OBSERVER 350 LLT_EXPOSED 351 LLT_REFCOUNTED 352 LLT_REFS 353
%token <tok> LLT_RELNULL 354 LLT_RELDEF 355 LLT_KILLREF 356 LLT_TEMPREF 357 LLT_NEWREF 358
%token <tok> LLT_PRIVATE 359 LLT_REQUIRES 360 LLT_RESULT 361 LLT_SIZEOF 362 LLT_SPEC 363
%token <tok> LLT_TAGGEDUNION 364 LLT_THEN 365 LLT_TYPE 366 LLT_TYPEDEF 367
%token <tok> LLT_UNCHANGED 368 LLT_USES 369 LLT_CHAR 370 LLT_CONST 371 LLT_DOUBLE 372
%token <tok> LLT_ENUM 373 LLT_FLOAT 374 LLT_INT 375 LLT_ITER 376 LLT_YIELD 377
%token <tok> LLT_LONG 378 LLT_SHORT 379 LLT_SIGNED 380 LLT_UNKNOWN 381 LLT_STRUCT 382
%token <tok> LLT_TELIPSIS 383 LLT_UNION 384 LLT_UNSIGNED 385 LLT_VOID 386
%token <tok> LLT_VOLATILE 387 LLT_PRINTFLIKE 388 LLT_SCANFLIKE 389 LLT_MESSAGELIKE 390

/* Claim bodies: '|' binds tighter than ';', and a trailing '*' repeats
** all before it.  Terms: logical operators group from the left, and an
** else branch reaches as far as it can. */
%precedence LLT_MULOP
%left LLT_SEMI
%left LLT_VERTICALBAR
%precedence LLT_ELSE
%left logicalOp

%type <ifaces> externals optDeclarations declarations
%type <iface> external imports uses export private private2 declaration
%type <constdecl> constDeclaration
%type <vardecl> varDeclaration globalDecl privateInit
%type <vardecls> globals privateInits
%type <type> type
%type <abstract> abstract
%type <exposed> exposed
%type <abstbody> abstBody optExposedBody
%type <fcns> fcns
%type <fcn> fcn
%type <claim> claim
%type <iter> iter
%type <params> iterParamList realIterParamList optParamList realParamList paramList
%type <param> iterParam param
%type <letdecls> optLetDecl beDeclList
%type <letdecl> beDecl
%type <kvitypespec> sortSpec kviTypeSpec kviType
%type <pred> optChecks optRequire optEnsure optClaim kviPredicate optTypeInv typeInv
%type <modify> optModify
%type <storerefs> storeRefList
%type <storeref> storeRef
%type <program> optBody callExpr
%type <stmt> stmt
%type <terms> valueList args termList infixOpPart
%type <term> value cLiteral term term0 equalityTerm simpleOpTerm prefixOpTerm secondary
%type <term> bracketed sqBracketed matched primary kviPrimary initializer constKviExpr
%type <qual> special specialQualifier
%type <declinvs> declaratorInvs
%type <declinv> declaratorInv
%type <imports> importNameList
%type <import> importName
%type <toks> interfaceNameList traitIdList enumeratorList postfixOps domain sortList
%type <tok> interfaceName traitId simpleIdOrTypedefName fcnId varId tagId claimId sortId opId
%type <tok> optTagId CType simpleOp2 stateFcn anyOp open close
%type <traitrefs> traitRefNodeList
%type <traitref> traitRef
%type <renaming> renaming
%type <typenames> nameList
%type <replaces> replaceNodeList
%type <replace> replace
%type <typename_> typeName
%type <name> name
%type <opform> opForm
%type <sig> signature
%type <count> middle placeList pointers
%type <initdecls> initDecls
%type <initdecl> initDecl
%type <declarator> declarator
%type <declarators> declaratorList
%type <typeexpr> notype_decl after_type_decl parameter_decl abstDeclarator optAbstDeclarator
%type <arrayqual> arrayQual
%type <ctypes> CTypes typeSpecifier
%type <sou> structOrUnionSpec
%type <enumspec> enumSpec
%type <stdecls> structDecls
%type <stdecl> structDecl
%type <quantifiers> quantifiers
%type <quantifier> quantifier
%type <vars> quantifiedList
%type <var> quantified

%start interface

%%

/* The interface's structure. */

interface
  : externals { kvh_processImports($1); } optDeclarations
    { interfaceNodeList_free($1); interfaceNodeList_free($3); }
  ;

externals
  : %empty { $$ = interfaceNodeList_new(); }
  | externals external { $$ = interfaceNodeList_addh($1, $2); }
  ;

external
  : imports
  | uses
  ;

/* A declaration's node is freed as soon as it is made: its entries, sorts,
** symbols and header text are made by then, and nothing reads the node
** later, so a file of many declarations holds one node at a time. */
optDeclarations
  : %empty { $$ = interfaceNodeList_new(); }
  | export declarations { interfaceNode_free($1); $$ = $2; }
  | private declarations { interfaceNode_free($1); $$ = $2; }
  ;

declarations
  : %empty { $$ = interfaceNodeList_new(); }
  | declarations declaration { interfaceNode_free($2); $$ = $1; }
  ;

declaration
  : export
  | private
  | uses
  ;

imports
  : LLT_IMPORTS importNameList LLT_SEMI { drop($1); drop($3); $$ = makeInterfaceNodeImports($2); }
  ;

uses
  : LLT_USES traitRefNodeList LLT_SEMI { drop($3); $$ = makeInterfaceNodeUses($2); processTraitUses($$, $1); drop($1); }
  ;

/* Exported and private declarations: declared first, made second. */

export
  : constDeclaration { declareConstant($1, false); $$ = makeExportNodeConst($1); }
  | varDeclaration { declareVar($1, false); $$ = makeExportNodeVar($1); }
  | type { declareType($1, false); $$ = makeExportNodeType($1); }
  | fcn { declareFcn($1, USYMTAB_NOTYPEID, false, true); $$ = makeExportNodeFcn($1); }
  | claim { $$ = makeExportNodeClaim($1); }
  | iter { declareIter($1); $$ = makeExportNodeIter($1); }
  ;

private
  : LLT_SPEC { drop($1); symtable_export(g_symtab, false); } private2
    { $$ = $3; symtable_export(g_symtab, true); }
  ;

private2
  : constDeclaration { declareConstant($1, true); $$ = makePrivateNodeConst($1); }
  | varDeclaration { declareVar($1, true); $$ = makePrivateNodeVar($1); }
  | type { declareType($1, true); $$ = makePrivateNodeType($1); }
  | fcn { declareFcn($1, USYMTAB_NOTYPEID, true, true); $$ = makePrivateNodeFcn($1); }
  ;

constDeclaration
  : LLT_CONSTANT kviTypeSpec initDecls LLT_SEMI { drop($1); drop($4); $$ = makeConstDeclarationNode($2, $3); }
  ;

varDeclaration
  : kviTypeSpec initDecls LLT_SEMI { drop($3); $$ = makeVarDeclarationNode($1, $2, false, false); }
  | LLT_CONST kviTypeSpec initDecls LLT_SEMI
    { drop($1); drop($4); $$ = makeVarDeclarationNode($2, $3, false, false); $$->qualifier = QLF_CONST; }
  | LLT_VOLATILE kviTypeSpec initDecls LLT_SEMI
    { drop($1); drop($4); $$ = makeVarDeclarationNode($2, $3, false, false); $$->qualifier = QLF_VOLATILE; }
  ;

type
  : abstract { $$ = makeAbstractTypeNode($1); }
  | exposed { $$ = makeExposedTypeNode($1); }
  ;

special
  : LLT_PRINTFLIKE { drop($1); $$ = QU_PRINTFLIKE; }
  | LLT_SCANFLIKE { drop($1); $$ = QU_SCANFLIKE; }
  | LLT_MESSAGELIKE { drop($1); $$ = QU_MESSAGELIKE; }
  ;

/* Functions, claims and iterators. */

fcn
  : kviTypeSpec declarator globals { enterFcnScope($1, $2, $3); }
    LLT_LBRACE privateInits optLetDecl optChecks optRequire optModify optEnsure optClaim LLT_RBRACE
    { drop($5); drop($13);
      $$ = makeFcnNode(0, $1, $2, $3, $6, $7, $8, $9, $10, $11, $12);
      symtable_exitScope(g_symtab); }
  | special kviTypeSpec declarator globals { enterFcnScope($2, $3, $4); }
    LLT_LBRACE privateInits optLetDecl optChecks optRequire optModify optEnsure optClaim LLT_RBRACE
    { drop($6); drop($14);
      $$ = makeFcnNode($1, $2, $3, $4, $7, $8, $9, $10, $11, $12, $13);
      symtable_exitScope(g_symtab); }
  ;

claim
  : LLT_CLAIMS claimId LLT_LPAR optParamList LLT_RPAR globals { enterClaimScope($4, $6); }
    LLT_LBRACE optLetDecl optRequire optBody optEnsure LLT_RBRACE
    { drop($1); drop($3); drop($5); drop($8); drop($13);
      $$ = makeClaimNode($2, $4, $6, $9, $10, $11, $12);
      symtable_exitScope(g_symtab); }
  | LLT_CLAIMS fcnId claimId LLT_SEMI { drop($1); drop($2); drop($3); drop($4); $$ = NULL; }
  ;

iter
  : LLT_ITER varId LLT_LPAR iterParamList LLT_RPAR LLT_SEMI
    { drop($1); drop($3); drop($5); drop($6); $$ = makeIterNode($2, $4); }
  ;

iterParamList
  : %empty { $$ = paramNodeList_new(); }
  | realIterParamList
  ;

realIterParamList
  : iterParam { $$ = paramNodeList_add(paramNodeList_new(), $1); }
  | realIterParamList LLT_COMMA iterParam { drop($2); $$ = paramNodeList_add($1, $3); }
  ;

iterParam
  : LLT_YIELD param { drop($1); $$ = markYieldParamNode($2); }
  | param
  ;

globals
  : %empty { $$ = varDeclarationNodeList_new(); }
  | globals globalDecl { $$ = varDeclarationNodeList_add($1, $2); }
  ;

globalDecl
  : kviTypeSpec initDecls LLT_SEMI { drop($3); $$ = makeVarDeclarationNode($1, $2, true, false); }
  | LLT_INTERNAL LLT_SEMI { drop($1); drop($2); $$ = makeInternalStateNode(); }
  | LLT_FILESYS LLT_SEMI { drop($1); drop($2); $$ = makeFileSystemNode(); }
  ;

privateInits
  : %empty { $$ = varDeclarationNodeList_new(); }
  | privateInits privateInit { $$ = varDeclarationNodeList_add($1, $2); }
  ;

privateInit
  : LLT_PRIVATE kviTypeSpec initDecls LLT_SEMI
    { drop($1); drop($4); $$ = makeVarDeclarationNode($2, $3, false, true); }
  ;

optLetDecl
  : %empty { $$ = letDeclNodeList_new(); }
  | LLT_LET beDeclList LLT_SEMI { drop($1); drop($3); $$ = $2; }
  ;

beDeclList
  : beDecl { $$ = letDeclNodeList_add(letDeclNodeList_new(), $1); }
  | beDeclList LLT_COMMA beDecl { drop($2); $$ = letDeclNodeList_add($1, $3); }
  ;

/* (the term is checked by the let, which knows the sort it is to have) */
beDecl
  : varId LLT_COLON sortSpec LLT_BE term0 { drop($2); drop($4); $$ = makeLetDeclNode($1, $3, $5); }
  | varId LLT_BE term0 { drop($2); $$ = makeLetDeclNode($1, NULL, $3); }
  ;

sortSpec
  : kviTypeSpec
  ;

optChecks
  : %empty { $$ = NULL; }
  | LLT_CHECKS kviPredicate LLT_SEMI { drop($3); checkKviPredicate($1, $2); $$ = makeChecksNode($1, $2); }
  ;

optRequire
  : %empty { $$ = NULL; }
  | LLT_REQUIRES kviPredicate LLT_SEMI { drop($3); checkKviPredicate($1, $2); $$ = makeRequiresNode($1, $2); }
  ;

optEnsure
  : %empty { $$ = NULL; }
  | LLT_ENSURES kviPredicate LLT_SEMI { drop($3); checkKviPredicate($1, $2); $$ = makeEnsuresNode($1, $2); }
  ;

optClaim
  : %empty { $$ = NULL; }
  | LLT_CLAIMS kviPredicate LLT_SEMI { drop($3); checkKviPredicate($1, $2); $$ = makeIntraClaimNode($1, $2); }
  ;

optModify
  : %empty { $$ = NULL; }
  | LLT_MODIFIES LLT_NOTHING LLT_SEMI { drop($2); drop($3); $$ = makeModifyNodeSpecial($1, true); }
  | LLT_MODIFIES LLT_ANYTHING LLT_SEMI { drop($2); drop($3); $$ = makeModifyNodeSpecial($1, false); }
  | LLT_MODIFIES storeRefList LLT_SEMI { drop($3); $$ = makeModifyNodeRef($1, $2); }
  ;

storeRefList
  : storeRef { $$ = storeRefNodeList_add(storeRefNodeList_new(), $1); }
  | storeRefList LLT_COMMA storeRef { drop($2); $$ = storeRefNodeList_add($1, $3); }
  ;

storeRef
  : term { $$ = makeStoreRefNodeTerm($1); }
  | kviType { $$ = makeStoreRefNodeType($1, false); }
  | LLT_OBJ kviType { drop($1); $$ = makeStoreRefNodeType($2, true); }
  | LLT_INTERNAL { drop($1); $$ = makeStoreRefNodeInternal(); }
  | LLT_FILESYS { drop($1); $$ = makeStoreRefNodeSystem(); }
  ;

optParamList
  : %empty { $$ = paramNodeList_new(); }
  | realParamList
  ;

realParamList
  : paramList
  | LLT_TELIPSIS { drop($1); $$ = paramNodeList_add(paramNodeList_new(), paramNode_elipsis()); }
  | paramList LLT_COMMA LLT_TELIPSIS { drop($2); drop($3); $$ = paramNodeList_add($1, paramNode_elipsis()); }
  ;

paramList
  : param { $$ = paramNodeList_add(paramNodeList_new(), $1); }
  | paramList LLT_COMMA param { drop($2); $$ = paramNodeList_add($1, $3); }
  ;

optBody
  : %empty { $$ = NULL; }
  | LLT_BODY LLT_LBRACE callExpr LLT_RBRACE { drop($1); drop($2); drop($4); $$ = $3; }
  | LLT_BODY LLT_LBRACE callExpr LLT_SEMI LLT_RBRACE { drop($1); drop($2); drop($4); drop($5); $$ = $3; }
  ;

callExpr
  : stmt { $$ = makeProgramNodeAction($1); }
  | LLT_LPAR callExpr LLT_RPAR { drop($1); drop($3); $$ = $2; $$->wrapped++; }
  | callExpr LLT_MULOP { drop($2); $$ = makeProgramNode(programNodeList_add(programNodeList_new(), $1), 1); }
  | callExpr LLT_VERTICALBAR callExpr
    { drop($2); $$ = makeProgramNode(programNodeList_add(programNodeList_add(programNodeList_new(), $1), $3), 2); }
  | callExpr LLT_SEMI callExpr
    { drop($2); $$ = makeProgramNode(programNodeList_add(programNodeList_add(programNodeList_new(), $1), $3), 3); }
  ;

stmt
  : fcnId LLT_LPAR valueList LLT_RPAR { drop($2); drop($4); $$ = makeStmtNode(NULL, $1, $3); }
  | fcnId LLT_LPAR LLT_RPAR { drop($2); drop($3); $$ = makeStmtNode(NULL, $1, termNodeList_new()); }
  | varId LLT_EQUALS fcnId LLT_LPAR LLT_RPAR
    { drop($2); drop($4); drop($5); $$ = makeStmtNode($1, $3, termNodeList_new()); }
  | varId LLT_EQUALS fcnId LLT_LPAR valueList LLT_RPAR
    { drop($2); drop($4); drop($6); $$ = makeStmtNode($1, $3, $5); }
  ;

valueList
  : value { $$ = termNodeList_push(termNodeList_new(), $1); }
  | valueList LLT_COMMA value { drop($2); $$ = termNodeList_push($1, $3); }
  ;

value
  : cLiteral
  | varId { $$ = makeSimpleTermNode($1); }
  | simpleOp value { $$ = makePrefixTermNode($1, $2); }
  | value simpleOp { $$ = makePostfixTermNode($1, $2); }
  | value simpleOp value { $$ = makeInfixTermNode($1, $2, $3); }
  | LLT_LPAR value LLT_RPAR { drop($1); drop($3); $$ = parenthesized($2); }
  | fcnId LLT_LPAR LLT_RPAR { $$ = makeOpCallTermNode($1, $2, termNodeList_new(), $3); }
  | fcnId LLT_LPAR valueList LLT_RPAR { $$ = makeOpCallTermNode($1, $2, $3, $4); }
  ;

/* Types.  The type-name-declaration flag is on while a new type's name
** is read, so that it arrives as a type name even when it is new. */

abstract
  : LLT_MUTABLE { KVISetTypeNameDeclaration(true); } LLT_TYPE LLT_TYPEDEF_NAME
    { KVISetTypeNameDeclaration(false); declareAbstractTypeName($4, true); } abstBody
    { drop($3); $$ = makeAbstractNode($1, $4, true, false, $6); }
  | LLT_MUTABLE { KVISetTypeNameDeclaration(true); } LLT_REFCOUNTED LLT_TYPE LLT_TYPEDEF_NAME
    { KVISetTypeNameDeclaration(false); declareAbstractTypeName($5, true); } abstBody
    { drop($3); drop($4); $$ = makeAbstractNode($1, $5, true, true, $7); }
  | LLT_REFCOUNTED LLT_MUTABLE { KVISetTypeNameDeclaration(true); } LLT_TYPE LLT_TYPEDEF_NAME
    { KVISetTypeNameDeclaration(false); declareAbstractTypeName($5, true); } abstBody
    { drop($1); drop($4); $$ = makeAbstractNode($2, $5, true, true, $7); }
  | LLT_IMMUTABLE { KVISetTypeNameDeclaration(true); } LLT_TYPE LLT_TYPEDEF_NAME
    { KVISetTypeNameDeclaration(false); declareAbstractTypeName($4, false); } abstBody
    { drop($3); $$ = makeAbstractNode($1, $4, false, false, $6); }
  ;

abstBody
  : LLT_SEMI { drop($1); $$ = NULL; }
  | LLT_LBRACE LLT_RBRACE LLT_SEMI { drop($1); drop($2); drop($3); $$ = NULL; }
  | LLT_LBRACE fcns LLT_RBRACE { drop($3); $$ = makeAbstBodyNode($1, $2); }
  | LLT_LBRACE interfaceNameList LLT_RBRACE LLT_SEMI { drop($3); drop($4); $$ = makeAbstBodyNode2($1, $2); }
  ;

/* At least one function: a list that could be empty would have to be
** begun before the first token is read, and a type name there (the
** first function's result) would then be taken for an operation's
** name. */
fcns
  : fcn { $$ = fcnNodeList_add(fcnNodeList_new(), $1); }
  | fcns fcn { $$ = fcnNodeList_add($1, $2); }
  ;

exposed
  : LLT_TYPEDEF kviTypeSpec { KVISetTypeNameDeclaration(true); setExposedTypeSpec($2); } declaratorInvs
    { KVISetTypeNameDeclaration(false); } LLT_SEMI
    { drop($6); $$ = makeExposedNode($1, $2, $4); }
  | structOrUnionSpec LLT_SEMI { $$ = makeExposedNode($2, makeKviTypeSpecNodeSU($1), declaratorInvNodeList_new()); }
  | enumSpec LLT_SEMI { $$ = makeExposedNode($2, makeKviTypeSpecNodeEnum($1), declaratorInvNodeList_new()); }
  ;

declaratorInvs
  : declaratorInv { $$ = declaratorInvNodeList_add(declaratorInvNodeList_new(), $1); }
  | declaratorInvs LLT_COMMA declaratorInv { drop($2); $$ = declaratorInvNodeList_add($1, $3); }
  ;

declaratorInv
  : declarator { declareExposedTypedef($1); } optExposedBody { $$ = makeDeclaratorInvNode($1, $3); }
  ;

optExposedBody
  : %empty { $$ = NULL; }
  | LLT_LBRACE optTypeInv LLT_RBRACE { drop($3); $$ = makeExposedBodyNode($1, $2); }
  ;

optTypeInv
  : %empty { $$ = NULL; }
  | typeInv
  ;

typeInv
  : LLT_CONSTRAINT { KVISetTypeNameDeclaration(false); } quantifier LLT_LPAR kviPredicate LLT_RPAR
    { drop($4); drop($6);
      $$ = $5;
      drop($$->tok);
      $$->tok = $1;
      $$->kind = LPD_CONSTRAINT;
      checkKviPredicate($1, $5);
      quantifierNode_free($3);
      symtable_exitScope(g_symtab);
      KVISetTypeNameDeclaration(true); }
  ;

/* Imports, uses and renamings. */

importNameList
  : importName { $$ = importNodeList_add(importNodeList_new(), $1); }
  | importNameList LLT_COMMA importName { drop($2); $$ = importNodeList_add($1, $3); }
  ;

importName
  : interfaceName { $$ = importNode_makePlain(borrow($1)); }
  | simpleOp interfaceName simpleOp
    { checkBrackets($1, $3); drop($1); drop($3); $$ = importNode_makeBracketed(borrow($2)); }
  | LLT_KVSTRING { $$ = importNode_makeQuoted(borrow($1)); }
  ;

interfaceNameList
  : interfaceName { $$ = ltokenList_singleton($1); }
  | interfaceNameList LLT_COMMA interfaceName { drop($2); $$ = ltokenList_push($1, $3); }
  ;

/* Spelt out rather than through simpleIdOrTypedefName: after the brace of
** an abstract type's body, a type name is either an operation's name or
** the result type of a first function, told apart by the token after it,
** which must not be confused with the places where the two other rules
** meet. */
interfaceName
  : simpleId
  | LLT_TYPEDEF_NAME
  ;

traitRefNodeList
  : traitRef { $$ = traitRefNodeList_add(traitRefNodeList_new(), $1); }
  | traitRefNodeList LLT_COMMA traitRef { drop($2); $$ = traitRefNodeList_add($1, $3); }
  ;

traitRef
  : traitId { $$ = makeTraitRefNode(ltokenList_singleton($1), NULL); }
  | traitId LLT_LPAR renaming LLT_RPAR { drop($2); drop($4); $$ = makeTraitRefNode(ltokenList_singleton($1), $3); }
  | LLT_LPAR traitIdList LLT_RPAR { drop($1); drop($3); $$ = makeTraitRefNode($2, NULL); }
  | LLT_LPAR traitIdList LLT_RPAR LLT_LPAR renaming LLT_RPAR
    { drop($1); drop($3); drop($4); drop($6); $$ = makeTraitRefNode($2, $5); }
  ;

traitIdList
  : traitId { $$ = ltokenList_singleton($1); }
  | traitIdList LLT_COMMA traitId { drop($2); $$ = ltokenList_push($1, $3); }
  ;

renaming
  : replaceNodeList { $$ = makeRenamingNode(typeNameNodeList_new(), $1); }
  | nameList { $$ = makeRenamingNode($1, replaceNodeList_new()); }
  | nameList LLT_COMMA replaceNodeList { drop($2); $$ = makeRenamingNode($1, $3); }
  ;

nameList
  : typeName { $$ = typeNameNodeList_add(typeNameNodeList_new(), $1); }
  | nameList LLT_COMMA typeName { drop($2); $$ = typeNameNodeList_add($1, $3); }
  ;

replaceNodeList
  : replace { $$ = replaceNodeList_add(replaceNodeList_new(), $1); }
  | replaceNodeList LLT_COMMA replace { drop($2); $$ = replaceNodeList_add($1, $3); }
  ;

replace
  : typeName LLT_FOR CType { $$ = makeReplaceNode($2, $1, true, $3, NULL, NULL); }
  | typeName LLT_FOR name { $$ = makeReplaceNameNode($2, $1, $3); }
  | typeName LLT_FOR name signature { $$ = makeReplaceNode($2, $1, false, NULL, $3, $4); }
  ;

name
  : opId { $$ = makeNameNodeId($1); }
  | opForm { $$ = makeNameNodeForm($1); }
  ;

/* Declarators and initializers. */

initDecls
  : initDecl { $$ = initDeclNodeList_add(initDeclNodeList_new(), $1); }
  | initDecls LLT_COMMA initDecl { drop($2); $$ = initDeclNodeList_add($1, $3); }
  ;

initDecl
  : declarator { $$ = makeInitDeclNode($1, NULL); }
  | declarator LLT_EQUALS initializer { drop($2); $$ = makeInitDeclNode($1, $3); }
  ;

/* An initializer's term is checked by its declaration, which knows the
** sort it is to have. */
initializer
  : term0
  ;

constKviExpr
  : term
  ;

declarator
  : after_type_decl { $$ = makeDeclaratorNode($1); }
  | notype_decl { $$ = makeDeclaratorNode($1); }
  ;

notype_decl
  : varId { $$ = makeTypeExpr(borrow($1)); }
  | LLT_LPAR notype_decl LLT_RPAR { drop($1); drop($3); $$ = $2; $$->wrapped++; }
  | LLT_MULOP notype_decl { $$ = makePointerNode($1, $2); }
  | notype_decl arrayQual { $$ = makeArrayNode($1, $2); }
  | notype_decl LLT_LPAR LLT_RPAR { drop($2); drop($3); $$ = makeFunctionNode($1, paramNodeList_new()); }
  | notype_decl LLT_LPAR realParamList LLT_RPAR { drop($2); drop($4); $$ = makeFunctionNode($1, $3); }
  ;

after_type_decl
  : LLT_TYPEDEF_NAME { $$ = makeTypeExpr(borrow($1)); }
  | LLT_LPAR after_type_decl LLT_RPAR { drop($1); drop($3); $$ = $2; $$->wrapped++; }
  | LLT_MULOP after_type_decl { $$ = makePointerNode($1, $2); }
  | after_type_decl arrayQual { $$ = makeArrayNode($1, $2); }
  | after_type_decl LLT_LPAR LLT_RPAR { drop($2); drop($3); $$ = makeFunctionNode($1, paramNodeList_new()); }
  | after_type_decl LLT_LPAR realParamList LLT_RPAR { drop($2); drop($4); $$ = makeFunctionNode($1, $3); }
  ;

parameter_decl
  : LLT_TYPEDEF_NAME { $$ = makeTypeExpr(borrow($1)); }
  | LLT_MULOP parameter_decl { $$ = makePointerNode($1, $2); }
  | parameter_decl arrayQual { $$ = makeArrayNode($1, $2); }
  | parameter_decl LLT_LPAR LLT_RPAR { drop($2); drop($3); $$ = makeFunctionNode($1, paramNodeList_new()); }
  | parameter_decl LLT_LPAR realParamList LLT_RPAR { drop($2); drop($4); $$ = makeFunctionNode($1, $3); }
  ;

abstDeclarator
  : LLT_LPAR abstDeclarator LLT_RPAR { drop($1); drop($3); $$ = $2; $$->wrapped++; }
  | LLT_MULOP abstDeclarator { $$ = makePointerNode($1, $2); }
  | LLT_MULOP { $$ = makePointerNode($1, NULL); }
  | abstDeclarator arrayQual { $$ = makeArrayNode($1, $2); }
  | arrayQual { $$ = makeArrayNode(NULL, $1); }
  | abstDeclarator LLT_LPAR LLT_RPAR { drop($2); drop($3); $$ = makeFunctionNode($1, paramNodeList_new()); }
  | abstDeclarator LLT_LPAR realParamList LLT_RPAR { drop($2); drop($4); $$ = makeFunctionNode($1, $3); }
  | LLT_LPAR realParamList LLT_RPAR { drop($1); drop($3); $$ = makeFunctionNode(NULL, $2); }
  ;

optAbstDeclarator
  : %empty { $$ = NULL; }
  | abstDeclarator
  ;

arrayQual
  : LLT_LBRACKET LLT_RBRACKET { drop($2); $$ = makeArrayQualNode($1, NULL); }
  | LLT_LBRACKET constKviExpr LLT_RBRACKET { drop($3); $$ = makeArrayQualNode($1, $2); }
  ;

param
  : kviTypeSpec parameter_decl { $$ = makeParamNode($1, $2); }
  | kviTypeSpec notype_decl { $$ = makeParamNode($1, $2); }
  | kviTypeSpec optAbstDeclarator { $$ = makeParamNode($1, $2); }
  ;

typeName
  : kviTypeSpec optAbstDeclarator { $$ = makeTypeNameNode(false, $1, $2); }
  | LLT_OBJ kviTypeSpec optAbstDeclarator { drop($1); $$ = makeTypeNameNode(true, $2, $3); }
  | opForm { $$ = makeTypeNameNodeOp($1); }
  ;

/* Type specifiers. */

CType
  : LLT_VOID { $$ = $1; ltoken_setIntField($$, TS_VOID); }
  | LLT_CHAR { $$ = $1; ltoken_setIntField($$, TS_CHAR); }
  | LLT_DOUBLE { $$ = $1; ltoken_setIntField($$, TS_DOUBLE); }
  | LLT_FLOAT { $$ = $1; ltoken_setIntField($$, TS_FLOAT); }
  | LLT_INT { $$ = $1; ltoken_setIntField($$, TS_INT); }
  | LLT_LONG { $$ = $1; ltoken_setIntField($$, TS_LONG); }
  | LLT_SHORT { $$ = $1; ltoken_setIntField($$, TS_SHORT); }
  | LLT_SIGNED { $$ = $1; ltoken_setIntField($$, TS_SIGNED); }
  | LLT_UNSIGNED { $$ = $1; ltoken_setIntField($$, TS_UNSIGNED); }
  | LLT_UNKNOWN { $$ = $1; ltoken_setIntField($$, TS_UNKNOWN); }
  ;

CTypes
  : CType { $$ = addCTypesKeyword(NULL, $1); }
  | CTypes CType { $$ = addCTypesKeyword($1, $2); }
  ;

typeSpecifier
  : LLT_TYPEDEF_NAME { $$ = makeTypedefTypeSpecifier($1); }
  | CTypes { $$ = $1; $$->sort_ = sort_lookupName(kviTypeSort_sortName($$->intfield)); }
  ;

specialQualifier
  : LLT_OUT { drop($1); $$ = QU_OUT; }
  | LLT_ONLY { drop($1); $$ = QU_ONLY; }
  | LLT_TEMP { drop($1); $$ = QU_TEMP; }
  | LLT_SHARED { drop($1); $$ = QU_SHARED; }
  | LLT_KEEP { drop($1); $$ = QU_KEEP; }
  | LLT_KEPT { drop($1); $$ = QU_KEPT; }
  | LLT_PARTIAL { drop($1); $$ = QU_PARTIAL; }
  | LLT_LNULL { drop($1); $$ = QU_NULL; }
  | LLT_RELNULL { drop($1); $$ = QU_RELNULL; }
  | LLT_EXPOSED { drop($1); $$ = QU_EXPOSED; }
  | LLT_RETURNED { drop($1); $$ = QU_RETURNED; }
  | LLT_OBSERVER { drop($1); $$ = QU_OBSERVER; }
  | LLT_UNIQUE { drop($1); $$ = QU_UNIQUE; }
  | LLT_OWNED { drop($1); $$ = QU_OWNED; }
  | LLT_DEPENDENT { drop($1); $$ = QU_DEPENDENT; }
  | LLT_RELDEF { drop($1); $$ = QU_RELDEF; }
  | LLT_NEVEREXIT { drop($1); $$ = QU_NEVEREXIT; }
  | LLT_EXITS { drop($1); $$ = QU_EXITS; }
  | LLT_MAYEXIT { drop($1); $$ = QU_MAYEXIT; }
  | LLT_TRUEEXIT { drop($1); $$ = QU_TRUEEXIT; }
  | LLT_FALSEEXIT { drop($1); $$ = QU_FALSEEXIT; }
  | LLT_UNUSED { drop($1); $$ = QU_UNUSED; }
  | LLT_SEF { drop($1); $$ = QU_SEF; }
  | LLT_LNOTNULL { drop($1); $$ = QU_NOTNULL; }
  | LLT_REFCOUNTED { drop($1); $$ = QU_REFCOUNTED; }
  | LLT_REFS { drop($1); $$ = QU_REFS; }
  | LLT_NEWREF { drop($1); $$ = QU_NEWREF; }
  | LLT_KILLREF { drop($1); $$ = QU_KILLREF; }
  | LLT_TRUENULL { drop($1); $$ = QU_TRUENULL; }
  | LLT_FALSENULL { drop($1); $$ = QU_FALSENULL; }
  | LLT_CHECKED { drop($1); $$ = QU_CHECKED; }
  | LLT_UNCHECKED { drop($1); $$ = QU_UNCHECKED; }
  | LLT_CHECKEDSTRICT { drop($1); $$ = QU_CHECKEDSTRICT; }
  | LLT_UNDEF { drop($1); $$ = QU_UNDEF; }
  | LLT_KILLED { drop($1); $$ = QU_KILLED; }
  ;

kviTypeSpec
  : typeSpecifier { $$ = makeKviTypeSpecNodeType($1); }
  | structOrUnionSpec { $$ = makeKviTypeSpecNodeSU($1); }
  | enumSpec { $$ = makeKviTypeSpecNodeEnum($1); }
  | specialQualifier kviTypeSpec { $$ = kviTypeSpecNode_addQual($2, $1); }
  | LLT_VERTICALBAR kviType LLT_COLON kviType LLT_VERTICALBAR
    { drop($1); drop($3); drop($5); $$ = makeKviTypeSpecNodeConj($2, $4); }
  ;

kviType
  : kviTypeSpec
  | kviTypeSpec pointers
    { if ($1 == NULL) llbug(cstring_copy("llassert failed: kviTypeSpecNode_isDefined (yyvsp[-1].kvitypespec)"));
      else $1->pointers = std::min($2, DECLARATOR_MAXNESTING);
      $$ = $1; }
  ;

/* Stars beyond the most a declarator may nest are reported at the first
** of them and not counted. */
pointers
  : LLT_MULOP { drop($1); $$ = 1; }
  | pointers LLT_MULOP
    { if ($1 == DECLARATOR_MAXNESTING)
        llerror_specError($2, message("Type is nested more than %d deep", DECLARATOR_MAXNESTING));
      drop($2);
      $$ = $1 > DECLARATOR_MAXNESTING ? $1 : $1 + 1; }
  ;

/* Structures, unions and enumerations. */

structOrUnionSpec
  : LLT_STRUCT optTagId { (void)makeForwardTagNode(TAG_FWDSTRUCT, ltoken_copy($2)); } LLT_LBRACE structDecls LLT_RBRACE
    { drop($4); drop($6); $$ = makestrOrUnionNode($1, SU_STRUCT, $2, $5); }
  | LLT_UNION optTagId { (void)makeForwardTagNode(TAG_FWDUNION, ltoken_copy($2)); } LLT_LBRACE structDecls LLT_RBRACE
    { drop($4); drop($6); $$ = makestrOrUnionNode($1, SU_UNION, $2, $5); }
  | LLT_STRUCT tagId { $$ = makeForwardstrOrUnionNode($1, SU_STRUCT, $2); }
  | LLT_UNION tagId { $$ = makeForwardstrOrUnionNode($1, SU_UNION, $2); }
  ;

optTagId
  : %empty { $$ = NULL; }
  | tagId
  ;

structDecls
  : structDecl { $$ = stDeclNodeList_add(stDeclNodeList_new(), $1); }
  | structDecls structDecl { $$ = stDeclNodeList_add($1, $2); }
  ;

structDecl
  : kviTypeSpec declaratorList LLT_SEMI { drop($3); $$ = makeStDeclNode($1, $2); }
  ;

declaratorList
  : declarator { $$ = declaratorNodeList_add(declaratorNodeList_new(), $1); }
  | declaratorList LLT_COMMA declarator { drop($2); $$ = declaratorNodeList_add($1, $3); }
  ;

enumSpec
  : LLT_ENUM optTagId LLT_LBRACE enumeratorList optCOMMA LLT_RBRACE
    { drop($3); drop($6); $$ = makeEnumSpecNode($1, $2, $4); }
  | LLT_ENUM tagId { $$ = makeForwardEnumSpecNode($1, $2); }
  ;

enumeratorList
  : simpleId { $$ = ltokenList_singleton($1); }
  | enumeratorList LLT_COMMA simpleId { drop($2); $$ = ltokenList_push($1, $3); }
  ;

optCOMMA
  : %empty
  | LLT_COMMA { drop($1); }
  ;

/* Operator forms and signatures. */

opForm
  : LLT_IF markerSym LLT_THEN markerSym LLT_ELSE markerSym
    { drop($2); drop($3); drop($4); drop($5); drop($6);
      $$ = makeOpFormNode($1, OPF_IF, opFormUnion_createMiddle(0), NULL); }
  | anyOp { $$ = makeOpFormNode(ltoken_copy($1), OPF_ANYOP, opFormUnion_createAnyOp($1), NULL); }
  | markerSym anyOp { $$ = makeOpFormNode($1, OPF_MANYOP, opFormUnion_createAnyOp($2), NULL); }
  | anyOp markerSym { drop($2); $$ = makeOpFormNode(ltoken_copy($1), OPF_ANYOPM, opFormUnion_createAnyOp($1), NULL); }
  | markerSym anyOp markerSym { drop($3); $$ = makeOpFormNode($1, OPF_MANYOPM, opFormUnion_createAnyOp($2), NULL); }
  | open middle close { $$ = makeOpFormNode($1, OPF_MIDDLE, opFormUnion_createMiddle($2), $3); }
  | markerSym open middle close { drop($1); $$ = makeOpFormNode($2, OPF_MMIDDLE, opFormUnion_createMiddle($3), $4); }
  | open middle close markerSym { drop($4); $$ = makeOpFormNode($1, OPF_MIDDLEM, opFormUnion_createMiddle($2), $3); }
  | markerSym open middle close markerSym
    { drop($1); drop($5); $$ = makeOpFormNode($2, OPF_MMIDDLEM, opFormUnion_createMiddle($3), $4); }
  | LLT_LBRACKET middle LLT_RBRACKET { $$ = makeOpFormNode($1, OPF_BMIDDLE, opFormUnion_createMiddle($2), $3); }
  | markerSym LLT_LBRACKET middle LLT_RBRACKET
    { drop($1); $$ = makeOpFormNode($2, OPF_BMMIDDLE, opFormUnion_createMiddle($3), $4); }
  | LLT_LBRACKET middle LLT_RBRACKET markerSym
    { drop($4); $$ = makeOpFormNode($1, OPF_BMIDDLEM, opFormUnion_createMiddle($2), $3); }
  | markerSym LLT_LBRACKET middle LLT_RBRACKET markerSym
    { drop($1); drop($5); $$ = makeOpFormNode($2, OPF_BMMIDDLEM, opFormUnion_createMiddle($3), $4); }
  | selectSym simpleIdOrTypedefName { $$ = makeOpFormNode($1, OPF_SELECT, opFormUnion_createAnyOp($2), NULL); }
  | mapSym simpleIdOrTypedefName { $$ = makeOpFormNode($1, OPF_MAP, opFormUnion_createAnyOp($2), NULL); }
  | markerSym selectSym simpleIdOrTypedefName
    { drop($2); $$ = makeOpFormNode($1, OPF_MSELECT, opFormUnion_createAnyOp($3), NULL); }
  | markerSym mapSym simpleIdOrTypedefName
    { drop($2); $$ = makeOpFormNode($1, OPF_MMAP, opFormUnion_createAnyOp($3), NULL); }
  ;

open
  : openSym
  | LLT_LBRACE
  ;

close
  : closeSym
  | LLT_RBRACE
  ;

anyOp
  : simpleOp2
  | logicalOp
  | eqOp
  ;

middle
  : %empty { $$ = 0; }
  | placeList
  ;

placeList
  : markerSym { drop($1); $$ = 1; }
  | placeList separator markerSym { drop($3); $$ = $1 + 1; }
  ;

separator
  : LLT_COMMA { drop($1); }
  | sepSym { drop($1); }
  ;

signature
  : LLT_COLON domain mapSym sortId { drop($3); $$ = makeSignatureNode($1, $2, $4); }
  ;

domain
  : %empty { $$ = ltokenList_new(); }
  | sortList
  ;

sortList
  : sortId { $$ = ltokenList_singleton($1); }
  | sortList LLT_COMMA sortId { drop($2); $$ = ltokenList_push($1, $3); }
  ;

/* Terms. */

kviPredicate
  : term { $$ = makeKviPredicateNode(NULL, $1, LPD_PLAIN); }
  ;

term
  : term0 { $$ = checkCompleteTerm($1); }
  ;

term0
  : LLT_IF term0 LLT_THEN term0 LLT_ELSE term0 { $$ = makeIfTermNode($1, $2, $3, $4, $5, $6); }
  | equalityTerm
  | term0 logicalOp term0 { $$ = makeInfixTermNode($1, $2, $3); }
  ;

equalityTerm
  : simpleOpTerm
  | quantifiers LLT_LPAR kviPredicate LLT_RPAR
    { checkKviPredicate($2, $3);
      termNode body = $3->predicate;
      $3->predicate = NULL;
      kviPredicateNode_free($3);
      exitQuantifierScopes($1);
      $$ = makeQuantifiedTermNode($1, $2, body, $4); }
  | simpleOpTerm eqOp simpleOpTerm { $$ = makeInfixTermNode($1, $2, $3); }
  | simpleOpTerm LLT_EQUALS simpleOpTerm { $$ = makeInfixTermNode($1, $2, $3); }
  ;

simpleOpTerm
  : prefixOpTerm
  | secondary postfixOps { $$ = makePostfixTermNode2($1, $2); }
  | secondary infixOpPart { $$ = threadInfixOpPartNode($1, $2); }
  ;

simpleOp2
  : simpleOp
  | LLT_MULOP
  ;

prefixOpTerm
  : secondary
  | simpleOp2 prefixOpTerm { $$ = makePrefixTermNode($1, $2); }
  ;

postfixOps
  : simpleOp2 { $$ = ltokenList_singleton($1); }
  | postfixOps simpleOp2 { $$ = ltokenList_push($1, $2); }
  ;

infixOpPart
  : simpleOp2 secondary { $$ = pushInfixOpPartNode(termNodeList_new(), $1, $2); }
  | infixOpPart simpleOp2 secondary { $$ = pushInfixOpPartNode($1, $2, $3); }
  ;

secondary
  : primary
  | bracketed { computePossibleSorts($1); $$ = $1; }
  | bracketed primary { $$ = updateMatchedNode(NULL, $1, $2); }
  | primary bracketed { $$ = updateMatchedNode($1, $2, NULL); }
  | primary bracketed primary { $$ = updateMatchedNode($1, $2, $3); }
  | sqBracketed { computePossibleSorts($1); $$ = $1; }
  | sqBracketed primary { $$ = updateSqBracketededNode(NULL, $1, $2); }
  ;

bracketed
  : matched LLT_COLON sortId { drop($2); $$ = givenSort($1, $3); }
  | matched
  ;

sqBracketed
  : LLT_LBRACKET args LLT_RBRACKET LLT_COLON sortId { drop($4); $$ = givenSort(makeSqBracketedNode($1, $2, $3), $5); }
  | LLT_LBRACKET args LLT_RBRACKET { $$ = makeSqBracketedNode($1, $2, $3); }
  | LLT_LBRACKET LLT_RBRACKET LLT_COLON sortId
    { drop($3); $$ = givenSort(makeSqBracketedNode($1, termNodeList_new(), $2), $4); }
  | LLT_LBRACKET LLT_RBRACKET { $$ = makeSqBracketedNode($1, termNodeList_new(), $2); }
  ;

matched
  : open args close { $$ = makeMatchedNode($1, $2, $3); }
  | open close { $$ = makeMatchedNode($1, termNodeList_new(), $2); }
  ;

args
  : term { $$ = termNodeList_push(termNodeList_new(), $1); }
  | args separator term { $$ = termNodeList_push($1, $3); }
  ;

primary
  : LLT_LPAR term0 LLT_RPAR { drop($1); drop($3); $$ = parenthesized($2); }
  | varId { $$ = makeSimpleTermNode($1); }
  | opId LLT_LPAR termList LLT_RPAR { $$ = makeOpCallTermNode($1, $2, $3, $4); }
  | kviPrimary
  | primary stateFcn { $$ = makePostfixTermNode($1, $2); }
  | primary selectSym simpleIdOrTypedefName { $$ = makeSelectTermNode($1, $2, $3); }
  | primary mapSym simpleIdOrTypedefName { $$ = makeMapTermNode($1, $2, $3); }
  | primary LLT_LBRACKET LLT_RBRACKET
    { $$ = updateSqBracketededNode($1, makeSqBracketedNode($2, termNodeList_new(), $3), NULL); }
  | primary LLT_LBRACKET termList LLT_RBRACKET
    { $$ = updateSqBracketededNode($1, makeSqBracketedNode($2, $3, $4), NULL); }
  | primary LLT_COLON sortId { drop($2); $$ = givenSort($1, $3); }
  ;

termList
  : term0 { $$ = termNodeList_push(termNodeList_new(), $1); }
  | termList LLT_COMMA term0 { drop($2); $$ = termNodeList_push($1, $3); }
  ;

stateFcn
  : preSym
  | postSym
  | anySym
  | LLT_QUOTE
  ;

kviPrimary
  : cLiteral
  | LLT_RESULT { $$ = makeSimpleTermNode($1); }
  | LLT_FRESH LLT_LPAR termList LLT_RPAR { $$ = makeOpCallTermNode($1, $2, $3, $4); }
  | LLT_UNCHANGED LLT_LPAR LLT_ALL LLT_RPAR { drop($2); drop($4); $$ = makeUnchangedAllTermNode($1, $3); }
  | LLT_UNCHANGED LLT_LPAR storeRefList LLT_RPAR { drop($2); drop($4); $$ = makeUnchangedTermNode($1, $3); }
  | LLT_SIZEOF LLT_LPAR term LLT_RPAR
    { $$ = makeOpCallTermNode($1, $2, termNodeList_push(termNodeList_new(), $3), $4); }
  | LLT_ISSUB LLT_LPAR term LLT_COMMA term LLT_RPAR
    { drop($4); $$ = makeOpCallTermNode($1, $2, termNodeList_push(termNodeList_push(termNodeList_new(), $3), $5), $6); }
  | LLT_SIZEOF LLT_LPAR kviTypeSpec LLT_RPAR { drop($2); drop($4); $$ = makeSizeofTypeTermNode($1, $3); }
  ;

cLiteral
  : LLT_CINTEGER { $$ = makeLiteralTermNode($1, sort_int()); }
  | LLT_KVSTRING { $$ = makeLiteralTermNode($1, sort_makeVal(sort_charVector())); }
  | LLT_CCHAR { $$ = makeLiteralTermNode($1, sort_char()); }
  | LLT_CFLOAT { $$ = makeLiteralTermNode($1, sort_double()); }
  ;

/* Quantifiers and names. */

quantifiers
  : quantifier { $$ = quantifierNodeList_add(quantifierNodeList_new(), $1); }
  | quantifiers quantifier { $$ = quantifierNodeList_add($1, $2); }
  ;

quantifier
  : quantifierSym { symtable_enterScope(g_symtab, scopeInfo_create(SPE_QUANT)); } quantifiedList
    { $$ = makeQuantifierNode($1, $3); }
  ;

quantifiedList
  : quantified { $$ = varNodeList_add(varNodeList_new(), $1); }
  | quantifiedList LLT_COMMA quantified { drop($2); $$ = varNodeList_add($1, $3); }
  ;

quantified
  : varId LLT_COLON sortSpec { drop($2); $$ = makeVarNode($1, false, $3); }
  | varId LLT_COLON LLT_OBJ sortSpec { drop($2); drop($3); $$ = makeVarNode($1, true, $4); }
  ;

simpleIdOrTypedefName
  : simpleId
  | LLT_TYPEDEF_NAME
  ;

fcnId : simpleId ;
varId : simpleId ;
tagId : simpleIdOrTypedefName ;
claimId : simpleIdOrTypedefName ;
sortId : simpleIdOrTypedefName ;
traitId : simpleIdOrTypedefName ;
opId : simpleIdOrTypedefName ;

%%

static_assert((int)KVG_simpleOp == (int)simpleOp && (int)KVG_LLT_TYPEDEF_NAME == (int)LLT_TYPEDEF_NAME &&
              (int)KVG_simpleId == (int)simpleId && (int)KVG_LLT_KVSTRING == (int)LLT_KVSTRING &&
              (int)KVG_LLT_ALL == (int)LLT_ALL && (int)KVG_LLT_USES == (int)LLT_USES &&
              (int)KVG_LLT_CHAR == (int)LLT_CHAR && (int)KVG_LLT_VOID == (int)LLT_VOID &&
              (int)KVG_LLT_MESSAGELIKE == (int)LLT_MESSAGELIKE,
              "the interface grammar's token codes are the interface scanner's");

/* Bison's own texts, in the words the checker uses. */
static const char *llgrammar_message(const char *msgid) {
  if (strcmp(msgid, "memory exhausted") == 0) return "parser stack overflow";
  if (strncmp(msgid, "syntax error", 12) == 0) return "parse error";
  return msgid;
}

static int kvilex(KVISTYPE *lval) {
  int code = KVIScanGrammarToken();
  ltoken tok = KVIScanCurrentToken();
  KVIScanForgetCurrentToken();
  s_current = tok;
  if (code <= LEOFTOKEN) {
    ltoken_free(s_eofToken);
    s_eofToken = tok;
    code = 0;
  }
  lval->tok = tok;
  return code;
}

static void kvierror(const char *text) {
  s_parseErrors++;
  llgrammar_error(text);
}

void llgrammar_error(const char *msg) {
  cstring code = ltoken_unparseCodeName(s_current);
  llerror_specFatal(s_current, message("%s: Token code: %q, Token String: %s", msg, code,
                                       s_current == NULL ? "" : ltoken_getRawTextChars(s_current)));
}

int llgrammar_parse(void) {
  s_current = NULL;
  s_parseErrors = 0;
  KVISetTypeNameDeclaration(false);
  int result = kviparse();
  llgrammar_finish();
  return result;
}

void llgrammar_finish(void) {
  for (ltoken t : s_borrowed) ltoken_free(t);
  s_borrowed.clear();
  ltoken_free(s_eofToken);
  s_eofToken = NULL;
  s_current = NULL;
}
