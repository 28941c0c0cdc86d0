#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a
# short while: the first argument is the seconds per target (default 20), the
# others name the targets to run (default: all of them: engine, preferences,
# convert, physical, memory, drop). Exits non-zero on any crash, sanitizer
# report, timeout or failed check; the input that caused it is left in
# build-fuzz/artifacts/<target>/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELARNIX_FUZZ_BUILD:-$root/build-fuzz}"
seconds="${1:-20}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(engine preferences convert physical memory drop)

CC=clang CXX=clang++ cmake -S "$root/tests/fuzz" -B "$build" \
  -DVELARNIX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${VELARNIX_FUZZ_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

# A few seeds in the shapes the program meets; libFuzzer adds what it finds.
seed() { # target name bytes
  mkdir -p "$build/corpus/$1"
  printf '%b' "$3" > "$build/corpus/$1/$2"
}
seedFile() { # target name file
  mkdir -p "$build/corpus/$1"
  cp "$3" "$build/corpus/$1/$2"
}
i=0
for s in '2+3' '((-1)*5+sqrt((5)^2-4*1*6))/(2*1)' '-1*-6/2' '2*sin((3.14159/180)*30)' \
         '0.4342945*log(100)' '6.02e23' '5ft' '&hFF' '1/0' '2^-3^2' 'e2p(2)' '(((1)))'; do
  seed engine "seed$i" "$s"
  seed drop "seed$i" "$s"
  i=$((i + 1))
done
for s in '12 ft' ' 1,234.5 m ' 'moon' 'radius moon' '?' 'help' 'x*2+y:3;4' '3 x10^4' '5!' 'pi*2'; do
  seed drop "seed$i" "$s"
  i=$((i + 1))
done
seed preferences all 'True,False;False,True;True,False;True,False;True;False;3;2'
seed preferences odd 'TRUE;false,True;;x;true,False;TRUE;2.5;-1\nTrue,False;True'
seed preferences short 'False,True;True,False;False,True'
seedFile convert installed "$root/data/convert.txt"
head -c 3000 "$root/data/convert.txt" > "$build/corpus/convert/truncated"
seed convert nofactor '<?xml version="1.0"?><Conversions><Category><Name>Length</Name><List><SubList>foot(ft)-&gt;m</SubList><SubList convert="/2">a-&gt;b</SubList></List></Category><Category><Name>Number</Name><List><SubList convert="NA">Hex-&gt;Decimal</SubList></List></Category></Conversions>'
seedFile physical installed "$root/data/physicaldata.txt"
seed physical small '<?xml version="1.0"?><PhysicalData>\r<Category><Key>Moon  mass </Key><Value>Moon mass = 7.35e22 kg</Value></Category>\r<Category><Key> Index refraction Ice</Key><Value>1.31\r\nat 0 C</Value></Category></PhysicalData>'
seed memory formulas '(a+b)/2:\n2*x^2:\r\nsqr(x*x+y*y):\n'
seed memory latin1 'caf\xe9:\r1\xff\xfe:\r'
seed memory one 'x'

# The system libraries' own lasting allocations are not the program's leaks.
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen
# The targets' sandboxes live as long as the process, which libFuzzer ends
# without destroying them: they go into a temporary folder of the run's own.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export TMPDIR=$tmp

status=0
for t in "${targets[@]}"; do
  dict=()
  len=4096
  case "$t" in
    engine) dict=(-dict="$root/tests/fuzz/engine.dict") ;;
    drop) dict=(-dict="$root/tests/fuzz/engine.dict") len=65536 ;;
    convert | physical) dict=(-dict="$root/tests/fuzz/xml.dict") len=65536 ;;
    memory) len=65536 ;;
  esac
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t"
  echo "== fuzz_$t for $seconds s"
  "$build/fuzz_$t" "$build/corpus/$t" "${dict[@]}" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$len" \
    -artifact_prefix="$build/artifacts/$t/" -print_final_stats=1 || status=1
done
exit $status
