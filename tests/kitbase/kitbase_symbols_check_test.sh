#!/usr/bin/env bash
# The check of the symbols of the libraries plug-ins link against, on a
# start-up folder of real plug-ins and libraries and lists written from
# them: one case each of what it must refuse and what it must let pass.
#
#     kitbase_symbols_check_test.sh <kitbase-symbols.sh> <start-up folder> <stamp program> <library lists>
#                                   <plug-in with a library of its own> <that library>
set -uo pipefail
script="$1" built="$2" stamp_program="$3" helped_item="$5" item_helper="$6"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

folder="$work/startup" lists="$work/lists.txt" written="$work/written"
stamp="$("$stamp_program")"
gone=_ZNK7kitbase13ItemFrameBase15FunctionGoneNowEPKc

# The folder of one plug-in and the two libraries every plug-in links
# against, and the table of the libraries' lists.
make_folder() {
  rm -rf "$folder" "$work/lists"
  mkdir -p "$folder" "$work/lists"
  for file in BasicInit.so libKitbase.so libplatform.so; do ln -s "$built/$file" "$folder/$file"; done
  printf '%s\n' "libKitbase.so $work/lists/kitbase.txt" "libplatform.so $work/lists/platform.txt" \
    "libItemHelper.so $work/lists/helper.txt" >"$lists"
}
# The same, each library with its list as written from it.
reset() {
  make_folder
  cp "$written"/*.txt "$work/lists/"
}
make_folder
if ! out="$("$script" write "$folder" "$stamp_program" "$lists" 2>&1)"; then
  echo "FAIL the lists could not be written: $out"
  exit 1
fi
mkdir -p "$written"
cp "$work/lists"/*.txt "$written/"
for list in kitbase platform; do
  [ "$(awk '$1 == "stamp" { print $2 }' "$written/$list.txt")" = "$stamp" ] || fail "written $list list: stamp is not $stamp"
  grep -v -e '^#' -e '^stamp ' "$written/$list.txt" | LC_ALL=C sort -c -u || fail "written $list list: not sorted"
done
[ ! -e "$written/helper.txt" ] || fail "a list was written for a library no plug-in of the folder links against"

# Each case changes the folder, the lists or the table of lists.
as_written() { :; }
kitbase_symbol_gone() { echo "$gone" >>"$work/lists/kitbase.txt"; }
platform_symbol_gone() { echo _ZN8platform13GoneFromHereEv >>"$work/lists/platform.txt"; }
other_stamp() { sed -i 's/^stamp .*/stamp 0x0000000000000001/' "$work/lists/platform.txt"; }
other_stamp_symbol_gone() { kitbase_symbol_gone; sed -i 's/^stamp .*/stamp 0x0000000000000001/' "$work/lists/kitbase.txt"; }
no_stamp() { sed -i '/^stamp /d' "$work/lists/kitbase.txt"; }
half_the_symbols() {
  { grep -e '^#' -e '^stamp ' "$written/kitbase.txt"; grep -v -e '^#' -e '^stamp ' "$written/kitbase.txt" | sed -n '1~2p'; } \
    >"$work/lists/kitbase.txt"
}
new_library() { ln -s "$helped_item" "$folder/HelpedItem.so"; ln -s "$item_helper" "$folder/libItemHelper.so"; }
new_library_written() { new_library; "$script" write "$folder" "$stamp_program" "$lists" >/dev/null; }
plugin_of_any_name() { ln -s "$helped_item" "$folder/helped-item"; ln -s "$item_helper" "$folder/libItemHelper.so"; }
library_not_of_the_build() { sed -i '/^libplatform.so /d' "$lists"; }
list_gone() { rm "$work/lists/platform.txt"; }
no_plugin() { rm "$folder/BasicInit.so"; }

afresh="Write the lists afresh for stamp $stamp"
# case name | what it changes | expected exit | part of the output
cases=(
  "the lists as written|as_written|0|symbols of $work/lists/platform.txt is exported"
  "a Kitbase symbol gone, same stamp|kitbase_symbol_gone|1|$gone (kitbase::ItemFrameBase::FunctionGoneNow(char const*) const)"
  "a platform symbol gone, same stamp|platform_symbol_gone|1|libplatform.so no longer exports these symbols"
  "a list of another stamp|other_stamp|1|$afresh"
  "a symbol gone from a list of another stamp|other_stamp_symbol_gone|1|belongs to layout stamp 0x0000000000000001"
  "a list without a stamp|no_stamp|1|names no stamp"
  "symbols a list lacks|half_the_symbols|0|symbols of $work/lists/kitbase.txt is exported"
  "a new library of a plug-in|new_library|1|libItemHelper.so, which plug-ins link against (HelpedItem.so among them), has no list"
  "a new library of a plug-in, its list written|new_library_written|0|symbols of $work/lists/helper.txt is exported"
  "a plug-in of any name|plugin_of_any_name|1|(helped-item among them), has no list"
  "a list gone|list_gone|1|$afresh"
  "a library the build does not list|library_not_of_the_build|1|libplatform.so, which plug-ins link against (BasicInit.so among them), is no library of the build"
  "a folder without plug-ins|no_plugin|1|holds no plug-in"
)

for c in "${cases[@]}"; do
  IFS='|' read -r name change expect_rc expect_text <<<"$c"
  reset
  "$change"
  out="$("$script" check "$folder" "$stamp_program" "$lists" 2>&1)"
  rc=$?
  if [ "$rc" != "$expect_rc" ]; then
    fail "$name: exit $rc, expected $expect_rc: $out"
  elif [[ "$out" != *"$expect_text"* ]]; then
    fail "$name: expected \"$expect_text\" in: $out"
  fi
done

# The library of its own gains a list of its own, with the stamp, naming its
# function; the others stay as they were.
reset
new_library_written
[ "$(awk '$1 == "stamp" { print $2 }' "$work/lists/helper.txt")" = "$stamp" ] || fail "the new library's list: stamp is not $stamp"
grep -qx ItemHelperAnswer "$work/lists/helper.txt" || fail "the new library's list lacks its function"
cmp -s "$work/lists/kitbase.txt" "$written/kitbase.txt" || fail "writing the lists again changed Kitbase's"
# A check that fails names the one command that writes the lists.
reset
other_stamp
out="$("$script" check "$folder" "$stamp_program" "$lists" 2>&1)"
[[ "$out" == *"$script write $folder $stamp_program $lists"* ]] || fail "the failed check names no command: $out"

if [ $failed != 0 ]; then exit 1; fi
echo "all ${#cases[@]} cases as expected"
