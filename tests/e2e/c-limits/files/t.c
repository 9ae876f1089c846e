/* Declares a tagged struct, an object of an untagged struct and an enumeration, each with three
   members. */
struct three { int a; int b; int c; };
struct { int a; int b; int c; } anon;
enum e { A, B, C };
