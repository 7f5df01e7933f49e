#!/usr/bin/env bash
# Draws the program icon -- a yellow root sign over a small "a" on a navy tile --
# at 32x32 and 128x128 and maps it onto the 16 colours of the classic VGA
# palette, so both files are 4-bit palette PNGs. Needs ImageMagick.
# Run from anywhere; writes wurzel-32.png and wurzel-128.png next to itself.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The 16 colours, one pixel each.
convert -size 1x1 \
  xc:'#000000' xc:'#800000' xc:'#008000' xc:'#808000' \
  xc:'#000080' xc:'#800080' xc:'#008080' xc:'#c0c0c0' \
  xc:'#808080' xc:'#ff0000' xc:'#00ff00' xc:'#ffff00' \
  xc:'#0000ff' xc:'#ff00ff' xc:'#00ffff' xc:'#ffffff' \
  +append "$tmp/palette.png"

# draw SIZE OUT: the design is laid out on a 32-unit grid and scaled by SIZE/32.
draw() {
  local size=$1 out=$2
  local k
  k=$(awk -v s="$size" 'BEGIN { print s / 32 }')
  convert -size "${size}x${size}" xc:none \
    -draw "affine $k,0,0,$k,0,0
           fill '#000080' stroke '#000000' stroke-width 1
           roundrectangle 0.5,0.5 31.5,31.5 5,5
           fill none stroke '#ffff00' stroke-width 2.6 stroke-linejoin round stroke-linecap round
           polyline 4,17 7.5,15 12,26 17.5,6 28,6
           fill none stroke '#ffffff' stroke-width 2
           ellipse 21.5,17.5 3.5,4 0,360
           line 25,13 25,22.5" \
    -channel A -threshold 50% +channel \
    -dither None -remap "$tmp/palette.png" \
    -define png:bit-depth=4 -define png:color-type=3 \
    "$out"
}

draw 32 "$here/wurzel-32.png"
draw 128 "$here/wurzel-128.png"
