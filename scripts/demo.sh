#!/usr/bin/env bash
# Installs what is needed, builds the program and runs the demo: the demo
# sequence of the sample start-up folder (build/bin) in demo mode, started at
# once and ending the program after the run.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_DEPS:-0}" != 1 ]; then scripts/install-deps.sh; fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
cd build/bin
run=(./telvano -o=Demo.SEQ -autostart)
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
else
  "${run[@]}"
fi
# The run's report is saved as a report file and exported as text.
report=$(ls -t AUTOSAVE/*.MRP 2>/dev/null | head -n 1 || true)
if [ -z "$report" ]; then
  echo "The demo run saved no report in $(pwd)/AUTOSAVE" >&2
  exit 1
fi
echo "Report of the demo run: $(pwd)/$report"
echo "Exported as text:       $(pwd)/${report%.MRP}.TXT"
