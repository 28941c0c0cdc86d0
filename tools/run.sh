#!/usr/bin/env bash
# Sets up, builds and starts Velarnix. On first use, when the data folder lacks
# the conversion or physical data file, the data installer runs first: press
# INSTALL, then close its window to go on to Velarnix. Closed without
# installing, it leaves the files missing, and Velarnix is not started.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
# Only the two programs: the tests, fuzz targets and benchmarks are the test
# command's.
bash tools/build.sh Velarnix velarnix-installer
data="${XDG_DATA_HOME:-$HOME/.local/share}/VLXSupport"
missing() {
  local name
  for name in convert.txt physicaldata.txt; do
    [ -f "$data/$name" ] || echo "$name"
  done
}
if [ -n "$(missing)" ]; then
  ./build/bin/velarnix-installer || true
fi
if [ -n "$(missing)" ]; then
  {
    for name in $(missing); do
      echo "Velarnix is not started: the data file $name is missing from $data."
    done
    echo "To install the data files, run ./build/bin/velarnix-installer, press INSTALL, wait for"
    echo "\"DONE\", close the installer's window, then run bash tools/run.sh again."
  } >&2
  exit 1
fi
exec ./build/bin/Velarnix
