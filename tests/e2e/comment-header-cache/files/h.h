/*@-unreachable@*/
/*@foo@*/
/*@only@*/ extern int *gp;
/*@ignore@*/
extern int hidden;
/*@end@*/
