#!/usr/bin/env bash
# Configures and builds into ./build: everything, or only the targets named
# (tools/run.sh names the two programs).
set -euo pipefail
cd "$(dirname "$0")/.."
echo "Configuring in build/ ..."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  echo "Building $* ..."
  cmake --build build -j"$(nproc)" --target "$@"
else
  echo "Building everything ..."
  cmake --build build -j"$(nproc)"
fi
