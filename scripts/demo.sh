#!/usr/bin/env bash
# Installs what is needed, builds the program and runs the demo: the demo
# sequence of the sample start-up folder (build/bin) in demo mode, started at
# once and ending the program after the run. Only the program is built (with
# its exporters, GPIB adapters, plug-ins and the start-up folder's files),
# not the tests: scripts/test.sh builds those. How long a run that does not
# end is given: scripts/run-demo.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SKIP_DEPS:-0}" != 1 ]; then scripts/install-deps.sh; fi
scripts/build-program.sh
scripts/run-demo.sh build/bin
