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
echo "The run's report output is in $(pwd)/AUTOSAVE"
if [ -d AUTOSAVE ]; then find AUTOSAVE -type f | sort; fi
