#!/usr/bin/env bash
# The programs hold no path of the machine they were built on: neither the
# source folder nor the build folder appears anywhere in them (places in
# Garvek's own source are named from the source folder, and the programs
# find their files from where they are).
#
#   no_build_paths.sh plain|sanitizer SRCDIR BUILDDIR PROGRAM...
#
# A sanitizer build is skipped (77): the checks the sanitizers compile in
# name each source file as the compiler was given it.
set -u
if [ "$1" = sanitizer ]; then
  echo "skipped: a sanitizer build, whose checks name the source files by the paths the compiler was given"
  exit 77
fi
src=$2
build=$3
shift 3
fail=0
for program in "$@"; do
  for dir in "$src" "$build"; do
    if grep -q -a -F -- "$dir" "$program"; then
      echo "--- $program holds the folder $dir, as in:"
      strings -a "$program" | grep -F -- "$dir" | head -n 5
      fail=1
    fi
  done
done
exit $fail
