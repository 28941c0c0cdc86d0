#!/usr/bin/env bash
# Builds the libFuzzer target with clang in build-fuzz and runs it for a short
# while (default 20 s; first argument: seconds). Exits non-zero on any crash,
# sanitizer report, timeout or failed check; the input that caused it is left
# in build-fuzz/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELARNIX_FUZZ_BUILD:-$root/build-fuzz}"
seconds="${1:-20}"

CC=clang CXX=clang++ cmake -S "$root/tests/fuzz" -B "$build" \
  -DVELARNIX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_engine

# A few seeds in the shapes the program produces; libFuzzer adds what it finds.
corpus="$build/corpus"
mkdir -p "$corpus" "$build/artifacts"
i=0
for seed in '2+3' '((-1)*5+sqrt((5)^2-4*1*6))/(2*1)' '-1*-6/2' '2*sin((3.14159/180)*30)' \
            '0.4342945*log(100)' '6.02e23' '5ft' '&hFF' '1/0' '2^-3^2' 'e2p(2)' '(((1)))'; do
  printf '%s' "$seed" > "$corpus/seed$i"
  i=$((i + 1))
done

"$build/fuzz_engine" "$corpus" \
  -dict="$root/tests/fuzz/engine.dict" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1
