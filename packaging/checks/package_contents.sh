#!/usr/bin/env bash
# The Debian package built by CPack: its control data, and exactly the
# installed files under /usr owned by root, with nothing from the build tree.
#   package_contents.sh <package dir> <expected list> <version> <maintainer> <build dir> [<homepage>]
set -u
package_dir=$1 expected=$2 version=$3 maintainer=$4 build_dir=$5 homepage=${6:-}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

architecture=$(dpkg --print-architecture)
deb=$package_dir/tilgomat_${version}_${architecture}.deb
[ -f "$deb" ] || { echo "FAIL: no $deb"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tilgomat ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture: $(field Architecture)"
[ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer: $(field Maintainer)"
[ "$(field Section)" = math ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[ -n "$(field Description)" ] || fail "no Description"
# No homepage given, no Homepage field.
[ "$(field Homepage)" = "$homepage" ] || fail "Homepage: '$(field Homepage)', not '$homepage'"
# The libraries come from the binary (shlibdeps) and carry versions; the
# font and translation packages, and the workbook's library, which the
# program loads only when it writes a workbook, are added by hand.
depends=$(field Depends)
for wanted in 'fonts-liberation(,|$)' 'qt6-translations-l10n(,|$)' \
              'libc6 \(>= ' 'libqt6core6[a-z0-9]* \(>= ' 'libqt6gui6[a-z0-9]* \(>= ' \
              'libqt6widgets6[a-z0-9]* \(>= ' 'libstdc\+\+6 \(>= '; do
  grep -Eq "(^|, )$wanted" <<<"$depends" || fail "Depends lacks $wanted: $depends"
done
grep -Eq '(^|, )libxlsxwriter4 \(>= ' <<<"$depends" || fail "Depends lacks libxlsxwriter4: $depends"

control_files=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | LC_ALL=C sort | tr '\n' ' ')
[ "$control_files" = "control md5sums " ] || fail "control archive holds: $control_files"

listing=$(dpkg-deb -c "$deb")
if ! diff -u <(sed 's|^|./usr/|' "$expected") \
             <(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | LC_ALL=C sort); then
  fail "the package's files differ from $expected (- expected, + packaged)"
fi
# Every folder is on the way to a file: no empty or stray folders.
if ! diff -u <(sed 's|^|./usr/|' "$expected" |
                 awk -F/ '{ p = $1; for (i = 2; i < NF; i++) { p = p "/" $i; print p "/" } }' |
                 LC_ALL=C sort -u) \
             <(awk '$1 ~ /^d/ { print $6 }' <<<"$listing" | LC_ALL=C sort); then
  fail "the package's folders differ from those of the expected files"
fi
owners=$(awk '{ print $2 }' <<<"$listing" | sort -u)
[ "$owners" = root/root ] || fail "owners in the package: $owners"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
leaks=$(grep -rlF "$build_dir" "$unpacked")
[ -z "$leaks" ] || fail "files naming the build tree $build_dir: $leaks"

if [ "$failures" -eq 0 ]; then echo "package contents: 1 passed, 0 failed"; exit 0; fi
exit 1
