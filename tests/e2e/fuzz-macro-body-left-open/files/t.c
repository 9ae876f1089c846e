/* Macro bodies that fail to parse inside a loop body: the line after each
** one ends the loop the definition opened. */
#define P(h, s) do { if (h) { s));
} while (0);
#define Q(h, s) do { switch (h) { case 1: s));
} while (0);
#define R(h, s) do { while (h) { h && (s));
} } while (0);
int x;
#define S(x) do { x ? ( ))
} while (0);
#define K if (1) {} else { 1 ? ( do { ))
return; while (0);
}} while (0); ) : 0; return;
int y;
