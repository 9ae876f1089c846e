#!/usr/bin/env bash
# Checks one program of the shared test corpus as a whole, in every mode.
#
#   run_corpus.sh GARVEK CORPUS_DIR PROJECT SCRATCH_ROOT [FLAG...]
#
# The project's .c files (as projects.sh lists them) are checked together,
# with the project's flags and the flags given, from a scratch copy (the corpus may be read-only), once with the default flags
# and the standard library and once each with +posixlib, +nolib, -weak,
# -checks and -strict.  Every run must end with its summary line and exit status 0 or
# 8, with no parse error, internal or fatal error, crash or sanitizer
# report, and must leave no file in its temporary folder or beside the
# sources.  One more run checks the kept macro definitions (+fcnmacros
# +constmacros, default flags otherwise), which must parse as well.
# The code messages themselves are neither counted nor compared.
# A missing corpus skips the test (77), saying which folder is missing.
set -u
garvek=$1
case $garvek in /*) ;; *) garvek=$PWD/$garvek ;; esac
corpus=$2
project=$3
scratch_root=$4
shift 4
. "$(dirname "$0")/projects.sh"
corpus_setup "$project"

if [ ! -d "$corpus/$project" ]; then
  echo "skipped: the corpus folder $corpus/$project is missing" \
       "(it is looked for beside the checkout, in shared/corpus; cmake -DGARVEK_CORPUS_DIR=DIR names another)"
  exit 77
fi
scratch="$scratch_root/$project"
rm -rf "$scratch"
mkdir -p "$scratch/src" "$scratch/home"
cp -R "$corpus/$project/." "$scratch/src/"
chmod -R u+w "$scratch/src"
(cd "$scratch/src" && find . | LC_ALL=C sort) > "$scratch/src.list"

fail=0
for mode in default +posixlib +nolib -weak -checks -strict macros; do
  tmp="$scratch/tmp-$mode"
  out="$scratch/out$mode"
  err="$scratch/err$mode"
  mkdir -p "$tmp"
  envs=(HOME="$scratch/home" PATH=/usr/bin:/bin LC_ALL=C TMP="$tmp")
  for var in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!var:-}" ] && envs+=("$var=${!var}")
  done
  args=("${corpus_flags[@]}" "$@")
  case $mode in
    default) ;;
    macros) args=(+fcnmacros +constmacros "${args[@]}") ;;
    *) args=("$mode" "${args[@]}") ;;
  esac
  (
    cd "$scratch/src/$corpus_dir" || exit 1
    # shellcheck disable=SC2206 # the list is a glob or plain names
    files=($corpus_files)
    exec env -i "${envs[@]}" "$garvek" "${args[@]}" "${files[@]}"
  ) > "$out" 2> "$err"
  status=$?

  bad=0
  if [ "$status" != 0 ] && [ "$status" != 8 ]; then
    echo "--- $project $mode: exit status $status"
    bad=1
  fi
  if ! grep -q '^Finished Garvek checking' "$out"; then
    echo "--- $project $mode: no summary line"
    bad=1
  fi
  if grep -E -n 'Parse Error|Internal Bug|Fatal [Bb]ug|Cannot continue|Segmentation Violation|ERROR: [A-Za-z]*Sanitizer|runtime error:|^SUMMARY: [A-Za-z]*Sanitizer' \
       "$out" "$err"; then
    echo "--- $project $mode: parse, internal or fatal error, crash or sanitizer report"
    bad=1
  fi
  if [ -n "$(ls -A "$tmp")" ]; then
    echo "--- $project $mode: temporary files left behind:"
    ls -A "$tmp"
    bad=1
  fi
  if ! (cd "$scratch/src" && find . | LC_ALL=C sort) | cmp -s - "$scratch/src.list"; then
    echo "--- $project $mode: files left beside the sources:"
    (cd "$scratch/src" && find . | LC_ALL=C sort) | comm -13 "$scratch/src.list" -
    bad=1
  fi
  if [ "$bad" != 0 ]; then
    echo "--- standard error (first lines):"
    head -40 "$err"
    fail=1
  else
    echo "$project $mode: $(tail -n 1 "$out")"
  fi
done
exit $fail
