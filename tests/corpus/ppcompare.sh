#!/usr/bin/env bash
# Garvek's preprocessor against the compiler's on a few files of the shared
# corpus: tools/ppcompare must find no run of tokens that differs.
#
#   ppcompare.sh GARVEK CORPUS_DIR
#
# The files are ones whose tokens owe nothing to the definitions Garvek
# makes itself (va_start, offsetof, the limits of <limits.h>); one of them
# spells a version string with # from macros, and some call assert() over
# several lines, whose __LINE__ is the line of its name.  A missing corpus,
# gcc or python3 skips the test (77), saying which.
set -u
garvek=$1
case $garvek in /*) ;; *) garvek=$PWD/$garvek ;; esac
corpus=$2
tool="$(cd "$(dirname "$0")/../.." && pwd)/tools/ppcompare"

for prog in gcc python3; do
  if ! command -v "$prog" > /dev/null; then
    echo "skipped: $prog is not installed (tools/ppcompare runs it)"
    exit 77
  fi
done

# folder (in the corpus), file, flags
files=(
  "lz4|lz4.c|"
  "lz4|lz4hc.c|"
  "lz4|xxhash.c|"
  "zlib|inflate.c|"
  "zlib|deflate.c|"
  "fe|fe.c|"
  "microui|microui.c|"
  "yajl/src|yajl_lex.c|-I../inc"
  "yajl/src|yajl_parser.c|-I../inc"
  "lua|ldo.c|-DLUA_USE_C89"
  "mujs|jsdate.c|"
  "mujs|regexp.c|"
  "http-parser|http_parser.c|"
  "yajl/src|yajl_tree.c|-I../inc"
  "hoedown|src/document.c|-Isrc"
  "hoedown|src/html.c|-Isrc"
)
fail=0
for entry in "${files[@]}"; do
  IFS='|' read -r dir file flags <<< "$entry"
  if [ ! -d "$corpus/$dir" ]; then
    echo "skipped: the corpus folder $corpus/$dir is missing" \
         "(it is looked for beside the checkout, in shared/corpus; cmake -DGARVEK_CORPUS_DIR=DIR names another)"
    exit 77
  fi
  # shellcheck disable=SC2086 # the flags are words
  out=$(cd "$corpus/$dir" && env -i PATH=/usr/bin:/bin LC_ALL=C python3 "$tool" "$garvek" "$file" $flags 2>&1)
  status=$?
  if [ "$status" != 0 ] || [ "$(printf '%s\n' "$out" | tail -n 1)" != "differing runs: 0" ]; then
    echo "--- $dir/$file: status $status"
    printf '%s\n' "$out"
    fail=1
  else
    echo "$dir/$file: $(printf '%s\n' "$out" | tail -n 1)"
  fi
done
exit $fail
