#include "lexer.kvh"
