/* A library's version, spelled from its parts as compilers spell it. */
#define LIB_VERSION_MAJOR 1
#define LIB_VERSION_MINOR 10
#define LIB_VERSION_RELEASE 0
#define LIB_VERSION_NUMBER LIB_VERSION_MAJOR.LIB_VERSION_MINOR.LIB_VERSION_RELEASE
#define LIB_QUOTE(str) #str
#define LIB_EXPAND_AND_QUOTE(str) LIB_QUOTE(str)
#define LIB_VERSION_STRING LIB_EXPAND_AND_QUOTE(LIB_VERSION_NUMBER)

/* White space the argument has stays, one blank for a run of it. */
#define LIB_SPACED LIB_VERSION_MAJOR . LIB_VERSION_MINOR
#define NOTHING
#define MINUS -
#define CALL_OF(f) f(NOTHING)

const char *lib_versionString (void) { return LIB_VERSION_STRING; }
const char *const lib_names[] = {
  LIB_EXPAND_AND_QUOTE (LIB_SPACED),
  LIB_EXPAND_AND_QUOTE (-MINUS),
  LIB_EXPAND_AND_QUOTE (CALL_OF (g)),
  LIB_EXPAND_AND_QUOTE (a NOTHING b),
  LIB_QUOTE (  x   +	y  ),
  LIB_QUOTE ("say \"hi\"\n" '\'')
};
