#!/usr/bin/env bash
# Makes the program's pictures and sound again and puts them into resources/:
# renders PNGs of the target and of the real main window, converts them to GIF
# and JPEG with ImageMagick's convert, and writes the synthesised WAV.
# Needs what the program's build needs, plus ImageMagick; the program's build
# and tests never run it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${VELARNIX_RESOURCES_BUILD:-$root/build-resources}
dest=${1:-$root/resources}

command -v convert >/dev/null || { echo "make.sh: ImageMagick's convert is needed" >&2; exit 1; }
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target render_resources >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$build/render_resources" "$work"

mkdir -p "$dest"
# Each picture also drawn at twice the size, for high-density screens.
for name in target target2 target@2x target2@2x; do
  convert "$work/$name.png" +dither -colors 256 -strip "$dest/$name.gif"
done
for name in fullwindow1 fullwindow2 fullwindow1@2x fullwindow2@2x; do
  convert "$work/$name.png" -strip -quality 92 -sampling-factor 4:4:4 "$dest/$name.jpg"
done
cp "$work/claves.wav" "$dest/claves.wav"
# The full-size windows the pictures were made from, for checking by eye.
if [ -n "${VELARNIX_RESOURCES_KEEP:-}" ]; then
  mkdir -p "$VELARNIX_RESOURCES_KEEP"
  cp "$work"/*.png "$VELARNIX_RESOURCES_KEEP"/
fi
ls -l "$dest"
