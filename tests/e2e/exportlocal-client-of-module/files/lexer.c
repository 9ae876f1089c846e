#include "lexer.h"

int lexer_line = 1;

bool lexer_next (char *src, int *pos, token *tok)
{
  int start = *pos;
  tok->line = lexer_line;
  while (src[*pos] != '\0' && src[*pos] != '\n')
    {
      (*pos)++;
    }
  tok->length = *pos - start;
  if (src[*pos] == '\n')
    {
      lexer_line++;
      (*pos)++;
      return 1 == 1;
    }
  return 1 == 0;
}

/* Only this module uses lexer_depth: the report of it is true. */
int lexer_depth = 0;

void lexer_reset (void)
{
  lexer_depth = 0;
}
