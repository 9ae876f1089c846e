/* Completes forward-declared struct and union tags, then adds up their sizes. */
struct node;
typedef struct node Node;
struct node { int value; Node *next; };

union cell;
union cell { int i; long l; };
struct node;

typedef int count;
typedef long count;

int width(void)
{
  /* sizeof needs a complete type, so both member lists must come before this line. */
  return (int) sizeof(Node) + (int) sizeof(union cell);
}
