#!/usr/bin/env bash
# Runs a validator and fails unless it succeeds without a single remark:
# desktop-file-validate prints nothing for a clean file, appstreamcli prints
# only its closing line, and each error, warning, info or pedantic hint of it
# starts with "E:", "W:", "I:" or "P:".
set -uo pipefail
out=$("$@" 2>&1)
rc=$?
[ -z "$out" ] || printf '%s\n' "$out"
if [ $rc -ne 0 ]; then
  echo "check-clean: '$*' exited with $rc" >&2
  exit 1
fi
case $(basename "$1") in
  appstreamcli)
    if printf '%s\n' "$out" | grep -Eq '^[EWIP]: '; then
      echo "check-clean: appstreamcli reported issues" >&2
      exit 1
    fi ;;
  *)
    if [ -n "$out" ]; then
      echo "check-clean: '$1' printed remarks" >&2
      exit 1
    fi ;;
esac
