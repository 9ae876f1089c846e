/* Gives the including file one int, followed by a directive line that the includer's preprocessor
   meets too. */
int h;
#bogus(
