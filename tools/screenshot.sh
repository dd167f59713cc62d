#!/usr/bin/env bash
# Takes the README's screenshot: the window under a private X server, the anagrams of a draw
# listed and the criteria panel open. Needs xvfb, xdotool and imagemagick.
#   bash tools/screenshot.sh [BUILD_DIR] [OUTPUT.png]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build}
output=${2:-$here/docs/verbulon.png}
display=:$((90 + RANDOM % 100))

home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT

Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp &
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# A fresh home: default settings, nothing of the user's own.
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home "$build/bin/verbulon" 2>/dev/null &
window=
for _ in $(seq 100); do
    window=$(xdotool search --name '^Verbulon$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "la fenêtre de Verbulon ne s'est pas ouverte" >&2; exit 1; }
sleep 0.5

# The entry box has the focus at start: type the draw, then "Anagrammes" and "Plus >>" by their
# places in the window (layout units are pixels at 96 dpi).
xdotool type --delay 50 arbre
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.4; }
click 74 98   # Anagrammes
click 310 208 # Plus >>
sleep 1

# The window as the player sees it, cut from the screen at its current place and size.
eval "$(xdotool getwindowgeometry --shell "$window")"
mkdir -p "$(dirname "$output")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "capture écrite : $output"
