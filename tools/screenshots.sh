#!/usr/bin/env bash
# Screenshots of the real standalone program: starts it under Xvfb with a window
# manager, sizes the window, clicks the engine and the envelope and FX tabs (and
# opens the About overlay, and the bank browser after filling a small user bank
# through it), and saves the editor as PNG files:
#
#   tools/screenshots.sh [OUTDIR]      (default build/screenshots)
#
# Needs a Release build (build/Cantavel_artefacts/Release/Standalone/Cantavel)
# and, besides Xvfb and the tests' window manager: xdotool, x11-apps (xwd) and
# netpbm (apt-get install xdotool x11-apps netpbm). The program runs with a
# fresh home folder, so no saved settings of yours get in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/build/screenshots}")"
program="$root/build/Cantavel_artefacts/Release/Standalone/Cantavel"
[ -x "$program" ] || { echo "build the standalone program first: $program" >&2; exit 1; }
mkdir -p "$out"

if [ -z "${CANTAVEL_SCREENSHOT_DISPLAY:-}" ]; then
    export CANTAVEL_SCREENSHOT_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 2600x1900x24" "$root/tools/windowManager.sh" run "$0" "$out"
fi

home="$(mktemp -d)"
HOME="$home" "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$home"' EXIT

win=""
for _ in $(seq 50); do
    win="$(xdotool search --pid "$pid" --name Cantavel 2>/dev/null | tail -1 || true)"
    [ -n "$win" ] && break
    sleep 0.2
done
[ -n "$win" ] || { echo "the program's window did not appear" >&2; exit 1; }
sleep 1.5

# The editor's height follows from its width.
editorHeight() { echo $(( ($1 * 880 + 620) / 1240 )); }

# The window's frame around the editor (a border all round, the title bar on
# top), measured on the fresh program, which opens its editor at 1240 x 880.
eval "$(xdotool getwindowgeometry --shell "$win")"
border=$(( (WIDTH - 1240) / 2 ))
frameH=$(( HEIGHT - 880 ))

editorLeft() { echo "$border"; }
editorTop() { echo $(( frameH - border )); }

# Clicks a point given in design units (1240 x 880) of the editor at width $1.
clickDesign() {
    local width=$1 x=$2 y=$3
    xdotool mousemove --window "$win" $(( $(editorLeft) + x * width / 1240 )) $(( $(editorTop) + y * width / 1240 )) \
        click 1
    sleep 0.4
}

# Design positions: the engine's segments, the envelope tabs, the FX tabs.
engineX=(1100 1149 1197); engineY=415
envX=(193 283 373); envY=589
fxX=(1040 1113 1186); fxY=615

resizeTo() {
    local width=$1
    local height; height=$(editorHeight "$width")
    for _ in 1 2 3; do
        eval "$(xdotool getwindowgeometry --shell "$win")"
        [ "$WIDTH" -eq $(( width + 2 * border )) ] && break
        # At the screen's corner, so the widest window stays on it (xwd clips).
        xdotool windowmove "$win" 0 0
        xdotool windowsize "$win" $(( width + 2 * border )) $(( height + frameH ))
        sleep 1.5
    done
}

capture() {
    local width=$1 name=$2
    xdotool mousemove 0 0
    sleep 0.8
    xwd -silent -id "$win" | xwdtopnm 2>/dev/null \
        | pnmcut -left "$(editorLeft)" -top "$(editorTop)" -width "$width" -height "$(editorHeight "$width")" \
        | pnmtopng > "$out/$name.png"
    echo "$out/$name.png (window $WIDTH x $HEIGHT)"
}

shoot() {
    local width=$1 engine=$2 env=$3 fx=$4 name=$5
    resizeTo "$width"
    clickDesign "$width" "${engineX[$engine]}" "$engineY"
    clickDesign "$width" "${envX[$env]}" "$envY"
    clickDesign "$width" "${fxX[$fx]}" "$fxY"
    capture "$width" "$name"
}

# The About overlay: opened by its button, closed by a click on the backdrop.
shootAbout() {
    local width=$1
    resizeTo "$width"
    clickDesign "$width" 1211 29
    capture "$width" "about-$width"
    clickDesign "$width" 20 860
}

# Types into the field at a design point (replacing its text), then Return.
typeDesign() {
    local width=$1 x=$2 y=$3 text=$4
    clickDesign "$width" "$x" "$y"
    xdotool key --window "$win" ctrl+a
    xdotool type --window "$win" --delay 30 "$text"
    xdotool key --window "$win" Return
    sleep 0.3
}

# The bank browser on a small user bank: a new empty bank ("Create" takes the
# suggested name), three sounds added under names and categories of their own,
# the last one selected; then shown at a width and closed on the backdrop.
fillBank() {
    resizeTo 1240
    clickDesign 1240 754 29       # "Bank"
    clickDesign 1240 786 223      # "New Empty Bank"
    xdotool key --window "$win" Return
    sleep 0.4
    local entry name category
    for entry in "Round Sub:Bass" "Glass Pad:Pad" "Saw Lead:Lead"; do
        name=${entry%%:*}; category=${entry##*:}
        typeDesign 1240 868 319 "$name"
        typeDesign 1240 850 373 "$category"
        clickDesign 1240 951 411  # "Add Current Sound"
    done
    clickDesign 1240 20 860
}

shootBank() {
    local width=$1
    resizeTo "$width"
    clickDesign "$width" 754 29
    capture "$width" "bank-$width"
    clickDesign "$width" 20 860
}

for width in 930 1240 2480; do
    shoot "$width" 0 0 0 "editor-$width-hybrid-amp-chorus"
    shoot "$width" 2 1 1 "editor-$width-t617-filter-delay"
done
shoot 1240 0 2 2 "editor-1240-hybrid-modenv-reverb"
for width in 930 1240 2480; do
    shootAbout "$width"
done
fillBank
for width in 930 1240 2480; do
    shootBank "$width"
done
