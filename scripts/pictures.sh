#!/usr/bin/env bash
# Remakes the README's pictures in docs/: builds the editor, then runs the
# end-to-end tests that drive it to each screen (and the acceptance run, which
# leaves its track in the free camera, the terrain pictures' run and the shortcut's) with VTE_PICTURES_DIR pointing at docs/,
# then stores them in 256 colours.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -gt 6 ] && jobs=6

bash scripts/install-deps.sh
bash scripts/build-engine.sh >/dev/null
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j"$jobs" >/dev/null

mkdir -p docs
# the end-to-end tests start their own virtual displays
VTE_PICTURES_DIR="$here/docs" ctest --test-dir build -R '^(Pictures|Acceptance|TerrainImages|FitOrder/Shortcut)\.' \
  -j"$jobs" --output-on-failure
# 256 colours keep each picture near a third of its size, with no visible loss
for f in docs/*.png; do
  convert "$f" -strip +dither -colors 256 -define png:compression-level=9 "$f"
done
ls -l docs/*.png
