#!/usr/bin/env bash
# The rooms check against small trees, one case each: what it must refuse
# (and the line it must name) and what it must let pass.
set -uo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

# case name | file | its text | expected: "ok" or a part of the fault line
cases=(
  "down within a floor|app/engine/b/B.cpp|#include \"app/engine/a/A.h\"|ok"
  "own room|app/engine/a/A.cpp|#include \"app/engine/a/A.h\"|ok"
  "window uses the engine|app/shell/w/W.cpp|#include \"app/engine/b/B.h\"|ok"
  "toolkit in the window|app/shell/w/W.cpp|#include <wx/frame.h>|ok"
  "resources and outside libraries|app/engine/a/A.cpp|#include \"app/res/AppStrings.h\"|ok"
  "up within a floor|app/engine/a/A.cpp|#include \"app/engine/b/B.h\"|app/engine/a/A.cpp:1: app/engine/a includes app/engine/b"
  "engine uses the window|app/engine/b/B.h|  #include \"app/shell/w/W.h\"|app/engine/b/B.h:1: app/engine/b includes app/shell/w"
  "dialogs use the window|app/dialogs/d/D.cpp|#include \"app/shell/w/W.h\"|app/dialogs/d/D.cpp:1: app/dialogs/d includes app/shell/w"
  "toolkit in the engine|app/engine/a/A.cpp|#include <wx/string.h>|app/engine/a/A.cpp:1: the toolkit in app/engine/a"
  "drawing layer in the dialogs|app/dialogs/d/D.cpp|#include \"platform/wx/wxdc.h\"|app/dialogs/d/D.cpp:1: the toolkit in app/dialogs/d"
  "a source outside the rooms|app/shell/Loose.cpp|int x;|app/shell/Loose.cpp: lies outside the rooms of app/shell"
)

for c in "${cases[@]}"; do
  IFS='|' read -r name file text expect <<<"$c"
  tree="$work/tree"
  rm -rf "$tree"
  mkdir -p "$tree/app/engine/a" "$tree/app/engine/b" "$tree/app/dialogs/d" "$tree/app/shell/w"
  printf 'engine/a\nengine/b\ndialogs/d\nshell/w\n' >"$tree/app/rooms.txt"
  printf '%s\n' "$text" >"$tree/$file"
  out="$("$check" "$tree" 2>&1)"
  rc=$?
  if [ "$expect" = ok ]; then
    if [ $rc != 0 ]; then echo "FAIL $name: refused: $out"; failed=$((failed + 1)); fi
  elif [ $rc = 0 ] || [[ "$out" != *"$expect"* ]]; then
    echo "FAIL $name: expected \"$expect\", got (exit $rc): $out"
    failed=$((failed + 1))
  fi
done
# A folder of 35 files passes, one of 36 is named with its count.
for count in 35 36; do
  tree="$work/tree"
  rm -rf "$tree"
  mkdir -p "$tree/app/engine/a"
  printf 'engine/a\n' >"$tree/app/rooms.txt"
  for i in $(seq "$count"); do printf 'int x%d;\n' "$i" >"$tree/app/engine/a/F$i.cpp"; done
  out="$("$check" "$tree" 2>&1)"
  rc=$?
  if [ "$count" = 35 ] && [ $rc != 0 ]; then
    echo "FAIL a folder of 35 files: refused: $out"; failed=$((failed + 1))
  elif [ "$count" = 36 ] && { [ $rc = 0 ] || [[ "$out" != *"app/engine/a: holds 36 files, more than the 35"* ]]; }; then
    echo "FAIL a folder of 36 files: expected it named, got (exit $rc): $out"; failed=$((failed + 1))
  fi
done
total=$(( ${#cases[@]} + 2 ))
echo "$(( total - failed )) passed, $failed failed"
[ $failed = 0 ]
