#!/usr/bin/env bash
# Kitbase's exported functions and data, kept in a list with the layout
# stamp they belong to (kitbase/exported-symbols.txt). A plug-in built
# against Kitbase calls them by name; while the stamp stays the same it is
# loaded, so a symbol of the list that goes away makes it fail to open.
#
#     kitbase-symbols.sh check <libKitbase.so> <stamp program> <list>
#     kitbase-symbols.sh write <libKitbase.so> <stamp program> <list>
#
# check: fails naming every symbol of the list that the library no longer
# exports while its stamp is the listed one; symbols the list lacks are
# fine. With another stamp, plug-ins of the listed one are skipped anyway:
# the check stands aside (exit 77) until the list is written afresh.
# write: writes the list from the library and its stamp.
#
# Only strong symbols count: inline functions, template instances, vtables
# and type data (weak in the library) are compiled into each plug-in that
# uses them, which needs no copy of Kitbase's.
set -euo pipefail
if [ $# != 4 ] || { [ "$1" != check ] && [ "$1" != write ]; }; then
  echo "usage: $0 check|write <libKitbase.so> <stamp program> <list>" >&2
  exit 2
fi
mode="$1" library="$2" stamp_program="$3" list="$4"

exported() {
  nm -D --defined-only "$library" | awk 'NF == 3 && $2 ~ /^[TDBRGSi]$/ { print $3 }' | LC_ALL=C sort -u
}

stamp="$("$stamp_program")"
symbols="$(exported)"
if [ -z "$symbols" ]; then
  echo "$library exports no symbols" >&2
  exit 1
fi

if [ "$mode" = write ]; then
  {
    echo "# Kitbase's exported (defined, global, strong) symbols for the layout"
    echo "# stamp below. Written by scripts/kitbase-symbols.sh write; see"
    echo "# docs/kitbase-symbols.md."
    echo "stamp $stamp"
    printf '%s\n' "$symbols"
  } >"$list"
  echo "$(printf '%s\n' "$symbols" | wc -l) symbols of stamp $stamp written to $list"
  exit 0
fi

listed_stamp="$(awk '$1 == "stamp" { print $2; exit }' "$list")"
if [ -z "$listed_stamp" ]; then
  echo "$list names no stamp" >&2
  exit 1
fi
if [ "$listed_stamp" != "$stamp" ]; then
  echo "$list belongs to layout stamp $listed_stamp; Kitbase has $stamp, and plug-ins of the"
  echo "listed one are skipped. Write the list afresh (docs/kitbase-symbols.md)."
  exit 77
fi
missing="$(grep -v -e '^#' -e '^stamp ' -e '^$' "$list" | LC_ALL=C sort -u | LC_ALL=C comm -23 - <(printf '%s\n' "$symbols"))"
if [ -n "$missing" ]; then
  echo "Kitbase no longer exports these symbols of $list, while its layout stamp is still $stamp:"
  printf '%s\n' "$missing" | while read -r symbol; do
    echo "  $symbol ($(c++filt "$symbol"))"
  done
  echo "A plug-in built against it that calls one of them no longer opens: give the function back"
  echo "(a thin forward to what replaced it), or change the layout stamp."
  exit 1
fi
echo "Every one of the $(grep -c -v -e '^#' -e '^stamp ' -e '^$' "$list") symbols of $list is exported (stamp $stamp)"
