#!/usr/bin/env bash
# End to end, on an X display of its own (run it under xvfb-run): a new user
# starts Velarnix, leaves the introduction with "Finished", and drags texts
# from another X11 program onto the target; the answers are read back from
# the system clipboard with xclip, as any other program would paste them.
#
#   drag_drop.sh VELARNIX SOUND_MODULE RESOURCES DRAGSOURCE SOURCE_DIR
set -euo pipefail
dragsource=$4
srcdir=$5

work=$(mktemp -d)
source "$(dirname "$0")/programcopy.sh"
# A copy of its own, so that the formulas saved below are never the user's.
velarnix=$(copy_program "$1" "$2" "$3" "$work/app")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  for w in $(xdotool search --onlyvisible --name "" 2>/dev/null); do echo "window $w [$(xdotool getwindowname "$w")]" >&2; done
  [ -n "${VELARNIX_E2E_SHOT:-}" ] && import -window root "$VELARNIX_E2E_SHOT" 2>/dev/null
  echo "FAIL: $*" >&2
  echo "--- Velarnix output:" >&2
  cat "$work/velarnix.log" >&2 || true
  exit 1
}

# A home of its own: nothing of the real user's is read or written.
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/VLXSupport" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# The data files, as the installer leaves them.
for f in convert.txt physicaldata.txt; do
  if [ -f "$srcdir/data/$f" ]; then
    cp "$srcdir/data/$f" "$XDG_DATA_HOME/VLXSupport/$f"
  fi
done
[ -f "$XDG_DATA_HOME/VLXSupport/convert.txt" ] ||
  printf '<?xml version="1.0" encoding="UTF-8"?><Conversions><Category><Name>Length</Name><List><SubList convert="*0.3048">foot(ft)-&gt;m</SubList></List></Category></Conversions>' \
    >"$XDG_DATA_HOME/VLXSupport/convert.txt"
[ -f "$XDG_DATA_HOME/VLXSupport/physicaldata.txt" ] ||
  printf '<?xml version="1.0" encoding="UTF-8"?><PhysicalData><Category><Key>Speed  light c=</Key><Value>c=2.99792458e8 m/s</Value></Category></PhysicalData>' \
    >"$XDG_DATA_HOME/VLXSupport/physicaldata.txt"

# Every wait below is for something that comes within moments on a quiet
# machine; a busy one may take many times as long, so each gives up only
# after a minute.
patience=60

# The window with this exact title, once it is shown. Asked again until it
# is there: a search that meets a window closing as it walks the tree (the
# notice before the target) fails with BadWindow rather than going on.
find_window() {
  local i w
  for i in $(seq $((patience * 5))); do
    w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
    if [ -n "$w" ]; then
      echo "$w"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# A window of the program that has no title of its own (a message box): the
# program's name stands in for it.
find_untitled() {
  local i w
  for i in $(seq $((patience * 5))); do
    for w in $(xdotool search --onlyvisible --class '^Velarnix$' 2>/dev/null); do
      if [ "$(xdotool getwindowname "$w")" = Velarnix ]; then
        echo "$w"
        return 0
      fi
    done
    sleep 0.2
  done
  return 1
}

# Sets X, Y, WIDTH, HEIGHT of a window.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
}

"$velarnix" >"$work/velarnix.log" 2>&1 &
pids+=($!)

# The introduction comes first for a new user: "Finished" stands 59 points
# above the bottom of its window, 99 from the left.
intro=$(find_window 'Velarno Intro.') || fail "no introduction window"
sleep 0.5
geometry "$intro"
xdotool mousemove $((X + 99)) $((Y + HEIGHT - 59)) click 1
# Then the notice on how to bring the introduction back; OK.
notice=$(find_untitled) || fail "no notice after Finished"
xdotool windowfocus --sync "$notice" key Return
target_win=$(find_window VELARNO) || fail "no main window after Finished"
[ -f "$XDG_CONFIG_HOME/VLXInstr" ] || fail "Finished did not keep the introduction from coming back"
sleep 0.5
geometry "$target_win"
[ "$WIDTH" -eq 64 ] && [ "$HEIGHT" -eq 96 ] || fail "main window is ${WIDTH}x${HEIGHT}, not the 64 x 96 target"
# The middle of the target picture (62 x 62 at 2,28).
tx=$((X + 33))
ty=$((Y + 59))

# Drags TEXT (offered as FORMAT when given) from the drag source onto the
# target, moving the mouse as a hand would.
drag() {
  "$dragsource" "$@" >"$work/source.out" 2>&1 &
  local sp=$!
  pids+=($sp)
  local sw
  sw=$(find_window dragsource) || fail "no drag source window"
  geometry "$sw"
  local sx=$((X + 80)) sy=$((Y + 50))
  xdotool mousemove "$sx" "$sy"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.2
  local i
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((sx + (tx - sx) * i / 10)) $((sy + (ty - sy) * i / 10))
    sleep 0.05
  done
  sleep 0.3
  xdotool mousemove $((tx + 1)) "$ty"
  sleep 0.3
  xdotool mouseup 1
  for i in $(seq $((patience * 10))); do
    grep -q dropped "$work/source.out" && break
    sleep 0.1
  done
  grep -qx dropped "$work/source.out" || fail "drag of '$1' was not accepted ($(cat "$work/source.out"))"
}

# Ends the drag source of the last drag once the answer is in.
end_source() {
  kill "${pids[-1]}" 2>/dev/null || true
  wait "${pids[-1]}" 2>/dev/null || true
}

# The clipboard's text once it equals (or begins with) what is expected.
expect_clipboard() {
  local want=$1 how=${2:-equal} got="" i
  for i in $(seq $((patience * 10))); do
    got=$(xclip -o -selection clipboard 2>/dev/null || true)
    if [ "$how" = equal ] && [ "$got" = "$want" ]; then return 0; fi
    if [ "$how" = prefix ] && [ "${got#"$want"}" != "$got" ]; then return 0; fi
    sleep 0.1
  done
  fail "clipboard holds '$got', expected ($how) '$want'"
}

# Before any mode is chosen a formula is calculated.
drag '6*7'
expect_clipboard '42 '
end_source
echo "ok: 6*7 -> '42 '"

# Beyond ASCII: a multiplication sign as a web page writes it.
drag '2×103'
expect_clipboard '2000 '
end_source
echo "ok: 2×103 -> '2000 '"

# Offered in the one form that GTK and Wayland programs name UTF-8 text.
drag '?' 'text/plain;charset=utf-8'
expect_clipboard '? (Caption calculate): For maximum compatability' prefix
end_source
echo "ok: ? (text/plain;charset=utf-8) -> help"

# The expanded window, driven as a user would: a click on the target opens
# it; every point below is a point of its 800 x 600 layout.
# Waits until the window has the size W x H.
wait_size() {
  local i
  for i in $(seq $((patience * 10))); do
    geometry "$target_win"
    [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
expand() {
  xdotool mousemove "$tx" "$ty" click 1
  wait_size 800 600 || fail "a click on the target gave ${WIDTH}x${HEIGHT}, not 800 x 600"
  sleep 0.3
  wx=$X
  wy=$Y
}
# A click at a point of the window's layout.
click_at() {
  xdotool mousemove $((wx + $1)) $((wy + $2)) click 1
  sleep 0.3
}
# Types into the field at a point.
type_at() {
  click_at "$1" "$2"
  xdotool type --delay 30 -- "$3"
}
# Copies the whole text of the field at a point.
copy_at() {
  click_at "$1" "$2"
  xdotool key ctrl+a ctrl+c
}
# Opens the pop-up menu whose middle is at X,Y and chooses the row that
# begins with TEXT, typed as the user would.
choose_row() {
  click_at "$1" "$2"
  xdotool type --delay 60 "$3"
  xdotool key Return
  sleep 0.3
}
# The "Calculate" tab, so that later drops are calculated again, then "Back".
back_to_target() {
  click_at 490 22
  click_at 48 556
  wait_size 64 96 || fail "\"Back\" left the window ${WIDTH}x${HEIGHT}"
}

# The Convert page, as a new user finds it: the default conversion chosen on
# the Settings page, a number with units typed into the number field and
# converted with "Upper Unit". The clipboard gets the converted answer, the
# number field the answer with the unit below the "/" kept.
expand
click_at 131 26               # the "Settings" tab
choose_row 246 433 Length     # the category menu
choose_row 246 471 foot       # the conversion menu: foot(ft)->m
click_at 630 22               # the "Convert" tab
type_at 548 67 '5 ft/s'       # the number field
click_at 423 393              # "Upper Unit"
click_at 657 381              # "Convert"
expect_clipboard '1.524 m'
echo "ok: Convert page, Upper Unit, 5 ft/s -> clipboard '1.524 m'"
copy_at 548 67
expect_clipboard '1.524 m/s'
echo "ok: Convert page number field reads '1.524 m/s'"
back_to_target

# The Solve page: a quadratic and a pair of linear equations typed in as a
# user would; the answers read from the clipboard and from the answer lines.
expand
click_at 560 22 # the "Solve" tab
type_at 412 112 1
type_at 513 114 5
type_at 598 114 6
click_at 646 180 # "Solve" of the quadratic
expect_clipboard '-3 '
copy_at 538 137
expect_clipboard 'Solutions(x1,x2):, -2, -3'
echo "ok: 1, 5, 6 -> 'Solutions(x1,x2):, -2, -3'"
type_at 428 280 1
type_at 529 280 1
type_at 626 280 5
type_at 428 314 1
type_at 529 314 -1
type_at 626 314 1
click_at 607 389 # "Solve" of the pair
expect_clipboard '2 '
copy_at 529 357
expect_clipboard 'Solutions(X,Y):, 3, 2'
echo "ok: 1, 1, 5 / 1, -1, 1 -> 'Solutions(X,Y):, 3, 2'"
back_to_target

# The calculator and its memory: keys clicked on the Calculate page give a
# formula, "=" its answer on the clipboard; "m", "clear" and "mr" bring the
# formula back. The saved-formula file lives beside the program's copy.
memfile="$(dirname "$velarnix")/VLmemory.txt"
expand
click_at 588 246 # clear: the solvers leave their last formula in the field
click_at 405 151 # (
click_at 511 151 # 2
click_at 440 214 # +
click_at 554 151 # 3
click_at 405 183 # )
click_at 516 214 # *
click_at 592 151 # 4
click_at 657 274 # =
expect_clipboard '20 '
echo "ok: ( 2 + 3 ) * 4 = -> '20 '"
click_at 488 246 # m
click_at 588 246 # clear
printf 'emptied' | xclip -selection clipboard
expect_clipboard 'emptied'
click_at 531 246 # mr
click_at 657 274 # =
expect_clipboard '20 '
[ "$(cat "$memfile")" = '(2+3)*4' ] || fail "the saved-formula file holds '$(cat "$memfile")'"
echo "ok: m, clear, mr -> (2+3)*4 again"
back_to_target

# The expanded window's own way to ask: a term typed on the Search page and
# "Search", then "More Instructions" on the Directions page; each answer is
# read from the clipboard.
expand
click_at 699 22             # the "Search" tab
type_at 490 79 moon         # the search field
click_at 650 80             # "Search"
expect_clipboard $'\nmoon: Moon orbital radius = 384.4e6 m' prefix
echo "ok: Search page, moon -> result lines"
click_at 241 560            # "More Instructions"
expect_clipboard '? (Caption Physical Data): For maximum compatability' prefix
echo "ok: More Instructions -> the Physical Data help"
back_to_target

# The window stayed the small target all along.
geometry "$target_win"
[ "$WIDTH" -eq 64 ] && [ "$HEIGHT" -eq 96 ] || fail "main window is ${WIDTH}x${HEIGHT} after the drops"
echo "PASS"
