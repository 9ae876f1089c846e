#!/usr/bin/env bash
# An installed checker, and checkers moved away from where they were built,
# find their own files from where the program is, with no environment.
#
#   run_install.sh MODE BUILD_DIR SCRATCH_ROOT [CMAKE]
#
# MODE prefix: `cmake --install BUILD_DIR --prefix P` into a scratch folder;
#   the files installed, then runs of P/bin/garvek and P/bin/fyx; then P is
#   moved to Q and the runs are made again from there.
# MODE moved: the build folder moved whole (its programs and share/garvek,
#   where the build writes the files they read), then the programs alone
#   in a folder of their own, which find no files of their own unless
#   HORVAN_PATH names a folder.
#
# Each run is made in a copy of work/ with an empty environment (PATH only
# where garvek must find the trait checker; the sanitizer settings of the
# test run are passed on).  Files only the folder in use
# holds (planted/Extra.fyx beside the libraries, planted/own.h beside the
# headers) show which folder was read.  The transcript of the runs, with
# the scratch folder written @SCRATCH@ and the source folder @SRCDIR@, is
# compared with MODE.expected.
set -u
mode=$1
build=$(cd "$2" && pwd)
scratch="$3/install-$mode"
cmake=${4:-cmake}
here=$(cd "$(dirname "$0")" && pwd)
srcdir=$(cd "$here/../.." && pwd)

rm -rf "$scratch"
mkdir -p "$scratch"
transcript="$scratch/transcript"
: > "$transcript"

say() { printf '%s\n' "$*" >> "$transcript"; }

# run LABEL ENV-WORDS... -- COMMAND...: one run in a fresh copy of work/.
run() {
  local label=$1
  shift
  local envs=()
  # Sanitizer settings of the test run reach the programs too.
  for var in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!var:-}" ] && envs+=("$var=${!var}")
  done
  while [ "$1" != -- ]; do envs+=("$1"); shift; done
  shift
  local dir="$scratch/run"
  rm -rf "$dir"
  cp -R "$here/work" "$dir"
  (cd "$dir" && env -i ${envs[@]+"${envs[@]}"} "$@" > "$scratch/out" 2> "$scratch/err" < /dev/null)
  local status=$?
  say "=== $label"
  cat "$scratch/out" >> "$transcript"
  say "--- stderr"
  cat "$scratch/err" >> "$transcript"
  say "--- status $status"
}

# The runs of one placement: garvek and fyx in bin, their files in lib
# (libraries, init files, traits) and include (headers).
runs() {
  local where=$1 bin=$2 lib=$3 include=$4
  cp "$here/planted/Extra.fyx" "$lib/"
  cp "$here/planted/own.h" "$include/"
  run "$where: garvek +whichlib count.c" -- "$bin/garvek" -linelen 500 +whichlib count.c
  run "$where: garvek own.c" -- "$bin/garvek" -linelen 500 own.c
  run "$where: garvek -linelen 500 -help vars" -- "$bin/garvek" -linelen 500 -help vars
  run "$where: garvek counter.kvi (uses a trait)" "PATH=$bin" -- "$bin/garvek" -linelen 500 counter.kvi
  run "$where: fyx -syms t.fyx" -- "$bin/fyx" -syms t.fyx
  rm -f "$lib/Extra.fyx" "$include/own.h"
}

case $mode in
  prefix)
    if ! "$cmake" --install "$build" --prefix "$scratch/P" > "$scratch/install.log" 2>&1; then
      echo "--- cmake --install failed:"
      cat "$scratch/install.log"
      exit 1
    fi
    say "=== installed files"
    (cd "$scratch/P" && find . -mindepth 1 | LC_ALL=C sort) >> "$transcript"
    runs installed "$scratch/P/bin" "$scratch/P/share/garvek" "$scratch/P/share/garvek/include"
    mv "$scratch/P" "$scratch/Q"
    runs "moved install" "$scratch/Q/bin" "$scratch/Q/share/garvek" "$scratch/Q/share/garvek/include"
    ;;
  moved)
    # The build folder moved whole: its programs and the files beside them.
    b="$scratch/moved-build"
    mkdir -p "$b"
    cp "$build/garvek" "$build/fyx" "$b/"
    cp -R "$build/share" "$b/"
    runs "moved build" "$b" "$b/share/garvek" "$b/share/garvek/include"
    # The programs alone: they hold no path of the machine they were built
    # on, so they have no files of their own; HORVAN_PATH names a folder of
    # libraries and init files.
    mkdir -p "$scratch/alone"
    cp "$build/garvek" "$build/fyx" "$scratch/alone/"
    run "copied programs: garvek +whichlib plain.c" -- "$scratch/alone/garvek" -linelen 500 +whichlib plain.c
    run "copied programs: garvek -linelen 500 -help vars" -- "$scratch/alone/garvek" -linelen 500 -help vars
    run "copied programs, HORVAN_PATH named: garvek +whichlib plain.c" "HORVAN_PATH=$b/share/garvek" -- \
        "$scratch/alone/garvek" -linelen 500 +whichlib plain.c
    ;;
  *)
    echo "unknown mode: $mode"
    exit 2
    ;;
esac

normalise() {
  sed -E -e "s|$scratch|@SCRATCH@|g" -e "s|$srcdir|@SRCDIR@|g" \
      -e 's/\b(fy)[0-9]{1,2}([A-Z]{3})/\1@PID@\2/g' "$1"
}

if ! diff -u "$here/$mode.expected" <(normalise "$transcript") > "$scratch/diff"; then
  echo "--- install-$mode: the runs differ (expected vs actual):"
  cat "$scratch/diff"
  exit 1
fi
exit 0
