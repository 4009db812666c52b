#!/usr/bin/env bash
# Checks the program's rooms (app/rooms.txt): a room's sources include only
# their own room, the rooms listed before it, Kitbase and platform/; the
# engine and the template dialogs include nothing of the window's toolkit;
# no source lies on a floor outside its rooms; no folder of app/ holds more
# than 35 files. Prints each offending line
# and fails if there is one. Usage: scripts/check-rooms.sh [tree]
set -euo pipefail
tree="${1:-$(dirname "$0")/..}"
cd "$tree"
mapfile -t rooms < <(grep -E '^[a-z]' app/rooms.txt)
faults=0
fault() { echo "$1"; faults=$((faults + 1)); }

declare -A floors=()
for room in "${rooms[@]}"; do floors[${room%%/*}]=1; done
# A source of a floor that is in none of its rooms.
for floor in "${!floors[@]}"; do
  while IFS= read -r -d '' f; do
    fault "$f: lies outside the rooms of app/$floor"
  done < <(find "app/$floor" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
done

# A folder too full to find one's way in: its files are cut into rooms.
max_files=35
while IFS= read -r -d '' d; do
  n=$(find "$d" -maxdepth 1 -type f | wc -l)
  if [ "$n" -gt "$max_files" ]; then
    fault "$d: holds $n files, more than the $max_files a folder of app/ may hold"
  fi
done < <(find app -type d -print0)

below=()
for room in "${rooms[@]}"; do
  allowed=("$room" "${below[@]}")
  floor="${room%%/*}"
  while IFS= read -r -d '' f; do
    while IFS= read -r line; do
      [ -n "$line" ] || continue
      n="${line%%:*}"
      text="${line#*:}"
      if [[ "$text" =~ \#include[[:space:]]*[\<\"](wx/|platform/wx/) ]]; then
        if [ "$floor" != shell ]; then
          fault "$f:$n: the toolkit in app/$room: $text"
        fi
        continue
      fi
      [[ "$text" =~ \#include[[:space:]]*\"app/([a-z]+)/([a-z]+)/ ]] || continue
      target="${BASH_REMATCH[1]}/${BASH_REMATCH[2]}"
      ok=0
      for a in "${allowed[@]}"; do
        if [ "$a" = "$target" ]; then ok=1; break; fi
      done
      if [ "$ok" = 0 ] && [ -n "${floors[${BASH_REMATCH[1]}]:-}" ]; then
        fault "$f:$n: app/$room includes app/$target, which is not below it: $text"
      fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$f" || true)
  done < <(find "app/$room" -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
  below+=("$room")
done

if [ "$faults" -gt 0 ]; then
  echo "$faults fault(s) against the rooms of app/rooms.txt"
  exit 1
fi
echo "rooms: ${#rooms[@]} rooms, every include points down"
