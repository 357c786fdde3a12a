#!/usr/bin/env bash
# Debian's own package checker: no error and no hardening tag may remain;
# warnings are shown.
# Skipped where lintian is not available.
#   package_lintian.sh <package dir>
set -u
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
debs=("$1"/tilgomat_*.deb)
report=$(lintian --fail-on error --display-info "${debs[@]}" 2>&1)
status=$?
grep -v 'running with root privileges' <<<"$report"
[ "$status" -eq 0 ] && echo "lintian: no errors"
# Missing hardening shows as hardening-* tags, which are no errors.
if grep -q ' hardening-' <<<"$report"; then
  echo "FAIL: lintian finds the packaged program not hardened"
  status=1
fi
exit "$status"
