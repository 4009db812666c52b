#!/usr/bin/env bash
# Builds the benchmarks in a Release build of their own (build-rel) and runs
# them all: the run's reply latency, processor time while waiting and a Stop
# during a wait (run_bench), the report view at production scale and the
# start-up scan (shell_bench, under Xvfb when there is no display).
# Their goals are ratios measured within the same run: on a busy machine
# the times themselves vary from run to run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-rel -j "${BENCH_JOBS:-$(nproc)}" --target run_bench shell_bench
export TELVANO_BIN_DIR="$PWD/build-rel/bin"
build-rel/tests/run_bench
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" build-rel/tests/shell_bench
else
  build-rel/tests/shell_bench
fi
