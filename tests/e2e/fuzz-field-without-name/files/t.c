/* Declares a struct whose one named member is the pointer name. */
struct s { int ; char *name; };
