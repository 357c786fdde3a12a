#!/bin/bash
# One benchmark of this checkout and of an earlier commit, run in turns, so
# that both meet the same load on a shared machine. The earlier commit is
# built as it was, benchmark included, under build/side-by-side/<commit>
# (once; with ccache mostly from the cache). This checkout's benchmark is
# expected in build/bench.
#
#   bench/side_by_side.sh <earlier commit> <benchmark> [pairs, default 5] [repetitions, default 1]
#
# e.g. BM_ExportPdf_LongestPlan once per run, or
# BM_PlanToFirstPaint_LongestPlan with 15 repetitions, whose median is the
# run's figure. Prints each run, the medians of wall-clock and CPU time in
# milliseconds, and their ratios.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: $0 <earlier commit> <benchmark> [pairs] [repetitions]"
earlier=$(git -C "$root" rev-parse --short "${1:?$usage}")
benchmark=${2:?$usage}
pairs=${3:-5}
repetitions=${4:-1}
now_bench="$root/build/bench/tilgomat_bench"
source="$root/build/side-by-side/$earlier"
earlier_bench="$source/build/bench/tilgomat_bench"

[ -x "$now_bench" ] || { echo "build this checkout's tilgomat_bench first" >&2; exit 1; }
if [ ! -x "$earlier_bench" ]; then
    rm -rf "$source"
    mkdir -p "$source"
    git -C "$root" archive "$earlier" | tar -x -C "$source"
    cmake -S "$source" -B "$source/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
    cmake --build "$source/build" --target tilgomat_bench
fi

# One run: "real_ms cpu_ms", from the benchmark's CSV line, or from its
# median line when it repeats.
run_once() {
    QT_QPA_PLATFORM=offscreen "$1" "--benchmark_filter=^$benchmark(/|\$)" \
        --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only="$((repetitions > 1))" \
        --benchmark_format=csv 2> /dev/null |
        awk -F, -v name="$benchmark" -v repeated="$((repetitions > 1))" '
            index($1, name) && (!repeated || $1 ~ /_median"?$/) { printf "%.2f %.2f\n", $3, $4; exit }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load before: $(uptime)"
earlier_runs=() now_runs=()
for ((pair = 1; pair <= pairs; ++pair)); do
    # Who goes first alternates, so neither always meets a warmer machine.
    if ((pair % 2)); then order="earlier now"; else order="now earlier"; fi
    for who in $order; do
        if [ "$who" = earlier ]; then
            result=$(run_once "$earlier_bench")
            earlier_runs+=("$result")
        else
            result=$(run_once "$now_bench")
            now_runs+=("$result")
        fi
        echo "pair $pair, $who: $result (ms wall, ms CPU)"
    done
done
echo "load after: $(uptime)"

# field N runs…: the median of the runs' Nth figure.
field() {
    local number=$1
    shift
    for run in "$@"; do echo "$run"; done | awk -v f="$number" '{ print $f }' | median
}
earlier_real=$(field 1 "${earlier_runs[@]}")
earlier_cpu=$(field 2 "${earlier_runs[@]}")
now_real=$(field 1 "${now_runs[@]}")
now_cpu=$(field 2 "${now_runs[@]}")
echo "median $earlier: $earlier_real ms wall, $earlier_cpu ms CPU"
echo "median now: $now_real ms wall, $now_cpu ms CPU"
awk -v name="$earlier" -v a="$earlier_real" -v b="$now_real" -v c="$earlier_cpu" -v d="$now_cpu" \
    'BEGIN { printf "ratio %s/now: %.2fx wall, %.2fx CPU\n", name, a / b, c / d }'
