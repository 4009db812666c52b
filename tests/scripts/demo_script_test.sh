#!/usr/bin/env bash
# scripts/demo.sh and the check of the shipped program in a tree of their
# own, with a stand-in cmake on the PATH and a stand-in program whose
# behaviour each case chooses: a run that saves its report, a program that
# stays open (a sequence that cannot run), one that ends without a report,
# and an old report left from before; for the check, a run that passes and
# runs that must not count as passed.
set -uo pipefail
scripts=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/tree/build/bin" "$work/tools"
cp "$scripts/demo.sh" "$scripts/build-program.sh" "$scripts/run-demo.sh" \
   "$scripts/check-shipped-program.sh" "$work/tree/scripts/"
# The stand-in cmake notes every call; asked for the station folder, it
# makes it from build/bin as the real target does.
cat > "$work/tools/cmake" <<STANDIN
#!/bin/sh
echo "\$*" >> "$work/cmake-calls"
case "\$*" in *station_folder*) rm -rf build/station && cp -a build/bin build/station ;; esac
exit 0
STANDIN
chmod +x "$work/tools/cmake"
failures=0

# $1: case name, $2: script, $3: the stand-in program's body, $4: expected
# exit status, $5: text the output must hold. A stand-in that never ends by
# itself ("sleep 1000") is given 2 s; one that ends is given far more than
# it needs at any load, so only what it does decides the outcome.
check() {
  rm -rf "$work/tree/build/bin/AUTOSAVE"
  printf '#!/bin/sh\n%s\n' "$3" > "$work/tree/build/bin/telvano"
  chmod +x "$work/tree/build/bin/telvano"
  local out status limit=600
  if [[ "$3" == *"sleep 1000"* ]]; then limit=2; fi
  out=$(cd "$work" && PATH="$work/tools:$PATH" DISPLAY=:stand-in SKIP_DEPS=1 DEMO_TIME_LIMIT=$limit \
        bash "tree/scripts/$2" 2>&1)
  status=$?
  if [ "$status" != "$4" ] || [[ "$out" != *"$5"* ]]; then
    echo "FAILED: $1: status $status (expected $4), output:" >&2
    echo "$out" >&2
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

# A stand-in run that writes report $1 and, unless $2 is empty, its text
# export with the result line $2.
saves() {
  local body="mkdir -p AUTOSAVE && sleep 1 && touch AUTOSAVE/$1.MRP"
  if [ -n "$2" ]; then body="$body && printf 'Measurement Report\\n\\nResult:\\t$2\\n' > AUTOSAVE/$1.TXT"; fi
  echo "$body"
}

check "a run that saves its report" demo.sh "$(saves P_00000001 '')" 0 "Report of the demo run: "
check "a program that stays open" demo.sh 'sleep 1000' 1 "The demo run did not end within 2 s"
check "a program that ignores the request to end" demo.sh 'trap "" TERM; sleep 1000' 1 "The demo run did not end within 2 s"
check "a run that ends without a report, with an old one there" demo.sh \
  'mkdir -p AUTOSAVE && touch -d 2000-01-01 AUTOSAVE/P_00000001.MRP; exit 0' 1 "The demo run saved no report"

# The shipped program's check: only a run that ends by itself with a passed
# report and its text export counting no failure passes.
passing="$(saves P_00000002 '74 Tests passed / 0 Tests failed')"
check "the shipped program passes its demo run" check-shipped-program.sh "$passing" 0 "Exported as text:"
check "a failed report" check-shipped-program.sh "$(saves F_00000002 '73 Tests passed / 1 Tests failed')" 1 "did not pass"
check "a report named passed whose export counts a failure" check-shipped-program.sh \
  "$(saves P_00000002 '73 Tests passed / 1 Tests failed')" 1 "did not pass"
check "a passed report without its text export" check-shipped-program.sh "$(saves P_00000002 '')" 1 "no text export"
check "a failed report whose export counts no failure" check-shipped-program.sh \
  "$(saves F_00000002 '74 Tests passed / 0 Tests failed')" 1 "did not pass"
check "a run that ends without a report" check-shipped-program.sh 'exit 0' 1 "The demo run saved no report"
check "a program that stays open without a report" check-shipped-program.sh 'sleep 1000' 1 \
  "cannot write its report (a folder that cannot be made, a full disk), or when automatic report saving is off"
check "a run that passes nothing" check-shipped-program.sh "$(saves P_00000002 '0 Tests passed / 0 Tests failed')" 1 "did not pass"
check "a program that ends with an error after a passed run" check-shipped-program.sh "$passing; exit 3" 1 "program status 3"
check "a program that stays open after a passed run" check-shipped-program.sh "$passing; sleep 1000" 1 "did not end within 2 s"

# Every build builds the program's targets only, never all (the tests);
# the check builds the station folder besides.
if grep -- '--build' "$work/cmake-calls" | grep -qv -- '--target startup_folder Busadapt1 Busadapt2'; then
  echo "FAILED: a build is not limited to the program's targets:" >&2
  cat "$work/cmake-calls" >&2
  failures=$((failures + 1))
elif ! grep -q -- '--build.*station_folder' "$work/cmake-calls" || ! grep -q -- '-DCMAKE_BUILD_TYPE=Release' "$work/cmake-calls"; then
  echo "FAILED: the check does not build the Release program's station folder:" >&2
  cat "$work/cmake-calls" >&2
  failures=$((failures + 1))
else
  echo "ok: only the program's targets are built, in Release"
fi

if [ "$failures" != 0 ]; then exit 1; fi
