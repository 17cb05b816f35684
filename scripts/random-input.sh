#!/usr/bin/env bash
# Drives the sanitizer build of the editor with random input for a while, as a
# careless hand would: clicks, drags and wheel turns over the 3D view, the tool box
# and the tool bar, and keys, on a new track made from the welcome screen or, with
# "sample", on the demo data's sample track. Fails when the editor crashes, ends with
# an error or the sanitizers report anything.
#   scripts/random-input.sh [seconds] [seed] [new|sample]   e.g. scripts/random-input.sh 300 7 sample
# The New and Open buttons and Quit are left out: their dialogs would hold the run.
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
seconds="${1:-300}"
seed="${2:-1}"
track="${3:-new}"
RANDOM=$seed

bash scripts/install-deps.sh || exit 1
bash scripts/build-engine.sh >/dev/null || exit 1
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVTE_SANITIZE=ON -DVTE_BENCH=OFF >/dev/null \
  && cmake --build build-asan -j"$(nproc)" --target vandrel-track-editor demo-data >/dev/null || exit 1

work="$(mktemp -d)"
mkdir -p "$work/home/.vdl-te"
[ "$track" = sample ] && printf '<files>\n  <file name="vandrel_valley" />\n</files>\n' >"$work/home/.vdl-te/recent.xml"
cp -r build-asan/demo-data "$work/data"
source "$here/scripts/virtual-display.sh"
xvfb_pid=""
editor_pid=""
trap 'kill $editor_pid $xvfb_pid 2>/dev/null' EXIT
start_virtual_display || exit 1
export HOME="$work/home"
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:intercept_tls_get_addr=0 LSAN_OPTIONS="suppressions=$here/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

start() {
  (cd "$work/data" && exec "$here/build-asan/src/vandrel-track-editor" >>"$work/stdout.txt" 2>>"$work/stderr.txt") &
  editor_pid=$!
  for _ in $(seq 120); do xdotool search --name "Vandrel Track Editor" >/dev/null 2>&1 && break; sleep 0.5; done
  sleep 3
  if [ "$track" = sample ]; then
    # the sample in the welcome screen's list, then "Open Selected"
    xdotool mousemove 560 320 click 1; sleep 1; xdotool mousemove 640 469 click 1; sleep 3
  else
    # "New" on the welcome screen, then "Create" in the new-track dialog
    xdotool mousemove 692 512 click 1; sleep 1; xdotool mousemove 704 464 click 1; sleep 2
  fi
}
keys=(a s d w g r x c Delete ctrl+z ctrl+z ctrl+y ctrl+s ctrl+shift+s Escape Return space shift+g shift+r
  shift+s shift+d Up Down Left Right KP_1 KP_3 KP_7 Home Tab BackSpace 1 2 3 minus)
toolbar=(125 175 275 325 425 475 525 575 625 725 775 875 925)

start
end=$((SECONDS + seconds))
actions=0
while [ $SECONDS -lt $end ]; do
  if ! kill -0 "$editor_pid" 2>/dev/null; then
    wait "$editor_pid"; status=$?
    [ $status -eq 0 ] || { echo "the editor ended with status $status after $actions actions"; break; }
    start
  fi
  x=$((RANDOM % 1030)); y=$((50 + RANDOM % 670))
  case $((RANDOM % 13)) in
    0|1|2) xdotool mousemove $x $y click $((RANDOM % 3 + 1));;
    3) xdotool mousemove $x $y click 1;;
    4) xdotool mousemove $x $y mousedown 1 mousemove $(( (x + RANDOM % 200) % 1030 )) $(( 50 + (y + RANDOM % 200) % 670 )) mouseup 1;;
    5) xdotool key "${keys[$((RANDOM % ${#keys[@]}))]}";;
    6) xdotool mousemove $x $y click --repeat 2 1;;
    7) xdotool mousemove $x $y click $((4 + RANDOM % 2));;
    8) xdotool type "ab1";;
    9) xdotool mousemove $x $y;;
    10|11) xdotool mousemove $((1030 + RANDOM % 250)) $((50 + RANDOM % 670)) click 1;;
    12) xdotool mousemove "${toolbar[$((RANDOM % ${#toolbar[@]}))]}" 25 click 1;;
  esac
  actions=$((actions + 1))
done
kill "$editor_pid" 2>/dev/null; wait "$editor_pid" 2>/dev/null
if grep -q -E "ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error" "$work/stderr.txt"; then
  grep -E -A30 "ERROR: AddressSanitizer|runtime error" "$work/stderr.txt" | head -n 60
  echo "sanitizer report after $actions actions; the editor's output is in $work"
  exit 1
fi
[ "${status:-0}" -eq 0 ] || { echo "the editor's output is in $work"; exit 1; }
echo "$actions random actions in $seconds s, seed $seed: no crash, no sanitizer report"
rm -rf "$work"
