#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tilgomat, builds it, and then either starts
# the program (run) or runs the whole test suite (test).
#   scripts/setup.sh run    install what is missing, build, start Tilgomat
#   scripts/setup.sh test   install what is missing, build, run every test
set -euo pipefail

mode=${1:-run}
case "$mode" in run|test) ;; *) echo "usage: $0 run|test" >&2; exit 2 ;; esac

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running the program needs.
program_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev          # Qt 6 Widgets
  qt6-translations-l10n           # Qt's standard dialogs in German
  libxcb1-dev                     # asking the X11 window manager for the frame
  libxlsxwriter-dev               # the plan as an Excel workbook
  fonts-liberation                # a face with Arial's metrics
)
# What only the tests, benchmarks and package checks need.
test_packages=(
  libbenchmark-dev                # bench/
  xvfb xauth openbox xdotool      # end-to-end test on a real X server
  x11-utils                       # xwininfo, xprop, xev: window places and frames
  locales                         # the German-locale test run
  poppler-utils                   # reading back the PDF of the plan (pdfinfo, pdftotext)
  python3-openpyxl                # reading back the workbook of the plan
  libreoffice-calc-nogui          # opening the German CSV as a spreadsheet user would
  orca speech-dispatcher python3-speechd  # what the screen reader says, in the end-to-end test
  at-spi2-core dbus procps        # its accessibility bus, a private session bus, pgrep
  clang libclang-rt-14-dev        # fuzzing with libFuzzer
  librsvg2-bin                    # icon sizes rendered from the one SVG
  desktop-file-utils appstream    # desktop entry and AppStream checks
  dpkg-dev lintian                # the Debian package: shlibdeps, hardening flags and its checks
  devscripts                      # hardening-check on the packaged program
)
packages=("${program_packages[@]}")
if [ "$mode" = test ]; then packages+=("${test_packages[@]}"); fi

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The German locale, for the tests that run under it.
if [ "$mode" = test ] && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen
fi

# The builds are the presets of CMakePresets.json, each in its own folder:
# default (build/), sanitize (build-sanitize/) and fuzz (build-fuzz/).
# The presets are read from the current folder; the program starts in the
# caller's own.
start_dir=$PWD
cd "$source_dir"
cmake --preset default

# Running needs the program alone: no test, benchmark or package is built.
if [ "$mode" = run ]; then
  cmake --build --preset program
  cd "$start_dir"
  exec "$source_dir/build/app/tilgomat"
fi

cmake --build --preset default

ctest --preset default

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer:
# no memory error, leak of our own, or undefined conversion may remain.
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize

# A bounded fuzzing run over the whole computation path (clang's libFuzzer).
cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz
