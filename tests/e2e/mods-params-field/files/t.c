struct pt { int x; int y; };

void setx(struct pt *q) /*@modifies q->x@*/ { q->x = 1; }
void sety(struct pt *q) /*@modifies q->x@*/ { q->y = 1; }
void whole(struct pt *q) /*@modifies *q@*/ { q->y = 2; }
void byValue(struct pt v) /*@modifies nothing@*/ { v.x = 3; }
