#!/usr/bin/env bash
# Runs the libFuzzer targets of the fuzz preset, each on a seed corpus made from the shipped assets.
#   tests/reliability/fuzz.sh [--seconds S] [--runs N] [--jobs J] [target...]
# Targets: SceneLoader ConfigReaders SavedRecord (default: all). Each runs for S seconds (default
# 20) or N executions; given both, until the first of them is reached. Findings land in
# build/fuzz/findings/<target>/; the exit status is not 0 when a target found a crash, a leak or a
# sanitizer report, or when the fuzz preset cannot be built (clang missing).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=
runs=
jobs=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(SceneLoader ConfigReaders SavedRecord)
[ -n "$seconds$runs" ] || seconds=20
limit=()
[ -z "$seconds" ] || limit+=(-max_total_time="$seconds")
[ -z "$runs" ] || limit+=(-runs="$runs")

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is missing (tools/install-deps installs clang and libclang-rt-14-dev)" >&2
  exit 1
fi
if [ ! -x build/fuzz/tests/reliability/fuzz/bellhop_fuzz_SavedRecord ]; then
  cmake --preset fuzz >/dev/null
fi
cmake --build --preset fuzz -j "$jobs" >/dev/null

seeds() {
  local target=$1 dir=$2
  mkdir -p "$dir"
  case "$target" in
    SceneLoader) cp assets/scenes/*.json "$dir"/; find assets/Prefabs -name '*.json' -exec cp {} "$dir"/ \; ;;
    ConfigReaders)
      cp assets/GameConfig.json "$dir"/
      # Each scene's records section, as the entity readers see it.
      for scene in assets/scenes/*.json; do
        python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(json.dumps({"records": d.get("records", {})}))' \
          "$scene" >"$dir/records-$(basename "$scene")"
      done ;;
    SavedRecord) cp tests/reliability/fuzz/seeds/SavedRecord/* "$dir"/ ;;
  esac
}

status=0
passed=0
failed=0
for target in "${targets[@]}"; do
  work=build/fuzz/corpus/$target
  findings=build/fuzz/findings/$target
  mkdir -p "$work" "$findings"
  seeds "$target" "$work"
  echo "== fuzz $target ${limit[*]}"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build/fuzz/tests/reliability/fuzz/bellhop_fuzz_"$target" "${limit[@]}" -rss_limit_mb=4096 \
      -artifact_prefix="$findings/" -print_final_stats=1 "$work" 2>"$findings/log.txt"; then
    status=1
    failed=$((failed + 1))
    echo "fuzz $target: FOUND a problem, see $findings/"
    tail -30 "$findings/log.txt"
  else
    passed=$((passed + 1))
  fi
  grep -a -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^Done [0-9]+ runs' "$findings/log.txt" || true
done
echo "fuzz: $passed passed, $failed failed"
exit $status
