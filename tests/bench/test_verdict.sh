#!/usr/bin/env bash
# The benchmark command's verdict (tools/bench_verdict.sh) on what benchmarks
# leave behind: its table holds each goal row once and nothing else a
# benchmark prints, and it fails only for a goal missed or a benchmark that
# did not answer.
#
#   test_verdict.sh BENCH_VERDICT
set -uo pipefail
verdict=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A benchmark's output as the benchmarks print it: goal rows, each after the
# "figure:" line of the timed check that measured it.
met_a=$'figure: drop on a log: 1.26 x the smaller size (limit 8; 0.01 ms against 0.00 ms of processor time)\n'
met_a+=$'drop on a log\t0.006 ms\t16 ms\tyes\n'
met_a+=$'figure: search: 0.33 x its floor (limit 12; 530.82 ms against 1595.85 ms of processor time)\n'
met_a+=$'search, against reading the file\t0.33 x\t1 x\tyes\n'
met_b=$'start-up (bare Qt window 78.7 ms)\t77.0 ms, 0.98 x\t1.5 x\tyes\n'
missed=$'figure: 1 MB drop: 4.74 x its floor (limit 28; 39.36 ms against 8.30 ms of processor time)\n'
missed+=$'1 MB drop\t139.4 ms\t100 ms\tNO\n'

# One case: the benchmarks as NAME:STATUS:OUTPUT-VARIABLE (no status file for
# STATUS "-"), the exit status expected, and what the verdict's standard
# error must hold ("" for nothing at all).
check() {
  local what=$1 expect_status=$2 expect_err=$3
  shift 3
  local dir=$work/$what names=()
  mkdir -p "$dir"
  for b in "$@"; do
    IFS=: read -r name status var <<<"$b"
    names+=("$name")
    printf '%s' "${!var}" >"$dir/$name.out"
    printf 'QStandardPaths: wrong permissions\n%s says: no answer on the clipboard\n' "$name" >"$dir/$name.err"
    [ "$status" = - ] || echo "$status" >"$dir/$name.status"
  done
  bash "$verdict" "$dir" "${names[@]}" >"$dir/table" 2>"$dir/said"
  local got=$?
  local problems=()
  [ "$got" -eq "$expect_status" ] || problems+=("exit status $got, expected $expect_status")
  if [ -z "$expect_err" ]; then
    [ ! -s "$dir/said" ] || problems+=("it said: $(cat "$dir/said")")
  else
    grep -qF -- "$expect_err" "$dir/said" || problems+=("no \"$expect_err\" in: $(cat "$dir/said")")
  fi
  grep -q '^figure:' "$dir/table" && problems+=("a figure line in the table")
  # Each goal row of the benchmarks once, in their order, under the header
  # and its rule.
  local expected actual
  expected=$(for b in "$@"; do
    IFS=: read -r _ _ var <<<"$b"
    printf '%s' "${!var}" | awk -F'\t' 'NF == 4 { print $1 }'
  done)
  actual=$(tail -n +3 "$dir/table" | sed -E 's/ {2,}.*//')
  [ "$actual" = "$expected" ] || problems+=("table rows:"$'\n'"$actual"$'\n'"expected:"$'\n'"$expected")
  if [ "${#problems[@]}" -gt 0 ]; then
    printf 'FAILED: %s\n' "$what"
    printf '  %s\n' "${problems[@]}"
    failures=$((failures + 1))
  else
    printf 'ok: %s\n' "$what"
  fi
}

none=""
check "every goal met" 0 "" a:0:met_a b:0:met_b
check "a goal missed" 1 "bench.sh: 1 goal(s) missed" a:0:met_a c:1:missed b:0:met_b
check "a goal missed, what its benchmark said is shown" 1 "c says: no answer" a:0:met_a c:1:missed
check "a benchmark failed with every goal met" 1 "bench.sh: a did not answer (exit status 1)" a:1:met_a b:0:met_b
check "a benchmark printed no row" 1 "bench.sh: a did not answer (exit status 0)" a:0:none b:0:met_b
check "a benchmark crashed before its rows" 1 "bench.sh: a did not answer (exit status 139)" a:139:none b:0:met_b
check "a benchmark left no status" 1 "bench.sh: b did not answer (exit status none)" a:0:met_a b:-:met_b

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
