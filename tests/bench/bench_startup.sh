#!/usr/bin/env bash
# Start-up, from exec to the mapped 64 x 96 target, against a bare Qt window
# of the same size measured in the same run. The goal is at most 1.5 times
# the bare window; the target takes 1.05 to 1.25 times as long on a quiet
# machine, and a busy one scatters single starts by more than half. So the
# test command fails only beyond 3 times, which still catches a start-up that
# slows severalfold; with --goals (tools/bench.sh) the script prints the row
# "work<TAB>figure<TAB>goal<TAB>met" and fails when the goal is missed.
# Run it on an X display of its own (under xvfb-run); each program is started
# several times, alternately, and its quickest start counts.
#
# Five starts of each are taken. Where their quickest are further apart than
# the bound (3, or the goal), up to twenty more of each are taken, in turn,
# until they are within it: on a busy machine the quickest of five starts of
# the one program may have met a quiet moment that the other's did not, and
# more starts give each its quickest. A start-up slower by severalfold stays
# past the bound however many starts are taken.
#
#   bench_startup.sh [--goals] STARTWATCH BAREWINDOW VELARNIX SOUND_MODULE RESOURCES SOURCE_DIR
set -euo pipefail
goals=false
if [ "${1:-}" = --goals ]; then
  goals=true
  shift
fi
startwatch=$1
bare=$2
srcdir=$6
runs=5
more=20
bound=3
if $goals; then
  bound=1.5
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the program in a folder of its own: it keeps its files beside it.
source "$(dirname "$0")/../e2e/programcopy.sh"
velarnix=$(copy_program "$3" "$4" "$5" "$work/app")

# A home of its own, with the data files and the introduction already seen,
# so the program opens straight onto the target.
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/VLXSupport" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$srcdir/data/convert.txt" "$srcdir/data/physicaldata.txt" "$XDG_DATA_HOME/VLXSupport/"
printf 'do not show' >"$XDG_CONFIG_HOME/VLXInstr"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

best_bare=
best_velarnix=
starts=0
# One start of each, in turn, keeping the quickest.
start_both() {
  local b v
  b=$("$startwatch" 64 96 "$bare")
  v=$("$startwatch" 64 96 "$velarnix")
  best_bare=$(awk -v a="$b" -v m="${best_bare:-$b}" 'BEGIN { print (a < m ? a : m) }')
  best_velarnix=$(awk -v a="$v" -v m="${best_velarnix:-$v}" 'BEGIN { print (a < m ? a : m) }')
  starts=$((starts + 1))
}
past_bound() {
  awk -v v="$best_velarnix" -v b="$best_bare" -v l="$bound" 'BEGIN { exit !(v / b > l) }'
}
for _ in $(seq "$runs"); do
  start_both
done
while [ "$starts" -lt $((runs + more)) ] && past_bound; do
  start_both
done

if $goals; then
  awk -v v="$best_velarnix" -v b="$best_bare" 'BEGIN {
    r = v / b
    met = r <= 1.5
    printf "start-up, exec to the mapped target (bare Qt window %.1f ms)\t%.1f ms, %.2f x\t1.5 x\t%s\n", b, v, r, met ? "yes" : "NO"
    exit !met
  }'
else
  printf '%-60s %9.1f ms\n' "bare Qt window, exec to mapped" "$best_bare"
  printf '%-60s %9.1f ms\n' "Velarnix target, exec to mapped" "$best_velarnix"
  awk -v v="$best_velarnix" -v b="$best_bare" -v n="$starts" -v l="$bound" 'BEGIN {
    r = v / b
    printf "%-60s %9.2f x the bare window (goal 1.5; quickest of %d starts each)\n", "Velarnix target", r, n
    if (r > l) { printf "start-up takes %.2f times a bare window, more than %g\n", r, l > "/dev/stderr"; exit 1 }
  }'
fi
