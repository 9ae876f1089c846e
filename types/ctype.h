/*
** ctype.h: C types.
**
** A ctype is an index into the one process-wide type table.  The
** primitive types, the pointer to and the array of each primitive, and a
** sentinel have fixed indices; other entries are appended as declarations
** are processed and never removed.  Negative values are markers.  The
** printed text of a type is cached in its table entry and borrowed by
** callers (never free what ctype_unparse returns).
*/
#ifndef GARVEK_CTYPE_H
#define GARVEK_CTYPE_H

#include "basic.h"
#include "cprim.h"
#include "qual.h"

/* The structure behind one table entry (ctbase.h). */
typedef struct s_ctbase *ctbase;
/* One table entry. */
typedef struct s_ctentry *ctentry;

/* A type id is the global symbol-table index of a datatype entry. */
typedef usymId typeId;

/* ---- fixed indices ------------------------------------------------- */
inline constexpr ctype ctype_unknown = 0;
inline constexpr ctype ctype_void = 1;
inline constexpr ctype ctype_bool = 2;
inline constexpr ctype ctype_uchar = 3;
inline constexpr ctype ctype_char = 4;
inline constexpr ctype ctype_int = 5;
inline constexpr ctype ctype_uint = 6;
inline constexpr ctype ctype_sint = 7;      /* short int */
inline constexpr ctype ctype_usint = 8;     /* unsigned short int */
inline constexpr ctype ctype_lint = 9;      /* long int */
inline constexpr ctype ctype_ulint = 10;    /* unsigned long int */
inline constexpr ctype ctype_llint = 11;    /* long long */
inline constexpr ctype ctype_ullint = 12;   /* unsigned long long */
inline constexpr ctype ctype_anyintegral = 13;
inline constexpr ctype ctype_unsignedintegral = 14;
inline constexpr ctype ctype_signedintegral = 15;
inline constexpr ctype ctype_float = 16;
inline constexpr ctype ctype_double = 17;
inline constexpr ctype ctype_ldouble = 18;
inline constexpr ctype ctype_voidPointer = 20;  /* void * */
inline constexpr ctype ctype_string = 23;       /* char * */
inline constexpr ctype ctype_intPointer = 24;   /* int * */
inline constexpr ctype ctype_sentinel = 57;
inline constexpr ctype ctype_firstFree = 58;    /* first non-fixed entry */

/* Negative markers. */
inline constexpr ctype ctype_dne = -1;                 /* does not exist */
inline constexpr ctype ctype_undefined = -2;           /* no type */
inline constexpr ctype ctype_unknownError = -3;        /* unknown-type error value */
inline constexpr ctype ctype_elipsMarker = -23;        /* "..." */
inline constexpr ctype ctype_missingParamsMarker = -37;

/* Kinds of table entries. */
typedef signed char ctkind;
inline constexpr ctkind CTK_EMPTY = -3;     /* handed out while the table is empty */
inline constexpr ctkind CTK_INVALID = -2;   /* the sentinel */
inline constexpr ctkind CTK_DNE = -1;       /* accepted, never made */
inline constexpr ctkind CTK_PLAIN = 0;      /* primitive, user or abstract */
inline constexpr ctkind CTK_PTR = 1;
inline constexpr ctkind CTK_ARRAY = 2;
inline constexpr ctkind CTK_COMPLEX = 3;

ctkind ctkind_fromInt(int i);

/* ---- the type table ------------------------------------------------ */
void cttable_init(void);
void cttable_reset(void);
void cttable_grow(void);
int cttable_size(void);
cstring cttable_unparse(void);          /* new string */

/* Internal table operations (also used by the library reader). */
ctype cttable_append(ctentry e);
ctype cttable_addDerived(ctkind kind, ctbase cb, ctype base);
ctype cttable_addComplex(ctbase cb);
ctype cttable_addUnique(ctentry e);
void ctype_recordConj(ctype c);

/* Entry records (defined in ctype.cpp). */
ctentry ctentry_make(ctkind kind, ctbase cb, ctype base, ctype ptr, ctype array);
void ctentry_free(ctentry e);
ctkind ctentry_getKind(ctentry e);
ctype ctentry_getBase(ctentry e);
ctype ctentry_getPointer(ctentry e);
ctype ctentry_getArray(ctentry e);
ctbase ctentry_getCtbase(ctentry e);

/* ---- lookup -------------------------------------------------------- */
ctentry ctype_getCtentry(ctype c);
ctbase ctype_getCtbase(ctype c);
ctbase ctype_getCtbaseSafe(ctype c);
ctkind ctype_getKind(ctype c);

/* ---- constructors -------------------------------------------------- */
ctype ctype_makePointer(ctype c);
ctype ctype_makeArray(ctype c);
ctype ctype_makeFixedArray(ctype c, int size);
ctype ctype_makeFunction(ctype result, uentryList params);       /* params owned */
ctype ctype_makeParamsFunction(ctype result, uentryList params);
/* fn, a function type just made, has a parameter list that reads the same
** as params in every respect: the entries of the table that hold fn's list
** hold params instead (shared, not owned) and fn's list is given to the
** caller to free.  NULL, and nothing changed, unless the entry owning fn's
** list is among the last few made (then every entry holding the list came
** after it). */
uentryList ctype_takeSameParams(ctype fn, uentryList params);
ctype ctype_makeExpFcn(ctype c);
ctype ctype_makeConj(ctype a, ctype b);
ctype ctype_makeExplicitConj(ctype a, ctype b);
ctype ctype_createStruct(cstring tag, uentryList fields);        /* both owned */
ctype ctype_createUnion(cstring tag, uentryList fields);
ctype ctype_createEnum(cstring tag, enumNameList members);
ctype ctype_createUnnamedStruct(uentryList fields);
ctype ctype_createUnnamedUnion(uentryList fields);
ctype ctype_createForwardStruct(cstring name);                   /* name freed */
ctype ctype_createForwardUnion(cstring name);
ctype ctype_createUser(typeId u);
ctype ctype_createAbstract(typeId u);

/* ---- texts --------------------------------------------------------- */
cstring ctype_unparse(ctype c);          /* borrowed */
cstring ctype_unparseDeep(ctype c);      /* borrowed */
cstring ctype_unparseDeclaration(ctype c, cstring name);   /* new; name consumed */

/* ---- order, equality, rebuilding ----------------------------------- */
int ctype_compare(ctype c1, ctype c2);
bool ctype_almostEqual(ctype c1, ctype c2);
ctype ctype_newBase(ctype c, ctype p);
bool ctype_isExpFcn(ctype c);

/* ---- matching ------------------------------------------------------ */
bool ctype_match(ctype c1, ctype c2);
bool ctype_matchDef(ctype c1, ctype c2);
bool ctype_forceMatch(ctype c1, ctype c2);
bool ctype_matchArg(ctype c1, ctype c2);
bool ctype_genMatch(ctype c1, ctype c2, bool force, bool arg, bool def, bool deep);
bool ctype_sameName(ctype c1, ctype c2);
bool ctype_sameAltTypes(ctype c1, ctype c2);

/* ---- type arithmetic ----------------------------------------------- */
ctype ctype_combine(ctype dominant, ctype modifier);
ctype ctype_fromQual(qual q);
ctype ctype_arithmeticResult(ctype c1, ctype c2);
/* The type an operand has after C's integer promotion: int for short,
** unsigned short and an enumeration (through typedef names), else the
** type itself (the character and boolean types keep theirs). */
ctype ctype_promote(ctype c);
ctype ctype_widerOf(ctype c1, ctype c2);
bool ctype_conjNarrowBool(ctype *pc);
bool ctype_conjNarrowInt(ctype *pc);
bool ctype_conjNarrowNumeric(ctype *pc);

/* ---- index tests --------------------------------------------------- */
bool ctype_equal(ctype c1, ctype c2);
bool ctype_isUnknown(ctype c);
bool ctype_isUndefined(ctype c);
bool ctype_isDefined(ctype c);
bool ctype_isVoid(ctype c);
bool ctype_isDirectBool(ctype c);
bool ctype_isFloat(ctype c);
bool ctype_isDoubleOrLongDouble(ctype c);
bool ctype_isRealPrim(ctype c);
bool ctype_isFloatingPrim(ctype c);
bool ctype_isPlainChar(ctype c);
bool ctype_isUnsignedChar(ctype c);
bool ctype_isIntOrShortKind(ctype c);
bool ctype_isElips(ctype c);
bool ctype_isMissingParamsMarker(ctype c);
ctype ctype_orInt(ctype c);

/* ---- integral, boolean and character tests ------------------------- */
bool ctype_isInt(ctype c);
bool ctype_isNumeric(ctype c);
bool ctype_isBool(ctype c);
bool ctype_isManifestBool(ctype c);
bool ctype_isCharLike(ctype c);
bool ctype_isCharPointer(ctype c);
bool ctype_isIntCompatible(ctype c);
bool ctype_isUnsigned(ctype c);
bool ctype_isSigned(ctype c);
bool ctype_isSignedIntegral(ctype c);
bool ctype_isUnsignedIntegral(ctype c);
bool ctype_isArbitraryIntegral(ctype c);

/* ---- kind tests ---------------------------------------------------- */
bool ctype_isConj(ctype c);
bool ctype_isExplicitConj(ctype c);
bool ctype_isPointer(ctype c);
bool ctype_isArray(ctype c);
bool ctype_isFixedArray(ctype c);
bool ctype_isIncompleteArray(ctype c);
bool ctype_isPointerOrArray(ctype c);
bool ctype_isFunction(ctype c);
bool ctype_isStruct(ctype c);
bool ctype_isUnion(ctype c);
bool ctype_isStructOrUnion(ctype c);
bool ctype_isEnum(ctype c);
bool ctype_isUser(ctype c);
bool ctype_isUA(ctype c);
bool ctype_isAbstract(ctype c);
bool ctype_isVoidPointer(ctype c);

/* ---- tests through typedef names and conjunctions ------------------ */
bool ctype_isRealPointer(ctype c);
bool ctype_isRealFunction(ctype c);
bool ctype_isRealVoid(ctype c);
bool ctype_isRealInt(ctype c);
bool ctype_isRealNumeric(ctype c);
bool ctype_isRealBool(ctype c);
bool ctype_isArrayDeep(ctype c);
bool ctype_isArrayOrPointerDeep(ctype c);
bool ctype_isStructOrUnionDeep(ctype c);
bool ctype_isStructOrArrayDeep(ctype c);
bool ctype_isAbstractDeep(ctype c);
bool ctype_isVoidDeep(ctype c);
bool ctype_isMutable(ctype c);
bool ctype_isRefCounted(ctype c);
bool ctype_isMutableThroughTypedefs(ctype c);

/* ---- navigation ---------------------------------------------------- */
ctype ctype_realType(ctype c);
ctype ctype_realishType(ctype c);
ctype ctype_forceRealType(ctype c);
typeId ctype_typeId(ctype c);
ctype ctype_baseArrayPtr(ctype c);
ctype ctype_arrayToPointer(ctype c);
ctype ctype_getBaseType(ctype c);
ctype ctype_stripPointers(ctype c);
ctype ctype_addBasePointers(int n, ctype c);
ctype ctype_baseFunction(ctype c);
uentryList ctype_argsFunction(ctype c);          /* borrowed */
uentryList ctype_getFields(ctype c);             /* borrowed */
cstring ctype_enumTag(ctype c);                  /* borrowed */
enumNameList ctype_enumMembers(ctype c);         /* borrowed */
ctype ctype_getConjA(ctype c);
ctype ctype_getConjB(ctype c);

/* ---- library text ------------------------------------------------ */
/* The type table section of a library file: one line per entry in index
** order (the caller writes the section's header line); the reader
** replaces the whole table, passing over leading ';' lines and consuming
** the line that ends the section. */
void cttable_dump(FILE *f);
void cttable_load(FILE *f);
/* One entry line (new string) and its reader. */
cstring ctentry_dump(ctentry e);
ctentry ctentry_undump(char **s);
/* A type inside library text: its index ("0" for markers, "2" for the
** boolean type's datatype); the reader checks the index. */
cstring ctype_dump(ctype c);
ctype ctype_undump(char **s);

#endif
