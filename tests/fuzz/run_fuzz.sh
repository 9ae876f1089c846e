#!/usr/bin/env bash
# Runs the scanner and parser fuzz target for a while.
#
#   tests/fuzz/run_fuzz.sh BUILD_DIR [SECONDS]   (default 900)
#
# BUILD_DIR is a build made with clang and -DGARVEK_FUZZ=ON, e.g.
#   cmake -S . -B build-fuzz -DGARVEK_FUZZ=ON -DGARVEK_TESTS=OFF -DCMAKE_CXX_COMPILER=clang++
#   cmake --build build-fuzz --target garvek_fuzz
# The seeds are the C fixtures of the end-to-end cases (their preprocessor
# lines dropped, as the target parses text as already preprocessed).
# Finds are written to BUILD_DIR/fuzz/finds.  Confirm each with a plain run
# (garvek +nolib -nopp FIND, sanitizer build) before it becomes a fixture:
# after a fatal error the target brings the modules back to file level by
# hand, which the program itself never does, so a find made in that
# recovery may be the target's own.
set -eu
cd "$(dirname "$0")/../.."
build=$1
seconds=${2:-900}
work="$build/fuzz"
mkdir -p "$work/seeds" "$work/corpus" "$work/finds" "$work/tmp"
for f in tests/e2e/c-*/files/*.c; do
  case_name=$(basename "$(dirname "$(dirname "$f")")")
  sed '/^[ \t]*#/d' "$f" > "$work/seeds/$case_name-$(basename "$f")"
done
TMPDIR="$work/tmp" ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$build/garvek_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=4096 \
  -artifact_prefix="$work/finds/" "$work/corpus" "$work/seeds"
