#!/usr/bin/env bash
# The package's papers, without building or installing it: the licence text, the copyright
# file in the machine-readable form Debian's tools read (every file under GPL-3+, a licence
# paragraph for every name used), and cpack refusing a build for a prefix other than /usr
# instead of making a package that puts zuk under /usr/local.
#   tests/package/papers_test.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/e2e/lib.sh

cmp -s LICENSE /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the text of the GPL, version 3"

# Debian's python3 carries the parser (python3-debian); another python3 on the PATH may not.
/usr/bin/python3 - packaging/copyright <<'PY' || fail "packaging/copyright"
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    copyright = Copyright(f, strict=True)
paragraphs = list(copyright.all_files_paragraphs())
licences = {p.license.synopsis for p in copyright.all_license_paragraphs()}
assert copyright.header.upstream_name == "zuk", "no Upstream-Name: zuk"
assert [(p.files, p.license.synopsis) for p in paragraphs][0] == (("*",), "GPL-3+"), \
    "the first Files paragraph must give every file the GPL-3+"
for p in paragraphs:
    assert p.copyright, f"{p.files} names no copyright holder"
    assert p.license.text or p.license.synopsis in licences, f"{p.license.synopsis} has no text"
PY

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S . -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUK_TESTS=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "a build for /usr/local does not configure"; }
status=0
(cd "$work" && cpack -G DEB) >"$work/cpack.log" 2>&1 || status=$?
[ "$status" != 0 ] || fail "cpack made a package in a build for /usr/local"
grep -q -- "--preset package" "$work/cpack.log" || { cat "$work/cpack.log" >&2; fail "cpack did not say how to make the package"; }
! ls "$work"/*.deb >/dev/null 2>&1 || fail "cpack left a package for /usr/local"
echo "LICENSE, packaging/copyright and the package's prefix check are in order"
