#!/usr/bin/env bash
# Start-up, from exec to the mapped 64 x 96 target, against a bare Qt window
# of the same size measured in the same run. The aim is at most 1.5 times
# the bare window; today the target takes 1.05 to 1.25 times as long, and up
# to 1.3 on a busy machine, so the check fails beyond 2 times, which still
# catches a start-up that slows.
# Run it on an X display of its own (under xvfb-run); each program is started
# several times, alternately, and its quickest start counts, so that a busy
# machine does not decide the outcome.
#
#   bench_startup.sh STARTWATCH BAREWINDOW VELARNIX SOURCE_DIR
set -euo pipefail
startwatch=$1
bare=$2
velarnix=$3
srcdir=$4
runs=3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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
for _ in $(seq "$runs"); do
  b=$("$startwatch" 64 96 "$bare")
  v=$("$startwatch" 64 96 "$velarnix")
  best_bare=$(awk -v a="$b" -v m="${best_bare:-$b}" 'BEGIN { print (a < m ? a : m) }')
  best_velarnix=$(awk -v a="$v" -v m="${best_velarnix:-$v}" 'BEGIN { print (a < m ? a : m) }')
done

printf '%-52s %10.1f ms\n' "bare Qt window, exec to mapped" "$best_bare"
printf '%-52s %10.1f ms\n' "Velarnix target, exec to mapped" "$best_velarnix"
awk -v v="$best_velarnix" -v b="$best_bare" 'BEGIN {
  r = v / b
  printf "%-52s %10.2f x\n", "Velarnix against the bare window", r
  if (r > 2) { printf "start-up takes %.2f times a bare window, more than 2\n", r > "/dev/stderr"; exit 1 }
}'
