#!/usr/bin/env bash
# A specification costs memory in proportion to its declarations, as C
# does: 20,000 functions with a requires, a modifies and an ensures clause
# each take at most twice the memory of the same declarations written as
# annotated C prototypes.
#
#   spec_memory.sh GARVEK SCRATCH_ROOT SANITIZED
#
# Skipped (77) without /usr/bin/time, and in a sanitizer build, whose
# shadow memory says nothing of the checker's own.
set -u
garvek=$1
scratch="$2/spec-memory"
sanitized=$3
case $sanitized in
  ON | on | 1 | TRUE | true)
    echo "skipped: a sanitizer build's memory is no measure of the checker's"
    exit 77
    ;;
esac
if [ ! -x /usr/bin/time ]; then
  echo "skipped: /usr/bin/time is missing (the peak memory of a run is read from it)"
  exit 77
fi
rm -rf "$scratch"
mkdir -p "$scratch"
cd "$scratch" || exit 1

n=20000
for ((i = 0; i < n; i++)); do
  printf 'int g%d;\nint f%d (int *p, int n) int g%d; {\n' "$i" "$i" "$i"
  printf '  requires n > 0 \\and g%d^ >= 0;\n  modifies *p, g%d;\n' "$i" "$i"
  printf "  ensures result = n + 1 \\\\and g%d' = g%d^ + 1;\\n}\\n" "$i" "$i"
done > clauses.kvi
{
  for ((i = 0; i < n; i++)); do printf 'extern int g%d;\n' "$i"; done
  for ((i = 0; i < n; i++)); do
    printf 'int f%d (int *p, int n) /*@globals g%d@*/ /*@modifies *p, g%d@*/;\n' "$i" "$i" "$i"
  done
} > clauses.c

# The peak memory (KB) of a run that must report nothing.
peak() {
  if ! env -i HOME="$scratch" /usr/bin/time -f '%M' -o time "$garvek" +nolib -kvs "$@" > out 2>&1; then
    echo "--- garvek $* failed:"
    cat out
    exit 1
  fi
  tail -n 1 time
}
spec=$(peak clauses.kvi) || { echo "$spec"; exit 1; }
c=$(peak clauses.c) || { echo "$c"; exit 1; }
if [ "$spec" -gt $((2 * c)) ]; then
  echo "--- $n specified functions took $spec KB, more than twice the $c KB of the same C prototypes"
  exit 1
fi
exit 0
