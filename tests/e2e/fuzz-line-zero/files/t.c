/*
 * Renumbers lines between declarations; c takes the last number set, 2147483647.
 */
#line 0
int a;
# 00 "x.c"
int b;
#line 2147483647
int c = __LINE__;
