#!/usr/bin/env bash
# Sets up, builds and starts Velarnix. On first use, when the data folder lacks
# the conversion or physical data file, the data installer runs first: press
# INSTALL, then close its window to go on to Velarnix.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
bash tools/build.sh
data="${XDG_DATA_HOME:-$HOME/.local/share}/VLXSupport"
if [ ! -f "$data/convert.txt" ] || [ ! -f "$data/physicaldata.txt" ]; then
  ./build/bin/velarnix-installer || true
fi
exec ./build/bin/Velarnix
