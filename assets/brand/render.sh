#!/usr/bin/env bash
# Renders the brand artwork from proctyl.svg: the logo the kit clips itself (square), and the
# program's icon in the sizes the Windows host embeds (rounded corners, transparent outside).
set -euo pipefail
cd "$(dirname "$0")"
square=$(mktemp --suffix=.svg)
rounded=$(mktemp --suffix=.svg)
trap 'rm -f "$square" "$rounded"' EXIT
sed 's/\${RADIUS}/0/' proctyl.svg > "$square"
sed 's/\${RADIUS}/56.32/' proctyl.svg > "$rounded"   # 0.22 of the side, as the mark draws it
rsvg-convert -w 512 -h 512 "$square" -o proctyl.png
mkdir -p icon
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$rounded" -o "icon/proctyl-$size.png"
done
