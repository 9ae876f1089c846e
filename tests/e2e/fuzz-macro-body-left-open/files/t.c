/* Macro bodies that fail to parse inside a loop body they leave open:
** the clauses the failure left open inside the loop are left at the
** body's end, and the next line is checked as usual. */
#define P(h, s) do { if (h) { s)); }
#define R(h, s) do { while (h) { h && (s)); } }
int x;
#define S(x) do { x ? ( )) }
#define K if (1) {} else { 1 ? ( do { )) return; while (0); }} while (0); ) : 0; return;
int y;
