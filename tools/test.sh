#!/usr/bin/env bash
# Sets up, builds and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
bash tools/build.sh
export QT_QPA_PLATFORM=offscreen
# The tests run with a temporary folder of the run's own, which they must
# leave as they found it: empty. Whatever is left there fails the run, by
# name, and goes with the folder.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
TMPDIR=$tmp ctest --test-dir build --output-on-failure -j"$(nproc)" || status=$?
left=$(ls -A "$tmp")
if [ -n "$left" ]; then
  echo "tools/test.sh: the tests left this in the temporary folder:" >&2
  echo "$left" | sed 's/^/  /' >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
