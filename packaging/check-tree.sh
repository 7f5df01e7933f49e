#!/usr/bin/env bash
# Checks an installed tree (a staging root or an unpacked package): the program
# is an executable ELF file, the icons are PNG images of their directory's size,
# the other files have mode 644, and desktop file and metainfo validate in place.
# usage: check-tree.sh ROOT
set -euo pipefail
root=$1
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "check-tree: $*" >&2; exit 1; }

bin=$root/usr/bin/wurzel
[ -f "$bin" ] && [ -x "$bin" ] || fail "usr/bin/wurzel is not an executable file"
[ "$(head -c4 "$bin" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "usr/bin/wurzel is not an ELF file"

for size in 32 128; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/wurzel.png
  [ "$(head -c8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG image"
  # IHDR: width and height as big-endian 32-bit numbers at offsets 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$icon is ${w}x$h, not ${size}x$size"
done

while IFS= read -r f; do
  mode=$(stat -c %a "$f")
  [ "$mode" = 644 ] || fail "$f has mode $mode, not 644"
done < <(find "$root/usr/share" -type f)

"$here/check-clean.sh" desktop-file-validate "$root/usr/share/applications/wurzel.desktop"
if command -v appstreamcli >/dev/null; then
  # Also checks that the launchable desktop file is there.
  "$here/check-clean.sh" appstreamcli validate-tree --no-net --pedantic --explain --strict "$root"
fi
echo "check-tree: $root is complete"
