#!/usr/bin/env bash
# The installed program, started from an install tree under Xvfb with a
# window manager, shows its about text from share/tilgomat/. The box cannot be
# read as text from outside, so its height tells the two texts apart: the
# about text has some thirty lines, the error text three. The same tree
# without share/tilgomat/Readme.txt gives the error box to compare with, and
# the program is started from a directory whose own short Readme.txt must not
# be taken.
#   about_box_of_installed_program.sh <prefix of an install tree>
set -u
prefix=$1

if [ -z "${TILGOMAT_UNDER_XVFB:-}" ]; then
  exec env -u QT_QPA_PLATFORM TILGOMAT_UNDER_XVFB=1 \
    xvfb-run -a -s '-screen 0 1024x768x24' bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/start"
printf 'kurz' >"$work/start/Readme.txt"
mkdir -p "$work/without-readme/bin"
cp "$prefix/bin/tilgomat" "$work/without-readme/bin/"

openbox >/dev/null 2>&1 &

# Starts <prefix>/bin/tilgomat, clicks "Über" and prints the about box's height.
about_box_height() {
  local program=$1/bin/tilgomat pid window box height
  (cd "$work/start" && exec "$program") &
  pid=$!
  window=$(timeout 30 xdotool search --sync --name 'Tilgomat - Annuit') \
    || { echo "no main window from $program" >&2; kill "$pid"; return 1; }
  timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1
  sleep 0.5
  xdotool mousemove --window "$window" 400 30 click 1
  box=$(timeout 10 xdotool search --sync --name '^Über Tilgomat$') \
    || { echo "no about box from $program" >&2; kill "$pid"; return 1; }
  height=$(xdotool getwindowgeometry --shell "$box" | sed -n 's/^HEIGHT=//p')
  timeout 10 xdotool windowactivate --sync "$box" >/dev/null 2>&1
  xdotool key Return
  timeout 10 bash -c 'while xdotool search --name "^Über Tilgomat$" >/dev/null; do sleep 0.2; done'
  timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1
  xdotool key alt+F4
  timeout 30 tail --pid="$pid" -f /dev/null || { kill "$pid"; return 1; }
  wait "$pid" || { echo "$program ended with exit code $?" >&2; return 1; }
  echo "$height"
}

about_height=$(about_box_height "$prefix") || exit 1
error_height=$(about_box_height "$work/without-readme") || exit 1
echo "about box height: installed text $about_height px, error text $error_height px"
# Twenty lines more than the error text, at well over 10 px a line.
if [ "$about_height" -lt $((error_height + 200)) ]; then
  echo "FAIL: the installed program did not show the about text from share/tilgomat/"
  exit 1
fi
echo "about box of the installed program: 1 passed, 0 failed"
