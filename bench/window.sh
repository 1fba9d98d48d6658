#!/usr/bin/env bash
# The window's figures on the release build, medians of five runs each:
# - frame time: hotel 1 with every area bought, 540x960, software rendering (offscreen OpenGL),
#   each frame finished before it is timed (--timing); the report's frame_ms_median;
# - start-up: process start to the first frame shown (the report's first_frame_ms);
# - peak memory of a window run as played (no --timing; the bot walks the hotel): the maximum
#   resident set size from /usr/bin/time -v.
#   bench/window.sh [--runs N] [--frames N]
# The save with every area bought comes from a long headless autoplay run in a temporary folder;
# each window run starts from a fresh copy of it.
set -euo pipefail
runs=5
frames=600
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
source "$(dirname "$0")/common.sh"

"$bin" --headless --autoplay --quiet --seed 1 --game-seconds 5400 --data-dir "$work/full" >/dev/null 2>&1
areas=$("$bin" --print-prefs --data-dir "$work/full" | grep -c '^IsPurchasedHotel1Area[0-9]*=1' || true)
echo "save: $areas areas bought after 90 game-minutes of autoplay (area 1 is open from the start)"

field() { grep "\"$1\"" "$2" | tr -d ' ,' | cut -d: -f2; }

frame=() first=() peak=()
for i in $(seq 1 "$runs"); do
  rm -rf "$work/run" && cp -r "$work/full" "$work/run"
  SDL_VIDEODRIVER=offscreen "$bin" --quiet --timing --frames "$frames" --window 540x960 --data-dir "$work/run" \
    --report "$work/r.json" >/dev/null
  rm -rf "$work/run" && cp -r "$work/full" "$work/run"
  SDL_VIDEODRIVER=offscreen /usr/bin/time -v -o "$work/time.txt" "$bin" --quiet --autoplay --frames "$frames" \
    --window 540x960 --data-dir "$work/run" >/dev/null
  f=$(field frame_ms_median "$work/r.json")
  s=$(field first_frame_ms "$work/r.json")
  m=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); printf "%.1f", $2 / 1024}' "$work/time.txt")
  printf 'run %d: frame %.2f ms, first frame %.0f ms, peak %s MB\n' "$i" "$f" "$s" "$m"
  frame+=("$f") first+=("$s") peak+=("$m")
done
printf 'median frame time: %.2f ms (540x960, %d frames, every area bought)\n' "$(printf '%s\n' "${frame[@]}" | median)" "$frames"
printf 'median start to first frame: %.0f ms\n' "$(printf '%s\n' "${first[@]}" | median)"
printf 'median peak memory: %s MB\n' "$(printf '%s\n' "${peak[@]}" | median)"
