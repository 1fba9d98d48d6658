# Shared by the benchmark scripts (sourced, not run): the release binary, built when missing, a
# scratch folder removed at exit, and the median of the numbers on standard input.
cd "$(dirname "$0")/.."
bin=build/release/bellhop
[ -x "$bin" ] || { cmake --preset release >/dev/null && cmake --build --preset release -j "$(nproc)" >/dev/null; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
