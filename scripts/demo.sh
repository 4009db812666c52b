#!/usr/bin/env bash
# Installs what is needed, builds the program and runs the demo.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_DEPS:-0}" != 1 ]; then scripts/install-deps.sh; fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
# Until the program's window lands, the demo is the test suite's run of a
# sequence in demo mode.
ctest --test-dir build --output-on-failure -R Demo
