int g; int h;
void both(void) /*@modifies g, h@*/ { g = 1; h = 2; }
void one(void) /*@modifies g, h@*/ { g = 1; }
