#!/usr/bin/env bash
# Runs one end-to-end case against the garvek program.
#
#   run_e2e.sh GARVEK CASE_DIR SCRATCH_ROOT
#
# A case folder holds:
#   args      the command's arguments, one per line
#   files/    input files, copied into the scratch directory (optional)
#   generate  a bash script run in the scratch directory before the
#             program, for inputs too large to keep as fixtures or made by
#             an earlier run (the program is $GARVEK there) (optional)
#   env       extra environment, one VAR=value per line, @SCRATCH@ and
#             @BUILDDIR@ written as in the outputs (optional)
#   stdout    expected standard output (missing: empty)
#   stderr    expected standard error (missing: empty)
#   status    expected exit status (missing: 0)
#   reader    a command, one word a line, that reads the program's standard
#             output through a pipe; what it writes is compared as stdout,
#             and the status is still the program's (optional)
#   output    a file name, on its first line, that takes the program's
#             standard output instead (such as /dev/full; stdout is then
#             compared as empty) (optional)
#   kept      expected text of the files the run leaves in out/ (optional;
#             for runs with +keep -tmpdir out): every regular file there,
#             in name order, concatenated
#   written/  expected text of files the run writes: written/NAME is
#             compared with the file NAME of the scratch directory after
#             the run (optional)
#   merged    present: standard error goes to the same file as standard
#             output (as 2>&1 puts it), the two compared together as
#             stdout, in the order they were written (optional)
#   fulldisk  present: the work folder is a disk with no space left (a
#             small tmpfs in a private mount namespace, its free space taken
#             by a hidden filler file), but for the number of bytes on its
#             first line, if any; after the run the names of the files in it
#             follow its standard output, after "--- files:" (see
#             e2e_fulldisk.sh).  Where no such disk can be made the case is
#             skipped (status 77).  Not with reader (optional)
# The program runs in a fresh scratch directory with an empty HOME and a
# clean environment.  In the outputs, the scratch directory is written
# @SCRATCH@, the build directory (where garvek is) @BUILDDIR@, the source
# tree @SRCDIR@, the line number of a code point in Garvek's own source
# (named from the source folder: driver/llmain.cpp:@LINE@) @LINE@, and the
# process number inside temporary file names @PID@.
set -u
garvek=$1
case_dir=$2
scratch_root=$3
name=$(basename "$case_dir")
srcdir=$(cd "$(dirname "$0")/.." && pwd)
builddir=$(cd "$(dirname "$garvek")" && pwd)

scratch="$scratch_root/$name"
rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/work"
if [ -d "$case_dir/files" ]; then
  cp -R "$case_dir/files/." "$scratch/work/"
fi
if [ -f "$case_dir/generate" ]; then
  generator="$(cd "$case_dir" && pwd)/generate"
  if ! (cd "$scratch/work" && env -i PATH=/usr/bin:/bin LC_ALL=C GARVEK="$garvek" bash "$generator"); then
    echo "--- $name: its generate script failed"
    exit 1
  fi
fi

args=()
while IFS= read -r line || [ -n "$line" ]; do
  args+=("${line//@SCRATCH@/$scratch/work}")
done < "$case_dir/args"

envs=(HOME="$scratch/home" PATH=/usr/bin:/bin LC_ALL=C)
# Sanitizer settings of the test run reach the program too.
for var in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [ -n "${!var:-}" ] && envs+=("$var=${!var}")
done
if [ -f "$case_dir/env" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    line="${line//@SCRATCH@/$scratch/work}"
    [ -n "$line" ] && envs+=("${line//@BUILDDIR@/$builddir}")
  done < "$case_dir/env"
fi

stdin_file=/dev/null
[ -f "$case_dir/stdin" ] && stdin_file="$case_dir/stdin"

reader=()
if [ -f "$case_dir/reader" ]; then
  while IFS= read -r line || [ -n "$line" ]; do reader+=("$line"); done < "$case_dir/reader"
fi
fulldisk=()
if [ -f "$case_dir/fulldisk" ]; then
  if ! unshare -m true 2> /dev/null; then
    echo "--- $name: skipped (no private mount namespace for a full disk here)"
    exit 77
  fi
  free=$(head -n 1 "$case_dir/fulldisk" | tr -d ' ')
  fulldisk=(unshare -m bash "$srcdir/tests/e2e_fulldisk.sh" "$scratch/saved" "${free:-0}")
fi

out_file="$scratch/out"
[ -f "$case_dir/output" ] && out_file=$(head -n 1 "$case_dir/output")
: > "$scratch/out"

if [ ${#reader[@]} -gt 0 ]; then
  (cd "$scratch/work" && env -i "${envs[@]}" "$garvek" "${args[@]}" \
      < "$stdin_file" 2> "$scratch/err" | "${reader[@]}" > "$scratch/out"
   exit "${PIPESTATUS[0]}")
elif [ -f "$case_dir/merged" ]; then
  : > "$scratch/err"
  (cd "$scratch/work" && env -i "${envs[@]}" "$garvek" "${args[@]}" < "$stdin_file" > "$out_file" 2>&1)
else
  (cd "$scratch/work" && ${fulldisk[@]+"${fulldisk[@]}"} env -i "${envs[@]}" "$garvek" "${args[@]}" \
      < "$stdin_file" > "$out_file" 2> "$scratch/err")
fi
status=$?
if [ ${#fulldisk[@]} -gt 0 ]; then
  if [ "$status" = 77 ]; then
    echo "--- $name: skipped (no full disk could be made here)"
    exit 77
  fi
  # The files as the run left them on the full disk.
  rm -rf "$scratch/work" && mv "$scratch/saved" "$scratch/work"
fi

normalise() {
  # Temporary names carry the process number: cl<pid%100>AAA.c -> cl@PID@AAA.c
  sed -E -e "s|$scratch/work|@SCRATCH@|g" -e "s|$builddir|@BUILDDIR@|g" -e "s|$srcdir|@SRCDIR@|g" \
      -e 's/\b(cl|ml|fy)[0-9]{1,2}([A-Z]{3})/\1@PID@\2/g' \
      -e 's#\b((cfront|check|driver|fyx|spec|symtab|types)/[A-Za-z0-9_]+\.(cpp|h|l|y)):[0-9]+#\1:@LINE@#g' "$1"
}

fail=0
for stream in stdout stderr; do
  actual="$scratch/out"; [ "$stream" = stderr ] && actual="$scratch/err"
  expected="$case_dir/$stream"
  [ -f "$expected" ] || expected=/dev/null
  if ! diff -u "$expected" <(normalise "$actual") > "$scratch/$stream.diff"; then
    echo "--- $name: $stream differs (expected vs actual):"
    cat "$scratch/$stream.diff"
    fail=1
  fi
done
if [ -f "$case_dir/kept" ]; then
  kept_actual="$scratch/kept"
  : > "$kept_actual"
  if [ -d "$scratch/work/out" ]; then
    for f in $(cd "$scratch/work/out" && ls -1 | LC_ALL=C sort); do
      [ -f "$scratch/work/out/$f" ] && cat "$scratch/work/out/$f" >> "$kept_actual"
    done
  fi
  if ! diff -u "$case_dir/kept" <(normalise "$kept_actual") > "$scratch/kept.diff"; then
    echo "--- $name: kept files differ (expected vs actual):"
    cat "$scratch/kept.diff"
    fail=1
  fi
fi
if [ -d "$case_dir/written" ]; then
  for f in $(cd "$case_dir/written" && ls -1 | LC_ALL=C sort); do
    if [ ! -f "$scratch/work/$f" ]; then
      echo "--- $name: the run wrote no $f"
      fail=1
    elif ! diff -u "$case_dir/written/$f" <(normalise "$scratch/work/$f") > "$scratch/written.diff"; then
      echo "--- $name: written file $f differs (expected vs actual):"
      cat "$scratch/written.diff"
      fail=1
    fi
  done
fi
want_status=0
[ -f "$case_dir/status" ] && want_status=$(tr -d ' \n' < "$case_dir/status")
if [ "$status" != "$want_status" ]; then
  echo "--- $name: exit status $status, expected $want_status"
  fail=1
fi
exit $fail
