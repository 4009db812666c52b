#!/usr/bin/env bash
# The exported functions and data of every library a plug-in links against
# (Kitbase, the platform layer), kept in one list per library with the
# layout stamp they belong to. A plug-in calls them by name; while the stamp
# stays the same it is loaded, so a symbol of a list that goes away makes
# it fail to open.
#
#     kitbase-symbols.sh check  <start-up folder> <stamp program> <library lists>
#     kitbase-symbols.sh append <start-up folder> <stamp program> <library lists>
#     kitbase-symbols.sh write  <start-up folder> <stamp program> <library lists>
#
# The plug-ins are the files of the start-up folder that define
# TestItemLayout; the libraries checked are those of their ELF NEEDED
# entries that lie in the folder too. <library lists> names, a line each,
# a library's file name and the path of its list ("libKitbase.so
# /src/kitbase/exported-symbols.txt"); the build writes it.
#
# check: fails naming every symbol of a list that its library no longer
# exports, every symbol a library exports that its list lacks (a function
# joins the list when it is added, so that it is kept from then on), every
# library without a list, and every list of another stamp than the stamp
# program's (it is written afresh with the stamp, never passed over). A
# folder without plug-ins fails too: there would be nothing to check.
# append: adds to every list the symbols its library exports that it lacks;
# its stamp and the symbols it has stay as they are (one its library no
# longer exports still fails, by name). Only a list of the stamp program's
# stamp: one of another stamp, or none, is written afresh.
# write: writes the list of every such library from the library and the stamp.
#
# Only strong symbols count: inline functions, template instances, vtables
# and type data (weak in the library) are compiled into each plug-in that
# uses them, which needs no copy of the library's.
set -euo pipefail
if [ $# != 4 ] || { [ "$1" != check ] && [ "$1" != append ] && [ "$1" != write ]; }; then
  echo "usage: $0 check|append|write <start-up folder> <stamp program> <library lists>" >&2
  exit 2
fi
mode="$1" folder="$2" stamp_program="$3" lists="$4"
write_command="$0 write $folder $stamp_program $lists"
append_command="$0 append $folder $stamp_program $lists"

exported() {
  nm -D --defined-only "$1" | awk 'NF == 3 && $2 ~ /^[TDBRGSi]$/ { print $3 }' | LC_ALL=C sort -u
}
listed() { grep -v -e '^#' -e '^stamp ' -e '^$' "$1" | LC_ALL=C sort -u; }
# Each symbol given, a line each, with its name in the sources.
name_each() { while read -r symbol; do echo "  $symbol ($(c++filt "$symbol"))"; done; }
# The plug-ins of the folder: every file, whatever its name, that defines
# the layout stamp's function. (One nm for all: a process each costs
# seconds on a loaded machine.)
plugins() {
  local files=()
  local file
  for file in "$folder"/*; do [ -f "$file" ] && files+=("$file"); done
  [ ${#files[@]} != 0 ] || return 0
  nm -D --defined-only -A "${files[@]}" 2>/dev/null |
    awk '$NF == "TestItemLayout" { sub(/:[^:]*$/, "", $1); print $1 }' | LC_ALL=C sort -u
}
# "<plug-in> <library>" for every NEEDED entry of the plug-ins given.
needed() {
  readelf -dW "$@" | awk -v only="$1" '
    /^File: / { file = substr($0, 7); next }
    /\(NEEDED\)/ { library = $NF; gsub(/^\[|\]$/, "", library); print (file == "" ? only : file), library }'
}
list_of() { awk -v library="$1" '$1 == library { print $2; exit }' "$lists"; }

stamp="$("$stamp_program")"
mapfile -t plugin_files < <(plugins)
if [ ${#plugin_files[@]} = 0 ]; then
  echo "$folder holds no plug-in: there is nothing to check. Build the plug-ins first."
  exit 1
fi
declare -A linked_by=()
while read -r plugin library; do
  [ -f "$folder/$library" ] || continue
  # One plug-in names the library's users in the messages.
  [ -n "${linked_by[$library]:-}" ] || linked_by[$library]="$(basename "$plugin")"
done < <(needed "${plugin_files[@]}")
if [ ${#linked_by[@]} = 0 ]; then
  echo "The plug-ins of $folder link against no library of it: there is nothing to check."
  exit 1
fi
mapfile -t libraries < <(printf '%s\n' "${!linked_by[@]}" | LC_ALL=C sort)

failed=0 stale=0 new=0
for library in "${libraries[@]}"; do
  list="$(list_of "$library")"
  if [ -z "$list" ]; then
    echo "$library, which plug-ins link against (${linked_by[$library]} among them), is no library of the build ($lists)."
    failed=1
    continue
  fi
  symbols="$(exported "$folder/$library")"
  if [ -z "$symbols" ]; then
    echo "$folder/$library exports no symbols"
    failed=1
    continue
  fi
  if [ "$mode" = write ]; then
    {
      name="${library#lib}"
      echo "# ${name%.so}'s exported (defined, global, strong) symbols for the layout"
      echo "# stamp below. Written by scripts/kitbase-symbols.sh write; see"
      echo "# docs/kitbase-symbols.md."
      echo "stamp $stamp"
      printf '%s\n' "$symbols"
    } >"$list"
    echo "$(printf '%s\n' "$symbols" | wc -l) symbols of $library, stamp $stamp, written to $list"
    continue
  fi
  if [ ! -f "$list" ]; then
    echo "$library, which plug-ins link against (${linked_by[$library]} among them), has no list of its exported symbols ($list)."
    failed=1 stale=1
    continue
  fi
  listed_stamp="$(awk '$1 == "stamp" { print $2; exit }' "$list")"
  if [ -z "$listed_stamp" ]; then
    echo "$list names no stamp."
    failed=1 stale=1
    continue
  fi
  if [ "$listed_stamp" != "$stamp" ]; then
    echo "$list belongs to layout stamp $listed_stamp; Kitbase has $stamp. Its symbols are no longer"
    echo "checked until the list is written afresh with the stamp."
    failed=1 stale=1
    continue
  fi
  unlisted="$(printf '%s\n' "$symbols" | LC_ALL=C comm -23 - <(listed "$list"))"
  missing="$(listed "$list" | LC_ALL=C comm -23 - <(printf '%s\n' "$symbols"))"
  if [ -n "$missing" ]; then
    echo "$library no longer exports these symbols of $list, while the layout stamp is still $stamp:"
    printf '%s\n' "$missing" | name_each
    echo "A plug-in built against it that calls one of them no longer opens: give the function back"
    echo "(a thin forward to what replaced it), or change the layout stamp."
    failed=1
  fi
  if [ "$mode" = append ]; then
    {
      grep -e '^#' -e '^stamp ' "$list"
      { listed "$list"; printf '%s\n' "$symbols"; } | LC_ALL=C sort -u
    } >"$list.new"
    mv "$list.new" "$list"
    if [ -n "$unlisted" ]; then
      echo "$(printf '%s\n' "$unlisted" | wc -l) symbols of $library appended to $list (stamp $stamp):"
      printf '%s\n' "$unlisted" | name_each
    else
      echo "$list lacks no symbol of $library (stamp $stamp)"
    fi
    continue
  fi
  if [ -n "$unlisted" ]; then
    echo "$library exports these symbols that $list lacks:"
    printf '%s\n' "$unlisted" | name_each
    echo "A plug-in built against it may call them, and their removal would pass unseen under the same"
    echo "layout stamp."
    failed=1 new=1
  fi
  [ -n "$missing$unlisted" ] ||
    echo "Every one of the $(listed "$list" | wc -l) symbols of $list is exported, and it lists every symbol of $library (stamp $stamp)"
done
if [ $new = 1 ]; then
  echo "Append the new symbols to their lists (the stamp stays; docs/kitbase-symbols.md), and commit them"
  echo "with the change:"
  echo "  cmake --build <build folder> --target kitbase_symbols_append"
  echo "which runs: $append_command"
fi
if [ $stale = 1 ]; then
  echo "Write the lists afresh for stamp $stamp (docs/kitbase-symbols.md), and commit them with the change:"
  echo "  cmake --build <build folder> --target kitbase_symbols"
  echo "which runs: $write_command"
fi
[ $failed = 0 ]
