#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for a bounded time.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (default 30, all)
# FUZZ_FORK=N runs N worker processes per target; FUZZ_OUT=DIR keeps the
# grown corpora and any findings there (default: a temp folder, removed
# when nothing was found).  The checked-in corpus is only ever read.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
shift || true
case "$seconds" in
  ''|*[!0-9]*) echo "usage: $0 [SECONDS_PER_TARGET] [TARGET...]" >&2; exit 2 ;;
esac
build=${FUZZ_BUILD:-build-fuzz}
fork=${FUZZ_FORK:-0}

scripts/deps.sh all
if [ ! -f "$build/build.ninja" ]; then
  CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DQUIVANTO_FUZZ=ON -DQUIVANTO_WINDOW=OFF -DQUIVANTO_PICTURE=OFF \
    -DQUIVANTO_TESTS=OFF -DQUIVANTO_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" >/dev/null

if [ $# -eq 0 ]; then
  set --
  for bin in "$build"/fuzz/quivanto-fuzz-*; do
    [ -x "$bin" ] && set -- "$@" "${bin##*/quivanto-fuzz-}"
  done
fi
[ $# -gt 0 ] || { echo "fuzz: no targets built in $build/fuzz" >&2; exit 1; }

out=${FUZZ_OUT:-}
keep=1
if [ -z "$out" ]; then
  out=$(mktemp -d "${TMPDIR:-/tmp}/quivanto-fuzz.XXXXXX")
  keep=0
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
bindir=$(cd "$build/fuzz" && pwd)

failed=()
for target in "$@"; do
  bin="$bindir/quivanto-fuzz-$target"
  [ -x "$bin" ] || { echo "fuzz: no target $target" >&2; failed+=("$target"); continue; }
  corpus="$out/corpus/$target"
  findings="$out/findings/$target"
  mkdir -p "$corpus" "$findings"
  [ -d "fuzz/corpus/$target" ] && cp -n "fuzz/corpus/$target"/* "$corpus"/ 2>/dev/null || true
  opts=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$findings/")
  [ -f "fuzz/$target.dict" ] && opts+=(-dict="$PWD/fuzz/$target.dict")
  [ "$fork" -gt 0 ] && opts+=(-fork="$fork" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0)
  echo "fuzz: $target for ${seconds}s" >&2
  log="$out/$target.log"
  mkdir -p "$out/tmp"
  if ! (cd "$out" && TMPDIR="$out/tmp" "$bin" "${opts[@]}" "$corpus") >"$log" 2>&1 \
      || [ -n "$(ls -A "$findings")" ]; then
    tail -n 40 "$log" >&2
    failed+=("$target")
  fi
  grep -E '^stat::number_of_executed_units|^#[0-9]+' "$log" | tail -n 1 >&2 || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]}; inputs and logs kept in $out" >&2
  exit 1
fi
[ "$keep" -eq 1 ] || rm -rf "$out"
echo "fuzz: no finding in $*"
