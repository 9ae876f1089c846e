/*@foo@*/ int x = nosuch1;
int y; /*@yield@*/ int z = nosuch2;
/*@@*/ int w;
/*@*/ int v;
/*@ two
    words @*/ int u = nosuch3;
int f(/*@only@*/ /*@out@*/ int *p);
/*@access@*/ /*@notfunction@*/
