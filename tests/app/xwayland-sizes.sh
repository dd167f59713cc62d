#!/usr/bin/env bash
# The layout toggle's four outer sizes under XWayland on weston, whose window manager states no
# _NET_FRAME_EXTENTS and puts an invisible shadow around each window: the window must not take
# the shadow for its frame. Runs Xvfb, weston inside it (its X11 back end) and the program.
#   xwayland-sizes.sh BIN_DIR [SCREENSHOT_DIR]
# Exits 77 (skipped) when a tool is missing. VERBULON_TEST_X_DISPLAY picks Xvfb's display number
# (":26"); without it Xvfb takes a free one.
set -u
bin=$1
shots=${2:-}

for tool in Xvfb weston Xwayland xdotool xwininfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool n'est pas installé : tailles sous XWayland et weston non vérifiées"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# wait_for SECONDS COMMAND…: runs the command every tenth of a second until it succeeds.
wait_for() {
    local tries=$(($1 * 10))
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

if [ -n "${VERBULON_TEST_X_DISPLAY:-}" ]; then
    Xvfb "$VERBULON_TEST_X_DISPLAY" -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    host=$VERBULON_TEST_X_DISPLAY
else
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for 10 test -s "$work/display" || { echo "Xvfb ne démarre pas"; cat "$work/xvfb.log"; exit 1; }
    host=:$(cat "$work/display")
fi
wait_for 10 xwininfo -display "$host" -root >/dev/null 2>&1 || { echo "Xvfb ne répond pas"; exit 1; }

mkdir -m 700 "$work/runtime"
DISPLAY=$host XDG_RUNTIME_DIR=$work/runtime weston --backend=x11-backend.so --xwayland --socket=verbulon-test \
    --width=1400 --height=1000 --idle-time=0 --log="$work/weston.log" >/dev/null 2>&1 &
pids+=($!)
wait_for 20 grep -qs "xserver listening on display" "$work/weston.log" ||
    { echo "weston n'a pas démarré XWayland"; cat "$work/weston.log"; exit 1; }
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -1)

# No platform chosen: the program picks X11, here XWayland.
mkdir "$work/home"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$xwayland" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" "$bin/verbulon" >"$work/verbulon.log" 2>&1 &
pids+=($!)

export DISPLAY=$xwayland
window=
find_window() {
    window=$(xdotool search --onlyvisible --name '^Verbulon$' 2>/dev/null | head -1)
    [ -n "$window" ]
}
wait_for 20 find_window || { echo "la fenêtre ne s'ouvre pas"; cat "$work/verbulon.log"; exit 1; }

size_is() {
    [ "$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')" = "$1" ]
}
shot() {
    [ -n "$shots" ] && command -v import >/dev/null 2>&1 && import -display "$host" -window root "$shots/$1.png"
    return 0
}

status=0
expect() {
    if wait_for 5 size_is "$1"; then
        echo "$2 : $1"
    else
        echo "$2 : $(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}') au lieu de $1"
        status=1
    fi
    shot "$3"
}

expect 371x287 "au départ" xwayland-1-compact
# "Plus >>" / "Moins <<", 264, 197 and 92 × 23 in the client area, never moved.
for step in "738x287 large xwayland-2-wide" "371x540 haute xwayland-3-tall" "372x287 compacte xwayland-4-compact"; do
    read -r size name picture <<<"$step"
    xdotool mousemove --window "$window" 310 208 click 1
    expect "$size" "$name" "$picture"
done
exit $status
