#!/usr/bin/env bash
# Every configure preset of CMakePresets.json configures a fresh copy of the
# source tree, as on a clean checkout: no build folder from before helps.
#   presets_configure.sh <source dir>
set -u
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/source"
tar -C "$source_dir" --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . \
  | tar -C "$work/source" -xf -
cd "$work/source"

presets=$(cmake --list-presets=configure | sed -n 's/^ *"\([^"]*\)".*/\1/p')
[ -n "$presets" ] || { echo "FAIL: no configure presets listed"; exit 1; }
failures=0 passed=0
for preset in $presets; do
  if cmake --preset "$preset" >"$work/$preset.log" 2>&1; then
    passed=$((passed + 1))
  else
    echo "FAIL: cmake --preset $preset"
    cat "$work/$preset.log"
    failures=$((failures + 1))
  fi
done
echo "presets configured: $passed passed, $failures failed ($(echo $presets))"
[ "$failures" -eq 0 ]
