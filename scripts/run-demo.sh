#!/usr/bin/env bash
# Runs the demo sequence in a start-up folder: "./telvano -o=Demo.SEQ
# -autostart", which ends the program after the run and its end-of-run
# output, the report in AUTOSAVE/ with its text export beside it. Prints
# where they were written; fails when no report was written.
#
#     scripts/run-demo.sh <start-up folder> [--passed]
#
# --passed: fails also unless the run passed: the program ended by itself,
# its report is named P_… and its text export beside it counts passed tests
# and no failed one.
#
# A run that ends without its end-of-run output (stopped, a connection
# error, an empty or refused sequence), whose report cannot be written, or
# in a folder whose settings save no report automatically, leaves the
# program open for the operator; it is given DEMO_TIME_LIMIT seconds (600
# unless set) and then closed with a message instead of being waited for
# for ever.
set -euo pipefail
folder=$1
passed=0
if [ "${2:-}" = --passed ]; then passed=1; fi
limit=${DEMO_TIME_LIMIT:-600}
cd "$folder"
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
  echo "A run waits for the operator when it is stopped, cannot reach its tester, has an empty or refused sequence," >&2
  echo "cannot write its report (a folder that cannot be made, a full disk), or when automatic report saving is off" >&2
  echo "(Configuration > Measurement Report): start ./telvano in $(pwd) to see its message." >&2
  exit 1
fi
if [ -z "$report" ]; then
  echo "The demo run saved no report in $(pwd)/AUTOSAVE (the program ended with status $status)." >&2
  exit 1
fi
text=${report%.MRP}.TXT
if [ "$passed" = 1 ]; then
  if [ ! -f "$text" ]; then
    echo "The demo run saved its report $(pwd)/$report but no text export beside it (the program ended with status $status)." >&2
    exit 1
  fi
  result=$(grep -a '^Result:' "$text" || true)
  if [ "$status" != 0 ] || [[ "$(basename "$report")" != P_* ]] ||
     ! [[ "$result" =~ [1-9][0-9]*\ Tests\ passed\ /\ 0\ Tests\ failed ]]; then
    echo "The demo run did not pass: report $(pwd)/$report, program status $status, text export's result: ${result:-none}" >&2
    exit 1
  fi
fi
echo "Report of the demo run: $(pwd)/$report"
# The sample folder exports every report as text; a folder whose settings
# were changed may not.
if [ -f "$text" ]; then echo "Exported as text:       $(pwd)/$text"; fi
