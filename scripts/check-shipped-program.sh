#!/usr/bin/env bash
# The program as a station gets it: builds the Release program and the
# station folder (build/station) as scripts/demo.sh and README.md build
# them, and runs the demo sequence with -autostart in a fresh copy of that
# folder. Fails unless the run writes its report and text export, passed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-program.sh station_folder
copy=$(mktemp -d)
cp -a build/station/. "$copy/"
if ! scripts/run-demo.sh "$copy" --passed; then
  echo "The copy of the station folder the program ran in is kept: $copy" >&2
  exit 1
fi
rm -rf "$copy"
