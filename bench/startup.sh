#!/usr/bin/env bash
# Start-up time and memory of wurzel beside a bare Qt window of the same size.
#
#   bench/startup.sh [RUNS]        (RUNS defaults to 10 of each program)
#
# Builds wurzel and, from bench/window, bare_window, text_window and
# startup_probe in $WURZEL_BUILD_DIR (default build/), starts a private Xvfb
# and launches the programs in turn, each run timed by startup_probe from fork
# to the map of the program's window, with its peak resident memory (VmHWM)
# read a moment after the map. Prints the medians and the ratios wurzel/bare;
# our goals are 1.3 for the start-up time and 1.2 for the memory.
#
# text_window (the bare window plus one label) is there for reading the
# figures: the step from bare_window to text_window is what showing any text
# costs, the step from text_window to wurzel is the program's own.
#
# The environment is the same for every program: LANG=de_DE.UTF-8, the xcb
# platform, no window manager. WURZEL_SETTLE_MS (default 300) is how long a
# program runs on after its map before its memory is read.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WURZEL_BUILD_DIR:-$root/build}
runs=${1:-10}
settle_ms=${WURZEL_SETTLE_MS:-300}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target wurzel bare_window text_window startup_probe >/dev/null

wurzel=$build/ui/wurzel
bare=$build/bench/window/bare_window
text=$build/bench/window/text_window
probe=$build/bench/window/startup_probe

tmp=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  sleep 0.05
done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log" >&2; echo "startup.sh: Xvfb did not start" >&2; exit 1; }

run() {  # run PROGRAM -> "map_ms hwm_kb"
  env -i PATH="$PATH" HOME="$HOME" DISPLAY=":$(cat "$tmp/display")" LANG=de_DE.UTF-8 \
      QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp" \
      "$probe" --settle "$settle_ms" "$1" |
    sed 's/map_ms=\([^ ]*\) hwm_kb=\([^ ]*\).*/\1 \2/'
}

# One run of each first: fontconfig's and the dynamic loader's caches warm up.
run "$wurzel" >/dev/null
run "$bare" >/dev/null
run "$text" >/dev/null
for _ in $(seq "$runs"); do
  run "$wurzel" >>"$tmp/wurzel"
  run "$bare" >>"$tmp/bare"
  run "$text" >>"$tmp/text"
done

median() {  # median COLUMN FILE
  cut -d' ' -f"$1" "$2" | LC_ALL=C sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

w_ms=$(median 1 "$tmp/wurzel") b_ms=$(median 1 "$tmp/bare")
w_kb=$(median 2 "$tmp/wurzel") b_kb=$(median 2 "$tmp/bare")
t_ms=$(median 1 "$tmp/text") t_kb=$(median 2 "$tmp/text")
LC_ALL=C awk -v runs="$runs" -v wm="$w_ms" -v bm="$b_ms" -v wk="$w_kb" -v bk="$b_kb" \
             -v tm="$t_ms" -v tk="$t_kb" 'BEGIN {
  printf "start-up, median of %d runs each (fork to window mapped, Xvfb)\n", runs
  printf "  %-12s %9s %12s\n", "", "time/ms", "VmHWM/KiB"
  printf "  %-12s %9.1f %12d\n", "wurzel", wm, wk
  printf "  %-12s %9.1f %12d\n", "bare_window", bm, bk
  printf "  %-12s %9.1f %12d\n", "text_window", tm, tk
  printf "ratio wurzel/bare: start-up %.2f (goal 1.30), memory %.2f (goal 1.20)\n", wm / bm, wk / bk
  printf "  = text at all (text/bare): start-up %.2f, memory %.2f\n", tm / bm, tk / bk
  printf "  x the program itself (wurzel/text): start-up %.2f, memory %.2f\n", wm / tm, wk / tk
}'
