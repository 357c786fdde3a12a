#!/usr/bin/env bash
# Debian's own package checker: no error may remain; warnings are shown.
# Skipped where lintian is not available.
#   package_lintian.sh <package dir>
set -u
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
debs=("$1"/tilgomat_*.deb)
lintian --fail-on error --display-info "${debs[@]}" 2>&1 | grep -v 'running with root privileges'
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] && echo "lintian: no errors"
exit "$status"
