#!/usr/bin/env bash
# Runs a test program with its main thread stalled now and then (stall.cpp):
# the program must pass, and the stalls must have happened, or the run would
# check nothing.
#
#   run.sh LIBRARY PROGRAM [ARGS...]
set -euo pipefail
lib=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
LD_PRELOAD=$lib VELARNIX_STALL_REPORT=$work/stalls "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "stall: the program failed with its main thread stalled now and then (exit $status)" >&2
  exit "$status"
fi
stalls=$(awk '{ n += $1 } END { print n + 0 }' "$work/stalls" 2>/dev/null || echo 0)
if [ "${stalls:-0}" -eq 0 ]; then
  echo "stall: the main thread was never stalled: the library was not in effect" >&2
  exit 1
fi
echo "stall: the main thread was stalled $stalls times"
