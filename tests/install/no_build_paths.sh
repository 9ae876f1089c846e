#!/usr/bin/env bash
# The programs hold no path of the machine they were built on: neither the
# source folder nor the build folder appears anywhere in them (places in
# Garvek's own source are named from the source folder, and the programs
# find their files from where they are).
#
#   no_build_paths.sh SRCDIR BUILDDIR PROGRAM...
set -u
src=$1
build=$2
shift 2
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
