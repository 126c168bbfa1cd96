#!/usr/bin/env bash
# The tests' X server takes every client, also one that connects right as the last one left (a
# panel started after the test's last xdotool has ended). Eight lines of clients, each connecting
# 100 times in a row, so that one comes while another leaves.
set -uo pipefail
connect() {
  local refused=0
  for _ in $(seq 100); do
    xdotool getmouselocation >/dev/null 2>&1 || refused=$((refused + 1))
  done
  echo "$refused"
}
results=$(mktemp)
trap 'rm -f "$results"' EXIT
for _ in 1 2 3 4 5 6 7 8; do connect >>"$results" & done
wait
refused=$(awk '{ sum += $1 } END { print sum }' "$results")
if [ "$refused" -ne 0 ]; then
  echo "FAIL: the X server $DISPLAY turned away $refused of 800 clients"
  exit 1
fi
echo "PASS: the X server $DISPLAY took 800 clients that came and went"
