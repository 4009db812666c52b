#!/usr/bin/env bash
# Builds the program as it ships, in build/: the Release program with its
# exporters, plug-ins and GPIB adapters, and the sample start-up folder
# (build/bin), plus any further targets named (station_folder, say). Never
# the tests: scripts/test.sh builds those in a folder of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target startup_folder Busadapt1 Busadapt2 "$@"
