#!/usr/bin/env bash
# Pictures of the main window, to show that a change leaves it as it was:
#   tools/screenshots/shots.sh capture OUT [TREE]
#       builds the tool (into build-shots/) and writes OUT/scale1 and
#       OUT/scale2: every page, the target in each mode and a description of
#       every control, at QT_SCALE_FACTOR 1 and 2. TREE pictures another
#       checkout's window (e.g. one made with `git worktree add`).
#   tools/screenshots/shots.sh compare BEFORE AFTER
#       reports every picture or description that differs, pixel by pixel;
#       exits 1 when anything differs.
# Keep OUT outside the tree. Needs what the program's build needs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

case "${1:-}" in
capture)
  [ $# -ge 2 ] || { echo "usage: shots.sh capture OUT [TREE]" >&2; exit 2; }
  out=$2
  tree=$(cd "${3:-$root}" && pwd)
  build=${VELARNIX_SHOTS_BUILD:-$root/build-shots}
  [ "$tree" = "$root" ] || build=$build-$(basename "$tree")
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELARNIX_ROOT="$tree" >/dev/null
  cmake --build "$build" -j"${VELARNIX_SHOTS_JOBS:-3}" --target shots >/dev/null
  for scale in 1 2; do
    rm -rf "$out/scale$scale"
    QT_QPA_PLATFORM=offscreen "$build/shots" capture "$out/scale$scale" "$scale"
  done
  ;;
compare)
  [ $# -eq 3 ] || { echo "usage: shots.sh compare BEFORE AFTER" >&2; exit 2; }
  build=${VELARNIX_SHOTS_BUILD:-$root/build-shots}
  if [ ! -x "$build/shots" ]; then
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j"${VELARNIX_SHOTS_JOBS:-3}" --target shots >/dev/null
  fi
  QT_QPA_PLATFORM=offscreen "$build/shots" compare "$2" "$3"
  ;;
*)
  sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
  ;;
esac
