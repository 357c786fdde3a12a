#!/usr/bin/env bash
# The program against a bare Qt window of the same size, on a fresh Xvfb
# with openbox, as the README's start-up row is measured; then, to tell the
# dialog font's share, the bare window with one caption in that font against
# the bare one, and the program against that:
#   bench/start_up_pair.sh build [pairs]
set -euo pipefail
build=${1:?usage: $0 <build folder> [pairs]}
pairs=${2:-60}
xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
  openbox & sleep 1
  "$1/bench/start_up_pair" "$2" "$1/app/tilgomat" "$1/bench/bare_window"
  "$1/bench/start_up_pair" "$2" "$1/bench/bare_window_with_caption" "$1/bench/bare_window"
  "$1/bench/start_up_pair" "$2" "$1/app/tilgomat" "$1/bench/bare_window_with_caption"
  kill %1' _ "$build" "$pairs"
