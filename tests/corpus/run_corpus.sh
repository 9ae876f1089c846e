#!/usr/bin/env bash
# Checks one program of the shared test corpus as a whole.
#
#   run_corpus.sh GARVEK CORPUS_DIR PROJECT SCRATCH_ROOT [FLAG...]
#
# The project's .c files are checked together with +nolib and the flags,
# from a scratch copy (the corpus may be read-only; temporary files go to
# the scratch folder too).  The run must end with its summary line, with
# no parse error, internal or fatal error and no crash; the code messages
# themselves are not compared.  A missing corpus skips the test (77).
set -u
garvek=$1
corpus=$2
project=$3
scratch_root=$4
shift 4

if [ ! -d "$corpus/$project" ]; then
  echo "corpus not found: $corpus/$project"
  exit 77
fi
scratch="$scratch_root/$project"
rm -rf "$scratch"
mkdir -p "$scratch/src" "$scratch/tmp" "$scratch/home"
cp -R "$corpus/$project/." "$scratch/src/"
chmod -R u+w "$scratch/src"

envs=(HOME="$scratch/home" PATH=/usr/bin:/bin LC_ALL=C TMP="$scratch/tmp")
for var in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [ -n "${!var:-}" ] && envs+=("$var=${!var}")
done

cd "$scratch/src" || exit 1
files=(*.c)
env -i "${envs[@]}" "$garvek" +nolib "$@" "${files[@]}" > "$scratch/out" 2> "$scratch/err"
status=$?

fail=0
if [ "$status" != 0 ] && [ "$status" != 8 ]; then
  echo "--- $project: exit status $status"
  fail=1
fi
if ! grep -q '^Finished Garvek checking' "$scratch/out"; then
  echo "--- $project: no summary line"
  fail=1
fi
if grep -E -n 'Parse Error|Internal Bug|Fatal [Bb]ug|Cannot continue|Segmentation Violation|ERROR: AddressSanitizer|runtime error:' \
     "$scratch/out" "$scratch/err"; then
  echo "--- $project: parse, internal or fatal error, or crash"
  fail=1
fi
if [ "$fail" != 0 ]; then
  echo "--- standard error (first lines):"
  head -40 "$scratch/err"
fi
exit $fail
