#!/usr/bin/env bash
# Starts the real program on a virtual X display, waits for its main window to map, takes a
# picture of the screen, and fails when the window never appears.
#   starts_under_xvfb.sh <corvandel> <grab_screen> <picture.png>
set -euo pipefail
program=$1 grab=$2 picture=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM
cd "$work"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$program" "$grab" "$picture" <<'INNER'
program=$1 grab=$2 picture=$3
"$program" > program.log 2>&1 &
pid=$!
mapped=no
for _ in $(seq 1 300); do  # up to a minute on a busy machine
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before its window appeared:"; cat program.log; exit 1
  fi
  if xwininfo -root -tree 2>/dev/null | grep -q '"Tolmerin"'; then
    id=$(xwininfo -root -tree | grep '"Tolmerin"' | head -1 | awk '{print $1}')
    if xwininfo -id "$id" | grep -q 'IsViewable'; then mapped=yes; break; fi
  fi
  sleep 0.2
done
if [ "$mapped" != yes ]; then
  echo "the main window never mapped"; kill "$pid" 2>/dev/null; cat program.log; exit 1
fi
sleep 1.5   # let the splash of the first activation paint over the main window
"$grab" "$picture" || { echo "no screen picture"; kill "$pid"; exit 1; }
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "main window mapped; screen picture in $picture"
INNER
