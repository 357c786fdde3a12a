#!/usr/bin/env bash
# Fuzzes the computation path for the given number of seconds (default 60).
#   scripts/fuzz.sh [seconds] [fuzzer binary]
# New inputs go to a scratch corpus; the shipped seeds are only read.
set -euo pipefail
seconds=${1:-60}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fuzzer=${2:-$source_dir/build-fuzz/fuzz/tilgomat_fuzz}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  "$work" "$source_dir/fuzz/corpus"
