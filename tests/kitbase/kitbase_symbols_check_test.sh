#!/usr/bin/env bash
# The check of Kitbase's exported symbols against lists made from the real
# library: one case each of what it must refuse and what it must let pass.
#
#     kitbase_symbols_check_test.sh <kitbase-symbols.sh> <libKitbase.so> <stamp program>
set -uo pipefail
script="$1" library="$2" stamp_program="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

written="$work/written.txt"
if ! "$script" write "$library" "$stamp_program" "$written" >/dev/null; then
  echo "FAIL the list could not be written"
  exit 1
fi
stamp="$("$stamp_program")"
gone=_ZNK7kitbase13ItemFrameBase15FunctionGoneNowEPKc
header() { grep -e '^#' -e '^stamp ' "$written"; }
body() { grep -v -e '^#' -e '^stamp ' "$written"; }

# Each case makes a list from the written one (standard input to the list).
same() { cat; }
gone_same_stamp() { cat; echo "$gone"; }
gone_other_stamp() { gone_same_stamp | sed 's/^stamp .*/stamp 0x0000000000000001/'; }
half_the_symbols() { header; body | sed -n '1~2p'; }
no_stamp() { grep -v '^stamp '; }

# case name | its list | expected exit | part of the output
cases=(
  "the list as written|same|0|is exported"
  "a symbol gone, same stamp|gone_same_stamp|1|$gone (kitbase::ItemFrameBase::FunctionGoneNow(char const*) const)"
  "a symbol gone, another stamp|gone_other_stamp|77|Write the list afresh"
  "symbols the list lacks|half_the_symbols|0|is exported"
  "a list without a stamp|no_stamp|1|names no stamp"
)

for c in "${cases[@]}"; do
  IFS='|' read -r name make expect_rc expect_text <<<"$c"
  list="$work/list.txt"
  "$make" <"$written" >"$list"
  out="$("$script" check "$library" "$stamp_program" "$list" 2>&1)"
  rc=$?
  if [ "$rc" != "$expect_rc" ]; then
    fail "$name: exit $rc, expected $expect_rc: $out"
  elif [[ "$out" != *"$expect_text"* ]]; then
    fail "$name: expected \"$expect_text\" in: $out"
  fi
done

# The list is sorted and names the stamp of the library it was written from.
[ "$(awk '$1 == "stamp" { print $2 }' "$written")" = "$stamp" ] || fail "written list: stamp is not $stamp"
body | LC_ALL=C sort -c -u || fail "written list: not sorted"

if [ $failed != 0 ]; then exit 1; fi
echo "all ${#cases[@]} cases as expected"
