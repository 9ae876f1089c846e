#!/usr/bin/env bash
# A skipped test says why, and the README's test command shows it.
#
#   skip_reasons.sh SRCDIR SCRATCH CMAKE CTEST
#
# 1. The corpus tests, on a checkout with no corpus beside it, are skipped
#    (77) with the missing folder named and how to name another.
# 2. tools/show-skipped, given what ctest --output-junit wrote for a run
#    with a skipped test, a failed one and a passed one, prints the skipped
#    test with its whole output (and nothing of the others).
set -u
src=$1
scratch=$2/skip-reasons
cmake=$3
ctest=$4
rm -rf "$scratch"
mkdir -p "$scratch"
fail=0

out=$(bash "$src/tests/corpus/run_corpus.sh" /bin/false "$scratch/no-corpus" zlib "$scratch/corpus")
status=$?
want="skipped: the corpus folder $scratch/no-corpus/zlib is missing (it is looked for beside the checkout, in shared/corpus; cmake -DGARVEK_CORPUS_DIR=DIR names another)"
if [ "$status" != 77 ] || [ "$out" != "$want" ]; then
  printf -- '--- run_corpus.sh with no corpus: status %s, said:\n%s\n--- expected status 77 and:\n%s\n' "$status" "$out" "$want"
  fail=1
fi

mkdir -p "$scratch/project"
cat > "$scratch/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.21)
project(skips NONE)
enable_testing()
add_test(NAME needs.corpus COMMAND sh -c "echo 'the folder <corpus> & its \"zlib\" are missing'; echo 'second line'; exit 77")
set_tests_properties(needs.corpus PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME fails COMMAND sh -c "echo 'not a skip'; exit 1")
add_test(NAME passes COMMAND sh -c "echo 'all well'")
CMAKE
"$cmake" -S "$scratch/project" -B "$scratch/project/build" > /dev/null || exit 1
"$ctest" --test-dir "$scratch/project/build" --output-junit "$scratch/results.xml" > /dev/null 2>&1
shown=$(bash "$src/tools/show-skipped" "$scratch/results.xml" 2>&1)
want=$(printf '%s\n' "Skipped tests and why:" "  needs.corpus" \
  "    the folder <corpus> & its \"zlib\" are missing" "    second line")
if [ "$shown" != "$want" ]; then
  printf -- '--- tools/show-skipped printed:\n%s\n--- expected:\n%s\n' "$shown" "$want"
  fail=1
fi
exit $fail
