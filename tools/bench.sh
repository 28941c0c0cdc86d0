#!/usr/bin/env bash
# The benchmark command: builds in Release into ./build-bench, runs every
# benchmark against its goal and prints one table (work, figure, goal, met).
# Exits non-zero when a goal is missed. The figures are times on the clock, so
# run it on a quiet machine. The test command does not run it.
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

# Each benchmark prints a row per goal: work<TAB>figure<TAB>goal<TAB>met.
rows=$work/rows
status=0
for bench in bench_drop bench_scale bench_bigdrop; do
  "$build/tests/$bench" --goals >>"$rows" 2>>"$work/errors" || status=1
done
# (-noreset: a start that met the display resetting would be refused.)
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash tests/bench/bench_startup.sh --goals \
  "$build/tests/startwatch" "$build/tests/barewindow" \
  "$build/bin/Velarnix" "$build/lib/velarnix/libvelarnix_sound.so" "$build/Resources" "$root" \
  >>"$rows" 2>>"$work/errors" || status=1

awk -F'\t' '
  { for (i = 1; i <= 4; ++i) { cell[NR, i] = $i; if (length($i) > w[i]) w[i] = length($i) } }
  END {
    split("work figure goal met", head, " ")
    for (i = 1; i <= 4; ++i) if (length(head[i]) > w[i]) w[i] = length(head[i])
    fmt = "%-" w[1] "s  %" w[2] "s  %" w[3] "s  %s\n"
    printf fmt, head[1], head[2], head[3], head[4]
    rule = sprintf(fmt, "", "", "", "---")
    gsub(/ /, "-", rule)
    printf "%s", rule
    for (r = 1; r <= NR; ++r) printf fmt, cell[r, 1], cell[r, 2], cell[r, 3], cell[r, 4]
  }' "$rows"

missed=$(awk -F'\t' '$4 != "yes"' "$rows" | wc -l)
if [ "$status" -ne 0 ] || [ "$missed" -ne 0 ]; then
  # What went wrong besides a missed goal (no answer, no window).
  grep -v -e '^QStandardPaths' -e 'pa_context_connect' -e 'No audio device' "$work/errors" >&2 || true
  echo "bench.sh: $missed goal(s) missed" >&2
  exit 1
fi
