#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
if [ -x "${BUILD_DIR:-build}/ui/marquell" ]; then
  exec "${BUILD_DIR:-build}/ui/marquell" "$@"
fi
# Until the table window lands, deal a game on the command line.
exec "${BUILD_DIR:-build}/tools/marquell-cli" deal "${1:-Klondike}" "${2:-1}"
