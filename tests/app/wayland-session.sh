#!/usr/bin/env bash
# Runs a test program in a headless weston, on Qt's Wayland platform.
#   wayland-session.sh TEST_PROGRAM
# Exits 77 (skipped) when weston or Qt's Wayland platform is missing.
set -u
program=$1

if ! command -v weston >/dev/null 2>&1; then
    echo "weston n'est pas installé : fenêtre sous Wayland non vérifiée"
    exit 77
fi
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
if ! ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1; then
    echo "la plateforme Wayland de Qt (paquet qt6-wayland) n'est pas installée : fenêtre sous Wayland non vérifiée"
    exit 77
fi

work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
weston --backend=headless-backend.so --socket=verbulon-test --width=1280 --height=1024 --idle-time=0 \
    --log="$work/weston.log" >/dev/null 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
for ((i = 0; i < 100; i++)); do
    [ -S "$XDG_RUNTIME_DIR/verbulon-test" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/verbulon-test" ] || { echo "weston ne démarre pas"; cat "$work/weston.log"; exit 1; }

# In a sanitized build, LeakSanitizer finds at exit what libwayland-client and the drivers it
# loads keep until then: not the program's, whose leaks the other tests look for offscreen.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    env -u DISPLAY WAYLAND_DISPLAY=verbulon-test QT_QPA_PLATFORM=wayland "$program"
