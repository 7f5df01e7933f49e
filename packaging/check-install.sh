#!/usr/bin/env bash
# Installs the build into a scratch root under /usr and checks what landed:
# exactly the expected files, an executable program, icons of the right sizes,
# and desktop file and metainfo that still validate where they were installed.
# usage: check-install.sh CMAKE BUILD_DIR CONFIG SCRATCH_DIR
set -euo pipefail
cmake=$1 build=$2 config=$3 root=$4
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$root"
mkdir -p "$root"
DESTDIR=$root "$cmake" --install "$build" --config "$config" --prefix /usr >"$root.log"

# The file list an installation must have, nothing more and nothing less.
expected=$(cat "$here/installed-files.txt")
actual=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$(printf '%s\n' "$expected" | LC_ALL=C sort)" ]; then
  echo "check-install: installed files differ from the expected list" >&2
  diff <(printf '%s\n' "$expected" | LC_ALL=C sort) <(printf '%s\n' "$actual") >&2 || true
  exit 1
fi

exec "$here/check-tree.sh" "$root"
