#!/usr/bin/env bash
# An install tree holds exactly the expected files, with the right modes, the
# about text as shipped, and icons of the sizes their folders name.
#   installed_files.sh <prefix of an install tree> <expected list> <source dir>
set -u
prefix=$1 expected=$2 source_dir=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! diff -u "$expected" <(cd "$prefix" && find . ! -type d -printf '%P\n' | LC_ALL=C sort); then
  fail "the installed files differ from $expected (- expected, + installed)"
fi
empty=$(find "$prefix" -mindepth 1 -type d -empty)
[ -z "$empty" ] || fail "empty folders installed: $empty"

while read -r file; do
  [ -f "$prefix/$file" ] || continue
  mode=$(stat -c %a "$prefix/$file")
  wanted=644
  [ "$file" = bin/tilgomat ] && wanted=755
  [ "$mode" = "$wanted" ] || fail "$file has mode $mode, not $wanted"
done <"$expected"

cmp -s "$source_dir/resources/Readme.txt" "$prefix/share/tilgomat/Readme.txt" \
  || fail "share/tilgomat/Readme.txt is not the shipped about text"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for png in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "${width}x${height}" = "$size" ] || fail "${png#"$prefix"/} is ${width}x${height}"
done

if [ "$failures" -eq 0 ]; then echo "installed files: 1 passed, 0 failed"; exit 0; fi
exit 1
