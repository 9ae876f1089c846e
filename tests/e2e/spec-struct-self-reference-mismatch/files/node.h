/* Chains long values; the link uses the struct tag because the typedef name does not exist yet
   there. */
typedef struct node { long value; struct node *next; } node;
