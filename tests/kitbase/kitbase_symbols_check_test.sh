#!/usr/bin/env bash
# The check of the symbols of the libraries plug-ins link against, on a
# start-up folder of real plug-ins and libraries and lists written from
# them: one case each of what it must refuse and what it must let pass; and
# the appending of the symbols a list lacks.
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
# A symbol each library exports, the first of its written list, and one
# further on.
symbols_of() { grep -v -e '^#' -e '^stamp ' "$written/$1.txt"; }
kitbase_new="$(symbols_of kitbase | sed -n 2p)" platform_new="$(symbols_of platform | tail -n 1)"
unlist() { grep -vx -e "$2" "$written/$1.txt" >"$work/lists/$1.txt"; }
kitbase_symbol_not_listed() { unlist kitbase "$kitbase_new"; }
platform_symbol_not_listed() { unlist platform "$platform_new"; }
one_gone_one_not_listed() { kitbase_symbol_not_listed; kitbase_symbol_gone; }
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
  "a Kitbase symbol exported but not listed|kitbase_symbol_not_listed|1|libKitbase.so exports these symbols that $work/lists/kitbase.txt lacks:
  $kitbase_new ($(c++filt "$kitbase_new"))"
  "a platform symbol exported but not listed|platform_symbol_not_listed|1|  $platform_new ($(c++filt "$platform_new"))
A plug-in built against it may call them"
  "symbols a list lacks|half_the_symbols|1|cmake --build <build folder> --target kitbase_symbols_append"
  "a symbol gone and one not listed|one_gone_one_not_listed|1|  $gone (kitbase::ItemFrameBase::FunctionGoneNow(char const*) const)
A plug-in built against it that calls one of them no longer opens: give the function back
(a thin forward to what replaced it), or change the layout stamp.
libKitbase.so exports these symbols that $work/lists/kitbase.txt lacks:
  $kitbase_new"
  "a new library of a plug-in|new_library|1|libItemHelper.so, which plug-ins link against (HelpedItem.so among them), has no list"
  "a new library of a plug-in, its list written|new_library_written|0|symbols of $work/lists/helper.txt is exported"
  "a plug-in of any name|plugin_of_any_name|1|(helped-item among them), has no list"
  "a list gone|list_gone|1|$afresh"
  "a library the build does not list|library_not_of_the_build|1|libplatform.so, which plug-ins link against (BasicInit.so among them), is no library of the build"
  "a folder without plug-ins|no_plugin|1|holds no plug-in"
)

for c in "${cases[@]}"; do
  # A case may expect lines of the output in a row.
  IFS='|' read -r -d '' name change expect_rc expect_text <<<"$c"
  expect_text="${expect_text%$'\n'}"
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
# Appending puts back into a list every symbol its library exports that it
# lacks, in its place, and keeps its stamp and the symbols it has, also one
# its library no longer exports, which it names; the check then passes again.
reset
one_gone_one_not_listed
out="$("$script" append "$folder" "$stamp_program" "$lists" 2>&1)"
rc=$?
[ "$rc" = 1 ] || fail "appending beside a symbol gone: exit $rc, expected 1: $out"
[[ "$out" == *"1 symbols of libKitbase.so appended to $work/lists/kitbase.txt (stamp $stamp):
  $kitbase_new"* ]] || fail "appending names no symbol it appended: $out"
[[ "$out" == *"no longer exports these symbols of $work/lists/kitbase.txt"*"  $gone ("* ]] ||
  fail "appending does not name the symbol gone: $out"
diff <(grep -vx -e "$gone" "$work/lists/kitbase.txt") "$written/kitbase.txt" >/dev/null ||
  fail "appending changed more of Kitbase's list than the symbol it lacked"
grep -qx -e "$gone" "$work/lists/kitbase.txt" || fail "appending dropped a symbol its library no longer exports"
reset
half_the_symbols
platform_symbol_not_listed
out="$("$script" append "$folder" "$stamp_program" "$lists" 2>&1)" || fail "appending failed: $out"
for list in kitbase platform; do
  cmp -s "$work/lists/$list.txt" "$written/$list.txt" || fail "$list list appended to is not the list as written"
done
out="$("$script" check "$folder" "$stamp_program" "$lists" 2>&1)" || fail "the check fails after appending: $out"
# A list of another stamp is never appended to: it is written afresh.
reset
other_stamp
cp "$work/lists/platform.txt" "$work/platform-before.txt"
out="$("$script" append "$folder" "$stamp_program" "$lists" 2>&1)"
rc=$?
[ "$rc" = 1 ] && [[ "$out" == *"$script write $folder $stamp_program $lists"* ]] ||
  fail "appending to a list of another stamp: exit $rc, expected 1 and the command that writes the lists: $out"
cmp -s "$work/lists/platform.txt" "$work/platform-before.txt" || fail "a list of another stamp was appended to"
# A check that fails on a symbol not listed names the one command that
# appends it.
reset
kitbase_symbol_not_listed
out="$("$script" check "$folder" "$stamp_program" "$lists" 2>&1)"
[[ "$out" == *"which runs: $script append $folder $stamp_program $lists"* ]] ||
  fail "the check failed on a symbol not listed names no command: $out"
# A check that fails names the one command that writes the lists.
reset
other_stamp
out="$("$script" check "$folder" "$stamp_program" "$lists" 2>&1)"
[[ "$out" == *"$script write $folder $stamp_program $lists"* ]] || fail "the failed check names no command: $out"

if [ $failed != 0 ]; then exit 1; fi
echo "all ${#cases[@]} cases as expected"
