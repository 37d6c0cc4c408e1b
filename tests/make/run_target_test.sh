#!/usr/bin/env bash
# `make run` builds the programs and nothing of the tests, benchmarks or
# fuzz targets: run_target_test.sh SOURCE BUILD NINJA GENERATOR.
# Exit 0 pass, 1 fail, 77 skipped.
set -uo pipefail
src=$1 build=$2 ninja=$3 generator=$4
[ "$generator" = Ninja ] || { echo "SKIPPED: the build graph is read with Ninja, not $generator"; exit 77; }

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Every command a clean build of the target runs, outputs relative to BUILD.
if ! commands=$("$ninja" -C "$build" -t commands programs 2>&1); then
  echo "FAIL: no target 'programs': $commands" >&2
  exit 1
fi
for program in quivanto-print quivanto-picture.so; do
  grep -Eq -- "-o $program( |$)" <<<"$commands" || fail "'programs' does not build $program"
done
if grep -q "QUIVANTO_WINDOW:BOOL=ON" "$build/CMakeCache.txt"; then
  grep -Eq -- "-o quivanto( |$)" <<<"$commands" || fail "'programs' does not build the window program quivanto"
fi
others=$(grep -Eo -- "-o (tests|bench|fuzz)/[^ ]+" <<<"$commands" | sort -u)
[ -z "$others" ] || fail "'programs' builds more than the programs:"$'\n'"$others"

# The Makefile's run rule builds that target and no other.
rule=$(make -C "$src" -n run BUILD="$build" 2>&1)
grep -q -- "--target programs" <<<"$rule" || fail "make run does not build the target 'programs': $rule"
grep -Eq "cmake --build [^ ]+ -j [0-9]+$" <<<"$rule" && fail "make run builds every target: $rule"

[ $failures -eq 0 ]
