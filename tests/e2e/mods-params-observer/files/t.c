void plain(/*@observer@*/ int *q) { *q = 1; }
void listed(/*@observer@*/ int *q) /*@modifies *q@*/ { *q = 2; }
void viaLocal(/*@observer@*/ int *q) { int *r = q; *r = 3; }
