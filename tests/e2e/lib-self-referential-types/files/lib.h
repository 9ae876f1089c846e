/* Linked nodes, and a pair that branches two ways, its union holding either a number or a link. */
struct n2 { int v; struct n2 *nx; };
typedef struct n2 n2t;
struct pair { n2t *first; struct pair *rest[2]; union w { int k; union w *up; } w; };
struct q { int a; struct q *n; };
int count (n2t *p);
