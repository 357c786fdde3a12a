#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tilgomat, builds it, and then either starts
# the program (run) or runs the whole test suite (test).
#   scripts/setup.sh run    install what is missing, build, start Tilgomat
#   scripts/setup.sh test   install what is missing, build, run every test
set -euo pipefail

mode=${1:-run}
case "$mode" in run|test) ;; *) echo "usage: $0 run|test" >&2; exit 2 ;; esac

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${TILGOMAT_BUILD_DIR:-$source_dir/build}

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev          # Qt 6 Widgets
  libxcb1-dev                     # asking the X11 window manager for the frame
  fonts-liberation                # a face with Arial's metrics
  libbenchmark-dev                # bench/
  xvfb xauth openbox xdotool      # end-to-end test on a real X server
  x11-utils                       # xwininfo, xprop, xev: window places and frames
  locales                         # the German-locale test run
  poppler-utils                   # reading back the PDF of the plan (pdfinfo, pdftotext)
  orca speech-dispatcher python3-speechd  # what the screen reader says, in the end-to-end test
  at-spi2-core dbus procps        # its accessibility bus, a private session bus, pgrep
  clang libclang-rt-14-dev        # fuzzing with libFuzzer
  librsvg2-bin                    # icon sizes rendered from the one SVG
  desktop-file-utils appstream    # desktop entry and AppStream checks
  dpkg-dev lintian                # the Debian package: shlibdeps and its checks
)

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
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen
fi

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir"

if [ "$mode" = run ]; then
  exec "$build_dir/app/tilgomat"
fi

ctest --test-dir "$build_dir" --output-on-failure

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer:
# no memory error, leak of our own, or undefined conversion may remain.
sanitize_dir=$build_dir-sanitize
cmake -S "$source_dir" -B "$sanitize_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DTILGOMAT_SANITIZE=ON -DTILGOMAT_BENCHMARKS=OFF
cmake --build "$sanitize_dir"
ASAN_OPTIONS=detect_leaks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$source_dir/tests/lsan-suppressions.txt:print_suppressions=0 \
  ctest --test-dir "$sanitize_dir" --output-on-failure

# A bounded fuzzing run over the whole computation path (clang's libFuzzer).
fuzz_dir=$build_dir-fuzz
CC=clang CXX=clang++ cmake -S "$source_dir" -B "$fuzz_dir" -G Ninja \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTILGOMAT_FUZZ=ON -DTILGOMAT_SANITIZE=ON
cmake --build "$fuzz_dir"
ctest --test-dir "$fuzz_dir" --output-on-failure
