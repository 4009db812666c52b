#!/usr/bin/env bash
# Installs what is needed, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test; then builds the program
# as it ships and runs its demo.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_DEPS:-0}" != 1 ]; then scripts/install-deps.sh; fi
# Line tables are all a sanitizer's report needs: -g1 keeps the objects
# small, which the build and the links of a small machine feel most. Each
# test program runs all its tests in one process (see cmake/Telvano.cmake).
# The program's rooms are shared libraries here: linked statically into each
# of the many test programs, the sanitized build needs three times the disk.
debug=(-DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTELVANO_SANITIZE=ON "${debug[@]}" \
  -DTELVANO_TEST_PROCESS=program -DTELVANO_SHARED_ROOMS=ON
cmake --build build-test -j "$(nproc)"
# intercept_tls_get_addr=0: up to GCC 13 the sanitizer runtime takes a
# dynamic TLS block of a loaded module (the GPIB adapters and drivers keep
# their status per thread) that happens to lie 16 bytes past a page boundary
# for one with an old glibc header, reads a made-up range from it, and the
# leak check's tracer dies at exit after every test passed. Without the
# interception those blocks are still scanned: the loader allocated them.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Twice as many tests at once as there are cores: most of them spend more
# time waiting on their simulated instruments and windows than computing
# (on two cores this takes a third off the run).
jobs=$(( $(nproc) * 2 ))
# GUI tests need a display; without one the whole run goes under Xvfb.
# -noreset: by default the server starts afresh whenever its last client
# has gone and refuses a client that comes in that moment (a test program
# starting just after another ended).
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --test-dir build-test --output-on-failure -j "$jobs"
else
  ctest --test-dir build-test --output-on-failure -j "$jobs"
fi
# The program as it ships (the Release build a station runs, its rooms
# linked in) is another build than the one tested above: it is built and
# its demo sequence run in a fresh copy of its station folder, and must
# pass.
scripts/check-shipped-program.sh
# The closing-step table in the station's build: under the sanitizers above
# it faults one reply of each point of an item's course; here every reply.
cmake --build build -j "$(nproc)" --target closingstep_tests
ctest --test-dir build --output-on-failure -j "$(nproc)" -R '^Rows/ClosingStepTable\.'
# The run's tests once more under ThreadSanitizer, in a small build of their
# own: only what they need is built.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTELVANO_TSAN=ON "${debug[@]}"
cmake --build build-tsan -j "$(nproc)" --target run_tsan_tests port_probe_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir build-tsan --output-on-failure -j "$(nproc)" -R '^(RunTest|DispatchTest|ClosingRunTest|PortProbeTest)\.'
# A short run of the file readers' libFuzzer target, built with Clang.
FUZZ_SECONDS="${FUZZ_SECONDS:-5}" scripts/fuzz.sh
