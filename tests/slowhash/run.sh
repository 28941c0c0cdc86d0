#!/usr/bin/env bash
# Runs a test program with the slow-hash library preloaded (slowhash.cpp).
# The probe runs first under the library and fails unless the library slows
# the seeded calls of the string hash by about the time asked, and not the
# unseeded ones (probe.cpp); then the program must pass, and the library
# must have slowed at least one of its calls: a run in which the hash was
# never slowed would check nothing.
#
#   run.sh LIBRARY PROBE PROGRAM [ARGS...]
set -euo pipefail
lib=$1
probe=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! LD_PRELOAD=$lib "$probe"; then
  echo "slowhash: the library does not slow the string hash as asked: the checks below would run on a fast hash" >&2
  exit 1
fi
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
