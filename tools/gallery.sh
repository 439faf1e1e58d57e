#!/usr/bin/env bash
# Draws every widget, view and panel of the editor into PNG files under
# build/gallery/ (headless, under Xvfb with the tests' window manager: the
# pictures of dialogs open alert windows), for a person to judge the look.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target CantavelGallery
cd "$root/build" && xvfb-run -a "$root/tools/windowManager.sh" run ./tools/CantavelGallery gallery
