/* A calendar helper: mktime reads a date and sets its day of the week
** and of the year. */
#include <time.h>

int weekday (int year, int month, int day)
{
  struct tm t;
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = 12;
  t.tm_min = 0;
  t.tm_sec = 0;
  t.tm_isdst = -1;
  if (mktime (&t) == (time_t) -1) return -1;
  return t.tm_wday;
}

/* The hour was never set: mktime reads it. */
int day_of_year (int year, int month, int day)
{
  struct tm t;
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_min = 0;
  t.tm_sec = 0;
  t.tm_isdst = -1;
  if (mktime (&t) == (time_t) -1) return -1;
  return t.tm_yday;
}

/* localtime may answer null, which mktime does not take. */
time_t normalized (time_t now)
{
  return mktime (localtime (&now));
}
