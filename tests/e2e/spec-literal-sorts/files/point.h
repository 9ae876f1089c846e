/* Shares the point type, its limits and its functions; the parentheses keep -1000 whole inside
   larger expressions. */
typedef struct { int x; int y; } point;
#define POINT_MIN (-1000)
#define POINT_MAX 1000
#define POINT_BORDER 5
#define POINT_SCALE 2.0
extern int point_count;
extern point point_clamp (point p);
extern int point_scaled (int k);
extern int point_border (void);
