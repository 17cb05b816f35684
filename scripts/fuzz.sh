#!/usr/bin/env bash
# Fuzzes longer than the test command does, with fresh seeds: every libFuzzer target
# (or the ones named) for the given seconds, two workers each, keeping what they
# find in build-fuzz/tests/fuzz/<name>-corpus. Crashing inputs land in
# build-fuzz/fuzz-findings/<name>/; the script fails when there are any.
#   scripts/fuzz.sh [seconds] [target ...]     e.g. scripts/fuzz.sh 900 texture track
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(library road settings texture track)

bash scripts/install-deps.sh || exit 1
bash scripts/build-engine.sh >/dev/null || exit 1
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVTE_FUZZ=ON -DVTE_BENCH=OFF >/dev/null \
  && cmake --build build-fuzz -j"$(nproc)" --target vte_fuzz_targets >/dev/null || exit 1

pids=()
for name in "${targets[@]}"; do
  binary="build-fuzz/tests/fuzz/${name}_fuzz"
  [ -x "$binary" ] || { echo "no fuzz target named $name" >&2; exit 1; }
  findings="build-fuzz/fuzz-findings/$name"
  mkdir -p "$findings" "build-fuzz/tests/fuzz/$name-corpus"
  (cd "$findings" && ASAN_OPTIONS=detect_leaks=1 "$here/$binary" -max_total_time="$seconds" -rss_limit_mb=2048 \
     -timeout=10 -jobs=2 -workers=2 -artifact_prefix="$here/$findings/" \
     "$here/build-fuzz/tests/fuzz/$name-corpus" "$here/tests/fuzz/corpus/$name" >run.log 2>&1) &
  pids+=($!)
done
wait "${pids[@]}"

found=0
for name in "${targets[@]}"; do
  for artifact in build-fuzz/fuzz-findings/"$name"/{crash,leak,timeout,oom}-*; do
    [ -e "$artifact" ] || continue
    echo "$name: $artifact"
    found=1
  done
done
[ $found -eq 0 ] && echo "no findings in ${seconds} s per target: ${targets[*]}"
exit $found
