/* Supplies a string label macro and a function whose code is the constant 1. */
#define LABEL_NONE "none"

int label_code (void)
{
  return 1;
}
