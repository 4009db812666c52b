#!/usr/bin/env bash
# scripts/demo.sh in a tree of its own, with a stand-in cmake on the PATH and
# a stand-in program in build/bin whose behaviour each case chooses: a run
# that saves its report, a program that stays open (a sequence that cannot
# run), one that ends without a report, and an old report left from before.
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/tree/build/bin" "$work/tools"
cp "$script" "$work/tree/scripts/demo.sh"
# The stand-in cmake notes every call.
printf '#!/bin/sh\necho "$*" >> "%s"\nexit 0\n' "$work/cmake-calls" > "$work/tools/cmake"
chmod +x "$work/tools/cmake"
failures=0

# $1: case name, $2: the stand-in program's body, $3: expected exit status,
# $4: text the output must hold.
check() {
  printf '#!/bin/sh\n%s\n' "$2" > "$work/tree/build/bin/telvano"
  chmod +x "$work/tree/build/bin/telvano"
  local out status
  out=$(cd "$work" && PATH="$work/tools:$PATH" DISPLAY=:stand-in SKIP_DEPS=1 DEMO_TIME_LIMIT=2 \
        timeout 60 bash tree/scripts/demo.sh 2>&1)
  status=$?
  if [ "$status" != "$3" ] || [[ "$out" != *"$4"* ]]; then
    echo "FAILED: $1: status $status (expected $3), output:" >&2
    echo "$out" >&2
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

check "a run that saves its report" \
  'mkdir -p AUTOSAVE && sleep 1 && touch AUTOSAVE/P_00000001.MRP' 0 "Report of the demo run: "
check "a program that stays open" 'sleep 1000' 1 "The demo run did not end within 2 s"
check "a program that ignores the request to end" 'trap "" TERM; sleep 1000' 1 "The demo run did not end within 2 s"
check "a run that ends without a report, with an old one there" 'exit 0' 1 "The demo run saved no report"

# Every build builds the program's targets only, never all (the tests).
builds=$(grep -- '--build' "$work/cmake-calls")
if [ -z "$builds" ] || grep -- '--build' "$work/cmake-calls" | grep -qv -- '--target startup_folder Busadapt1 Busadapt2'; then
  echo "FAILED: the build is not limited to the program's targets:" >&2
  cat "$work/cmake-calls" >&2
  failures=$((failures + 1))
else
  echo "ok: only the program's targets are built"
fi

if [ "$failures" != 0 ]; then exit 1; fi
