#!/usr/bin/env bash
# The benchmark command: builds in Release into ./build-bench, runs every
# benchmark against its goal and prints one table (work, figure, goal, met).
# Exits non-zero when a goal is missed or a benchmark did not answer. The
# figures are times on the clock, so run it on a quiet machine. The test
# command does not run it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-bench
bash tools/deps.sh
mkdir -p "$build"
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release &&
  cmake --build "$build" -j"$(nproc)" --target Velarnix bench_drop bench_scale bench_bigdrop startwatch barewindow; } \
  >"$build/build.log" 2>&1; then
  tail -n 40 "$build/build.log" >&2
  echo "bench.sh: the build failed (log: $build/build.log)" >&2
  exit 2
fi

# A home of its own: nothing of the user's is read or written.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen

# Each benchmark prints a row per goal, work<TAB>figure<TAB>goal<TAB>met,
# among other lines; tools/bench_verdict.sh makes the table and the verdict
# from what each printed and its exit status.
results=$work/results
mkdir -p "$results"
run() {
  local name=$1 status=0
  shift
  "$@" >"$results/$name.out" 2>"$results/$name.err" || status=$?
  echo "$status" >"$results/$name.status"
}
for bench in bench_drop bench_scale bench_bigdrop; do
  run "$bench" "$build/tests/$bench" --goals
done
# (-noreset: a start that met the display resetting would be refused.)
run bench_startup xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash tests/bench/bench_startup.sh --goals \
  "$build/tests/startwatch" "$build/tests/barewindow" \
  "$build/bin/Velarnix" "$build/lib/velarnix/libvelarnix_sound.so" "$build/Resources" "$root"

bash tools/bench_verdict.sh "$results" bench_drop bench_scale bench_bigdrop bench_startup
