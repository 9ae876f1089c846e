/* A keytab is a pointer, so copying one shares the table it points to. */
typedef int key;
typedef struct { int count; key first; } *keytab;
