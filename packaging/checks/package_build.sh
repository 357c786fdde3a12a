#!/usr/bin/env bash
# Builds the Debian package from the build tree into a fresh folder, the
# way `cpack -G DEB` does from the build folder.
#   package_build.sh <build dir> <package dir>
set -euo pipefail
rm -rf "$2"
cpack -G DEB --config "$1/CPackConfig.cmake" -B "$2"
