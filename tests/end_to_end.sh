#!/usr/bin/env bash
# The real binary on the real X11 platform: started under Xvfb with a small
# window manager, closed with Alt+F4 as a user would, it must end with exit
# code 0. Started with no display at all, it must say so in one line and
# exit non-zero instead of aborting.
set -u
program=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$program" 2>&1 >/dev/null)
status=$?
if [ "$status" -eq 0 ] || [ "$status" -ge 124 ]; then
  fail "without a display the exit code was $status"
fi
if [ "$(printf '%s\n' "$message" | wc -l)" -ne 1 ] || ! grep -q 'no display' <<<"$message"; then
  fail "without a display stderr was: $message"
fi

session() {
  openbox >/dev/null 2>&1 &
  "$program" &
  local pid=$!
  local window
  window=$(timeout 30 xdotool search --sync --name 'Tilgomat - Annuit') || { kill "$pid"; return 90; }
  timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1
  sleep 0.5
  xdotool key alt+F4
  timeout 30 tail --pid="$pid" -f /dev/null || { kill "$pid"; return 91; }
  wait "$pid"
}
# xvfb-run's /bin/sh drops exported functions, so the session is handed over as text.
env -u QT_QPA_PLATFORM xvfb-run -a -s '-screen 0 1024x768x24' \
  bash -c "$(declare -f session); program=$(printf '%q' "$program"); session"
status=$?
[ "$status" -eq 0 ] || fail "closing with Alt+F4 gave exit code $status"

if [ "$failures" -eq 0 ]; then echo "end-to-end: 2 passed, 0 failed"; exit 0; fi
exit 1
