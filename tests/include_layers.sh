#!/usr/bin/env bash
# Includes run only down the layers, each library building on the ones
# before it:
#   loan < widgets < accessibility < plantable < planexport < app
# A folder may include from its own layer and the layers below; the tests
# of a folder (tests/<folder>/) likewise, plus the tests' shared helpers in
# tests/support/, which themselves include from the core only. Any other quoted include with a folder fails, naming the
# file, the line and the include.
#   include_layers.sh <source dir>
set -u
source_dir=$1
layers=(loan widgets accessibility plantable planexport app)
failures=0

# The folders a file in layer number $1 may include from.
allowed_below() {
    local index=$1
    printf '%s\n' "${layers[@]:0:index+1}"
}

check_folder() {
    local folder=$1 allowed=$2
    [ -d "$source_dir/$folder" ] || return
    while IFS=: read -r file line include; do
        local target=${include#*\"}
        target=${target%%/*}
        if ! grep -qxF "$target" <<<"$allowed"; then
            echo "FAIL: ${file#"$source_dir"/}:$line includes from $target/, which $folder/ may not: $include"
            failures=$((failures + 1))
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' \
                 --include='*.h' --include='*.cpp' "$source_dir/$folder")
}

for index in "${!layers[@]}"; do
    layer=${layers[index]}
    below=$(allowed_below "$index")
    # The program's icon is data, not a library: only the program reads it.
    extra=
    [ "$layer" = app ] && extra=resources
    check_folder "$layer" "$below${extra:+$'\n'$extra}"
    check_folder "tests/$layer" "$below"$'\n'support
done
# The shared helpers serve the tests of every layer, so they build on the
# core alone.
check_folder tests/support loan

# A folder's internal header, <Name>_p.h as in Qt, is for the folder's own
# files: its users include the public ones.
while IFS=: read -r file line include; do
    inside=${file#"$source_dir"/}
    target=${include#*\"}
    target=${target%%/*}
    if [ "${inside%%/*}" != "$target" ]; then
        echo "FAIL: $inside:$line includes a header internal to $target/: $include"
        failures=$((failures + 1))
    fi
done < <(for folder in "${layers[@]}" tests; do
             [ -d "$source_dir/$folder" ] && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+_p\.h"' \
                 --include='*.h' --include='*.cpp' "$source_dir/$folder"
         done)

echo "include layers: $failures includes running up"
[ "$failures" -eq 0 ]
