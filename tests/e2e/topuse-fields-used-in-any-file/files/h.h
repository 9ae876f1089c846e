/* Both types can link to their own kind; in the union, i and up share storage. */
typedef struct node { int value; int extra; struct node *next; } node;
union cell { int i; union cell *up; };
