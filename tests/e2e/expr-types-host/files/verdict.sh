# Reads the checker's messages on table.c (on standard input) and prints
# each row that has a message, with it, then the number of rows.  The
# checker's own findings on the operands are not about the result's type
# and are left out: a shift of a value that may be negative (shiftsigned),
# and two operands of a comparison, or two clauses of ?:, of different
# signedness (a signed and an unsigned type).
awk '
  function unsigned(t) { return t ~ /^unsigned/ || t ~ /^t_u/ }
  FNR == NR { line[FNR] = $0; if ($0 ~ / row[0-9]+ \(/) rows++; next }
  /^table\.c:[0-9]+:[0-9]+: / {
    split($0, at, ":")
    text = substr($0, length(at[1] at[2] at[3]) + 5)
    if (text ~ /^\(in function /) next
    if (text ~ /^Left operand of [^ ]+ is not unsigned value /) next
    if (text ~ /^Operands of [^ ]+ have incompatible types \(/ || text ~ /^Conditional clauses are not of same type: /) {
      n = split(text, p, /[()]/)
      if (text ~ /^Operands/) { split(p[2], ab, ", "); a = ab[1]; b = ab[2] } else { a = p[2]; b = p[4] }
      if (unsigned(a) != unsigned(b)) next
    }
    printf "%s\n  %s\n", line[at[2]], text
    next
  }
  END { printf "%d rows\n", rows }
' table.c -
