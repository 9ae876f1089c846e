/*@t1@*/ int a1 = nosuch1;
/*@t@*/ int a2 = nosuch2 + nosuch3;
/*@t2@*/ int a3 = nosuch4;
int a4 = nosuch5;
