#!/usr/bin/env bash
# The real binary on a real X server (Xvfb) with a real window manager
# (openbox), driven with xdotool as a user would drive it: what only a
# desktop shows, such as frames, placement, modality, the title-bar close
# button and real key presses. Screenshots are read back with screen_probe.
# The last checks listen to what the screen reader Orca says.
#
#   end_to_end.sh PROGRAM SCREEN_PROBE
#
# Every check starts a fresh instance of the program on one shared server.
# The last line of output is "end-to-end: N passed, M failed"; the exit code
# is non-zero when any check failed. Screenshots of a failed run are kept and
# their folder is named. TILGOMAT_E2E_ONLY, a regular expression, runs only
# the checks whose names match it.
set -u
program=$1
probe=$2

# --- outside the X server: start one and run this script again on it -------
if [ "${3:-}" != --on-display ]; then
  log=$(mktemp)
  env -u QT_QPA_PLATFORM timeout -k 5 210 xvfb-run -a -s '-screen 0 1024x768x24' \
    bash "$0" "$program" "$probe" --on-display | tee "$log"
  status=${PIPESTATUS[0]}
  if ! grep -q '^end-to-end: ' "$log"; then
    # The session died or hung; count what it got through and fail.
    echo "FAIL: the X server session ended with status $status before the table was done"
    echo "end-to-end: $(grep -c '^PASS' "$log") passed, $(($(grep -c '^FAIL' "$log") + 1)) failed"
    status=1
  fi
  rm -f "$log"
  exit "$status"
fi

# --- on the X server --------------------------------------------------------
shots=$(mktemp -d "${TMPDIR:-/tmp}/tilgomat-e2e.XXXXXX")
export XDG_RUNTIME_DIR=$shots/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pid=
wm=

stop_program() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
  fi
}
clean_up() {
  stop_program
  stop_screen_reader
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
}
trap clean_up EXIT

# waits up to $1 seconds for the command after it to succeed, polling fast
wait_until() {
  local tries=$(($1 * 20))
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
openbox >/dev/null 2>&1 &
wm=$!
if ! wait_until 20 wm_running; then
  echo "FAIL: openbox did not start"
  echo "end-to-end: 0 passed, 1 failed"
  exit 1
fi

now_ms() { local microseconds=${EPOCHREALTIME//[!0-9]/}; echo $((10#$microseconds / 1000)); }

# the program's window whose title matches $1 (mapped or not), if it has one
find_window() { xdotool search --all --pid "$pid" --name "$1" 2>/dev/null | head -n1; }
# the same, but only once it is on screen
find_shown_window() { xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n1; }
window_shown() { [ -n "$(find_shown_window "$1")" ]; }

main_title='^Tilgomat - Annuitätendarlehn Kalkulator$'
plan_title='^Tilgungsplan$'

# "X Y WIDTH HEIGHT" of a window's client area in screen coordinates; of the
# whole screen for "-root"
client_geometry() {
  { [ "$1" = -root ] && xwininfo -root || xwininfo -id "$1"; } 2>/dev/null | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
    END {print x, y, w, h}'
}
# "LEFT RIGHT TOP BOTTOM" of the frame the window manager put around it
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,; }

# a screenshot of the whole screen, named $1 in the screenshot folder
grab() { "$probe" grab "$shots/$1.png"; }
# the rectangle X Y W H of screenshot $1 into picture $6
crop() { "$probe" crop "$shots/$1.png" "$2" "$3" "$4" "$5" "$shots/$6.png"; }
# how many pixels of pictures $1 and $2 differ
differing() { "$probe" diff "$shots/$1.png" "$shots/$2.png"; }

# Hover effects and tooltips must not change what a screenshot shows.
park_pointer() { xdotool mousemove 0 0; }

start_program() {
  park_pointer
  "$program" "$@" >>"$shots/program.log" 2>&1 &
  pid=$!
  wait_until 20 window_shown "$main_title" || { seen="the main window did not appear"; return 1; }
  main_window=$(find_shown_window "$main_title")
  sleep 0.3
}

# clicks "Tilgungsplan" and waits for the plan window
open_plan() {
  xdotool mousemove --window "$main_window" 400 60 click 1
  wait_until 10 window_shown "$plan_title" || { seen="the plan window did not open"; return 1; }
  plan_window=$(find_shown_window "$plan_title")
  sleep 0.3
}

# moves the plan window right beside the main window, its title bar on screen,
# so nothing of the main window is covered
move_plan_aside() {
  local x y width height
  read -r x y width height <<<"$(client_geometry "$main_window")"
  local plan_x=$((x + width + 10))
  xdotool windowmove "$plan_window" "$plan_x" 40
  # The window manager may put the frame or the client at that point.
  wait_until 5 eval '[ "$(client_geometry "$plan_window" | cut -d" " -f1)" -ge "$plan_x" ]' \
    || { seen="the plan window could not be moved aside"; return 1; }
  sleep 0.3
}

# the window manager's frame around window $1
frame_of() { xwininfo -id "$1" -tree | sed -n 's/^ *Parent window id: \([0-9a-fx]*\).*/\1/p'; }
# the window manager's window under the pointer
window_under_pointer() { xdotool getmouselocation | sed -n 's/.*window:\([0-9]*\).*/\1/p'; }

# --- the checks: each leaves what it saw in $seen when it fails --------------

check_no_display() {
  local message status
  message=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$program" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -eq 0 ] || [ "$status" -ge 124 ]; then
    seen="exit code $status"
    return 1
  fi
  if [ "$(printf '%s\n' "$message" | wc -l)" -ne 1 ] || ! grep -q 'no display' <<<"$message"; then
    seen="stderr was: $message"
    return 1
  fi
}

check_alt_f4_ends_program() {
  start_program || return 1
  timeout 10 xdotool windowactivate --sync "$main_window" >/dev/null 2>&1
  xdotool key alt+F4
  wait_until 20 eval '! kill -0 "$pid" 2>/dev/null' || { seen="the program still runs 20 s later"; return 1; }
  wait "$pid"
  local status=$?
  pid=
  [ "$status" -eq 0 ] || { seen="exit code $status"; return 1; }
}

# The main window's close button does nothing while the plan is open; only
# the plan window's own close ends the plan, and then the main window works.
check_main_close_button_during_plan() {
  start_program || return 1
  open_plan || return 1
  move_plan_aside || return 1
  local x y width height left right top bottom
  read -r x y width height <<<"$(client_geometry "$main_window")"
  read -r left right top bottom <<<"$(frame_extents "$main_window")"
  # openbox puts the close button at the right end of the title bar, its
  # centre 11 pixels in from the frame's right edge and 10 down from its top.
  xdotool mousemove $((x + width + right - 1 - 11)) $((y - top + 10))
  grab close-button
  [ $(($(window_under_pointer))) = $(($(frame_of "$main_window"))) ] \
    || { seen="the main window's close button is covered (see close-button.png)"; return 1; }
  xdotool click 1
  sleep 0.5
  grab close-clicked
  kill -0 "$pid" 2>/dev/null || { seen="the program ended"; return 1; }
  window_shown "$plan_title" || { seen="the plan window closed (see close-clicked.png)"; return 1; }

  timeout 10 xdotool windowactivate --sync "$plan_window" >/dev/null 2>&1
  xdotool key alt+F4
  wait_until 10 eval '! window_shown "$plan_title"' \
    || { seen="Alt+F4 on the plan window left it open"; return 1; }
  kill -0 "$pid" 2>/dev/null || { seen="closing the plan window ended the program"; return 1; }

  sleep 0.3
  grab before-typing
  xdotool mousemove --window "$main_window" 70 55 click 1
  xdotool key End 1
  sleep 0.3
  grab after-typing
  crop before-typing $((x + 160)) $((y + 115)) 75 20 balance-before
  crop after-typing $((x + 160)) $((y + 115)) 75 20 balance-after
  [ "$(differing balance-before balance-after)" != 0 ] \
    || { seen="typing a digit into the credit field left the remaining debt unchanged (see after-typing.png)"; return 1; }
}

# The plan changes nothing in the main window: its chart keeps its colours.
check_chart_colours_during_plan() {
  start_program || return 1
  local x y width height blue_before blue_during
  read -r x y width height <<<"$(client_geometry "$main_window")"
  grab chart-before
  blue_before=$("$probe" count "$shots/chart-before.png" $((x + 20)) $((y + 185)) 410 165 0 0 255)
  open_plan || return 1
  move_plan_aside || return 1
  grab chart-during
  blue_during=$("$probe" count "$shots/chart-during.png" $((x + 20)) $((y + 185)) 410 165 0 0 255)
  if [ "$blue_before" = 0 ] || [ "$blue_during" != "$blue_before" ]; then
    seen="pure blue chart pixels: $blue_before before the plan, $blue_during with it open (see chart-during.png)"
    return 1
  fi
}

# Tab and Shift+Tab keep the focus on the plan list, its only tab stop, and
# never move its current row or selection.
check_tab_in_plan_list() {
  start_program || return 1
  open_plan || return 1
  local x y width height
  read -r x y width height <<<"$(client_geometry "$plan_window")"
  # The middle of the third row's "Restschuld" cell, the last column.
  xdotool mousemove --window "$plan_window" 400 53 click 1
  sleep 0.3
  grab list-selected
  xdotool key Tab shift+Tab
  sleep 0.3
  grab list-tab-back
  xdotool key Tab
  sleep 0.3
  grab list-tab
  crop list-selected "$x" "$y" "$width" "$height" list-selected-area
  crop list-tab-back "$x" "$y" "$width" "$height" list-tab-back-area
  crop list-tab "$x" "$y" "$width" "$height" list-tab-area
  local after_both after_tab
  after_both=$(differing list-selected-area list-tab-back-area)
  after_tab=$(differing list-selected-area list-tab-area)
  if [ "$after_both" != 0 ] || [ "$after_tab" != 0 ]; then
    seen="list pixels changed: $after_both after Tab and Shift+Tab, $after_tab after one more Tab (see list-tab.png)"
    return 1
  fi
}

# Prints the positions that the frame of window $1 took from its mapping
# on, in order, as client positions: read from the structure events of the
# screen's top-level windows that xev logged into file $2. A window placed
# after it was mapped shows more than one.
positions_while_mapped() {
  local client left top
  client=$(printf '0x%x' "$1")
  read -r left _ top _ <<<"$(frame_extents "$1")"
  awk -v client="$client" -v left="$left" -v top="$top" '
    function field(name) { return match($0, name " 0x[0-9a-f]+") ? substr($0, RSTART + length(name) + 1, RLENGTH - length(name) - 1) : "" }
    function position() { return match($0, /\(-?[0-9]+,-?[0-9]+\)/) ? substr($0, RSTART + 1, RLENGTH - 2) : "" }
    /^[A-Za-z]+ event,/ { type = $1; next }
    type == "CreateNotify" && position() != "" { at[field("window")] = position() }
    type == "ReparentNotify" && field("parent") != "" { if (field("window") == client) frame = field("parent") }
    type == "ConfigureNotify" && position() != "" {
      window = field("window"); at[window] = position()
      if (window == frame && mapped && at[window] != shown) { shown = at[window]; report(shown) }
    }
    type == "MapNotify" && field("window") == frame && frame != "" && !mapped { mapped = 1; shown = at[frame]; report(shown) }
    function report(where) { split(where, xy, ","); printf "%d,%d ", xy[1] + left, xy[2] + top }
  ' "$2"
}

# Prints nothing when window $1, shown at the client positions $2, sits
# centred by its outer size on the screen, otherwise what is wrong.
placement_error() {
  local window=$1 positions=$2
  local x y width height left right top bottom screen_width screen_height
  read -r x y width height <<<"$(client_geometry "$window")"
  read -r left right top bottom <<<"$(frame_extents "$window")"
  read -r _ _ screen_width screen_height <<<"$(client_geometry -root)"
  local want_x=$((screen_width / 2 - (width + left + right) / 2 + left))
  local want_y=$((screen_height / 2 - (height + top + bottom) / 2 + top))
  set -- $positions
  if [ $# -eq 0 ]; then
    echo "its frame was never seen mapped"
  elif [ $# -ne 1 ]; then
    echo "moved after it was shown, client at ${positions% }, centred would be $want_x,$want_y (frame $left $right $top $bottom)"
  elif [ $(((x - want_x) ** 2)) -gt 1 ] || [ $(((y - want_y) ** 2)) -gt 1 ]; then
    echo "client at $x,$y, centred would be $want_x,$want_y (frame $left $right $top $bottom)"
  fi
}

# Both windows appear centred by their outer size, frame included, and do
# not move once they are on screen.
check_centred_placement() {
  local events=$shots/window-events.log
  xev -root -event substructure -event property >"$events" 2>&1 &
  local watcher=$!
  # xev listens once it reports a change of a property of the screen.
  wait_until 5 eval 'xprop -root -f TILGOMAT_MARK 32c -set TILGOMAT_MARK 1; grep -q TILGOMAT_MARK "$events"' \
    || { seen="xev did not start"; kill "$watcher"; return 1; }
  xprop -root -remove TILGOMAT_MARK
  start_program || { kill "$watcher"; return 1; }
  open_plan || { kill "$watcher"; return 1; }
  kill "$watcher"
  wait "$watcher" 2>/dev/null
  local main_error plan_error
  main_error=$(placement_error "$main_window" "$(positions_while_mapped "$main_window" "$events")")
  plan_error=$(placement_error "$plan_window" "$(positions_while_mapped "$plan_window" "$events")")
  if [ -n "$main_error$plan_error" ]; then
    seen="main window: ${main_error:-ok}; plan window: ${plan_error:-ok}"
    return 1
  fi
}

# Command-line arguments change nothing, not even Qt's own options.
check_arguments_ignored() {
  local plain_x plain_y mirrored_x mirrored_y width height
  start_program || return 1
  read -r plain_x plain_y width height <<<"$(client_geometry "$main_window")"
  grab plain
  stop_program
  start_program -reverse -style windows || return 1
  read -r mirrored_x mirrored_y width height <<<"$(client_geometry "$main_window")"
  grab with-arguments
  if [ "$plain_x,$plain_y" != "$mirrored_x,$mirrored_y" ]; then
    seen="main window at $mirrored_x,$mirrored_y with arguments, at $plain_x,$plain_y without"
    return 1
  fi
  crop plain "$plain_x" "$plain_y" 450 365 plain-area
  crop with-arguments "$mirrored_x" "$mirrored_y" 450 365 with-arguments-area
  local changed
  changed=$(differing plain-area with-arguments-area)
  [ "$changed" = 0 ] \
    || { seen="$changed pixels of the main window differ (see with-arguments.png)"; return 1; }
}

# Qt's dialogs speak German only where the running program has loaded Qt's
# German translation, which Qt maps into memory: also on a desktop that asks
# for English.
check_qt_german_translation_loaded() {
  local english=$shots/program-in-english
  printf '#!/bin/sh\nLANG=C LC_ALL=C LANGUAGE= exec "%s" "$@"\n' "$program" >"$english"
  chmod +x "$english"
  # Under LANG=C, Qt writes the title's UTF-8 into the window's Latin-1
  # name, where xdotool's search cannot match the "ä".
  program=$english main_title='^Tilgomat - ' start_program || return 1
  grep -q '/qtbase_de\.qm$' "/proc/$pid/maps" \
    || { seen="qtbase_de.qm is not loaded by the program started under LANG=C"; return 1; }
}

# Escape closes the plan window as its close button does; the program
# goes on.
check_escape_closes_plan() {
  start_program || return 1
  open_plan || return 1
  timeout 10 xdotool windowactivate --sync "$plan_window" >/dev/null 2>&1
  xdotool key Escape
  wait_until 10 eval '! window_shown "$plan_title"' || { seen="Escape left the plan window open"; return 1; }
  kill -0 "$pid" 2>/dev/null || { seen="Escape ended the program"; return 1; }
}

# A5 landscape chosen in the print dialog's properties with real keys moves
# the range's "bis" from A4's 5 to the plan's 12 pages on A5 landscape: with
# "Seiten von" chosen, all 12 print into the file.
check_print_range_follows_paper() {
  start_program || return 1
  open_plan || return 1
  local pdf=$shots/A5-quer.pdf
  timeout 10 xdotool windowactivate --sync "$plan_window" >/dev/null 2>&1
  xdotool key ctrl+p
  wait_until 10 window_shown '^Drucken$' || { seen="Ctrl+P opened no print dialog"; return 1; }
  sleep 0.3
  # From the printer list to "Eigenschaften".
  xdotool key Tab space
  wait_until 10 window_shown '^Druckereigenschaften$' || { seen="no properties dialog"; return 1; }
  sleep 0.3
  # The page size A5, then past the unit list to the orientation: landscape.
  xdotool key Tab
  xdotool type --delay 100 A5
  xdotool key Tab Tab Down Return
  wait_until 10 eval '! window_shown "^Druckereigenschaften\$"' || { seen="the properties stayed open"; return 1; }
  sleep 0.3
  # Back on "Eigenschaften": the file; past "..." to "Einstellungen >>", which
  # shows the range; round the buttons and the printer to "Alles drucken",
  # Down to "Seiten von", and print.
  xdotool key Tab ctrl+a
  xdotool type --delay 20 "$pdf"
  xdotool key Tab Tab space
  sleep 0.3
  xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Down
  grab print-range
  xdotool key Return
  wait_until 20 eval '[ -s "$pdf" ] && ! window_shown "^Drucken\$"' \
    || { seen="nothing printed into the file (see print-range.png)"; return 1; }
  local pages last
  pages=$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
  last=$(pdftotext -layout "$pdf" - 2>/dev/null | grep -o 'Seite [0-9]* von [0-9]*' | tail -n1)
  [ "$pages" = 12 ] && [ "$last" = "Seite 12 von 12" ] \
    || { seen="$pages pages printed, the last says \"$last\" (see print-range.png)"; return 1; }
}

# The icon is compiled into the program (no image plugin reads it): the
# window manager must still get it.
check_window_icon() {
  start_program || return 1
  xprop -id "$main_window" _NET_WM_ICON | grep -q 'Icon (16 x 16)' \
    || { seen="the main window has no 16 x 16 icon: $(xprop -id "$main_window" _NET_WM_ICON | head -n1)"; return 1; }
}

# --- the screen reader ------------------------------------------------------
# Orca on a private session bus with its own accessibility bus, speaking
# through speech-dispatcher into a file instead of a sound card, both Orca
# and the program in German as a German user runs them. What a user
# hears are the "SPEECH OUTPUT:" lines of Orca's debug log, which goes to a
# terminal (script) because a plain debug file is written in blocks and lags.
reader=$shots/screen-reader
orca_log=$reader/orca.log
session_bus=
bus_launcher=
orca_script=

stop_screen_reader() {
  if [ -n "$orca_script" ]; then
    local orca
    orca=$(pgrep -P "$orca_script")
    [ -n "$orca" ] && kill $orca 2>/dev/null
    kill "$orca_script" 2>/dev/null
    wait "$orca_script" 2>/dev/null
    orca_script=
  fi
  [ -n "$bus_launcher" ] && kill "$bus_launcher" 2>/dev/null
  [ -n "$session_bus" ] && kill "$session_bus" 2>/dev/null
  bus_launcher= session_bus=
}

a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
spoken() { grep -aq "SPEECH OUTPUT: '$1" "$orca_log" 2>/dev/null; }

# Started once, for the first check that needs it; the program started after
# it finds the accessibility bus enabled and talks to Orca.
start_screen_reader() {
  [ -n "$orca_script" ] && return 0
  # A screen reader that failed to start is not tried again for every check.
  [ -n "$reader_failure" ] && { seen=$reader_failure; return 1; }
  start_reader_once && return 0
  reader_failure=$seen
  return 1
}
reader_failure=
german=de_DE.UTF-8

start_reader_once() {
  mkdir -p "$reader/config/speech-dispatcher/modules" "$reader/data" "$reader/cache"
  # Debian's own symbol settings of speech-dispatcher 0.11 (its
  # /etc/speech-dispatcher/speechd.conf): the server replaces punctuation by
  # words at the level Orca asks for, which by Orca's default is "most", so
  # a colon is heard as "Doppelpunkt", a lone dash as "Strich".
  cat >"$reader/config/speech-dispatcher/speechd.conf" <<CONF
AddModule "generic" "sd_generic" "generic.conf"
DefaultModule generic
AudioOutputMethod "alsa"
AudioALSADevice "null"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
CONF
  # The voice takes its time as a real one does, 60 ms a character: what
  # reaches it goes into spoken.txt at once, what it said to the end into
  # heard.txt. Speech that is stopped ends the voice and goes no further.
  cat >"$reader/voice.sh" <<'VOICE'
printf '%s\n' "$2" >>"$1/spoken.txt"
milliseconds=$((${#2} * 60))
sleep "$((milliseconds / 1000)).$(printf %03d $((milliseconds % 1000)))"
printf '%s\n' "$2" >>"$1/heard.txt"
VOICE
  # German and Orca's own English (its language in a C locale), both in UTF-8.
  cat >"$reader/config/speech-dispatcher/modules/generic.conf" <<CONF
GenericExecuteSynth "sh $reader/voice.sh $reader \\'\$DATA\\'"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "de" "MALE1" "de"
AddVoice "en" "MALE1" "en"
CONF
  local address
  { read -r address; read -r session_bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  [ -n "$address" ] || { seen="no session bus"; return 1; }
  export DBUS_SESSION_BUS_ADDRESS=$address
  "$TILGOMAT_AT_SPI_BUS_LAUNCHER" --launch-immediately >/dev/null 2>&1 &
  bus_launcher=$!
  wait_until 10 a11y_bus_up || { seen="the accessibility bus did not start"; return 1; }
  local property
  for property in IsEnabled ScreenReaderEnabled; do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$property" \
      variant:boolean:true >/dev/null || { seen="$property could not be set"; return 1; }
  done
  # Orca does not start beside another of the same user, and the Orca of an
  # end-to-end run that has just finished may still be ending.
  wait_until 10 eval '[ -z "$(pgrep -u "$(id -u)" -x orca)" ]' \
    || { seen="another Orca of this user still runs"; return 1; }
  XDG_CONFIG_HOME=$reader/config XDG_DATA_HOME=$reader/data XDG_CACHE_HOME=$reader/cache \
    LANG=$german LC_ALL=$german LANGUAGE=de script -qfec "orca --debug-file=/dev/tty" "$orca_log" </dev/null >/dev/null 2>&1 &
  orca_script=$!
  wait_until 30 spoken "Bildschirmleser an" || { seen="Orca did not start (see $orca_log)"; return 1; }
}

# Everything Orca has said from the mark on, one utterance a line.
# (The log comes through a terminal, with CR LF line ends; an utterance ends
# at its closing quote, before the voice settings Orca logs after it.)
heard_since_mark() {
  tail -n "+$mark" "$orca_log" | tr -d '\r' \
    | sed -n "/SPEECH OUTPUT: '/{s/.*SPEECH OUTPUT: '//; s/' *{.*\$//; s/'\$//; p}"
}
heard() { heard_since_mark | grep -qxF -- "$1"; }
# What reached the voice (spoken) or what it said to the end (heard) since
# the mark, one utterance a line, after speech-dispatcher put words for
# symbols.
voice_since_mark() { tail -n "+$((voice_mark[$1] + 1))" "$reader/$1.txt" 2>/dev/null; }
voice_began() { voice_since_mark spoken | grep -qE -- "$1"; }
voice_finished() { voice_since_mark heard | grep -qE -- "$1"; }
declare -A voice_mark
mark_voice() {
  local file
  for file in spoken heard; do
    voice_mark[$file]=$(cat "$reader/$file.txt" 2>/dev/null | wc -l)
  done
}
heard_part() { heard_since_mark | grep -qF -- "$1"; }
heard_pattern() { heard_since_mark | grep -qE -- "$1"; }
mark_speech() { mark=$(($(wc -l <"$orca_log") + 1)); }
# waits up to 10 seconds until Orca has said exactly $1 since the mark
hear() {
  wait_until 10 heard "$1" && return 0
  seen="Orca did not say \"$1\"; it said: $(heard_since_mark | tr '\n' '|')"
  return 1
}

# the same for an utterance that holds $1
hear_part() {
  wait_until 10 heard_part "$1" && return 0
  seen="Orca said nothing with \"$1\"; it said: $(heard_since_mark | tr '\n' '|')"
  return 1
}

# Asks the program's main window through the accessibility bus, as assistive
# technology does: "press NAME" runs the press action of the control whose
# name starts with NAME and prints how many milliseconds the call took to
# get its reply, "text NAME" prints that control's text.
ask_main_window() {
  /usr/bin/python3 - "$pid" "$@" <<'PYTHON'
import sys
import time
import warnings
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi

warnings.simplefilter("ignore", DeprecationWarning)

pid, command, name = int(sys.argv[1]), sys.argv[2], sys.argv[3]

def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]

def descendants(node):
    for child in children(node):
        if child is not None:
            yield child
            yield from descendants(child)

app = next(a for a in children(Atspi.get_desktop(0)) if a is not None and a.get_process_id() == pid)
window = next(w for w in children(app) if w is not None and w.get_name().startswith("Tilgomat"))
# A caption carries its field's name too; the field is the one with a text.
named = [c for c in descendants(window) if c.get_name().startswith(name)]
if command == "press":
    action = next(c.get_action_iface() for c in named if c.get_role() == Atspi.Role.PUSH_BUTTON)
    names = [action.get_action_name(i) for i in range(action.get_n_actions())]
    # A call without a reply fails after the bus's time-out.
    started = time.monotonic()
    action.do_action(names.index("Press"))
    print(round((time.monotonic() - started) * 1000))
else:
    text = next(c.get_text_iface() for c in named if c.get_text_iface() is not None)
    print(text.get_text(0, text.get_character_count()))
PYTHON
}

# the same for an utterance that matches the extended regular expression $1
hear_pattern() {
  wait_until 10 heard_pattern "$1" && return 0
  seen="Orca said nothing that matches \"$1\"; it said: $(heard_since_mark | tr '\n' '|')"
  return 1
}
# an utterance that names the month $1 of the plan, as its own cell or in words
month_spoken() { echo "^$1\\.?\$|Monat $1([^0-9]|\$)"; }

# a fresh program, its window in front and announced by Orca
start_program_for_reader() {
  start_screen_reader || return 1
  mark_speech
  LANG=$german LC_ALL=$german LANGUAGE=de start_program || return 1
  timeout 10 xdotool windowactivate --sync "$main_window" >/dev/null 2>&1
  hear "Tilgomat, Annuitätendarlehn Kalkulator." || return 1
  mark_speech
}

# fails when Orca said, since the mark, a line that matches the regular
# expression $1, which $2 names
never_heard() {
  local said
  said=$(heard_since_mark | grep -E -- "$1") || return 0
  seen="Orca said $2: $(tr '\n' '|' <<<"$said")"
  return 1
}
# An amount in the window's form, with a decimal point: a German voice drops
# the point and says "26316.86" as two numbers.
point_amount='[0-9]\.[0-9]{2}\b'

check_reader_credit_whole() {
  start_program_for_reader || return 1
  xdotool key Tab
  hear "65000 ausgewählt." || return 1
  if heard_since_mark | grep -q '^6500\b'; then
    seen="Orca read the credit one digit short: $(heard_since_mark | tr '\n' '|')"
    return 1
  fi
}

check_reader_interest_step() {
  start_program_for_reader || return 1
  xdotool key Tab Tab
  hear "Nominal Zins 4,50 Prozent Schieber." || return 1
  mark_speech
  xdotool key Right
  hear "4,51 Prozent." || return 1
  hear "Restschuld nach 10 Jahren 26.316,86 €, Rate 500 € im Monat, gezahlt 60.000,00 €, Zinsanteil 21.316,85 €" || return 1
  never_heard '4\.5|26316' "the window's figures"
}

check_reader_monthly_rate() {
  start_program_for_reader || return 1
  xdotool key Tab Tab Tab
  hear "Rate in Euro pro Jahr Text." || return 1
  hear "500 € im Monat." || return 1
  never_heard '\(=|/Monat' "the label's punctuation"
}

check_reader_required_payment() {
  start_program_for_reader || return 1
  xdotool key Tab Tab Tab Tab
  hear "erforderliche Rate Druckknopf." || return 1
  mark_speech
  xdotool key space
  local payment="Rate 8.214,63 € im Jahr, 685 € im Monat, Restschuld nach 10 Jahren 0,00 €"
  hear "$payment" || return 1
  # It reaches the synthesizer too, not only Orca's log.
  wait_until 10 grep -qE "^Rate 8 ?214 ?,63 +Euro +im Jahr, 685 +Euro +im Monat, Restschuld" "$reader/spoken.txt" \
    || { seen="speech-dispatcher did not pass it on: $(tr '\n' '|' <"$reader/spoken.txt")"; return 1; }
}

check_reader_balance_meaning() {
  start_program_for_reader || return 1
  xdotool key Tab Tab Tab Tab Tab Tab
  hear "Bilanz nach 10 Jahren, Restschuld in Euro nur lesbar Text." || return 1
  hear "26.255,51 € ausgewählt." || return 1
  never_heard '26255' "the window's figure" || return 1
  # Right reads digit by digit, over the thousands' point, to the comma.
  mark_speech
  local step
  xdotool key Home
  for step in 1 2 3 4 5; do sleep 0.3; xdotool key Right; done
  hear "," || return 1
  never_heard '^\.$' "the thousands' point alone"
}

check_reader_typed_digit() {
  start_program_for_reader || return 1
  xdotool key Tab
  hear "65000 ausgewählt." || return 1
  xdotool key End
  mark_speech
  xdotool key 0
  hear "Restschuld nach 10 Jahren 942.946,19 €, Rate 500 € im Monat, gezahlt 60.000,00 €, Zinsanteil 352.946,38 €" || return 1
  never_heard "$point_amount" "an amount with a decimal point"
}

check_reader_menu_every_opening() {
  start_program_for_reader || return 1
  open_plan || return 1
  hear "Tilgungsplan, 179 Monate." || return 1
  local opening
  for opening in first second; do
    mark_speech
    xdotool key shift+F10
    # The first entry is greyed out while no row is chosen; the menu opens
    # on the second and says it without a key.
    hear "Ganzen Plan kopieren." || { seen="$opening opening: $seen"; return 1; }
    hear "Tastenkürzel Steuerung+Umschalt+C." || { seen="$opening opening: $seen"; return 1; }
    mark_speech
    xdotool key Escape
    hear "Tilgungsplan, 179 Monate." || { seen="$opening closing: $seen"; return 1; }
  done
}

# "7000" typed into the payment field at an ordinary pace (0.55 s a key)
# gives one announcement of the results, whole, after the last key.
check_reader_typing_announced_once() {
  start_program_for_reader || return 1
  xdotool key Tab Tab Tab
  hear "6000 ausgewählt." || return 1
  mark_speech
  xdotool type --delay 550 7000
  hear_pattern '^Restschuld nach 10 Jahren .*, Rate 583 € im Monat' || return 1
  sleep 2
  local results
  results=$(heard_since_mark | grep -c '^Restschuld nach')
  [ "$results" = 1 ] || { seen="$results announcements: $(heard_since_mark | tr '\n' '|')"; return 1; }
  never_heard "$point_amount" "an amount with a decimal point"
}

# A cell of the plan is said with its column and unit.
check_reader_plan_cell() {
  start_program_for_reader || return 1
  open_plan || return 1
  hear "Tilgungsplan, 179 Monate." || return 1
  hear_pattern "$(month_spoken 1)" || return 1
  mark_speech
  xdotool key Down
  hear_pattern 'Schuld 64\.743,75 €' || return 1
  never_heard '64743\.75' "the cell in the window's form"
}

# A comma in the credit field is refused aloud, not only echoed.
check_reader_comma_refused() {
  start_program_for_reader || return 1
  xdotool key Tab
  hear "65000 ausgewählt." || return 1
  xdotool key End
  mark_speech
  xdotool key comma
  hear_part "Ziffern"
}

# A save through the menu is confirmed aloud with the file's name, so it no
# longer sounds like a cancelled dialog. The dialog proposes the home folder,
# here a fresh one; the name is typed at a typist's pace, as Orca's echo of
# each key in Qt's dialog comes with a burst of the dialog's own events.
check_reader_csv_saved() {
  start_screen_reader || return 1
  local saved=$shots/saved
  mkdir -p "$saved"
  mark_speech
  HOME=$saved LANG=$german LC_ALL=$german LANGUAGE=de start_program || return 1
  timeout 10 xdotool windowactivate --sync "$main_window" >/dev/null 2>&1
  hear "Tilgomat, Annuitätendarlehn Kalkulator." || return 1
  open_plan || return 1
  hear "Tilgungsplan, 179 Monate." || return 1
  mark_speech
  xdotool key shift+F10
  hear "Ganzen Plan kopieren." || return 1
  # The accelerator of "Speichern unter …"; Qt's own file dialog opens on
  # its name field.
  xdotool key s
  wait_until 10 window_shown "Speichern unter" || { seen="the save dialog did not open"; return 1; }
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 150 "Mein Plan.csv"
  sleep 1
  mark_speech
  mark_voice
  xdotool key Return
  # The voice, which takes its time, begins it at once, before it reads the
  # plan's table and row again, and says it to the end.
  wait_until 3 voice_began "^Tilgungsplan als CSV gespeichert" \
    || { seen="the voice did not begin the confirmation within 3 s: $(voice_since_mark spoken | tr '\n' '|')"; return 1; }
  wait_until 10 voice_finished "^Tilgungsplan als CSV gespeichert, Datei Mein Plan Punkt csv\.?$" \
    || { seen="the voice did not finish the confirmation: $(voice_since_mark heard | tr '\n' '|')"; return 1; }
  if voice_since_mark heard | sed '/gespeichert/q' | grep -q "^Tilgungsplan, 179 Monate"; then
    seen="the plan was read again before the confirmation: $(voice_since_mark heard | tr '\n' '|')"
    return 1
  fi
  hear_part "Tilgungsplan als CSV gespeichert, Datei Mein Plan.csv" || return 1
  never_heard "$saved" "the folder" || return 1
  [ -s "$saved/Mein Plan.csv" ] || { seen="no file $saved/Mein Plan.csv"; return 1; }
}

# Qt's save dialog opens on its file name and reads it whole.
check_reader_save_dialog_name() {
  start_program_for_reader || return 1
  open_plan || return 1
  hear "Tilgungsplan, 179 Monate." || return 1
  mark_speech
  xdotool key ctrl+s
  wait_until 10 window_shown "Speichern unter" || { seen="the save dialog did not open"; return 1; }
  hear "Tilgungsplan.csv ausgewählt." || return 1
  never_heard 'Tilgungsplan\.cs([^v]|$)' "the name one character short"
}

# From the plan window: the first rate's month set to $1.$2 with keys in its
# dialog, said on Return and heard to the end before the next key, as a user
# waits for it.
confirm_first_rate() {
  mark_speech
  xdotool key shift+F10
  hear "Ganzen Plan kopieren." || return 1
  # The accelerator of "Erste Rate im …"; the dialog opens on its month.
  xdotool key r
  wait_until 10 window_shown "^Erste Rate\$" || { seen="the first rate's dialog did not open"; return 1; }
  hear_part "Erste Rate im Monat" || return 1
  sleep 0.5
  never_heard "Monat:" "the caption's colon" || return 1
  xdotool key ctrl+a
  xdotool type --delay 150 "$1.$2"
  sleep 0.5
  mark_speech
  mark_voice
  xdotool key Return
  hear_part "Erste Rate $1.$2" || return 1
  wait_until 10 voice_finished "^Erste Rate $1 ?[^ ]* ?$2\.?$" \
    || { seen="the voice did not finish it: $(voice_since_mark heard | tr '\n' '|')"; return 1; }
}

# A first rate confirmed in its dialog is said, and the menu names it.
check_reader_first_rate_confirmed() {
  start_program_for_reader || return 1
  open_plan || return 1
  hear "Tilgungsplan, 179 Monate." || return 1
  confirm_first_rate 03 2027 || return 1
  mark_speech
  # Up from the menu's first enabled entry wraps round to its last, "Plan
  # anpassen …"; the first rate's entry is above it.
  xdotool key shift+F10
  hear "Ganzen Plan kopieren." || return 1
  xdotool key Up
  hear_part "Plan anpassen" || return 1
  xdotool key Up
  hear_part "Erste Rate im 03.2027" || return 1
}

# "Plan anpassen …" driven with keys from a first rate in 07.2027: 1000 €
# every December until 2036 and 5000 € once in 06.2030, Return; the plan
# window says the adjusted plan's summary, with no colon, reads the list from
# its current row, and its last month is 134, in 08.2038.
check_reader_plan_adjusted() {
  start_program_for_reader || return 1
  open_plan || return 1
  hear "Tilgungsplan, 179 Monate." || return 1
  confirm_first_rate 07 2027 || return 1
  mark_speech
  xdotool key shift+F10
  hear "Ganzen Plan kopieren." || return 1
  # The accelerator of "Plan anpassen …"; the dialog opens on its first field.
  xdotool key a
  wait_until 10 window_shown "^Plan anpassen\$" || { seen="the adjustment dialog did not open"; return 1; }
  hear_part "Sondertilgung im Jahr in Euro" || return 1
  never_heard 'Sondertilgung im Jahr \(|€\)|Jahr:' "the caption's brackets or colon" || return 1
  xdotool key ctrl+a
  xdotool type --delay 150 1000
  xdotool key Tab Tab Tab
  xdotool type --delay 150 2036
  xdotool key Tab
  xdotool type --delay 150 5000
  xdotool key Tab
  xdotool type --delay 150 06.2030
  sleep 0.5
  mark_speech
  xdotool key Return
  hear_part "Plan angepasst, letzte Rate 08.2038, Zinsen gesamt 16.977,72 €" || return 1
  hear_pattern "$(month_spoken 1)" || { seen="the list from its row: $seen"; return 1; }
  never_heard "angepasst:" "a colon after Plan angepasst" || return 1
  mark_speech
  xdotool key ctrl+End
  hear_pattern "$(month_spoken 134)" || { seen="Ctrl+End: $seen"; return 1; }
}

# The plan opens on month 1 and says it; Down reads month 2 (its debt at the
# start is month 1's remaining debt), Ctrl+End the last month, Ctrl+Home the
# first again.
check_reader_plan_rows() {
  start_program_for_reader || return 1
  open_plan || return 1
  hear "Tilgungsplan, 179 Monate." || return 1
  hear_pattern "$(month_spoken 1)" || { seen="on opening: $seen"; return 1; }
  mark_speech
  xdotool key Down
  hear_pattern "$(month_spoken 2)" || { seen="Down: $seen"; return 1; }
  hear_pattern "64743\.75|64\.743,75" || { seen="Down: $seen"; return 1; }
  mark_speech
  xdotool key ctrl+End
  hear_pattern "$(month_spoken 179)" || { seen="Ctrl+End: $seen"; return 1; }
  mark_speech
  xdotool key ctrl+Home
  hear_pattern "$(month_spoken 1)" || { seen="Ctrl+Home: $seen"; return 1; }
}

# While the plan is open, assistive technology cannot use the main window
# either: pressing "Tilgungsplan" opens no second plan, "erf. Rate" writes
# nothing into the payment field.
check_reader_press_during_plan() {
  start_program_for_reader || return 1
  open_plan || return 1
  ask_main_window press "Tilgungsplan" >/dev/null || { seen="no press of Tilgungsplan through the accessibility bus"; return 1; }
  ask_main_window press "erf" >/dev/null || { seen="no press of erf. Rate through the accessibility bus"; return 1; }
  sleep 1
  local plans payment
  plans=$(xdotool search --all --onlyvisible --pid "$pid" --name "$plan_title" 2>/dev/null | wc -l)
  payment=$(ask_main_window text "Rate in Euro")
  if [ "$plans" != 1 ] || [ "$payment" != 6000 ]; then
    seen="$plans plan windows, the payment field reads \"$payment\""
    return 1
  fi
  # Once the plan is closed, the same press works.
  timeout 10 xdotool windowactivate --sync "$plan_window" >/dev/null 2>&1
  xdotool key Escape
  wait_until 10 eval '! window_shown "$plan_title"' || { seen="the plan did not close"; return 1; }
  ask_main_window press "erf" >/dev/null
  wait_until 10 eval '[ "$(ask_main_window text "Rate in Euro")" = 8214.63 ]' \
    || { seen="after the plan, erf. Rate pressed through the accessibility bus wrote nothing"; return 1; }
}

# The about box opens on its button as before; Tab reaches its text, which
# Down reads line by line, in words and German number forms where the file
# has signs and "0.10 %", and Return closes the box.
check_reader_about_lines() {
  start_program_for_reader || return 1
  xdotool mousemove --window "$main_window" 400 30 click 1
  hear_pattern "^OK (Druckknopf|push button)\.$" || return 1
  mark_speech
  xdotool key Tab
  hear "Tilgomat, Annuitätendarlehn Kalkulator." || return 1
  xdotool key Down Down
  hear "Tilgomat rechnet ein Annuitätendarlehn Monat für Monat durch." || return 1
  local step
  for step in 1 2 3 4 5 6; do sleep 0.2; xdotool key Down; done
  hear "Nominal Zins, der jährliche Zinssatz von 0,10 Prozent bis 15,00 Prozent." || return 1
  never_heard '0\.10|\[|:' "the about text's signs" || return 1
  xdotool key Return
  wait_until 10 eval '[ -z "$(find_shown_window "^Über Tilgomat\$")" ]' \
    || { seen="Return left the about box open"; return 1; }
}

# A press through the accessibility bus gets its reply within a second, also
# when it opens a box: the about box, and the warning of "Tilgungsplan" at a
# payment of 2900. Orca then reads the box, and Return closes it.
check_reader_press_answered_at_once() {
  start_program_for_reader || return 1
  local button box said took
  for button in "Tilgungsplan" "Über"; do
    if [ "$button" = "Tilgungsplan" ]; then
      box="^Tilgungsplan Fehler!\$" said="Die Rate ist zu gering."
      xdotool key Tab Tab Tab
      hear "6000 ausgewählt." || return 1
      xdotool type --delay 150 2900
      hear_part "Rate 242 € im Monat" || return 1
    else
      box="^Über Tilgomat\$" said="Alarm Über Tilgomat."
    fi
    mark_speech
    took=$(ask_main_window press "$button") \
      || { seen="$button: the press got no reply"; return 1; }
    [ "$took" -lt 1000 ] || { seen="$button: the press took $took ms to answer"; return 1; }
    wait_until 10 eval '[ -n "$(find_shown_window "$box")" ]' \
      || { seen="$button: no box after the press"; return 1; }
    hear_part "$said" || { seen="$button: $seen"; return 1; }
    xdotool key Return
    wait_until 10 eval '[ -z "$(find_shown_window "$box")" ]' \
      || { seen="$button: Return left the box open"; return 1; }
  done
}

# The worked fault: after "erf. Rate" paid the loan off within 1 year, the
# old payment typed back is said with its Restschuld again, not left unsaid
# because it was said once before the button's words.
check_reader_results_after_required_payment() {
  start_program_for_reader || return 1
  xdotool key Tab Tab Tab Tab Tab
  hear "Zinsfestschreibung 10 Jahre Schieber." || return 1
  xdotool key Home
  hear "1 Jahr." || return 1
  xdotool key shift+Tab shift+Tab
  hear "6000 ausgewählt." || return 1
  mark_speech
  xdotool type --delay 300 14400
  hear_pattern '^Restschuld nach 1 Jahr [1-9]' || return 1
  local results
  results=$(heard_since_mark | grep '^Restschuld nach 1 Jahr' | tail -n1)
  xdotool key Tab
  hear "erforderliche Rate Druckknopf." || return 1
  mark_speech
  xdotool key space
  hear_part "Restschuld nach 1 Jahr 0,00 €" || return 1
  xdotool key shift+Tab
  hear_pattern "ausgewählt\.$" || return 1
  mark_speech
  xdotool type --delay 300 14400
  hear "$results"
}

# A row copied twice through the context menu is said twice, with its month.
check_reader_copy_said_twice() {
  start_program_for_reader || return 1
  open_plan || return 1
  hear "Tilgungsplan, 179 Monate." || return 1
  hear_pattern "$(month_spoken 1)" || return 1
  xdotool key Down
  hear_pattern "$(month_spoken 2)" || return 1
  local copy
  for copy in first second; do
    mark_speech
    xdotool key shift+F10
    hear "Zeile kopieren." || { seen="$copy copy: $seen"; return 1; }
    xdotool key Return
    hear "Zeile 2 kopiert." || { seen="$copy copy: $seen"; return 1; }
  done
}

# Credit 900 is paid off in month 2: the window keeps the balance of 65000,
# and speech says that the results are unchanged, also in the Restschuld
# field, never its figure as the current one.
check_reader_kept_results_unchanged() {
  start_program_for_reader || return 1
  xdotool key Tab
  hear "65000 ausgewählt." || return 1
  mark_speech
  xdotool type --delay 150 900
  hear "Ergebnisse unverändert, der Kredit von 900,00 € ist nach 2 Monaten getilgt, Rate 500 € im Monat." \
    || return 1
  mark_speech
  xdotool key Tab Tab Tab Tab Tab
  hear_part "26.255,51 €, unverändert, gilt für frühere Eingaben" || return 1
  never_heard '^26\.255,51 €( ausgewählt)?\.?$' "the kept Restschuld as current"
}

# "14.400" typed into the payment field is read as 14,40 € a year, with a
# point as the decimal point; speech says what it was read as.
check_reader_payment_german_writing() {
  start_program_for_reader || return 1
  xdotool key Tab Tab Tab
  hear "6000 ausgewählt." || return 1
  mark_speech
  xdotool type --delay 150 14.400
  hear_part "14,40 € im Jahr, der Punkt trennt die Dezimalstellen"
}

# --- the table ---------------------------------------------------------------
checks=(
  "without a display: one line on stderr, non-zero exit:check_no_display"
  "Alt+F4 on the main window ends the program with exit code 0:check_alt_f4_ends_program"
  "main window's close button does nothing while the plan is open:check_main_close_button_during_plan"
  "chart keeps its colours while the plan is open:check_chart_colours_during_plan"
  "Tab and Shift+Tab leave the plan list's row and selection:check_tab_in_plan_list"
  "both windows centred with their frames, no move once shown:check_centred_placement"
  "-reverse -style windows change nothing:check_arguments_ignored"
  "Qt's German translation loaded under LANG=C:check_qt_german_translation_loaded"
  "Escape closes the plan window:check_escape_closes_plan"
  "the print range follows A5 landscape chosen with keys in the properties:check_print_range_follows_paper"
  "the main window carries the program's icon:check_window_icon"
)
# Prints the process ids of Orca instances of this user that no end-to-end
# run started: ours run with their configuration in a folder named like
# $shots, a user's does not. Such a screen reader is the user's own: it is
# neither replaced nor ended, and nothing is tested through it.
users_screen_readers() {
  local orca environment
  for orca in $(pgrep -u "$(id -u)" -x orca); do
    # One that ended meanwhile, as a finished run's Orca does, is nobody's.
    environment=$(tr '\0' '\n' 2>/dev/null <"/proc/$orca/environ") || continue
    [ -n "$environment" ] || continue
    grep -q '^XDG_CONFIG_HOME=.*/tilgomat-e2e\.[^/]*/screen-reader/config$' <<<"$environment" || echo "$orca"
  done
}
# Where the build found Orca and the accessibility bus (tests/CMakeLists.txt).
if [ -n "${TILGOMAT_AT_SPI_BUS_LAUNCHER:-}" ] && [ -n "$(users_screen_readers)" ]; then
  echo "SKIP: the Orca checks: your own Orca runs (process $(users_screen_readers | tr '\n' ' ' | sed 's/ $//')); it is left alone"
  TILGOMAT_AT_SPI_BUS_LAUNCHER=
fi
[ -n "${TILGOMAT_AT_SPI_BUS_LAUNCHER:-}" ] && checks+=(
  "Orca: Tab to the credit field reads 65000, not 6500:check_reader_credit_whole"
  "Orca: Right on the interest slider says 4,51 Prozent and German amounts, never 4.51:check_reader_interest_step"
  "Orca: the yearly-payment field reads 500 € im Monat, no brackets:check_reader_monthly_rate"
  "Orca: erf. Rate speaks the new payment:check_reader_required_payment"
  "Orca: the Restschuld field reads Bilanz nach 10 Jahren and 26.255,51 €, never 26255.51:check_reader_balance_meaning"
  "Orca: a typed digit speaks the new Restschuld:check_reader_typed_digit"
  "Orca: the context menu speaks its first enabled entry on every opening:check_reader_menu_every_opening"
  "Orca: a comma typed into the credit field is refused with Ziffern:check_reader_comma_refused"
  "Orca: a CSV saved through the menu says gespeichert:check_reader_csv_saved"
  "Orca: the save dialog reads Tilgungsplan.csv whole:check_reader_save_dialog_name"
  "Orca: a confirmed first rate says Erste Rate 03.2027, and the menu names it:check_reader_first_rate_confirmed"
  "Orca: Plan anpassen typed with keys says Plan angepasst, letzte Rate 08.2038, and the plan ends in month 134:check_reader_plan_adjusted"
  "Orca: 7000 typed at 0.55 s a key is announced once:check_reader_typing_announced_once"
  "Orca: Down in the plan says Schuld 64.743,75 €:check_reader_plan_cell"
  "accessible presses do nothing in the main window while the plan is open:check_reader_press_during_plan"
  "Orca: the plan opens on month 1; Down, Ctrl+End and Ctrl+Home read their months:check_reader_plan_rows"
  "Orca: the about text is read line by line:check_reader_about_lines"
  "Orca: presses on Über and on Tilgungsplan at 2900 answered within a second, then the box read:check_reader_press_answered_at_once"
  "Orca: after erf. Rate the old payment typed back says its Restschuld again:check_reader_results_after_required_payment"
  "Orca: a row copied twice says Zeile 2 kopiert twice:check_reader_copy_said_twice"
  "Orca: credit 900 says Ergebnisse unverändert, and the Restschuld field too:check_reader_kept_results_unchanged"
  "Orca: 14.400 typed as the payment says it was read as 14,40 €:check_reader_payment_german_writing"
)
passed=0
failed=0
for entry in "${checks[@]}"; do
  name=${entry%:*}
  [[ -n "${TILGOMAT_E2E_ONLY:-}" && ! $name =~ $TILGOMAT_E2E_ONLY ]] && continue
  seen=
  started=$(now_ms)
  if "${entry##*:}"; then
    echo "PASS: $name ($(($(now_ms) - started)) ms)"
    passed=$((passed + 1))
  else
    echo "FAIL: $name: ${seen:-no details}"
    failed=$((failed + 1))
  fi
  stop_program
done

if [ "$failed" -eq 0 ]; then
  rm -rf "$shots"
else
  echo "Screenshots and the program's output are in $shots"
fi
echo "end-to-end: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
