/* Calls functions of several types as statements, dropping their results; one call does so with a
   void cast. */
typedef int bool;
bool isok(void);
int count(void);
unsigned long size(void);
short small(void);
char *name(void);
double ratio(void);
void none(void);
void calls(void)
{
  isok();
  count();
  size();
  small();
  name();
  ratio();
  none();
  (void) count();
}
