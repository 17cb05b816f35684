#!/usr/bin/env bash
# Builds the editor and starts it on the built-in demo data folder. Without a
# display it starts a virtual one and saves a screenshot of the editor.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
jobs="$(nproc 2>/dev/null || echo 2)"

bash scripts/install-deps.sh
bash scripts/build-engine.sh >/dev/null
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j"$jobs" --target vandrel-track-editor demo-data

data="$here/build/demo-data"
[ -d "$data/textures" ] || { echo "no demo data in $data" >&2; exit 1; }

# the editor finds "textures" relative to its working folder when none is configured
cd "$data"
if [ -n "${DISPLAY:-}" ]; then
  exec "$here/build/src/vandrel-track-editor"
fi

source "$here/scripts/virtual-display.sh"
xvfb_pid=""
editor_pid=""
trap 'kill $editor_pid $xvfb_pid 2>/dev/null' EXIT
start_virtual_display
"$here/build/src/vandrel-track-editor" &
editor_pid=$!
sleep 6
shot="$here/build/run-screenshot.png"
import -window root "$shot"
echo "No display was set: the editor runs on the virtual display $DISPLAY."
echo "Screenshot: $shot"
echo "Stop it with Ctrl+C."
wait "$editor_pid"
