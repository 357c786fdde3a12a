#!/usr/bin/env bash
# The packaged program is built with Debian's hardening (dpkg-buildflags):
# hardening-check (devscripts) finds a position-independent executable, a
# stack protector, read-only relocations and immediate binding.
#
# Two of its findings are no verdict on our build, so they are checked
# otherwise or left out:
# - Fortify Source: the program has no call whose buffer size the compiler
#   knows, so no fortified function can appear in it (only memcpy, memmove
#   and memset on sizes known at run time). Every compile command of the
#   program is checked for -D_FORTIFY_SOURCE=2 with optimisation instead.
# - Control flow integrity (-fcf-protection) is not among Debian 12's
#   dpkg-buildflags.
# Skipped where hardening-check is not available.
#   package_hardening.sh <package dir> <build dir>
set -u
command -v hardening-check >/dev/null || { echo "hardening-check is not installed"; exit 77; }
package_dir=$1 build_dir=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

debs=("$package_dir"/tilgomat_*.deb)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "${debs[0]}" "$unpacked"
hardening-check --verbose --nofortify --nocfprotection "$unpacked/usr/bin/tilgomat" \
  || fail "hardening-check finds the packaged program unhardened"

commands=$(cmake --build "$build_dir" -- -t commands tilgomat | grep -- ' -c ')
[ -n "$commands" ] || fail "no compile commands of the program in $build_dir"
unfortified=$(grep -v -- ' -D_FORTIFY_SOURCE=2 ' <<<"$commands" | grep -o -- '-c [^ ]*')
[ -z "$unfortified" ] || fail "compiled without -D_FORTIFY_SOURCE=2: $unfortified"
unoptimised=$(grep -Ev -- ' -O[1-3s] ' <<<"$commands" | grep -o -- '-c [^ ]*')
[ -z "$unoptimised" ] || fail "compiled without optimisation, so unfortified: $unoptimised"

if [ "$failures" -eq 0 ]; then echo "package hardening: 1 passed, 0 failed"; exit 0; fi
exit 1
