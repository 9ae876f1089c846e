void writeLog(void) /*@modifies fileSystem@*/;

void quiet(void) /*@modifies nothing@*/
{
  writeLog();
}

void logs(void) /*@modifies fileSystem@*/
{
  writeLog();
}
