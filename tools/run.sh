#!/usr/bin/env bash
# Sets up, builds and starts Velarnix.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
bash tools/build.sh
exec ./build/bin/Velarnix
