#!/usr/bin/env bash
# The real program on a real X server (Xvfb): the window opens at 1024 x 768 with its title, Enter
# lays out the default request and the screen shows the same diagram as an off-screen drawing, a
# second start exits at once with status 0 and no window, a second start against a stopped first
# says so on stderr and in a box and exits with status 1, and the close button ends the program.
# Then the output menu: a right-click on the diagram, its CSV entry and the save dialog write the
# drilling list; the layout view: a double-click on the diagram opens it, the mouse wheel zooms it
# (its picture changes); and a second start brings the main window back above it. Last, `ruvo a.ruvo`
# shows the design file's name in the title, and a second start with another file opens that one.
#   window_end_to_end_test.sh RUVO DIAGRAM_REFERENCE
# Set RUVO_SAVE_SCREENSHOT=FILE to keep the window's picture after the layout (docs/screenshot.png),
# RUVO_SAVE_VIEW_SCREENSHOTS=FOLDER to keep the view's, whole and zoomed (docs/layout-view-*.png).
set -Eeuo pipefail

ruvo=$1
reference=$2
title='Ruvo排管引擎'

work=$(mktemp -d)
chmod 700 "$work"
xvfb_pid=
ruvo_pid=
unanswered_pid=

cleanup() {
  # A stopped program takes no other signal until it runs again.
  if [ -n "$ruvo_pid" ]; then kill -CONT "$ruvo_pid" 2>/dev/null || true; fi
  for pid in $unanswered_pid $ruvo_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in $unanswered_pid $ruvo_pid $xvfb_pid; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND (status $?)" >&2' ERR

fail() {
  echo "FAIL: $*" >&2
  {
    echo "--- DISPLAY=${DISPLAY:-} Xvfb pid ${xvfb_pid:-none}: $(kill -0 "${xvfb_pid:-0}" 2>/dev/null && echo running || echo gone)"
    xdpyinfo 2>&1 | head -n 3 || true
  } >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
  done
  exit 1
}

# wait_for SECONDS COMMAND...: retries COMMAND every 0.1 s until it succeeds or the time is up.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

for tool in Xvfb xdotool xdpyinfo import; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

# Xvfb picks a free display number itself and writes it to fd 3. Without -noreset the server resets
# whenever its last client leaves, and a program connecting just then is turned away.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
wait_for 20 xdpyinfo || fail "Xvfb on $DISPLAY does not answer"

# A private runtime folder, so the single-instance lock is this test's own, and private settings (the
# recent design files).
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME="$work/config"
# The Chinese window, whatever the machine's locale: the titles and pixels below are its own.
mkdir -p "$XDG_CONFIG_HOME/ruvo"
printf '[General]\nlanguage=zh\n' >"$XDG_CONFIG_HOME/ruvo/ruvo.conf"
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

window_of() {  # the visible window titled $title (or $2) of process $1, if any
  { xdotool search --all --onlyvisible --pid "$1" --name "^${2:-$title}\$" 2>/dev/null || true; } | head -n1
}

# Whether window $1 lies above window $2 (decimal ids): xwininfo lists the screen's windows from the
# top down, in hexadecimal.
above() {
  local order first second
  order=$(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }')
  first=$(echo "$order" | grep -n -x "$(printf '0x%x' "$1")" | head -n1 | cut -d: -f1)
  second=$(echo "$order" | grep -n -x "$(printf '0x%x' "$2")" | head -n1 | cut -d: -f1)
  [ -n "$first" ] && [ -n "$second" ] && [ "$first" -lt "$second" ]
}

has_window() { [ -n "$(window_of "$1" "${2:-}")" ]; }

start_ruvo() {
  "$ruvo" >"$work/ruvo.log" 2>&1 &
  ruvo_pid=$!
  wait_for 30 has_window "$ruvo_pid" || fail "no window titled $title appeared"
  window=$(window_of "$ruvo_pid")
}

# Clicks the close button (关闭, 75 x 25 at 820, 497) and waits for the program to end.
close_ruvo() {
  xdotool mousemove --window "$window" 857 509 click 1
  wait_for 15 sh -c "! kill -0 $ruvo_pid" || fail "the program did not end when its window was closed"
  local status=0
  wait "$ruvo_pid" || status=$?
  ruvo_pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

start_ruvo
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "window is ${WIDTH}x${HEIGHT}, not 1024x768"
[ "$X" = 128 ] && [ "$Y" = 128 ] || fail "window at $X,$Y is not centred on the 1280x1024 screen"
[ "$(xdotool getwindowname "$window")" = "$title" ] || fail "window title is $(xdotool getwindowname "$window")"

# Enter lays out; the diagram on the screen must be the default layout, logo stamps included.
wait_for 10 xdotool windowfocus --sync "$window" || fail "cannot focus the window"
xdotool key Return
shot="$work/window.png"
matches() { import -window "$window" "$shot" && "$reference" "$shot" 4 4 >"$work/reference.out" 2>&1; }
if ! wait_for 20 matches; then
  cat "$work/reference.out" >&2 || true
  fail "the diagram on the screen is not the default layout"
fi
cat "$work/reference.out"
if [ -n "${RUVO_SAVE_SCREENSHOT:-}" ]; then
  cp "$shot" "$RUVO_SAVE_SCREENSHOT"
fi

# A second start ends at once, with status 0, no window and no message.
second_status=0
timeout 20 "$ruvo" >"$work/second.out" 2>&1 || second_status=$?
[ "$second_status" -eq 0 ] || fail "the second start ended with status $second_status"
[ ! -s "$work/second.out" ] || fail "the second start said: $(cat "$work/second.out")"
windows=$(xdotool search --all --onlyvisible --name "^${title}\$" | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows are open after the second start"

# A second start against a first that is stopped: no answer, so a message on stderr, a box on the
# screen, and status 1 once the box is closed.
kill -STOP "$ruvo_pid"
"$ruvo" >"$work/unanswered.out" 2>"$work/unanswered.err" &
unanswered_pid=$!
has_box() { [ -n "$(window_of "$unanswered_pid" Ruvo)" ]; }
wait_for 30 has_box || fail "a second start against a stopped first showed no box"
box=$(window_of "$unanswered_pid" Ruvo)
wait_for 5 xdotool windowfocus --sync "$box" || fail "cannot focus the box"
xdotool key Return
wait_for 15 sh -c "! kill -0 $unanswered_pid" || fail "the second start did not end when its box was closed"
unanswered_status=0
wait "$unanswered_pid" || unanswered_status=$?
unanswered_pid=
kill -CONT "$ruvo_pid"
[ "$unanswered_status" -eq 1 ] || fail "the unanswered second start ended with status $unanswered_status"
grep -q "already running but does not answer" "$work/unanswered.err" ||
  fail "the unanswered second start said: $(cat "$work/unanswered.err")"
[ ! -s "$work/unanswered.out" ] || fail "the unanswered second start wrote: $(cat "$work/unanswered.out")"

# Six passes laid out, then the output menu from a right-click on the diagram: its sixth entry,
# 导出管孔坐标 (CSV)…, asks for the list's order and origin, then for a file in the save dialog, and
# writes the drilling list there.
xdotool mousemove --window "$window" 910 251 click --repeat 3 1 key ctrl+a type 6
xdotool mousemove --window "$window" 860 369 click 1
xdotool mousemove --window "$window" 370 344 click 3
sleep 0.5
xdotool key Down Down Down Down Down Down Return
dialog_of() {  # a visible window of the program other than the main window
  { xdotool search --all --onlyvisible --pid "$ruvo_pid" 2>/dev/null || true; } | grep -v -x "$window" | head -n1
}
has_dialog() { [ -n "$(dialog_of)" ]; }
wait_for 15 has_dialog || fail "the output menu's CSV entry opened no options dialog"
# First the drilling list's order and origin: Enter takes them as offered (rows, from the centre).
options=$(dialog_of)
wait_for 5 xdotool windowfocus --sync "$options" || fail "cannot focus the options dialog"
sleep 0.5
xdotool key Return
wait_for 5 sh -c "! xdotool search --onlyvisible --pid $ruvo_pid | grep -q -x $options" ||
  fail "the options dialog stayed open"
wait_for 15 has_dialog || fail "the options dialog's OK opened no save dialog"
dialog=$(dialog_of)
wait_for 5 xdotool windowfocus --sync "$dialog" || fail "cannot focus the save dialog"
sleep 0.5
xdotool key ctrl+a type "$work/holes.csv"
xdotool key Return
wait_for 15 test -s "$work/holes.csv" || fail "the CSV entry wrote no file"
wait_for 5 sh -c "! xdotool search --onlyvisible --pid $ruvo_pid | grep -q -x $dialog" ||
  fail "the save dialog stayed open"
[ "$(head -n1 "$work/holes.csv")" = $'no,x_c,y_c,row,col,pass,kind,diameter,tolerance\r' ] || fail "holes.csv: $(head -n1 "$work/holes.csv")"
[ "$(wc -l <"$work/holes.csv")" -eq 435 ] || fail "holes.csv has $(wc -l <"$work/holes.csv") lines, not 435"

# The layout view: opened by a double-click on the diagram, the six passes in their colours.
xdotool mousemove --window "$window" 370 344 click --repeat 2 --delay 80 1
has_view() { [ -n "$(window_of "$ruvo_pid" '布管图')" ]; }
wait_for 15 has_view || fail "a double-click on the diagram opened no layout view"
view=$(window_of "$ruvo_pid" '布管图')
picture() { import -window "$view" -depth 8 "rgb:$1"; }
wait_for 10 picture "$work/view-whole.rgb" || fail "cannot read the layout view's picture"
sleep 1  # let it settle: the first picture may precede the first repaint
picture "$work/view-whole.rgb"
[ -n "${RUVO_SAVE_VIEW_SCREENSHOTS:-}" ] && import -window "$view" "$RUVO_SAVE_VIEW_SCREENSHOTS/layout-view-whole.png"

# The wheel zooms about the cursor: the picture changes.
xdotool mousemove --window "$view" 520 200
for _ in 1 2 3 4 5; do xdotool click 4; done
changed() { picture "$work/view-zoomed.rgb" && ! cmp -s "$work/view-whole.rgb" "$work/view-zoomed.rgb"; }
wait_for 10 changed || fail "the mouse wheel did not change the layout view"
sleep 1
[ -n "${RUVO_SAVE_VIEW_SCREENSHOTS:-}" ] && import -window "$view" "$RUVO_SAVE_VIEW_SCREENSHOTS/layout-view-zoomed.png"

# A second start brings the main window to the front, above the view that covered it.
xdotool windowmove "$view" 128 128 windowraise "$view"
wait_for 5 above "$view" "$window" || fail "the layout view could not be put above the main window"
second_status=0
timeout 20 "$ruvo" >"$work/second.out" 2>&1 || second_status=$?
[ "$second_status" -eq 0 ] || fail "the second start ended with status $second_status"
[ ! -s "$work/second.out" ] || fail "the second start said: $(cat "$work/second.out")"
wait_for 10 above "$window" "$view" || fail "a second start did not bring the main window to the front"

close_ruvo

# With the first instance gone, a new start gets its window again.
start_ruvo
close_ruvo

# A design file on the command line: the window opens it and its title names it; a second start with
# another file has the running window open that one.
design() {  # design FILE DS: a design file of the shell diameter DS
  printf '{"format": "ruvo-design", "version": 1, "inputs": {"Ds": "%s", "pass": "12"}}\n' "$2" >"$1"
}
design "$work/a.ruvo" 1200
design "$work/b.ruvo" 1300
(cd "$work" && exec "$ruvo" a.ruvo) >"$work/ruvo.log" 2>&1 &
ruvo_pid=$!
wait_for 30 has_window "$ruvo_pid" "a\.ruvo - $title" || fail "ruvo a.ruvo shows no window titled a.ruvo - $title"
window=$(window_of "$ruvo_pid" "a\.ruvo - $title")
second_status=0
timeout 20 "$ruvo" "$work/b.ruvo" >"$work/second.out" 2>&1 || second_status=$?
[ "$second_status" -eq 0 ] || fail "the second start with b.ruvo ended with status $second_status"
wait_for 15 has_window "$ruvo_pid" "b\.ruvo - $title" || fail "the running window did not open b.ruvo"
close_ruvo

# The language chosen in the settings, over any locale: the English window with its English title,
# closed by its Close button at 关闭's place.
printf '[General]\nlanguage=en\n' >"$XDG_CONFIG_HOME/ruvo/ruvo.conf"
start_ruvo_titled() {
  "$ruvo" >"$work/ruvo.log" 2>&1 &
  ruvo_pid=$!
  wait_for 30 has_window "$ruvo_pid" "$1" || fail "no window titled $1 appeared"
  window=$(window_of "$ruvo_pid" "$1")
}
start_ruvo_titled 'Ruvo Tube Layout'
close_ruvo

echo "window end-to-end: all checks passed"
