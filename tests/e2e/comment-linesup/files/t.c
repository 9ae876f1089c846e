int a1 = nosuch1; /*@i1@*/
/*@i1@*/ int a2 = nosuch2;
/*@i2@*/ int a3 = nosuch3;
/*@i@*/ int a4 = nosuch4 + nosuch5 + nosuch6;
/*@i2@*/ int a5 = nosuch7 + nosuch8 + nosuch9;
/*@t1@*/ int a6 = nosuch10;
int a7 = nosuch11; /*@i3@*/ int a8 = nosuch12;
/*@i@*/ /*@-unrecog@*/ int a9 = nosuch13;
int a10 = nosuch14;
