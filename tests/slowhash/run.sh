#!/usr/bin/env bash
# Runs a test program with the slow-hash library preloaded (slowhash.cpp) and
# fails unless the program passes and the library slowed at least one call:
# a run in which the hash was never slowed would check nothing.
#
#   run.sh LIBRARY PROGRAM [ARGS...]
set -euo pipefail
lib=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
LD_PRELOAD=$lib VELARNIX_SLOW_HASH_REPORT=$work/slowed "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "slowhash: the program failed with the string hash slowed (exit $status)" >&2
  exit "$status"
fi
slowed=$(cat "$work/slowed" 2>/dev/null || echo 0)
if [ "${slowed:-0}" -eq 0 ]; then
  echo "slowhash: no call of the string hash was slowed: the library was not in effect" >&2
  exit 1
fi
echo "slowhash: $slowed calls of the seeded string hash slowed"
