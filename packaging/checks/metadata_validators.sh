#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators: the
# installed ones, and the metadata written once without a homepage and once
# with one. Without a homepage the metadata has no url and no screenshots,
# and nothing for the network checks to reach, so those run too.
#   metadata_validators.sh <prefix of an install tree> <packaging source dir> <version>
set -u
prefix=$1 packaging=$2 version=$3
app_id=org.tilgomat.Tilgomat
# A stand-in homepage for the metadata written with one; the .invalid domain
# never resolves, so the check runs without the network.
sample_homepage=https://tilgomat.invalid/home
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

desktop-file-validate "$prefix/share/applications/$app_id.desktop" \
  || fail "desktop-file-validate rejects the installed desktop entry"
appstreamcli validate --strict --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" \
  || fail "appstreamcli rejects the installed metadata"
# Searches find the entry by the standard German spelling.
for key in 'GenericName\[de\]' 'Comment\[de\]' 'Keywords\[de\]'; do
  grep -Eq "^$key=.*Annuitätendarlehen" "$prefix/share/applications/$app_id.desktop" \
    || fail "the desktop entry's $key lacks \"Annuitätendarlehen\""
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
write_metainfo() {
  cmake -DPROJECT_VERSION="$version" -DHOMEPAGE="$1" -DOUTPUT="$2" -P "$packaging/metainfo.cmake"
}

without=$work/without-homepage.metainfo.xml
write_metainfo "" "$without" || fail "no metadata written without a homepage"
appstreamcli validate --strict "$without" \
  || fail "appstreamcli, with its network checks, rejects the metadata without a homepage"
if grep -Eq '<url|<screenshot|https?://' "$without"; then
  fail "the metadata without a homepage names an address: $(grep -E '<url|<screenshot|https?://' "$without")"
fi

with=$work/with-homepage.metainfo.xml
write_metainfo "$sample_homepage" "$with" || fail "no metadata written with a homepage"
appstreamcli validate --strict --no-net "$with" \
  || fail "appstreamcli rejects the metadata with a homepage"
grep -q "<url type=\"homepage\">$sample_homepage</url>" "$with" || fail "no homepage url in $with"
[ "$(grep -c "<image type=\"source\"[^>]*>$sample_homepage/docs/" "$with")" -eq 2 ] \
  || fail "the two screenshots are not under the homepage in $with"

if [ "$failures" -eq 0 ]; then echo "metadata validators: 1 passed, 0 failed"; exit 0; fi
exit 1
