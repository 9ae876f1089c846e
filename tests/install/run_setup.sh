#!/usr/bin/env bash
# The README's set-up and install as a packager meets them, on a fresh copy
# of the source folder under a path with blanks in it:
#
#   run_setup.sh SRCDIR SCRATCH_ROOT
#
# 1. The copy holds the checkout's files (git's list of them when it is a
#    git checkout: tracked and new files, not ignored ones; else every file
#    but the build folders).  Every folder of it but its top one is made
#    read-only, and, where a private mount namespace can be made (unshare
#    -m, which needs root), the whole copy is mounted read-only but for an
#    empty build/ folder, so that even root cannot write to it.
# 2. The README's two lines run in it, as written: tools/check-sample, then
#    cmake --install build --prefix "$HOME/.local" (HOME is a scratch
#    folder).  Both must succeed.
# 3. Nothing of the copy outside build/ may have changed: no file written,
#    removed or touched.
# 4. The installed checker, run from another folder with an empty
#    environment, checks a file that includes <stdio.h> against the
#    installed standard library.
# The installed files and the runs, with the scratch folder written
# @SCRATCH@, are compared with setup.expected.
set -u
src=$(cd "$1" && pwd)
scratch="$2/setup"
here=$(cd "$(dirname "$0")" && pwd)

if [ -d "$scratch" ]; then chmod -R u+w "$scratch" 2> /dev/null; rm -rf "$scratch"; fi
copy="$scratch/a checkout/with blanks/garvek"
mkdir -p "$copy" "$scratch/home" "$scratch/elsewhere"
log="$scratch/log"
transcript="$scratch/transcript"
: > "$transcript"

fail() {
  echo "--- install-readme: $*"
  [ -f "$log" ] && tail -n 40 "$log"
  exit 1
}

# 1. The copy.
if git -C "$src" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  (cd "$src" && git ls-files -z --cached --others --exclude-standard) |
    tar -C "$src" --null --ignore-failed-read -T - -cf - 2> /dev/null | tar -C "$copy" -xf - ||
    fail "the source folder could not be copied"
else
  tar -C "$src" --exclude='./build' --exclude='./build-*' -cf - . | tar -C "$copy" -xf - ||
    fail "the source folder could not be copied"
fi
[ -x "$copy/tools/check-sample" ] || fail "the copy has no tools/check-sample"
mkdir "$copy/build"
chmod -R a-w "$copy"
chmod u+w "$copy" "$copy/build"
# Everything outside build/, with its size and time of change.
listing() { (cd "$copy" && find . -path ./build -prune -o -printf '%p %y %s %T@ %m\n' | LC_ALL=C sort); }
listing > "$scratch/before"

# 2. The README's set-up and install, in a namespace where the copy is
# read-only for everyone when one can be made.
readme='cd "$1" && tools/check-sample && cmake --install build --prefix "$HOME/.local"'
protected='copy=$1
mount --bind "$copy" "$copy" && mount -o remount,bind,ro "$copy" && mount --bind "$2" "$copy/build" || exit 97
'"$readme"
mkdir -p "$scratch/build-store"
# The build folder is the empty build/ of the copy, mounted writable from
# outside the read-only copy; without a namespace it is build/ itself.
status=97
if [ "$(id -u)" = 0 ] && unshare -m true 2> /dev/null; then
  HOME="$scratch/home" unshare -m bash -c "$protected" setup "$copy" "$scratch/build-store" > "$log" 2>&1
  status=$?
  installed_build="$scratch/build-store"
fi
if [ "$status" = 97 ]; then
  HOME="$scratch/home" bash -c "$readme" setup "$copy" > "$log" 2>&1
  status=$?
  installed_build="$copy/build"
fi
[ "$status" = 0 ] || fail "the README's set-up and install failed (status $status)"
grep -q '^Finished Garvek checking --- ' "$log" || fail "the set-up did not check the sample"

# 3. Nothing outside build/ changed.
listing > "$scratch/after"
if ! diff -u "$scratch/before" "$scratch/after" > "$scratch/changed"; then
  echo "--- install-readme: the build changed the source folder outside build/:"
  cat "$scratch/changed"
  exit 1
fi
[ -n "$(ls -A "$installed_build")" ] || fail "the build wrote nothing into its build folder"

# 4. The installed checker, from another folder, with no environment.
prefix="$scratch/home/.local"
{
  echo "=== installed files"
  (cd "$prefix" && find . -mindepth 1 | LC_ALL=C sort)
} >> "$transcript"
cp "$here/work/stdio.c" "$scratch/elsewhere/"
run() {
  (cd "$scratch/elsewhere" && env -i "$@" > "$scratch/out" 2> "$scratch/err" < /dev/null)
  local s=$?
  {
    echo "=== $*"
    cat "$scratch/out"
    echo "--- stderr"
    cat "$scratch/err"
    echo "--- status $s"
  } >> "$transcript"
}
run "$prefix/bin/garvek" -linelen 500 +whichlib stdio.c

chmod -R u+w "$scratch/a checkout"
if ! diff -u "$here/setup.expected" <(sed -e "s|$scratch|@SCRATCH@|g" "$transcript") > "$scratch/diff"; then
  echo "--- install-readme: the installed checker differs (expected vs actual):"
  cat "$scratch/diff"
  exit 1
fi
exit 0
