#!/usr/bin/env bash
# Installs what is needed, builds everything and starts the standalone program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/installDependencies.sh"
"$root/tools/build.sh"
exec "$root/build/Cantavel_artefacts/Release/Standalone/Cantavel"
