/*
 * Pulls in stdio.h ahead of one int at file scope.
 */
#include <stdio.h>
int a;
