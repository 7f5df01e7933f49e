#!/usr/bin/env bash
# The newest release in the metainfo file is the project's version.
# usage: check-release.sh METAINFO VERSION
set -euo pipefail
metainfo=$1 version=$2
newest=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -n1 | sed 's/.*version="\([^"]*\)"/\1/')
if [ "$newest" != "$version" ]; then
  echo "check-release: newest release in $metainfo is '$newest', the project is at '$version'" >&2
  exit 1
fi
echo "newest release $newest matches the project version"
