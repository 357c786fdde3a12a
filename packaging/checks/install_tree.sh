#!/usr/bin/env bash
# Installs the build into a fresh DESTDIR tree with the prefix /usr, as the
# package does, for the checks that look at an installed Tilgomat.
#   install_tree.sh <build dir> <destdir>
set -euo pipefail
rm -rf "$2"
DESTDIR=$2 cmake --install "$1" --prefix /usr >/dev/null
