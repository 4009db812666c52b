#!/usr/bin/env bash
# Installs what is needed, builds the program and runs the demo: the demo
# sequence of the sample start-up folder (build/bin) in demo mode, started at
# once and ending the program after the run. Only the program is built (with
# its exporters, GPIB adapters, plug-ins and the start-up folder's files),
# not the tests: scripts/test.sh builds those.
#
# A run that ends without its end-of-run output (stopped, a connection
# error, an empty or refused sequence) leaves the program open for the
# operator; the script gives it DEMO_TIME_LIMIT seconds (600 unless set) and
# then says so instead of waiting for ever.
set -euo pipefail
cd "$(dirname "$0")/.."
limit=${DEMO_TIME_LIMIT:-600}
if [ "${SKIP_DEPS:-0}" != 1 ]; then scripts/install-deps.sh; fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target startup_folder Busadapt1 Busadapt2
cd build/bin
run=(timeout --kill-after=10 "$limit" ./telvano -o=Demo.SEQ -autostart)
# Only a report written by this run counts, not one left by an earlier run.
started=$(mktemp)
trap 'rm -f "$started"' EXIT
status=0
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}" || status=$?
else
  "${run[@]}" || status=$?
fi
report=$(find AUTOSAVE -name '*.MRP' -newer "$started" 2>/dev/null | sort | tail -n 1 || true)
if [ "$status" = 124 ] || [ "$status" = 137 ]; then
  echo "The demo run did not end within $limit s and saved no report; the program was closed." >&2
  echo "A run that is stopped, cannot reach its tester or has an empty or refused sequence waits for the operator:" >&2
  echo "start ./telvano in $(pwd) to see its message." >&2
  exit 1
fi
if [ -z "$report" ]; then
  echo "The demo run saved no report in $(pwd)/AUTOSAVE (the program ended with status $status)." >&2
  exit 1
fi
echo "Report of the demo run: $(pwd)/$report"
echo "Exported as text:       $(pwd)/${report%.MRP}.TXT"
