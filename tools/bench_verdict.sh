#!/usr/bin/env bash
# The benchmark command's verdict, from what its benchmarks left in a folder:
# for each benchmark NAME, NAME.out (its standard output), NAME.err (its
# standard error) and NAME.status (its exit status). Prints one table of the
# goal rows, "work<TAB>figure<TAB>goal<TAB>met" lines with met "yes" or "NO",
# in the order the benchmarks are named; anything else a benchmark prints
# (such as the "figure: ..." lines of its timed checks) is no row. Exits 0
# when every goal is met, 1 when a goal is missed or a benchmark did not
# answer: it failed with no goal missed, printed no row, or left no status.
#
#   bench_verdict.sh FOLDER NAME...
set -euo pipefail
folder=$1
shift

# A benchmark's exit status, "none" when it left none.
status_of() { cat "$folder/$1.status" 2>/dev/null || echo none; }

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
silent=()
for name in "$@"; do
  out=$folder/$name.out
  before=$(wc -l <"$rows")
  if [ -f "$out" ]; then
    awk -F'\t' 'NF == 4 && ($4 == "yes" || $4 == "NO")' "$out" >>"$rows"
  fi
  ours=$(($(wc -l <"$rows") - before))
  status=$(status_of "$name")
  missed_here=$(tail -n "$ours" "$rows" | awk -F'\t' '$4 != "yes"' | wc -l)
  if [ "$ours" -eq 0 ] || { [ "$status" != 0 ] && [ "$missed_here" -eq 0 ]; }; then
    silent+=("$name")
  fi
done

awk -F'\t' '
  { for (i = 1; i <= 4; ++i) { cell[NR, i] = $i; if (length($i) > w[i]) w[i] = length($i) } }
  END {
    split("work figure goal met", head, " ")
    for (i = 1; i <= 4; ++i) if (length(head[i]) > w[i]) w[i] = length(head[i])
    fmt = "%-" w[1] "s  %" w[2] "s  %" w[3] "s  %s\n"
    printf fmt, head[1], head[2], head[3], head[4]
    rule = sprintf(fmt, "", "", "", "---")
    gsub(/ /, "-", rule)
    printf "%s", rule
    for (r = 1; r <= NR; ++r) printf fmt, cell[r, 1], cell[r, 2], cell[r, 3], cell[r, 4]
  }' "$rows"

missed=$(awk -F'\t' '$4 != "yes"' "$rows" | wc -l)
if [ "$missed" -eq 0 ] && [ "${#silent[@]}" -eq 0 ]; then
  exit 0
fi
# What the failing benchmarks said, less the noise of a headless session.
for name in "$@"; do
  if [ "$(status_of "$name")" != 0 ] && [ -f "$folder/$name.err" ]; then
    grep -v -e '^QStandardPaths' -e 'pa_context_connect' -e 'No audio device' \
      -e 'does not support propagateSizeHints' "$folder/$name.err" >&2 || true
  fi
done
for name in "${silent[@]}"; do
  echo "bench.sh: $name did not answer (exit status $(status_of "$name"))" >&2
done
if [ "$missed" -ne 0 ]; then
  echo "bench.sh: $missed goal(s) missed" >&2
fi
exit 1
