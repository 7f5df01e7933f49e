#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks it: the file name,
# the control fields (Depends worked out by dpkg-shlibdeps), the file list, and
# an installation with dpkg into a scratch root, which must also remove cleanly.
# usage: check-deb.sh CPACK BUILD_DIR CONFIG SCRATCH_DIR VERSION
set -euo pipefail
cpack=$1 build=$2 config=$3 scratch=$4 version=$5
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "check-deb: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
(cd "$build" && "$cpack" -G DEB -C "$config" -B "$scratch/out" --config "$build/CPackConfig.cmake") \
  >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }

arch=$(dpkg --print-architecture)
deb=$scratch/out/wurzel_${version}_${arch}.deb
debs=$(cd "$scratch/out" && ls ./*.deb)
[ "$debs" = "./wurzel_${version}_${arch}.deb" ] || fail "cpack made '$debs', expected wurzel_${version}_${arch}.deb"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

field() { dpkg-deb -f "$deb" "$1"; }
dpkg-deb -I "$deb" control
[ "$(field Package)" = wurzel ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = math ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for lib in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
  grep -qxF "$lib" <<<"$depends_names" || fail "Depends lacks $lib: '$depends'"
done

# dpkg-deb -c names the files ./usr/...
expected=$(sed 's|^|./|' "$here/installed-files.txt")
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | LC_ALL=C sort)
if [ "$files" != "$(LC_ALL=C sort <<<"$expected")" ]; then
  diff <(LC_ALL=C sort <<<"$expected") <(printf '%s\n' "$files") >&2 || true
  fail "the package's files differ from the expected list"
fi
if awk '$2 != "root/root"' <<<"$listing" | grep -q .; then
  fail "files not owned by root/root: $(awk '$2 != "root/root" { print $6 }' <<<"$listing")"
fi

# A private dpkg database: nothing of the host's is read or written.
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
: >"$root/var/lib/dpkg/status"
dpkg_root() { dpkg --root="$root" --log=/dev/null --force-not-root --force-depends "$@"; }
dpkg_root -i "$deb" >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log" >&2; fail "dpkg -i failed"; }
owned=$(dpkg_root -L wurzel)
while IFS= read -r f; do
  grep -qxF "${f#.}" <<<"$owned" || fail "dpkg does not list ${f#.} as installed"
done <<<"$expected"
"$here/check-tree.sh" "$root"

dpkg_root -r wurzel >>"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log" >&2; fail "dpkg -r failed"; }
left=$(find "$root/usr" -type f 2>/dev/null || true)
[ -z "$left" ] || fail "files left after removal: $left"
echo "check-deb: $(basename "$deb") installs and removes cleanly"
