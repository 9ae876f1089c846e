/*@iter each (int n, yield int x)@*/
