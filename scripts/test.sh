#!/usr/bin/env bash
# Builds and runs every test: unit, GL and end-to-end tests in the normal build,
# the unit and GL tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the fuzz targets for a bounded time. Installs what a fresh Debian machine lacks.
set -uo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
jobs="$(nproc 2>/dev/null || echo 2)"

bash scripts/install-deps.sh || exit 1
bash scripts/build-engine.sh >/dev/null || exit 1

# GL tests draw on a private virtual display, stopped however this script ends
source "$here/scripts/virtual-display.sh"
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null' EXIT
start_virtual_display || exit 1
log_dir="$(mktemp -d)"

failed=()

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVTE_SANITIZE=ON -DVTE_BENCH=OFF >/dev/null \
  && cmake --build build-asan -j"$jobs" >/dev/null || failed+=("sanitizer build")
if [ -d build-asan/tests ] && [ ${#failed[@]} -eq 0 ]; then
  # AddressSanitizer's own record of dynamic TLS blocks now and then holds one at a
  # nonsense address (seen: 0x14f5, some 100 GB long) in a GL test under load, and the
  # leak check at exit dies reading it ("Tracer caught signal 11") after every test has
  # passed. Without the record the check scans fewer roots, which can only report more
  # leaks, never hide one; glibc allocates those blocks with the checked malloc and
  # points to them from the thread's own TLS, and the suite reports no leak without it.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
  export LSAN_OPTIONS="suppressions=$here/tests/sanitizer/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir build-asan -L 'unit|gl|e2e' -j"$jobs" --output-on-failure >"$log_dir/asan.log" 2>&1 \
    || { failed+=("sanitizer tests"); grep -E -B2 -A30 'Failed|ERROR: |runtime error' "$log_dir/asan.log" | head -n 200; }
  tail -n 3 "$log_dir/asan.log"
  unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
fi

echo "== fuzz targets"
if CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
     -DVTE_FUZZ=ON -DVTE_BENCH=OFF >/dev/null \
   && cmake --build build-fuzz -j"$jobs" --target vte_fuzz_targets >/dev/null; then
  ctest --test-dir build-fuzz -L fuzz -j"$jobs" --output-on-failure >"$log_dir/fuzz.log" 2>&1 \
    || { failed+=("fuzz"); grep -E -A45 '^==[0-9]+==ERROR|^SUMMARY|Test unit written|Base64:' "$log_dir/fuzz.log" \
           | head -n 200; tail -n 20 "$log_dir/fuzz.log"; }
  tail -n 3 "$log_dir/fuzz.log"
else
  failed+=("fuzz build")
fi

echo "== build"
cmake -S . -B build -G Ninja >/dev/null && cmake --build build -j"$jobs" >/dev/null \
  || { echo "build failed" >&2; cmake --build build 2>&1 | grep -E 'error' | head -20; exit 1; }

[ ${#failed[@]} -eq 0 ] || echo "FAILED before the main run: ${failed[*]}"
echo "== tests"
ctest --test-dir build -j"$jobs" --output-on-failure -LE fuzz
rc=$?
[ ${#failed[@]} -eq 0 ] || rc=1
exit $rc
