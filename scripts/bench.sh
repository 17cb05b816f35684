#!/usr/bin/env bash
# Builds and runs the benchmarks (Release build). Extra arguments go to Google Benchmark,
# e.g. scripts/bench.sh --benchmark_filter=Terrain
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
bash scripts/install-deps.sh
bash scripts/build-engine.sh >/dev/null
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc 2>/dev/null || echo 2)" --target vte_bench vte_bench_editor vte_bench_selector
run() {
  if [ -z "${DISPLAY:-}" ]; then
    # some benchmarks draw with the real OpenGL driver
    xvfb-run -a -s "-screen 0 1280x720x24 -noreset" "$@"
  else
    "$@"
  fi
}
run build/bench/vte_bench "$@"
run build/bench/vte_bench_editor "$@"
run build/bench/vte_bench_selector "$@"
