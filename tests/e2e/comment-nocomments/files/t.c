/*@-unrecog@*/ int a1 = nosuch1;
/*@i1@*/ int a2 = nosuch2;
/*@ignore@*/ int a3 = nosuch3;
/*@end@*/
/*@end@*/
/*@access nosuch@*/
/*@+nosuchflag@*/
/*@foo@*/
