"Demo"
#if 0
"an older name, kept for the record"
"one"
"two"
"three"
"four"
"five"
"six"
#endif
" 1.0"
