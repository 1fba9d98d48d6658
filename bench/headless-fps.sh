#!/usr/bin/env bash
# Headless frames per second of the release build: five fresh-save runs, each run's figure and the median.
#   bench/headless-fps.sh [--runs N] [--frames N] [extra bellhop options...]
set -euo pipefail
runs=5
frames=7200
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --frames) frames=$2; shift 2 ;;
    *) break ;;
  esac
done
source "$(dirname "$0")/common.sh"
figures=()
for i in $(seq 1 "$runs"); do
  rm -rf "$work/data"
  "$bin" --headless --quiet --frames "$frames" --data-dir "$work/data" --report "$work/r.json" "$@" >/dev/null
  fps=$(grep -E '"(frames|wall_seconds)"' "$work/r.json" | tr -d ' ,' | awk -F: '{v[$1]=$2} END {printf "%.0f", v["\"frames\""] / v["\"wall_seconds\""]}')
  echo "run $i: $fps frames/s"
  figures+=("$fps")
done
median=$(printf '%s\n' "${figures[@]}" | median)
echo "median: $median frames/s over $runs runs of $frames frames"
