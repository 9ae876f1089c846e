#!/usr/bin/env bash
# tools/metamorphic on two small programs of the shared corpus, or on the
# e2e fixtures that hold C code: no rewrite may change what the checker
# reports (each run must end with `differences: 0`), and each rewritten
# file must compile to the code of the original (--verify, where gcc is,
# unless VERIFY is no: a sanitizer build leaves that check of the tool's
# own rewrites to the plain build).
#
#   metamorphic.sh corpus|fixtures[:K/N] GARVEK SRCDIR CORPUS_DIR SCRATCH [JOBS [VERIFY]]
#
# corpus: the programs are checked as tests/corpus/projects.sh says;
# without the corpus the test is skipped (77), saying what is missing.
# fixtures: an e2e case is taken when it has args and a .c file in files/,
# and none of generate, env, fulldisk, reader or output (which need the e2e
# runner's own set-up); it is checked as its args say, from a copy of
# files/.  A case whose original run does not reach the summary line (a
# fatal error, a help request) is left out, as the tool says.  fixtures:K/N
# takes the K-th of N shares of the cases (every N-th, from the K-th on).
# Without python3 the test is skipped.  Programs run JOBS at a time
# (default 2).
set -u
mode=${1%%:*}
share=1 shares=1
case $1 in
  fixtures:*/*)
    share=${1#*:} shares=${share#*/} share=${share%/*}
    if ! [ "$share" -ge 1 ] 2> /dev/null || ! [ "$share" -le "$shares" ] 2> /dev/null; then
      echo "metamorphic.sh: no share $1" >&2
      exit 2
    fi ;;
  corpus|fixtures) ;;
  *) echo "metamorphic.sh: unknown mode $1" >&2; exit 2 ;;
esac
garvek=$2
case $garvek in /*) ;; *) garvek=$PWD/$garvek ;; esac
src=$3
corpus=$4
scratch=$5/metamorphic-$mode
[ "$shares" = 1 ] || scratch=$scratch-$share-of-$shares
jobs=${6:-2}
tool=$src/tools/metamorphic
verify=
if [ "${7:-yes}" != no ] && command -v gcc > /dev/null; then verify=--verify; fi

if ! command -v python3 > /dev/null; then
  echo "skipped: python3 is not installed (tools/metamorphic runs with it)"
  exit 77
fi
programs="fe parson"
if [ "$mode" = corpus ]; then
  for p in $programs; do
    if [ ! -d "$corpus/$p" ]; then
      echo "skipped: the corpus folder $corpus/$p is missing" \
           "(it is looked for beside the checkout, in shared/corpus; cmake -DGARVEK_CORPUS_DIR=DIR names another)"
      exit 77
    fi
  done
fi
rm -rf "$scratch"
mkdir -p "$scratch/out"

# One job a line: NAME<TAB>FOLDER<TAB>FILE OF ARGUMENTS (one a line).
list=$scratch/jobs
: > "$list"
if [ "$mode" = corpus ]; then
  # shellcheck source=../corpus/projects.sh
  . "$src/tests/corpus/projects.sh"
  for p in $programs; do
    corpus_setup "$p"
    # shellcheck disable=SC2086 # the file names are a glob
    (cd "$corpus/$p/$corpus_dir" && printf '%s\n' "${corpus_flags[@]}" $corpus_files) > "$scratch/corpus-$p.args"
    printf 'corpus.%s\t%s\t%s\n' "$p" "$corpus/$p/$corpus_dir" "$scratch/corpus-$p.args" >> "$list"
  done
else
  n=0
  for c in "$src"/tests/e2e/*/; do
    c=${c%/}
    [ -f "$c/args" ] || continue
    for extra in generate env fulldisk reader output; do
      [ -e "$c/$extra" ] && continue 2
    done
    compgen -G "$c/files/*.c" > /dev/null || continue
    n=$((n + 1))
    [ $(((n - 1) % shares + 1)) = "$share" ] || continue
    printf 'e2e.%s\t%s\t%s\n' "$(basename "$c")" "$c/files" "$c/args" >> "$list"
  done
fi

run_one() {
  IFS=$'\t' read -r name dir argfile <<< "$1"
  args=()
  while IFS= read -r a || [ -n "$a" ]; do args+=("$a"); done < "$argfile"
  out=$scratch/out/$name
  (cd "$dir" && env -i PATH=/usr/bin:/bin LC_ALL=C ${TMPDIR:+TMPDIR="$TMPDIR"} \
     python3 "$tool" ${verify:+"$verify"} "$garvek" . "${args[@]}") > "$out" 2>&1
  echo $? > "$out.status"
}
export -f run_one
export scratch tool garvek verify
tr '\n' '\0' < "$list" | xargs -0 -n 1 -P "$jobs" bash -c 'run_one "$1"' run_one

fail=0
checked=0
left=0
while IFS=$'\t' read -r name _ _; do
  out=$scratch/out/$name
  status=$(cat "$out.status")
  if [ "$mode" = fixtures ] && [ "$status" = 2 ] &&
     grep -q '^the checker did not finish on the program as it stands' "$out"; then
    left=$((left + 1))
    continue
  fi
  checked=$((checked + 1))
  if [ "$status" != 0 ] || [ "$(tail -n 1 "$out")" != "differences: 0" ]; then
    echo "--- $name: status $status"
    grep -v '^expected' "$out"
    fail=1
  fi
done < "$list"
if [ "$mode" = fixtures ]; then
  echo "$checked fixtures checked, $left left out (their original run does not finish)"
else
  echo "$checked corpus programs checked"
fi
exit $fail
